#pragma once
// A platform that shuttles between where it starts and where its marker first stands. The
// marker leaves its parent (often the platform itself) for the platform's parent, so both
// points travel with a scrolling zone, and it is destroyed with the platform.
#include "engine/core/Object.h"

class Movimiento_plataforma final : public engine::Behaviour<Movimiento_plataforma> {
public:
    engine::Ref<engine::Object> target; // the marker the platform moves towards
    float speed = 0;                    // world units per second

    Movimiento_plataforma() = default;
    // A copy (a clone of the platform) has a marker of its own once it starts; it never owns
    // the original's.
    Movimiento_plataforma(const Movimiento_plataforma& o);
    ~Movimiento_plataforma() override;

    void on_start() override;
    void on_physics() override;

private:
    // Both ends in the platform's parent's space, where the zone's scrolling does not move them.
    engine::Vec2 empieza;
    engine::Vec2 final;
    engine::Ref<engine::Object> marca_propia; // the detached marker, destroyed with the platform
};
