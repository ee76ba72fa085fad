#pragma once
// Marks a ground block of a zone: the conveyor measures a zone's width from the sprites of the
// direct children that carry it.
#include "engine/core/Object.h"

class Pieza final : public engine::Behaviour<Pieza> {};
