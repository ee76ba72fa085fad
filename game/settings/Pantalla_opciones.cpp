/*
 * Lists the marker's one field for ENGINE_INSPECT; its on_start is inline in the header.
 */
#include "game/settings/Pantalla_opciones.h"

#include "engine/core/Inspect.h"

ENGINE_INSPECT(Pantalla_opciones, pantalla_opciones);
