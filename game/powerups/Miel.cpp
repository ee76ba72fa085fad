/*
 * Ties the floating honey to the shared pickup pattern, passing its own fields and rules to
 * flotante at each engine call.
 */
#include "game/powerups/Miel.h"

#include "engine/core/Inspect.h"
#include "game/powerups/Flotante.h"
#include "game/run/Oso.h"

namespace {

// Both ranges stay empty because each delay comes from the stored integer "t_miel": a value of 30
// means 30 seconds parked before the next appearance.
const flotante::Reglas reglas{
    .parqueo = Miel::posicion_parqueo,
    .ventana = 12,
    .ventana_inicial = 12,
    .ventana_parqueo = 12,
    .altura_min = -2.5f,
    .altura_max = 1.8f,
    .primer_retardo = {},
    .retardo = {},
    .retardo_de_t_miel = true,
    .registra_altura = false,
    .parqueo_completo = false,
};

// Built afresh for each call; it holds references to m's fields, so it must not outlive m.
flotante::Estado estado(Miel& m) {
    return {
        .objeto = m.object(),
        .retardo = m.tiempo_total,
        .altura = m.altura_random,
        .ventana = m.tiempo_total_reaparecer,
        .mostrado = m.miel_estado,
        .ventana_corre = m.reaparecer_estado,
        .maxspeed = m.maxspeed,
        .speed = m.speed,
        .colider = m.colider,
        .rd2d = m.rd2d,
        .oso = m.Oso_script,
    };
}

} // namespace

void Miel::on_start() {
    flotante::empezar(estado(*this), reglas);
}

void Miel::on_frame() {
    flotante::cada_frame(estado(*this), reglas);
}

void Miel::on_physics() {
    flotante::cada_paso(estado(*this));
}

void Miel::Cambiar_posicion() {
    flotante::parquear(estado(*this), reglas);
}

ENGINE_INSPECT(Miel, tiempo_total, altura_random, tiempo_total_reaparecer, miel_estado,
               reaparecer_estado, maxspeed, speed, colider, rd2d, Oso_script);
ENGINE_ACTIONS(Miel, Cambiar_posicion);
