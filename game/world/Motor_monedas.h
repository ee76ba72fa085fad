#pragma once
// The coin model picker: once, just before its first frame, it parks every coin model of the
// scene (objects tagged "Modelo_monedas") under "Contenedor_monedas", switched off, and brings
// one of them, drawn at random, back as its own child for the whole run.
#include "engine/core/Object.h"

#include <vector>

class Motor_monedas final : public engine::Behaviour<Motor_monedas> {
public:
    engine::Ref<engine::Object> contenedor_monedas_go; // the parking parent, found by name
    std::vector<engine::Ref<engine::Object>> contenedor_monedas_array; // the parked models

    void on_start() override;

private:
    int contador_monedas = 0;        // models brought back
    int numero_selector_monedas = 0; // index drawn
};
