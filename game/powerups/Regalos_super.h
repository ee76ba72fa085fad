#pragma once
// The floating super gift box: the rarest pickup, out for twenty seconds at a time; the bear
// that takes it has a super gift to open after the run, and parks it again.
#include "engine/core/Object.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"

class Oso;

class Regalos_super final : public engine::Behaviour<Regalos_super> {
public:
    float tiempo_total_regalo_super = 0;             // seconds until the next appearance
    float altura_random_regalo_super = 0;            // height of the current appearance
    float tiempo_total_reaparecer_regalo_super = 10; // seconds the appearance may still last
    bool ragalo_estado_super = false;                // out on screen
    bool reaparecer_estado_reagalo_super = false;    // the window countdown runs
    float maxspeed = 6;
    float speed = 1;
    engine::Ref<engine::ColliderBase> colider;
    engine::Ref<engine::RigidBody> rd2d;
    engine::Ref<Oso> oso_script;

    static constexpr engine::Vec2 posicion_parqueo{-10, 3};

    void on_start() override;
    void on_frame() override;
    void on_physics() override;

    // Park and stop: taken by the bear, or its window ran out.
    void Cambiar_posicion_regalo_super();
};
