#pragma once
// The bear's foot sensor, on a child object that carries the foot collider: it tells the bear
// whether it stands, ends a roll on landing, and makes the bear ride on moving platforms.
#include "engine/core/Object.h"
#include "engine/physics/Body.h"
#include "engine/render/Animator.h"

class Oso;

class Contacto_suelo final : public engine::Behaviour<Contacto_suelo> {
public:
    engine::Ref<Oso> Player;             // found among the parents
    engine::Ref<engine::RigidBody> rd2d; // the bear's body, found the same way
    engine::Ref<engine::Animator> anim;  // the bear's animator, found the same way

    void on_start() override;
    void on_collision_begin(engine::Object& other) override;
    void on_collision_stay(engine::Object& other) override;
    void on_collision_end(engine::Object& other) override;
};
