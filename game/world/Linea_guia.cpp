/*
 * Lists the guide line's two object references for the inspector.
 */
#include "game/world/Linea_guia.h"

#include "engine/core/Inspect.h"

ENGINE_INSPECT(Linea_guia, de, a);
