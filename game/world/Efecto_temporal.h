#pragma once
// An effect that removes itself: blasts, breaks and debris are cloned where a hazard broke and
// leave on their own once they have played.
#include "engine/core/Object.h"

class Efecto_temporal final : public engine::Behaviour<Efecto_temporal> {
public:
    float duracion = 1; // seconds of game time the effect stays

    void on_start() override;
};
