/*
 * Runs a pickup that waits parked, enters at a random height, drifts left and is parked again when
 * its time window ends. empezar must come first, as it finds the body that cada_paso pushes;
 * cada_frame then runs the timers, and cada_paso moves the pickup while mostrado is set. Estado is
 * passed by value, so its members must refer to the pickup's own fields for changes to last.
 */
#include "game/powerups/Flotante.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "game/core/Claves.h"
#include "game/run/Oso.h"
#include "game/store/Store_mejoras.h"

namespace flotante {
namespace {

float sorteo(Rango r) {
    return static_cast<float>(engine::random().range(r.min, r.max + 1));
}

float primer_retardo(const Reglas& r) {
    if (r.retardo_de_t_miel) return static_cast<float>(mejoras::efecto_guardado(clave::t_miel));
    return sorteo(r.primer_retardo);
}

float siguiente_retardo(const Reglas& r) {
    // Honey reads the key again at every appearance: the store may have raised it meanwhile.
    if (r.retardo_de_t_miel) return static_cast<float>(mejoras::efecto_guardado(clave::t_miel));
    return sorteo(r.retardo);
}

void esconder(Estado& e, const Reglas& r) {
    e.mostrado = false;
    e.objeto.set_position(r.parqueo);
    e.maxspeed = 0;
    e.speed = 0;
}

} // namespace

void empezar(Estado e, const Reglas& r) {
    e.rd2d = e.objeto.find_component<engine::RigidBody>();
    e.colider = e.objeto.find_component<engine::ColliderBase>();
    e.objeto.set_position(r.parqueo);
    e.retardo = primer_retardo(r);
    e.ventana = r.ventana_inicial;
    e.mostrado = false;
    e.ventana_corre = false;
}

void parquear(Estado e, const Reglas& r) {
    esconder(e, r);
    e.ventana = r.ventana_parqueo;
}

void cada_frame(Estado e, const Reglas& r) {
    const float dt = engine::delta_time();
    // The gift screen is up: nothing floats in behind it.
    if (e.oso->detener_miel) parquear(e, r);
    if (!e.mostrado) {
        e.retardo -= dt;
        if (r.parqueo_completo)
            parquear(e, r);
        else
            e.objeto.set_position(r.parqueo);
        // Refilled on every hidden frame, so the next appearance starts with a full window.
        e.ventana = r.ventana;
    }
    // A delay of 0 or less (a stored "t_miel" of 0) re-enters every frame, so such a pickup stays
    // at the entry point.
    if (e.retardo <= 0) {
        e.ventana_corre = true;
        e.altura = engine::random().range(r.altura_min, r.altura_max);
        if (r.registra_altura) engine::log("altura_random");
        e.objeto.set_position({entrada_x, e.altura});
        // Chosen at entry, but it counts down only while hidden: a 10 s window and a 5 s delay put
        // entries about 15 s apart.
        e.retardo = siguiente_retardo(r);
        e.mostrado = true;
        e.maxspeed = static_cast<float>(engine::random().range(4, 6));
        e.speed = 1;
    }
    if (e.ventana_corre) {
        e.ventana -= dt;
        if (e.ventana <= 0) {
            esconder(e, r);
            e.ventana_corre = false;
        }
    }
}

void cada_paso(Estado e) {
    if (!e.mostrado) return;
    engine::RigidBody& rb = *e.rd2d;
    rb.add_force({-e.speed, 0});
    const engine::Vec2 v = rb.velocity();
    // The push builds up speed step by step, so x is capped here; y is passed through unchanged.
    rb.set_velocity({engine::clamp(v.x, -e.maxspeed, e.maxspeed), v.y});
}

} // namespace flotante
