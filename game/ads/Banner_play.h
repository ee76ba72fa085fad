#pragma once
// An advert component its scene holds that does nothing.
#include "engine/core/Object.h"

class Banner_play final : public engine::Behaviour<Banner_play> {};
