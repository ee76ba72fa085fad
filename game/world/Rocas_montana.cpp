#include "game/world/Rocas_montana.h"

#include "engine/core/Inspect.h"
#include "game/powerups/Power_ups.h"
#include "game/settings/Efectos_audio.h"
#include "game/world/Peligros_comun.h"

namespace {
// A stone that the bomb bounces off (it removes itself on "piedra") and that gives no points.
constexpr mundo::Regla regla{.quita_bomba = false, .piedra = true, .puntos = false};
} // namespace

void Rocas_montaña::on_start() {
    const mundo::Encontrados e = mundo::buscar_oso_y_audio();
    power_up_iman = e.oso_go;
    power_up_script = e.power_up_script;
    audiofx_go = e.audiofx_go;
    audiofx_script = e.audiofx_script;
}

void Rocas_montaña::on_frame() {
    posicion = object();
}

// The bomb meets the solid rock; the protected bear its trigger.
void Rocas_montaña::on_collision_begin(engine::Object& other) {
    if (mundo::medio_de(other.tag()) != mundo::Medio::bomba) return;
    mundo::destruir(object(), other, mundo::Medio::bomba, regla, *power_up_script, audiofx_script,
                    {destruccion_bomba, escudo_piedra_movil, capa_piedra_movil});
}

void Rocas_montaña::on_trigger_begin(engine::Object& other) {
    const mundo::Medio medio = mundo::medio_de(other.tag());
    if (!mundo::es_proteccion(medio)) return;
    mundo::destruir(object(), other, medio, regla, *power_up_script, audiofx_script,
                    {destruccion_bomba, escudo_piedra_movil, capa_piedra_movil});
}

ENGINE_INSPECT(Rocas_montaña, power_up_script, power_up_iman, audiofx_go, audiofx_script,
               destruccion_bomba, escudo_piedra_movil, capa_piedra_movil, posicion);
