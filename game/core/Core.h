#pragma once
// Everything of game/core in one include.
#include "game/core/Etiquetas.h"
#include "game/core/Idiomas.h"
#include "game/core/Tipos.h"
