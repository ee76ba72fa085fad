/*
 * Runs a bee enemy that is pushed along by physics while enemigo_estado is true and ends on
 * contact. Start-up collects the body, the bear, the power-ups and the audio that the later
 * callbacks rely on. A collision is then sorted by the other object's tag: the outside tag removes
 * the bee at once, and a recognised means of destruction goes to the shared mundo::destruir.
 */
#include "game/world/Abeja.h"

#include "engine/core/Inspect.h"
#include "engine/core/World.h"
#include "game/powerups/Power_ups.h"
#include "game/settings/Efectos_audio.h"
#include "game/world/Peligros_comun.h"

#include "game/core/Etiquetas.h"

namespace {
constexpr std::string_view tag_fuera = core::tag_enemigo_fuera;
} // namespace

void Abeja::on_start() {
    object().set_name(mundo::nombre_unico("Abeja", object()));
    rd2d = object().find_component<engine::RigidBody>();
    const mundo::Encontrados e = mundo::buscar_oso_y_audio();
    oso_go = e.oso_go;
    power_up_script = e.power_up_script;
    enemigo_estado = false;
    audiofx_go = e.audiofx_go;
    audiofx_script = e.audiofx_script;
    posicion_inicial = object();
}

void Abeja::on_physics() {
    // Start-up sets the flag to false and no method here raises it, so the bee waits until other
    // code does.
    if (enemigo_estado) mundo::empujar(*rd2d, speed, maxspeed);
}

void Abeja::on_collision_begin(engine::Object& other) {
    // Tested first, so leaving the play area skips the destruction effects.
    if (other.tag() == tag_fuera) {
        engine::destroy(object());
        return;
    }
    const mundo::Medio medio = mundo::medio_de(other.tag());
    if (medio == mundo::Medio::ninguno) return;
    posicion = posicion_inicial;
    mundo::destruir(object(), other, medio, {}, *power_up_script, audiofx_script,
                    {destruccion_bomba, escudo_piedra_movil, capa_piedra_movil});
}

void Abeja::on_trigger_begin(engine::Object& other) {
    if (other.tag() == tag_fuera) engine::destroy(object());
}

ENGINE_INSPECT(Abeja, oso_go, power_up_script, enemigo_estado, maxspeed, speed, rd2d,
               destruccion_bomba, escudo_piedra_movil, capa_piedra_movil, posicion, audiofx_go,
               audiofx_script, posicion_inicial);
