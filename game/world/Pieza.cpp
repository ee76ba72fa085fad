/*
 * Registers the marker component with the inspector, without any fields.
 */
#include "game/world/Pieza.h"

#include "engine/core/Inspect.h"

ENGINE_INSPECT(Pieza);
