#pragma once
// An advert component its scene holds that does nothing.
#include "engine/core/Object.h"

class Ads_play final : public engine::Behaviour<Ads_play> {};
