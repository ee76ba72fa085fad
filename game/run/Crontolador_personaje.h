#pragma once
// The keyboard test bear's character component: no fields and no behaviour of its own.
#include "engine/core/Object.h"

class Crontolador_personaje final : public engine::Behaviour<Crontolador_personaje> {};
