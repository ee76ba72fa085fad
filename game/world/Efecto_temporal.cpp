/*
 * Schedules its own object's destruction at start, duracion seconds ahead.
 */
#include "game/world/Efecto_temporal.h"

#include "engine/core/Inspect.h"
#include "engine/core/World.h"

void Efecto_temporal::on_start() {
    engine::destroy(object(), duracion);
}

ENGINE_INSPECT(Efecto_temporal, duracion);
