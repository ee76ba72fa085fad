#pragma once
// The start screen's flag, on its object "Monedas_inicio": while it is up, the results component
// shows the coin balance on that screen every frame.
#include "engine/core/Object.h"

class Monedas_inicio final : public engine::Behaviour<Monedas_inicio> {
public:
    bool pantalla_inicio = false; // set just before the first frame, never cleared

    void on_start() override;
};
