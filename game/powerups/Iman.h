#pragma once
// The magnet field around the bear, shown while a magnet runs. Coins know it by its object's
// name "Iman" and fly to the bear; the field counts each coin as it catches it.
#include "engine/core/Object.h"

class Oso;
class Power_ups;
class Efectos_audio;

class Iman final : public engine::Behaviour<Iman> {
public:
    engine::Ref<Power_ups> power_up_script;
    engine::Ref<Oso> Oso_script;
    engine::Ref<Efectos_audio> audiofx_script;
    engine::Ref<engine::Object> power_up_go;

    void on_trigger_begin(engine::Object& other) override;
};
