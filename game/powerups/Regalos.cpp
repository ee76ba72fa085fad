/*
 * Runs one floating pickup by handing each engine callback to the shared flotante functions, with
 * the component's own fields packed into an Estado. The start, frame and park calls also take the
 * constant rules, while the physics step works from the state alone. The timers and flags stay in
 * the component, so parking by action and the frame countdown work on the same fields.
 */
#include "game/powerups/Regalos.h"

#include "engine/core/Inspect.h"
#include "game/powerups/Flotante.h"
#include "game/run/Oso.h"

namespace {

// Park-and-stop writes 12, but every parked frame puts the window back to 10, so an appearance
// lasts 10 seconds.
const flotante::Reglas reglas{
    .parqueo = Regalos::posicion_parqueo,
    .ventana = 10,
    .ventana_inicial = 10,
    .ventana_parqueo = 12,
    .altura_min = -2.5f,
    .altura_max = 1.8f,
    .primer_retardo = {180, 299},
    .retardo = {300, 539},
    .retardo_de_t_miel = false,
    .registra_altura = true,
    .parqueo_completo = false,
};

// Packed anew for each call. The designated initialisers must follow the order in which Estado
// declares its members.
flotante::Estado estado(Regalos& r) {
    return {
        .objeto = r.object(),
        .retardo = r.tiempo_total_regalo,
        .altura = r.altura_random_regalo,
        .ventana = r.tiempo_total_reaparecer_regalo,
        .mostrado = r.ragalo_estado,
        .ventana_corre = r.reaparecer_estado_reagalo,
        .maxspeed = r.maxspeed,
        .speed = r.speed,
        .colider = r.colider,
        .rd2d = r.rd2d,
        .oso = r.oso_script,
    };
}

} // namespace

void Regalos::on_start() {
    flotante::empezar(estado(*this), reglas);
}

void Regalos::on_frame() {
    flotante::cada_frame(estado(*this), reglas);
}

void Regalos::on_physics() {
    flotante::cada_paso(estado(*this));
}

void Regalos::Cambiar_posicion_regalo() {
    flotante::parquear(estado(*this), reglas);
}

ENGINE_INSPECT(Regalos, tiempo_total_regalo, altura_random_regalo, tiempo_total_reaparecer_regalo,
               ragalo_estado, reaparecer_estado_reagalo, maxspeed, speed, colider, rd2d,
               oso_script);
ENGINE_ACTIONS(Regalos, Cambiar_posicion_regalo);
