#pragma once
// An editing aid: a guide line between two points of a layout. It does nothing in the game.
#include "engine/core/Object.h"

class Linea_guia final : public engine::Behaviour<Linea_guia> {
public:
    engine::Ref<engine::Object> de;
    engine::Ref<engine::Object> a;
};
