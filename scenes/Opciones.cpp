// The options screen "Opciones": the five languages and the ten button colours with their
// selection highlights, the music and effects volumes with their mute buttons, the credits, and
// the home button back to the start screen through the fader.
//
// Names that stay stable (scenario files use them):
//   objects   "Idiomas" (the settings component), "Control_sonido", "Pantalla_opciones",
//             "Menu_opciones", "fondo_seleccion_color", "fondo_seleccion_bandera", "p_credits",
//             "txt_idioma", "txt_color_boton", "Barra_volumen_musica", "Barra_volumen_efectos",
//             "Fundido"
//   buttons   "btn_home", "btn_credit", "btn_ok", "btn_musica", "btn_efectos",
//             "btn_ingles" .. "btn_portugues", "btn_negro" .. "btn_plata"
#include "engine/audio/Audio.h"
#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "game/settings/Control_sonido.h"
#include "game/settings/Fundido.h"
#include "game/settings/Idioma.h"
#include "game/settings/Menu_opciones.h"
#include "game/settings/Pantalla_opciones.h"
#include "scenes/Menu.h"

#include <array>
#include <string>

namespace {

using engine::Vec2;
using menu::Lienzo;

// Everything the screen sets, in one place (canvas pixels, origin bottom-left).
struct Tuning {
    // Where the navigation buttons go: the home button passes index 0.
    std::array<const char*, 1> escenas{"Inicio"};

    Vec2 panel{640, 360};
    Vec2 caja_panel{1200, 680};
    Vec2 home{95, 640};
    Vec2 caja_home{120, 90};
    Vec2 icono{640, 652};

    // Languages: label, then the row of flags with its highlight.
    Vec2 txt_idioma{640, 585};
    float banderas_y = 510;
    float paso_bandera = 150;
    Vec2 bandera{112, 76};
    Vec2 caja_seleccion_bandera{750, 112};

    // Colours: label, then the row of ten with its highlight.
    Vec2 txt_color{640, 420};
    float colores_y = 350;
    float paso_color = 86;
    Vec2 color{66, 66};
    Vec2 caja_seleccion_color{860, 96};

    // Volumes: a mute button beside each slider.
    float musica_y = 235;
    float efectos_y = 130;
    float mute_x = 350;
    Vec2 mute{86, 86};
    float barra_x = 700;
    Vec2 barra{560, 28};

    // Credits.
    Vec2 credit{1150, 85};
    Vec2 caja_credit{110, 86};
    Vec2 panel_credits{640, 365};
    Vec2 caja_credits{820, 590};
    float oso_credits_dy = 228;
    float titulo_credits_dy = 150;
    float version_credits_dy = 108;
    // The rows of what the game is made with: the name on the left, its licence on the right.
    float primera_fila_dy = 50;
    float paso_fila = 44;
    float ancho_filas = 740;
    float letra_fila = 22;
    Vec2 ok{640, 135};
    Vec2 caja_ok{200, 76};
};
const Tuning t{};

struct Bandera {
    const char* boton;
    const char* accion;
};
constexpr std::array<Bandera, 5> banderas = {{{"btn_ingles", "Idioma.Btn_ingles"},
                                              {"btn_espanol", "Idioma.Btn_espanol"},
                                              {"btn_frances", "Idioma.Btn_frances"},
                                              {"btn_italiano", "Idioma.Btn_italiano"},
                                              {"btn_portugues", "Idioma.Btn_portugues"}}};

// In colour-number order, 0 .. 9.
constexpr std::array<const char*, 10> colores = {
    "Btn_negro", "Btn_azul",     "Btn_rojo",     "Btn_azul_gris", "Btn_cafe",
    "Btn_verde", "Btn_amarillo", "Btn_morado_c", "Btn_morado_o",  "Btn_plata"};

std::string minusculas(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

void idiomas_y_colores(const Lienzo& l, Idioma& idioma) {
    engine::Object& destino = idioma.object();
    idioma.txt_idioma = l.texto("txt_idioma", t.txt_idioma, "language", 34, {700, 50});
    auto& sel_bandera = l.imagen("fondo_seleccion_bandera", {640, t.banderas_y},
                                 "slot_highlight_n_bandera", t.caja_seleccion_bandera);
    sel_bandera.object().add<engine::Animator>();
    for (size_t i = 0; i < banderas.size(); ++i) {
        const float x = 640 + (static_cast<float>(i) - 2) * t.paso_bandera;
        auto& b =
            l.boton(banderas[i].boton, {x, t.banderas_y}, t.bandera, banderas[i].accion, destino);
        b.look = "flag_" + std::to_string(i + 1);
    }

    idioma.txt_color_boton = l.texto("txt_color_boton", t.txt_color, "Button color", 34, {700, 50});
    auto& sel_color = l.imagen("fondo_seleccion_color", {640, t.colores_y},
                               "slot_highlight_color_btn", t.caja_seleccion_color);
    sel_color.object().add<engine::Animator>();
    for (size_t i = 0; i < colores.size(); ++i) {
        const float x = 640 + (static_cast<float>(i) - 4.5f) * t.paso_color;
        auto& b = l.boton(minusculas(colores[i]), {x, t.colores_y}, t.color,
                          std::string("Idioma.") + colores[i], destino);
        // Each swatch shows its own colour, whatever the chosen one.
        menu::color_de_boton(b, "color").set_int("color", static_cast<int>(i));
    }
}

void volumenes(const Lienzo& l, Control_sonido& sonido) {
    struct Canal {
        float y;
        const char* boton;
        const char* look;
        const char* accion;
        const char* barra;
        engine::Ref<engine::Object> Control_sonido::*go;
        engine::Ref<engine::Animator> Control_sonido::*anim;
        engine::Ref<engine::Object> Control_sonido::*barra_go;
        engine::Ref<engine::Slider> Control_sonido::*slider;
    };
    const std::array<Canal, 2> canales = {{
        {t.musica_y, "btn_musica", "sound_button_music", "Control_sonido.btn_musica_accion",
         "Barra_volumen_musica", &Control_sonido::btn_musica, &Control_sonido::btn_musica_anim,
         &Control_sonido::Barra_volumen_musica, &Control_sonido::Barra_volumen_musica_slider},
        {t.efectos_y, "btn_efectos", "sound_button_effects", "Control_sonido.btn_efectos_accion",
         "Barra_volumen_efectos", &Control_sonido::btn_efectos, &Control_sonido::btn_efectos_anim,
         &Control_sonido::Barra_volumen_efectos, &Control_sonido::Barra_volumen_efectos_slider},
    }};
    for (const Canal& c : canales) {
        auto& b = l.boton(c.boton, {t.mute_x, c.y}, t.mute, c.accion, sonido.object());
        b.look = c.look;
        sonido.*c.go = b.object();
        sonido.*c.anim = b.object().add<engine::Animator>();
        auto& s = l.barra(c.barra, {t.barra_x, c.y}, t.barra);
        sonido.*c.barra_go = s.object();
        sonido.*c.slider = s;
    }
}

// The libraries and the font the game is built with and ships, each with the name of its licence.
// Names only, so the panel reads the same in every language.
struct Credito {
    const char* que;
    const char* licencia;
};
constexpr std::array<Credito, 5> creditos_de = {{
    {"SDL2 \u00b7 SDL2_ttf \u00b7 SDL2_mixer \u00b7 SDL2_image", "zlib"},
    {"Box2D", "MIT"},
    {"SQLite", "Public Domain"},
    {"libcurl", "curl"},
    {"DejaVu Sans", "Bitstream Vera"},
}};

// The credits: the game, its version and what it is made with, over a veil that keeps the
// screen below still.
engine::Object& creditos(engine::World& w, Menu_opciones& menu_op) {
    Lienzo l = Lienzo::canvas(w, "Canvas_creditos", menu::orden_paneles);
    engine::Object& panel = l.nodo("p_credits");
    const Lienzo p = l.en(panel);
    auto& velo = p.nodo("velo_creditos").add<engine::Button>();
    velo.size = {1280, 720};
    velo.look = "white";
    velo.color = {0, 0, 0, 0.6f};
    const Vec2 o = t.panel_credits;
    p.imagen("marco_creditos", o, "panel", t.caja_credits);
    p.imagen("oso_creditos", o + Vec2{0, t.oso_credits_dy}, "bear_stand", {110, 110});
    p.texto("titulo_creditos", o + Vec2{0, t.titulo_credits_dy}, "FENU RUN", 52, {600, 64},
            menu::amarillo);
    p.texto("version_creditos", o + Vec2{0, t.version_credits_dy}, std::string("v") + FENU_VERSION,
            22, {600, 32});
    const float mitad = t.ancho_filas / 2;
    const Vec2 caja_nombre{t.ancho_filas * 0.72f, 36};
    const Vec2 caja_licencia{t.ancho_filas * 0.28f, 36};
    for (size_t i = 0; i < creditos_de.size(); ++i) {
        const float y = o.y + t.primera_fila_dy - t.paso_fila * static_cast<float>(i);
        const std::string n = std::to_string(i + 1);
        p.texto("credito_" + n, {o.x - mitad + caja_nombre.x / 2, y}, creditos_de[i].que,
                t.letra_fila, caja_nombre, menu::blanco, engine::Align::Left);
        p.texto("licencia_" + n, {o.x + mitad - caja_licencia.x / 2, y}, creditos_de[i].licencia,
                t.letra_fila, caja_licencia, menu::amarillo, engine::Align::Right);
    }
    auto& ok =
        p.boton("btn_ok", t.ok, t.caja_ok, "Menu_opciones.btn_ok", menu_op.object(), "OK", 36);
    menu::color_de_boton(ok, "color").set_int("color", 5);
    return panel;
}

void construir(engine::World& w) {
    menu::registrar_looks();
    w.set_time_scale(1);
    menu::Servicios s = menu::servicios(w);

    // The options screen marker: the volume component edits the volumes only here.
    engine::Object& marca = w.create("Pantalla_opciones");
    s.sonido.pantalla_opciones_go = marca;
    s.sonido.pantalla_opciones_script = marca.add<Pantalla_opciones>();
    s.sonido.Efecto_go = s.click.object();
    s.sonido.Efecto_musica = s.click;

    engine::Object& idioma_go = w.create("Idiomas");
    auto& idioma = idioma_go.add<Idioma>();
    idioma.sonido_efecto_click = s.click.object();
    idioma.efecto_click = s.click;
    idioma.control_sonido_go = s.sonido.object();
    idioma.control_sonido_script = s.sonido;

    // The menu music is the source the music slider turns up and down.
    auto& musica = menu::musica_menu(w, s);
    s.sonido.Musica_go = musica.object();
    s.sonido.Musica_fondo = musica;

    Fundido& fader = menu::fundido(w, s, {t.escenas.begin(), t.escenas.end()});

    Lienzo l = Lienzo::canvas(w, "Canvas", menu::orden_menu);
    menu::fondo_bosque(l);
    l.imagen("marco_opciones", t.panel, "panel", t.caja_panel);
    l.texto("icono_opciones", t.icono, "\u2699", 58, {120, 80});
    auto& home = l.boton("btn_home", t.home, t.caja_home, "Fundido.Fade_out_0", fader.object(),
                         "\u2302", 60);
    menu::color_de_boton(home, "btn_home");

    idiomas_y_colores(l, idioma);
    volumenes(l, s.sonido);

    engine::Object& menu_go = w.create("Menu_opciones");
    auto& menu_op = menu_go.add<Menu_opciones>();
    menu_op.sonido_efecto_click = s.click.object();
    menu_op.efecto_click = s.click;
    menu_op.control_sonido_go = s.sonido.object();
    menu_op.control_sonido_script = s.sonido;

    auto& credit = l.boton("btn_credit", t.credit, t.caja_credit, "Menu_opciones.btn_credit",
                           menu_go, "\u2139", 52);
    idioma.btn_credit_go = credit.object();
    idioma.btn_credit_anim = menu::color_de_boton(credit, "btn_credit");
    menu_op.p_credits = creditos(w, menu_op);
}

const bool registrada = [] {
    engine::register_scene("Opciones", construir);
    return true;
}();

} // namespace
