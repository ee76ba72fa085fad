/*
 * Plays, ducks and stops the audio source on the component's own object; on_start has to run
 * first, since the three actions work through `fondo`.
 */
#include "game/settings/Sonido_fondo.h"

#include "engine/core/Inspect.h"

void Sonido_fondo::on_start() {
    fondo = object().find_component<engine::AudioSource>();
}

void Sonido_fondo::Sonidos_fondo() {
    // Assigned before play() so that the source starts this clip, whatever it held before.
    fondo->clip = Audio_fondo;
    fondo->play();
}

void Sonido_fondo::sonido_50() {
    fondo->set_volume(0.25f);
}

void Sonido_fondo::Sonidos_fondo_d() {
    fondo->clip = Audio_fondo;
    fondo->stop();
}

ENGINE_INSPECT(Sonido_fondo, Audio_fondo, fondo);
ENGINE_ACTIONS(Sonido_fondo, Sonidos_fondo, sonido_50, Sonidos_fondo_d);
