#pragma once
// What the menu scenes ("Splash", "Inicio", "Opciones") build alike: a widget builder for the
// 1280 x 720 canvas, the volume component and click sound every menu needs, the fader, the
// forest backdrop behind the menus, and the few looks only the menus draw (flags, selection
// highlights, the mute buttons, the picker's arrow).
#include "engine/core/Vec2.h"
#include "engine/render/Camera.h"
#include "engine/ui/Widgets.h"

#include <string>
#include <vector>

namespace engine {
class World;
class Object;
class AudioSource;
class Animator;
} // namespace engine

class Control_sonido;
class Fundido;

namespace menu {

// Looks of the menus:
//   "flag_N"                 the flag of language N (1 English .. 5 Portuguese)
//   "slot_highlight_PARAM"   a glow behind one of a row of equal cells, chosen by the int
//                            animator parameter PARAM: "color_btn" (10 cells, 0..9),
//                            "n_bandera" and "fondo" (5 cells, 1..5; any other value: none)
//   "sound_button_music", "sound_button_effects"   round mute buttons, crossed out while the
//                            animator bool "mute" is set
//   "menu_arrow"             a bouncing arrow pointing right
void registrar_looks();

constexpr engine::Color blanco{1, 1, 1, 1};
constexpr engine::Color amarillo{1, 0.86f, 0.3f, 1};
constexpr engine::Color negro_fundido{0.02f, 0.02f, 0.04f, 1};

// Canvas orders: the menu, the panels over it, the fader over everything.
constexpr int orden_menu = 0;
constexpr int orden_paneles = 10;
constexpr int orden_fundido = 100;

// Builds widgets under one parent at absolute canvas positions.
class Lienzo {
public:
    Lienzo(engine::World& w, engine::Object& raiz) : w_(w), raiz_(raiz) {}
    // A new canvas root object.
    static Lienzo canvas(engine::World& w, std::string nombre, int orden);

    Lienzo en(engine::Object& padre) const { return Lienzo(w_, padre); }
    engine::Object& raiz() const { return raiz_; }

    engine::Object& nodo(std::string nombre, engine::Vec2 pos = {640, 360}) const;
    engine::Text& texto(std::string nombre, engine::Vec2 pos, std::string s, float tam,
                        engine::Vec2 caja, engine::Color color = blanco,
                        engine::Align al = engine::Align::Center) const;
    engine::Image& imagen(std::string nombre, engine::Vec2 pos, std::string look, engine::Vec2 tam,
                          engine::Color color = blanco) const;
    // A button running `accion` on `destino`; with an icon or label as a child text.
    engine::Button& boton(std::string nombre, engine::Vec2 pos, engine::Vec2 tam,
                          std::string accion, engine::Object& destino, std::string etiqueta = "",
                          float tam_letra = 40) const;
    engine::Slider& barra(std::string nombre, engine::Vec2 pos, engine::Vec2 tam) const;

private:
    engine::World& w_;
    engine::Object& raiz_;
};

// The animator that carries a button's colour number, under the parameter the settings
// component writes ("btn_play", "btn_home", ...).
engine::Animator& color_de_boton(engine::Button& b, const std::string& parametro);

// The volume component, on an object of that name, and the shared click sound.
struct Servicios {
    Control_sonido& sonido;
    engine::AudioSource& click;
};
Servicios servicios(engine::World& w);

// The menu music at the music volume, looped.
engine::AudioSource& musica_menu(engine::World& w, Servicios& s);

// The forest behind the menus: sky, distant trees and the ground strip.
void fondo_bosque(const Lienzo& l);

// The full-screen fader over everything, opaque as the scene starts, loading `escenas` by
// index (button actions "Fundido.Fade_out_N").
Fundido& fundido(engine::World& w, Servicios& s, std::vector<std::string> escenas);

} // namespace menu
