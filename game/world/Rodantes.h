#pragma once
// What the golem (`Enemigo`) and the rolling stone (`Piedra_movil`) do alike: their fields carry
// the same names, so one body serves both, told apart by a small table.
#include "engine/core/World.h"
#include "engine/physics/Body.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Animator.h"
#include "game/core/Claves.h"
#include "game/world/Aspectos.h"
#include "game/world/Peligros_comun.h"

#include <string_view>

namespace mundo {

struct Rodante {
    std::string_view nombre;      // base of the unique name the bear's wake-up looks for
    Regla regla;                  // how the destruction rule treats it
    Rango (*variantes)(int zona); // the zone's look variants
    int (*aspecto)(int variante); // a variant's look number for the animator
};

template <class H> void arrancar(H& h, const Rodante& r) {
    h.object().set_name(nombre_unico(r.nombre, h.object()));
    h.rd2d = h.object().template find_component<engine::RigidBody>();
    h.anim = h.object().template find_component<engine::Animator>();
    const Encontrados e = buscar_oso_y_audio();
    h.oso_go = e.oso_go;
    h.power_up_script = e.power_up_script;
    h.enemigo_estado = false;
    h.enemigo_anim = false;
    h.audiofx_go = e.audiofx_go;
    h.audiofx_script = e.audiofx_script;
    h.posicion = h.object();
}

template <class H> void avanzar(H& h) {
    if (h.enemigo_estado) empujar(*h.rd2d, h.speed, h.maxspeed);
}

// Dressed once, for the zone the bear last passed; until the bear has passed a marker it asks
// again every frame.
template <class H> void vestir(H& h, const Rodante& r) {
    if (h.enemigo_anim) return;
    h.n_animacion = engine::prefs().get_int(clave::animacion_enemigo);
    const int variante = sortear_variante(r.variantes(h.n_animacion));
    if (variante == sin_variante) return;
    h.anim_enemigo = variante;
    h.enemigo_anim = true;
    h.anim->set_int("zona_enemigo", r.aspecto(h.anim_enemigo));
}

template <class H> void chocar(H& h, const Rodante& r, engine::Object& other) {
    const Medio medio = medio_de(other.tag());
    if (medio == Medio::ninguno) return;
    destruir(h.object(), other, medio, r.regla, *h.power_up_script, h.audiofx_script,
             {h.destruccion_bomba, h.escudo_piedra_movil, h.capa_piedra_movil});
}

} // namespace mundo
