#include "game/world/Piedra_movil.h"

#include "engine/core/Inspect.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "game/powerups/Power_ups.h"
#include "game/settings/Efectos_audio.h"
#include "game/world/Aspectos.h"
#include "game/world/Peligros_comun.h"

namespace {
// The bomb is left to remove itself on the stone's tag.
constexpr mundo::Regla regla{.quita_bomba = false, .piedra = true, .puntos = true};
} // namespace

void Piedra_movil::on_start() {
    object().set_name(mundo::nombre_unico("Piedra_movil", object()));
    rd2d = object().find_component<engine::RigidBody>();
    anim = object().find_component<engine::Animator>();
    const mundo::Encontrados e = mundo::buscar_oso_y_audio();
    oso_go = e.oso_go;
    power_up_script = e.power_up_script;
    enemigo_estado = false;
    enemigo_anim = false;
    audiofx_go = e.audiofx_go;
    audiofx_script = e.audiofx_script;
    posicion = object();
}

void Piedra_movil::on_physics() {
    if (enemigo_estado) mundo::empujar(*rd2d, speed, maxspeed);
}

// Dressed once, for the zone the bear last passed; until the bear has passed a marker it asks
// again every frame.
void Piedra_movil::on_frame() {
    if (enemigo_anim) return;
    n_animacion = engine::prefs().get_int("animacion_enemigo");
    const int variante = mundo::sortear_variante(mundo::variantes_piedra_movil(n_animacion));
    if (variante == mundo::sin_variante) return;
    anim_enemigo = variante;
    enemigo_anim = true;
    anim->set_int("zona_enemigo", mundo::aspecto_piedra_movil(anim_enemigo));
}

void Piedra_movil::on_collision_begin(engine::Object& other) {
    const mundo::Medio medio = mundo::medio_de(other.tag());
    if (medio == mundo::Medio::ninguno) return;
    mundo::destruir(object(), other, medio, regla, *power_up_script, audiofx_script,
                    {destruccion_bomba, escudo_piedra_movil, capa_piedra_movil});
}

ENGINE_INSPECT(Piedra_movil, oso_go, power_up_script, enemigo_estado, maxspeed, speed, rd2d,
               destruccion_bomba, escudo_piedra_movil, capa_piedra_movil, posicion, audiofx_go,
               audiofx_script, anim, enemigo_anim, anim_enemigo, n_animacion);
