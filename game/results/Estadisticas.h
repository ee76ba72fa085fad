#pragma once
// The statistics screen's flag, on its object "Estadisticas": once it is up, `Stats` fills the
// screen's labels every frame.
#include "engine/core/Object.h"

class Estadisticas final : public engine::Behaviour<Estadisticas> {
public:
    bool pantalla_estadisticas = false; // set just before the first frame, never cleared

    void on_start() override;
};
