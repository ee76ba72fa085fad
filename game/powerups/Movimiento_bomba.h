#pragma once
// On the thrown bomb beside `Bomba`; its creation and frame calls do nothing: the bomb moves on
// its body alone.
#include "engine/core/Object.h"

class Movimiento_bomba final : public engine::Behaviour<Movimiento_bomba> {};
