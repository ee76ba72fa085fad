/*
 * Raises one flag on start and lists it with ENGINE_INSPECT.
 */
#include "game/results/Estadisticas.h"

#include "engine/core/Inspect.h"

void Estadisticas::on_start() {
    pantalla_estadisticas = true;
}

ENGINE_INSPECT(Estadisticas, pantalla_estadisticas);
