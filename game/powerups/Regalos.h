#pragma once
// The floating gift box: it drifts in from the right now and then; the bear that takes it has a
// gift to open after the run, and parks it again.
#include "engine/core/Object.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"

class Oso;

class Regalos final : public engine::Behaviour<Regalos> {
public:
    float tiempo_total_regalo = 0;             // seconds until the next appearance
    float altura_random_regalo = 0;            // height of the current appearance
    float tiempo_total_reaparecer_regalo = 10; // seconds the current appearance may still last
    bool ragalo_estado = false;                // out on screen
    bool reaparecer_estado_reagalo = false;    // the window countdown runs
    float maxspeed = 6;
    float speed = 1;
    engine::Ref<engine::ColliderBase> colider;
    engine::Ref<engine::RigidBody> rd2d;
    engine::Ref<Oso> oso_script;

    static constexpr engine::Vec2 posicion_parqueo{-10, -1};

    void on_start() override;
    void on_frame() override;
    void on_physics() override;

    // Park and stop: taken by the bear, or its window ran out.
    void Cambiar_posicion_regalo();
};
