/*
 * Registers the component with the inspector, with no fields to list.
 */
#include "game/run/Crontolador_personaje.h"

#include "engine/core/Inspect.h"

ENGINE_INSPECT(Crontolador_personaje);
