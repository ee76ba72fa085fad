// The game's one call-order table. Within each kind of engine call, lower numbers go first;
// classes not listed are 0 and keep their creation order.
#include "engine/core/World.h"

namespace {

const bool orden_registrado = [] {
    // The language and colour numbers are loaded before any screen localises or colours.
    engine::register_call_priority("Idioma", -100);
    // The volumes are loaded before anything plays at them (the menu music starts at once).
    engine::register_call_priority("Control_sonido", -90);
    // The shared effect player and the run music hold their own sources before anyone plays.
    engine::register_call_priority("Efectos_audio", -80);
    engine::register_call_priority("Sonido_fondo", -80);
    engine::register_call_priority("Sonido_fondo1", -70);
    // The connectivity probe answers before the store's watch-video gate reads it.
    engine::register_call_priority("Conexion", -50);
    engine::register_call_priority("Check_conexion_store", 10);
    return true;
}();

} // namespace
