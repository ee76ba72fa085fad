/*
 * Binds the floating meat to the shared pickup pattern: each call wraps the component's fields in
 * an Estado and hands it, with the fixed rules, to flotante.
 */
#include "game/powerups/Carne.h"

#include "engine/core/Inspect.h"
#include "game/powerups/Flotante.h"
#include "game/run/Oso.h"

namespace {

// The first appearance comes after 45 to 179 seconds, later ones after 180 to 269, and each lasts
// at most 12.
const flotante::Reglas reglas{
    .parqueo = Carne::posicion_parqueo,
    .ventana = 12,
    .ventana_inicial = 12,
    .ventana_parqueo = 12,
    .altura_min = -2.5f,
    .altura_max = 1.8f,
    .primer_retardo = {45, 179},
    .retardo = {180, 269},
    .retardo_de_t_miel = false,
    .registra_altura = false,
    .parqueo_completo = false,
};

// The members are references into c, so what flotante writes lands in the component.
flotante::Estado estado(Carne& c) {
    return {
        .objeto = c.object(),
        .retardo = c.tiempo_total,
        .altura = c.altura_random,
        .ventana = c.tiempo_total_reaparecer,
        .mostrado = c.carne_estado,
        .ventana_corre = c.reaparecer_estado,
        .maxspeed = c.maxspeed,
        .speed = c.speed,
        .colider = c.colider,
        .rd2d = c.rd2d,
        .oso = c.Oso_script,
    };
}

} // namespace

void Carne::on_start() {
    flotante::empezar(estado(*this), reglas);
}

void Carne::on_frame() {
    flotante::cada_frame(estado(*this), reglas);
}

void Carne::on_physics() {
    flotante::cada_paso(estado(*this));
}

void Carne::Cambiar_posicion() {
    flotante::parquear(estado(*this), reglas);
}

ENGINE_INSPECT(Carne, tiempo_total, altura_random, tiempo_total_reaparecer, carne_estado,
               reaparecer_estado, maxspeed, speed, colider, rd2d, Oso_script);
ENGINE_ACTIONS(Carne, Cambiar_posicion);
