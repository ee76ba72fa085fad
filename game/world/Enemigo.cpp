/*
 * Passes each engine callback to a shared mundo function, with this object carrying the state. The
 * constant rodante holds what sets the golem apart: its rules, variants and look. Starting,
 * dressing and colliding all read it, while the physics step works from the object's own fields
 * alone.
 */
#include "game/world/Enemigo.h"

#include "engine/core/Inspect.h"
#include "game/powerups/Power_ups.h"
#include "game/settings/Efectos_audio.h"
#include "game/world/Rodantes.h"

namespace {
// The bomb is left to remove itself on the hazard's own tag.
constexpr mundo::Rodante rodante{
    .nombre = "Golem",
    .regla = {.quita_bomba = false, .piedra = false, .puntos = true},
    .variantes = mundo::variantes_golem,
    .aspecto = mundo::aspecto_golem,
};
} // namespace

void Enemigo::on_start() {
    mundo::arrancar(*this, rodante);
}
void Enemigo::on_physics() {
    mundo::avanzar(*this);
}
void Enemigo::on_frame() {
    mundo::vestir(*this, rodante);
}
void Enemigo::on_collision_begin(engine::Object& other) {
    mundo::chocar(*this, rodante, other);
}

ENGINE_INSPECT(Enemigo, oso_go, power_up_script, enemigo_estado, maxspeed, speed, rd2d,
               destruccion_bomba, escudo_piedra_movil, capa_piedra_movil, posicion, audiofx_go,
               audiofx_script, anim, enemigo_anim, anim_enemigo, n_animacion);
