#pragma once
// The drawing of a round hazard turns by the distance it travels, as if it rolled. Its body
// slides: a wide wake-up trigger on the same body would make real rolling nearly impossible (a
// trigger weighs in the body's inertia like any collider).
#include "engine/core/Object.h"

class Rodadura final : public engine::Behaviour<Rodadura> {
public:
    float radio = 0.5f; // world units

    void on_start() override;
    void on_frame() override;

private:
    float x_anterior = 0;
};
