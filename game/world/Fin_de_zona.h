#pragma once
// The end-of-zone trigger: removes the walking hazards (tag "Enemigo") that reach it and lets
// everything else pass.
#include "engine/core/Object.h"

class Fin_de_zona final : public engine::Behaviour<Fin_de_zona> {
public:
    void on_trigger_begin(engine::Object& other) override;
};
