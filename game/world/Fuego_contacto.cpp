/*
 * Sorts what touches the fire by tag into a bomb, another means of breaking it, or nothing. The
 * references found at start feed both breaking paths.
 */
#include "game/world/Fuego_contacto.h"

#include "engine/core/Inspect.h"
#include "game/powerups/Power_ups.h"
#include "game/settings/Efectos_audio.h"
#include "game/world/Peligros_comun.h"

void Fuego_contacto::on_start() {
    const mundo::Encontrados e = mundo::buscar_oso_y_audio();
    power_up_iman = e.oso_go;
    power_up_script = e.power_up_script;
    audiofx_go = e.audiofx_go;
    audiofx_script = e.audiofx_script;
}

void Fuego_contacto::on_frame() {
    posicion = object();
}

// A bomb is handled first and returns, so that path never dereferences power_up_script. The other
// means do, so on_start must have filled it by then.
void Fuego_contacto::on_trigger_begin(engine::Object& other) {
    const mundo::Medio medio = mundo::medio_de(other.tag());
    if (medio == mundo::Medio::bomba) {
        mundo::absorber_bomba(object(), other, audiofx_script, destruccion_bomba);
        return;
    }
    if (medio == mundo::Medio::ninguno) return;
    mundo::destruir(object(), other, medio, {}, *power_up_script, audiofx_script,
                    {destruccion_bomba, escudo_piedra_movil, capa_piedra_movil});
}

ENGINE_INSPECT(Fuego_contacto, power_up_script, power_up_iman, audiofx_go, audiofx_script,
               destruccion_bomba, escudo_piedra_movil, capa_piedra_movil, posicion);
