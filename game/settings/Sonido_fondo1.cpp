/*
 * Starts the menu music and applies `volumen_musica` once; later changes to that volume are not
 * followed here.
 */
#include "game/settings/Sonido_fondo1.h"

#include "engine/core/Inspect.h"
#include "game/settings/Control_sonido.h"

void Sonido_fondo1::on_start() {
    musica_fondo->play();
    musica_fondo->set_volume(control_sonido_script->volumen_musica);
}

ENGINE_INSPECT(Sonido_fondo1, musica_fondo, control_sonido_script);
