/*
 * Drives the super gift through the same flotante calls as the plain one: each callback packs the
 * component's fields and passes them on, with the rules added everywhere but in the physics step.
 * What sets this pickup apart is the rule values below.
 */
#include "game/powerups/Regalos_super.h"

#include "engine/core/Inspect.h"
#include "game/powerups/Flotante.h"
#include "game/run/Oso.h"

namespace {

// The first delay is drawn from 420 to 599 seconds, about 7 to 10 minutes, and later ones from 420
// to 539. The starting window of 10 equals the field's initial value in the class, while the other
// two windows are 20.
const flotante::Reglas reglas{
    .parqueo = Regalos_super::posicion_parqueo,
    .ventana = 20,
    .ventana_inicial = 10,
    .ventana_parqueo = 20,
    .altura_min = -2.5f,
    .altura_max = 2,
    .primer_retardo = {420, 599},
    .retardo = {420, 539},
    .retardo_de_t_miel = false,
    .registra_altura = true,
    .parqueo_completo = true,
};

flotante::Estado estado(Regalos_super& r) {
    return {
        .objeto = r.object(),
        .retardo = r.tiempo_total_regalo_super,
        .altura = r.altura_random_regalo_super,
        .ventana = r.tiempo_total_reaparecer_regalo_super,
        .mostrado = r.ragalo_estado_super,
        .ventana_corre = r.reaparecer_estado_reagalo_super,
        .maxspeed = r.maxspeed,
        .speed = r.speed,
        .colider = r.colider,
        .rd2d = r.rd2d,
        .oso = r.oso_script,
    };
}

} // namespace

void Regalos_super::on_start() {
    flotante::empezar(estado(*this), reglas);
}

void Regalos_super::on_frame() {
    flotante::cada_frame(estado(*this), reglas);
}

void Regalos_super::on_physics() {
    flotante::cada_paso(estado(*this));
}

void Regalos_super::Cambiar_posicion_regalo_super() {
    flotante::parquear(estado(*this), reglas);
}

ENGINE_INSPECT(Regalos_super, tiempo_total_regalo_super, altura_random_regalo_super,
               tiempo_total_reaparecer_regalo_super, ragalo_estado_super,
               reaparecer_estado_reagalo_super, maxspeed, speed, colider, rd2d, oso_script);
ENGINE_ACTIONS(Regalos_super, Cambiar_posicion_regalo_super);
