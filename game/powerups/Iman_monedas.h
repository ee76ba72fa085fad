#pragma once
// The magnet's coin sink, at the point the caught coins fly to: a coin that reaches it removes
// itself (the magnet has counted it already).
#include "engine/core/Object.h"

class Power_ups;

class Iman_monedas final : public engine::Behaviour<Iman_monedas> {
public:
    engine::Ref<engine::Object> power_up_iman_img; // the bear's object "Oso"
    engine::Ref<Power_ups> power_up_script;

    void on_start() override;
};
