/*
 * Turns a resting ball into a rolling one and ends it on contact: the bear leaving the trigger
 * sets enemigo_estado, each later physics step then pushes the body, and a collision whose tag
 * counts as a destroying means goes to the shared mundo::destruir. The handlers dereference rd2d
 * and power_up_script, so on_start has to fill them first.
 */
#include "game/world/pelota_playa.h"

#include "engine/core/Inspect.h"
#include "game/core/Etiquetas.h"
#include "game/powerups/Power_ups.h"
#include "game/settings/Efectos_audio.h"
#include "game/world/Peligros_comun.h"

namespace {

// The bomb is left to remove itself on the ball's tag.
constexpr mundo::Regla regla{.quita_bomba = false, .piedra = false, .puntos = true};

// The bear under any of its tags, the immune blink included.
bool es_el_oso(std::string_view tag) {
    return core::puede_morir(tag) || core::destruye_peligros(tag) || tag == core::tag_inmunidad;
}

} // namespace

// Also puts enemigo_estado back to false, so a wake set before this runs is lost.
void pelota_playa::on_start() {
    object().set_name(mundo::nombre_unico("Pelota", object()));
    rd2d = object().find_component<engine::RigidBody>();
    const mundo::Encontrados e = mundo::buscar_oso_y_audio();
    oso_go = e.oso_go;
    power_up_script = e.power_up_script;
    enemigo_estado = false;
    audiofx_go = e.audiofx_go;
    audiofx_script = e.audiofx_script;
    posicion = object();
}

void pelota_playa::on_physics() {
    if (enemigo_estado) mundo::empujar(*rd2d, speed, maxspeed);
}

// A tag that maps to ninguno returns before power_up_script is dereferenced, leaving the ball as
// it was.
void pelota_playa::on_collision_begin(engine::Object& other) {
    const mundo::Medio medio = mundo::medio_de(other.tag());
    if (medio == mundo::Medio::ninguno) return;
    mundo::destruir(object(), other, medio, regla, *power_up_script, audiofx_script,
                    {destruccion_bomba, escudo_piedra_movil, capa_piedra_movil});
}

void pelota_playa::on_trigger_end(engine::Object& other) {
    if (es_el_oso(other.tag())) enemigo_estado = true;
}

ENGINE_INSPECT(pelota_playa, oso_go, power_up_script, enemigo_estado, maxspeed, speed, rd2d,
               destruccion_bomba, escudo_piedra_movil, capa_piedra_movil, posicion, audiofx_go,
               audiofx_script);
