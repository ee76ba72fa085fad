/*
 * Plays in-run effects by slot number: each named action hands its slot to tocar, which loads the
 * clip into the shared source, starts it and applies the effects volume. on_start must have found
 * the source first.
 */
#include "game/settings/Efectos_audio.h"

#include "engine/core/Inspect.h"
#include "game/settings/Control_sonido.h"

void Efectos_audio::on_start() {
    clip = object().find_component<engine::AudioSource>();
}

void Efectos_audio::tocar(size_t slot) {
    // A slot the scene left without a clip is a missing object, like any unset reference.
    if (slot >= Clips.size())
        throw engine::MissingObject("Efectos_audio has no clip in slot " + std::to_string(slot));
    // The clip is swapped before play, which starts whatever the source holds.
    clip->clip = Clips[slot];
    clip->play();
    clip->set_volume(control_sonido->volumen_efectos);
}

void Efectos_audio::sonido_piedra() {
    tocar(0);
}
void Efectos_audio::sonidos_moneda() {
    tocar(1);
}
void Efectos_audio::sonido_bomba() {
    tocar(2);
}
void Efectos_audio::sonido_muerte() {
    tocar(3);
}
// Uses slot 0, the same clip as sonido_piedra.
void Efectos_audio::sonidos_choque() {
    tocar(0);
}

ENGINE_INSPECT(Efectos_audio, Clips, clip, control_sonido);
ENGINE_ACTIONS(Efectos_audio, sonido_piedra, sonidos_moneda, sonido_bomba, sonido_muerte,
               sonidos_choque);
