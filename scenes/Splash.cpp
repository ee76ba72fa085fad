// The splash scene "Splash", the game's first: the running bear and the game's name on a dark
// card; after a pause the logo sound plays and the start screen follows. No fader here: the
// start screen fades itself in.
//
// Names that stay stable (scenario files use them): "Cambiar_escena", "Sonido_logo".
#include "engine/audio/Audio.h"
#include "engine/core/World.h"
#include "game/settings/Cambiar_escena.h"
#include "scenes/Menu.h"

namespace {

using engine::Vec2;

// Everything the scene sets, in one place (canvas pixels, origin bottom-left).
struct Tuning {
    engine::Color fondo{0.07f, 0.09f, 0.13f, 1};
    Vec2 oso{640, 420};
    Vec2 caja_oso{260, 260};
    Vec2 nombre{640, 240};
    Vec2 caja_nombre{700, 110};
    float tam_nombre = 84;
    engine::Color color_nombre{1, 0.86f, 0.3f, 1};
    float volumen_logo = 0.8f; // the logo sound plays at the scene's own volume
};
const Tuning t{};

void construir(engine::World& w) {
    menu::registrar_looks();
    w.set_time_scale(1);

    menu::Lienzo l = menu::Lienzo::canvas(w, "Canvas", menu::orden_menu);
    l.imagen("fondo_splash", {640, 360}, "white", {1280, 720}, t.fondo);
    // The bear runs on the spot: the card is alive while the game gets ready.
    l.imagen("oso_splash", t.oso, "bear_run", t.caja_oso);
    l.texto("nombre_splash", t.nombre, "fenu", t.tam_nombre, t.caja_nombre, t.color_nombre);

    auto& logo = w.create("Sonido_logo").add<engine::AudioSource>();
    logo.clip = "logo";
    logo.volume = t.volumen_logo;
    auto& cambio = w.create("Cambiar_escena").add<Cambiar_escena>();
    cambio.audio_logo = logo;
}

const bool registrada = [] {
    engine::register_scene("Splash", construir);
    return true;
}();

} // namespace
