/*
 * Raises the flag that Estadisticas_finales polls before showing the balance here.
 */
#include "game/results/Monedas_inicio.h"

#include "engine/core/Inspect.h"

void Monedas_inicio::on_start() {
    pantalla_inicio = true;
}

ENGINE_INSPECT(Monedas_inicio, pantalla_inicio);
