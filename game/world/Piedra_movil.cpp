/*
 * Binds the shared rolling-hazard routines to this class through one constant table holding its
 * name base, destruction rule and look functions. Each engine callback only forwards to its
 * routine.
 */
#include "game/world/Piedra_movil.h"

#include "engine/core/Inspect.h"
#include "game/powerups/Power_ups.h"
#include "game/settings/Efectos_audio.h"
#include "game/world/Rodantes.h"

namespace {
// The bomb is left to remove itself on the hazard's own tag.
constexpr mundo::Rodante rodante{
    .nombre = "Piedra_movil",
    .regla = {.quita_bomba = false, .piedra = true, .puntos = true},
    .variantes = mundo::variantes_piedra_movil,
    .aspecto = mundo::aspecto_piedra_movil,
};
} // namespace

void Piedra_movil::on_start() {
    mundo::arrancar(*this, rodante);
}
// Starting clears enemigo_estado, so the stone gets no push until that flag is set from elsewhere.
void Piedra_movil::on_physics() {
    mundo::avanzar(*this);
}
void Piedra_movil::on_frame() {
    mundo::vestir(*this, rodante);
}
// Bombs and the protected bear both act through this solid contact, unlike Piedra, which takes the
// bear on its trigger.
void Piedra_movil::on_collision_begin(engine::Object& other) {
    mundo::chocar(*this, rodante, other);
}

ENGINE_INSPECT(Piedra_movil, oso_go, power_up_script, enemigo_estado, maxspeed, speed, rd2d,
               destruccion_bomba, escudo_piedra_movil, capa_piedra_movil, posicion, audiofx_go,
               audiofx_script, anim, enemigo_anim, anim_enemigo, n_animacion);
