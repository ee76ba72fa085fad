#pragma once
// The floating honey: it waits parked off screen, drifts in from the right on its own timer (the
// store's upgrade "t_miel"), and the power-up engine parks it again when the bear takes it.
#include "engine/core/Object.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"

class Oso;

class Miel final : public engine::Behaviour<Miel> {
public:
    float tiempo_total = 0;             // seconds until the next appearance (runs while parked)
    float altura_random = 0;            // height of the current appearance
    float tiempo_total_reaparecer = 12; // seconds the current appearance may still last
    bool miel_estado = false;           // out on screen
    bool reaparecer_estado = false;     // the window countdown runs
    float maxspeed = 6;
    float speed = 1;
    engine::Ref<engine::ColliderBase> colider;
    engine::Ref<engine::RigidBody> rd2d;
    engine::Ref<Oso> Oso_script;

    // Where the honey waits while it is not out.
    static constexpr engine::Vec2 posicion_parqueo{-10, 0};

    void on_start() override;
    void on_frame() override;
    void on_physics() override;

    // Park and stop: taken by the bear, or its window ran out.
    void Cambiar_posicion();
};
