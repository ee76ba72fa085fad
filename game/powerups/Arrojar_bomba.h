#pragma once
// The bomb thrower behind the bomb-throw button: each throw clones a bomb at the throw point,
// and spends one of the super bomb's ten throws unless a normal bomb or the bomb skill runs.
#include "engine/core/Object.h"

class Power_ups;

class Arrojar_bomba final : public engine::Behaviour<Arrojar_bomba> {
public:
    engine::Ref<engine::Object> Bomba_1;        // the bomb template
    engine::Ref<engine::Object> punto_bomba_go; // the throw point
    engine::Ref<Power_ups> power_up_script;

    void lanza_bomba(); // the bomb-throw button

    void on_invisible() override;
    void on_trigger_begin(engine::Object& other) override;
};
