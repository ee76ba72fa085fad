#pragma once
// Marks the options screen: the scene's Control_sonido edits the volumes only where one exists.
#include "engine/core/Object.h"

class Pantalla_opciones final : public engine::Behaviour<Pantalla_opciones> {
public:
    bool pantalla_opciones = false;

    void on_start() override { pantalla_opciones = true; }
};
