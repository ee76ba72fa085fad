#pragma once
// The keyboard test bear's ground sensor, on a child object carrying the foot collider: it tells
// the bear whether it stands, and makes it ride on platforms.
#include "engine/core/Object.h"
#include "engine/physics/Body.h"

class Oso_Aventura;

class Crontrolador_toca_suelo final : public engine::Behaviour<Crontrolador_toca_suelo> {
public:
    engine::Ref<Oso_Aventura> Player;    // found among the parents
    engine::Ref<engine::RigidBody> rd2d; // the bear's body, found the same way

    void on_start() override;
    void on_collision_begin(engine::Object& other) override;
    void on_collision_stay(engine::Object& other) override;
    void on_collision_end(engine::Object& other) override;
};
