// The three cloak flights (normal, super and the cloak skill): take-off, flight, landing and the
// hand-over to a cloak that waited behind the one that flew.
#include "game/run/Oso.h"

#include "engine/core/World.h"
#include "game/core/Core.h"
#include "game/powerups/Power_ups.h"
#include "game/run/Oso_comun.h"
#include "game/world/Motor_zonas.h"

namespace {

using namespace oso_comun;

} // namespace

// ---------------------------------------------------------------- cloak flights

namespace {

// What the three flights do differently; everything else they share.
struct Vuelo {
    float velocidad;       // world speed at full flight
    float aterrizaje;      // seconds the world stands still for the landing
    bool etiqueta_inicial; // tagged "Capa" at once rather than at take-off
};
constexpr Vuelo vuelo_normal{25, 0.3f, false};
constexpr Vuelo vuelo_super{35, 0.1f, true};
constexpr Vuelo vuelo_especial{25, 0.2f, false};
constexpr float antes_de_despegar = 0.2f; // s, the bear still runs
constexpr float despegue = 0.1f;          // s, the world stopped for the take-off
constexpr float vuelo_super_segundos = 20;
constexpr float tras_aterrizar = 2; // s before a cloak waiting behind this one may fly
constexpr float velocidad_aterrizado = 5;

} // namespace

void Oso::Tiempo_capa() {
    start_sequence(Capa_oso());
}

engine::Sequence Oso::Capa_oso() {
    return vuelo(Capa::normal);
}

engine::Sequence Oso::Super_capa_oso() {
    return vuelo(Capa::super);
}

engine::Sequence Oso::Capa_especial_oso() {
    return vuelo(Capa::especial);
}

engine::Sequence Oso::vuelo(Capa capa) {
    const Vuelo& v = capa == Capa::normal  ? vuelo_normal
                     : capa == Capa::super ? vuelo_super
                                           : vuelo_especial;
    const bool especial = capa == Capa::especial;
    // Every reference is read again after each wait: the scene may lose one meanwhile.
    if (power_up_script->super_escudo == 1) ocultar(power_up_script->super_escudo_go);
    capa_en_uso = true; // the speed table stands aside until the landing
    movimiento_capa = true;
    if (v.etiqueta_inicial) object().set_tag(std::string(core::tag_capa));
    if (especial) power_up_script->capa_especial_activada = false;
    co_await engine::wait(antes_de_despegar);

    // Take-off: the world stops.
    if (!v.etiqueta_inicial) object().set_tag(std::string(core::tag_capa));
    if (especial) {
        mostrar(power_up_script->capa_naranja);
        mostrar(power_up_script->viento_naranja);
    } else {
        mostrar(power_up_script->capa_go);
    }
    motor_zonas_script->velocidad = 0;
    anim->set_bool("capa_inicio", true);
    anim->set_bool("capa", true); // the flying pose
    co_await engine::wait(despegue);

    // Full speed, for as long as the cloak still has: the normal cloak's timer and the skill's
    // timer keep running in the power-up engine meanwhile.
    anim->set_bool("capa_inicio", false);
    if (capa != Capa::super) capa_inicio = false;
    motor_zonas_script->velocidad = v.velocidad;
    const float duracion = capa == Capa::normal  ? oso_interno_script->t_capa
                           : capa == Capa::super ? vuelo_super_segundos
                                                 : power_up_script->t_especial;
    co_await engine::wait(duracion);

    // Landing: the world stops again.
    anim->set_bool("capa_final", true);
    motor_zonas_script->velocidad = 0;
    if (capa == Capa::super) ocultar(power_up_script->viento_super_capa_go);
    co_await engine::wait(v.aterrizaje);

    // Landed: the world runs slowly until the speed table takes over in the next frame.
    anim->set_bool("capa_final", false);
    anim->set_bool("capa", false);
    Power_ups& pu = *power_up_script;
    pu.super_capa_activa = false;
    motor_zonas_script->velocidad = velocidad_aterrizado;
    capa_en_uso = false;
    movimiento_capa = false;
    moverse = true;
    if (especial) {
        ocultar(pu.capa_naranja);
        ocultar(pu.viento_naranja);
        pu.poder_especial_activo = false;
        pu.habilidad = 0;
        pu.capa_especial = false;
    } else {
        ocultar(pu.capa_go);
        if (capa == Capa::normal) {
            ocultar(pu.viento_capa_go);
            pu.capa_normal_activa = false;
        }
    }
    start_sequence(Capa_Inmunidad());
    if (especial) {
        pu.Desactivar_capa_especial();
        co_return;
    }
    co_await engine::wait(tras_aterrizar);

    Power_ups& p = *power_up_script;
    if (capa == Capa::normal) {
        // The cloak skill taken during this flight flies now, if the bar is still full.
        if (p.capa_especial) p.Accion_capa_especial();
    } else if (p.capa_normal_activa) {
        // A normal cloak taken during the super flight waited with its slot full: it flies now,
        // and its timer runs from here.
        p.b_capa = p.b_capa_e;
        capa_inicio = true;
        capa_activa = true;
        mostrar(p.viento_capa_go);
    }
}

engine::Sequence Oso::Capa_Inmunidad() {
    return parpadeo(true);
}
