#pragma once
// Follow camera: a critically damped approach to the followed object, kept within fixed bounds.
#include "engine/core/Object.h"
#include "engine/core/Vec2.h"

class Camara_movimiento final : public engine::Behaviour<Camara_movimiento> {
public:
    engine::Ref<engine::Object> seguimiento;
    engine::Vec2 min_camara_pos;
    engine::Vec2 max_camara_pos;
    float retardo_de_seguimiento = 0;
    engine::Vec2 velocidad_camara;

    void on_physics() override;
};
