/*
 * Copies the sky's phase to the water's animator once at start, then on each frame while
 * agua_playa is true.
 */
#include "game/world/playa_agua.h"

#include "engine/core/Inspect.h"
#include "game/world/cielo.h"

void playa_agua::on_create() {
    anim = object().find_component<engine::Animator>();
    anim_agua = 0;
}

void playa_agua::on_start() {
    act = 1;
    Cmbiar_animacion_agua();
}

void playa_agua::on_frame() {
    if (cielo_script->agua_playa) Cmbiar_animacion_agua();
}

// A phase outside 1..3 is still recorded, but the animator keeps its last one: 0 changes nothing
// on screen, 2 is passed on.
void playa_agua::Cmbiar_animacion_agua() {
    anim_agua = cielo_script->anim_cielo;
    if (anim_agua >= 1 && anim_agua <= 3) anim->set_int("agua", anim_agua);
}

ENGINE_INSPECT(playa_agua, anim, anim_agua, act, cielo_script);
ENGINE_ACTIONS(playa_agua, Cmbiar_animacion_agua);
