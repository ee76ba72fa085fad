// The start screen "Inicio": the title logo, the coin balance, the play, statistics and options
// buttons over the forest, the menu music, and on a first launch the language picker over it
// all. Every change of scene goes through the fader.
//
// Names that stay stable (scenario files use them):
//   objects   "Idioma", "Control_sonido", "Estadisticas", "Monedas_inicio", "Logo", "Fundido",
//             "panel_idioma_inicio", "fondo_idioma_inicio", "flecha", "txt_Monedas_totales_inicio"
//   buttons   "btn_play", "btn_stats", "btn_options", "btn_store", "btn_idioma_1" ..
//   "btn_idioma_5",
//             "boton_guardar_idioma", "btn_cerrar_aviso"
//   the damaged-progress notice: "Aviso_preferencias", its panel "panel_aviso"
#include "engine/audio/Audio.h"
#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "game/results/Estadisticas_finales.h"
#include "game/results/Monedas_inicio.h"
#include "game/settings/Aviso_preferencias.h"
#include "game/settings/Control_sonido.h"
#include "game/settings/Fundido.h"
#include "game/settings/Idioma.h"
#include "game/settings/letras.h"
#include "scenes/Menu.h"

#include <array>
#include <string>

namespace {

using engine::Vec2;
using menu::Lienzo;

// Everything the screen sets, in one place (canvas pixels, origin bottom-left).
struct Tuning {
    // Where the navigation buttons go: their index into this list is their action's number.
    std::array<const char*, 4> escenas{"Juego", "Estadisticas", "Opciones", "Tienda"};

    // The title logo: seven letters over their backing panel, a gap between the two words.
    const char* titulo = "FENU RUN";
    Vec2 logo{640, 560};
    Vec2 caja_logo{780, 190};
    Vec2 letra{96, 130};
    float paso_letra = 88;

    // The balance, top right.
    Vec2 saldo{1120, 668};
    Vec2 caja_saldo{250, 64};
    Vec2 icono_moneda{1030, 668};

    // The three buttons.
    Vec2 play{640, 320};
    Vec2 caja_play{280, 130};
    Vec2 stats{455, 185};
    Vec2 options{825, 185};
    Vec2 caja_menor{150, 100};
    Vec2 store{640, 185}; // between statistics and options
    Vec2 icono_store{84, 84};

    // The bear running on the spot, lower left.
    Vec2 oso{200, 172};
    Vec2 caja_oso{190, 190};

    // The first-launch picker.
    Vec2 panel_picker{640, 390};
    Vec2 caja_picker{940, 440};
    Vec2 pista{640, 540};
    Vec2 caja_pista{860, 90};
    float banderas_y = 420;
    float paso_bandera = 160;
    Vec2 bandera{128, 86};
    float nombres_y = 356;
    Vec2 seleccion{640, 392};
    Vec2 caja_seleccion{800, 150};
    Vec2 guardar{640, 250};
    Vec2 caja_guardar{340, 84}; // the longest label ("Sauvegarder") with room at both ends
    Vec2 texto_guardar{290, 70};
    Vec2 flecha{410, 250};
    Vec2 caja_flecha{100, 64};
};
const Tuning t{};

// Before a language is chosen the hint speaks every language of the game, on two lines that
// break between languages, never inside one.
constexpr const char* pista_sin_idioma =
    "Choose your language \u00b7 Elige tu idioma \u00b7 Choisis ta langue\n"
    "Scegli la lingua \u00b7 Escolha o idioma";
constexpr std::array<const char*, 5> nombres_idiomas = {"English", "Espa\u00f1ol", "Fran\u00e7ais",
                                                        "Italiano", "Portugu\u00eas"};
constexpr std::array<const char*, 5> elegir_idioma = {
    "Idioma.Seleccionar_idioma_1", "Idioma.Seleccionar_idioma_2", "Idioma.Seleccionar_idioma_3",
    "Idioma.Seleccionar_idioma_4", "Idioma.Seleccionar_idioma_5"};

void logo(const Lienzo& l) {
    engine::Object& logo_go = l.nodo("Logo", t.logo);
    const Lienzo lg = l.en(logo_go);
    auto& fondo = lg.imagen("logo_fondo", t.logo, "logo_background", t.caja_logo);
    auto& titulo = logo_go.add<letras>();
    titulo.anim_fondo = fondo.object().add<engine::Animator>();
    const std::array<engine::Ref<engine::Animator> letras::*, 7> campos = {
        &letras::anim_letra_1, &letras::anim_letra_2, &letras::anim_letra_3, &letras::anim_letra_4,
        &letras::anim_letra_5, &letras::anim_letra_6, &letras::anim_letra_7};
    const std::string texto = t.titulo;
    size_t n = 0;
    for (size_t i = 0; i < texto.size(); ++i) {
        if (texto[i] == ' ') continue;
        const float x =
            t.logo.x + (static_cast<float>(i) - (texto.size() - 1) / 2.0f) * t.paso_letra;
        const std::string letra(1, texto[i]);
        auto& img = lg.imagen("letra_" + std::to_string(n + 1), {x, t.logo.y},
                              "logo_letter_" + letra, t.letra);
        titulo.*campos[n++] = img.object().add<engine::Animator>();
    }
}

void picker(engine::World& w, Idioma& idioma) {
    Lienzo l = Lienzo::canvas(w, "Canvas_idioma", menu::orden_paneles);
    // The panel's veil is a button with no action, so nothing below it can be pressed.
    engine::Object& panel = l.nodo("panel_idioma_inicio");
    const Lienzo p = l.en(panel);
    auto& velo = p.nodo("velo_idioma").add<engine::Button>();
    velo.size = {1280, 720};
    velo.look = "white";
    velo.color = {0, 0, 0, 0.55f};
    p.imagen("marco_idioma", t.panel_picker, "panel", t.caja_picker);

    auto& fondo =
        p.imagen("fondo_idioma_inicio", t.seleccion, "slot_highlight_fondo", t.caja_seleccion);
    idioma.fondo_idioma_inicio = fondo.object();
    idioma.fondo_idioma_inicio_anim = fondo.object().add<engine::Animator>();
    idioma.texto_menu = p.texto("texto_menu", t.pista, pista_sin_idioma, 28, t.caja_pista);

    engine::Object& idioma_go = idioma.object();
    for (int i = 0; i < 5; ++i) {
        const float x = t.panel_picker.x + static_cast<float>(i - 2) * t.paso_bandera;
        auto& b = p.boton("btn_idioma_" + std::to_string(i + 1), {x, t.banderas_y}, t.bandera,
                          elegir_idioma[static_cast<size_t>(i)], idioma_go);
        b.look = "flag_" + std::to_string(i + 1);
        p.texto("nombre_idioma_" + std::to_string(i + 1), {x, t.nombres_y},
                nombres_idiomas[static_cast<size_t>(i)], 22, {150, 34});
    }

    auto& guardar =
        p.boton("boton_guardar_idioma", t.guardar, t.caja_guardar, "Idioma.btn_guardar", idioma_go);
    menu::color_de_boton(guardar, "color").set_int("color", 5); // always green: go
    idioma.boton_guardar_idioma = guardar.object();
    idioma.texto_btn_guardar =
        p.en(guardar.object()).texto("texto_btn_guardar", t.guardar, "Save", 34, t.texto_guardar);
    idioma.flecha = p.imagen("flecha", t.flecha, "menu_arrow", t.caja_flecha).object();
    idioma.panel_idioma_inicio = panel;
}

// Over the picker and the menu, under the fader: the notice that the saved progress was damaged.
void aviso(engine::World& w) {
    auto& a = w.create("Aviso_preferencias").add<Aviso_preferencias>();
    Lienzo l = Lienzo::canvas(w, "Canvas_aviso", menu::orden_paneles + 1);
    engine::Object& panel = l.nodo("panel_aviso");
    const Lienzo p = l.en(panel);
    auto& velo = p.nodo("velo_aviso").add<engine::Button>(); // nothing below can be pressed
    velo.size = {1280, 720};
    velo.look = "white";
    velo.color = {0, 0, 0, 0.6f};
    p.imagen("marco_aviso", {640, 370}, "panel", {1000, 500});
    a.txt_titulo_aviso = p.texto("txt_titulo_aviso", {640, 550}, "", 38, {900, 60}, menu::amarillo);
    a.txt_aviso = p.texto("txt_aviso", {640, 390}, "", 28, {900, 240});
    auto& cerrar =
        p.boton("btn_cerrar_aviso", {640, 205}, {240, 84}, "Aviso_preferencias.Cerrar", a.object());
    menu::color_de_boton(cerrar, "color").set_int("color", 5);
    a.txt_cerrar_aviso =
        p.en(cerrar.object()).texto("txt_cerrar_aviso", {640, 205}, "OK", 34, {240, 84});
    a.panel_aviso = panel;
    panel.set_active(false);
}

void construir(engine::World& w) {
    menu::registrar_looks();
    w.set_time_scale(1);
    menu::Servicios s = menu::servicios(w);

    // The settings component first: on a first launch it writes the default volumes before the
    // volume component loads them.
    engine::Object& idioma_go = w.create("Idioma");
    auto& idioma = idioma_go.add<Idioma>();
    idioma.sonido_efecto_click = s.click.object();
    idioma.efecto_click = s.click;
    idioma.control_sonido_go = s.sonido.object();
    idioma.control_sonido_script = s.sonido;

    menu::musica_menu(w, s);
    Fundido& fader = menu::fundido(w, s, {t.escenas.begin(), t.escenas.end()});
    engine::Object& fader_go = fader.object();

    Lienzo l = Lienzo::canvas(w, "Canvas", menu::orden_menu);
    menu::fondo_bosque(l);
    logo(l);
    l.imagen("oso_menu", t.oso, "bear_run", t.caja_oso);

    // The balance: shown every frame by the results component, from the stored key.
    l.imagen("saldo", t.saldo, "panel", t.caja_saldo);
    l.imagen("icono_moneda", t.icono_moneda, "coin_1", {50, 50});
    auto& txt_saldo = l.texto("txt_Monedas_totales_inicio", t.saldo + Vec2{25, 0}, "0", 34,
                              {170, 50}, menu::amarillo, engine::Align::Left);
    w.create("Monedas_inicio").add<Monedas_inicio>();
    auto& estadisticas = w.create("Estadisticas").add<Estadisticas_finales>();
    estadisticas.txt_Monedas_totales_inicio = txt_saldo;
    estadisticas.efecto_click = s.click;
    estadisticas.control_sonido_script = s.sonido;

    struct Navegacion {
        const char* nombre;
        const char* parametro; // the animator integer the settings component colours
        Vec2 pos;
        Vec2 caja;
        const char* icono;
        float tam_icono;
    };
    const std::array<Navegacion, 3> botones = {{
        {"btn_play", "btn_play", t.play, t.caja_play, "\u25B6", 72},
        {"btn_stats", "btn_stats", t.stats, t.caja_menor, "\u2582\u2009\u2584\u2009\u2586", 46},
        {"btn_options", "btn_option", t.options, t.caja_menor, "\u2699", 58},
    }};
    for (size_t i = 0; i < botones.size(); ++i) {
        const Navegacion& n = botones[i];
        auto& b = l.boton(n.nombre, n.pos, n.caja, "Fundido.Fade_out_" + std::to_string(i),
                          fader_go, n.icono, n.tam_icono);
        menu::color_de_boton(b, n.parametro);
    }
    // The store: its own gold, whatever the button colour, with the store's coins on it.
    auto& store = l.boton("btn_store", t.store, t.caja_menor, "Fundido.Fade_out_3", fader_go);
    menu::color_de_boton(store, "color").set_int("color", 6);
    l.en(store.object()).imagen("icono_store", t.store + Vec2{0, 4}, "store_coins", t.icono_store);

    picker(w, idioma);
    aviso(w);
}

const bool registrada = [] {
    engine::register_scene("Inicio", construir);
    return true;
}();

} // namespace
