#pragma once
// Starts the advertising network once more when its scene starts, with one completion callback
// shared by the whole program (made by the first start, reused by every later one).
#include "engine/core/Object.h"

class Red_ads_iniciar final : public engine::Behaviour<Red_ads_iniciar> {
public:
    void on_start() override;
};
