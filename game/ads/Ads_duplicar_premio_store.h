#pragma once
// An advert component its scene holds that does nothing.
#include "engine/core/Object.h"

class Ads_duplicar_premio_store final : public engine::Behaviour<Ads_duplicar_premio_store> {};
