#pragma once
// A crumbling platform: shortly after the unprotected bear lands on it, it drops away (its body
// falls and its collider lets everything through), and a few seconds later it is back in its
// place in the zone, solid and still, ready to crumble again.
#include "engine/core/Object.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"

class Plataforma_temporal final : public engine::Behaviour<Plataforma_temporal> {
public:
    float temporizador = 0.6f; // seconds from the touch to the fall
    float Recolocacion = 3;    // seconds from the fall to the return

    void on_start() override;
    void on_collision_begin(engine::Object& other) override;

    void Caer();    // falls through everything
    void Colocar(); // back in its place, solid and still

private:
    engine::Ref<engine::RigidBody> rb2d;
    engine::Ref<engine::ColliderBase> pc2d;
    // Its place relative to its parent: a platform of a scrolling zone comes back to its spot in
    // the zone, not to the point of the world where the zone was when it started.
    engine::Vec2 posicion_inicial;
};
