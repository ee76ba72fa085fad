// The statistics screen "Estadisticas": the player's records in five columns under their
// titles (the bests, lifetime power-ups, per-run maxima, super power-ups and totals), each value
// beside an icon, over the forest; a home button goes back to the start screen through the
// fader. The values are filled every frame by `Stats` from the stored keys.
//
// Names that stay stable (scenario files use them):
//   objects   "Estadisticas" (the screen's flag), "Stats", "Idioma", "Control_sonido",
//             "Fundido", the titles "txt_tirulo_1" .. "txt_tirulo_5" and the value labels
//             under their field names ("txt_Best_score_stat", "txt_all_partidas", ...)
//   buttons   "btn_home"
//   adverts   "Banner_est_red" (the top banner), "Ads_estadisticas"
#include "game/results/Estadisticas.h"
#include "engine/core/World.h"
#include "game/ads/Ads_estadisticas.h"
#include "game/ads/Banner_est_red.h"
#include "game/results/Stats.h"
#include "game/settings/Control_sonido.h"
#include "game/settings/Fundido.h"
#include "game/settings/Idioma.h"
#include "scenes/Menu.h"

#include <array>
#include <string>
#include <vector>

namespace {

using engine::Vec2;
using menu::Lienzo;
using Etiqueta = engine::Ref<engine::Text> Stats::*;

// Everything the screen sets, in one place (canvas pixels, origin bottom-left).
struct Tuning {
    // The home button's index into the fader's list.
    std::vector<std::string> escenas{"Inicio"};

    Vec2 home{80, 655};
    Vec2 caja_home{110, 96};
    Vec2 tabla{640, 318};
    Vec2 caja_tabla{1250, 560};
    float columna_x0 = 152; // centre of the first column
    float paso_columna = 244;
    float ancho_columna = 232;
    float titulo_y = 556;
    float fila_y0 = 496; // the first row
    float paso_fila = 52;
    float icono_dx = -70; // the icon, left of the value
    Vec2 icono{44, 44};
    float valor_dx = 45;
    Vec2 caja_valor{150, 44};
    float tam_valor = 30;
    float tam_titulo = 24;
    // The titles the scene shows until a language is chosen.
    std::array<const char*, 5> titulos{"The Best", "Total Power Up", "Power Up By Game",
                                       "Super Power Up", "Totals"};
};
const Tuning t{};

// One row: a look as its icon, or a short sign when no look says it as well.
struct Fila {
    const char* nombre; // the label's object name, as its field
    Etiqueta etiqueta;
    const char* look;
    const char* signo = "";
};

// The eight power-up kinds, in kind order, as the HUD draws them.
constexpr std::array<const char*, 8> iconos = {"shield",  "coin_4",    "coin_2", "cloak",
                                               "sparkle", "bear_jump", "magnet", "bomb"};

struct Columna {
    Etiqueta titulo;
    const char* nombre_titulo;
    std::vector<Fila> filas;
};

std::vector<Fila> poderes(std::array<std::pair<const char*, Etiqueta>, 8> etiquetas) {
    std::vector<Fila> filas;
    for (size_t i = 0; i < etiquetas.size(); ++i)
        filas.push_back({etiquetas[i].first, etiquetas[i].second, iconos[i]});
    return filas;
}

std::vector<Columna> columnas() {
    return {
        {&Stats::txt_tirulo_1,
         "txt_tirulo_1",
         {{"txt_Best_score_stat", &Stats::txt_Best_score_stat, "", "\u2605"},
          {"txt_Best_time_stat", &Stats::txt_Best_time_stat, "", "\u25F7"},
          {"txt_Best_ditancia_stat", &Stats::txt_Best_ditancia_stat, "", "Mts"},
          {"txt_Best_money_stat", &Stats::txt_Best_money_stat, "coin_1"}}},
        {&Stats::txt_tirulo_2, "txt_tirulo_2",
         poderes({{{"txt_all_escudo", &Stats::txt_all_escudo},
                   {"txt_all_tesoro", &Stats::txt_all_tesoro},
                   {"txt_all_duplicador", &Stats::txt_all_duplicador},
                   {"txt_all_capa", &Stats::txt_all_capa},
                   {"txt_all_estrella", &Stats::txt_all_estrella},
                   {"txt_all_doble_salto", &Stats::txt_all_doble_salto},
                   {"txt_all_iman", &Stats::txt_all_iman},
                   {"txt_all_bomba", &Stats::txt_all_bomba}}})},
        {&Stats::txt_tirulo_3, "txt_tirulo_3",
         poderes({{{"txt_best_escudo", &Stats::txt_best_escudo},
                   {"txt_best_tesoro", &Stats::txt_best_tesoro},
                   {"txt_best_duplicador", &Stats::txt_best_duplicador},
                   {"txt_best_capa", &Stats::txt_best_capa},
                   {"txt_best_estrella", &Stats::txt_best_estrella},
                   {"txt_best_doble_salto", &Stats::txt_best_doble_salto},
                   {"txt_best_iman", &Stats::txt_best_iman},
                   {"txt_best_bomba", &Stats::txt_best_bomba}}})},
        {&Stats::txt_tirulo_4, "txt_tirulo_4",
         poderes({{{"txt_super_escudo", &Stats::txt_super_escudo},
                   {"txt_super_tesoro", &Stats::txt_super_tesoro},
                   {"txt_super_duplicador", &Stats::txt_super_duplicador},
                   {"txt_super_capa", &Stats::txt_super_capa},
                   {"txt_super_estrella", &Stats::txt_super_estrella},
                   {"txt_super_doble_salto", &Stats::txt_super_doble_salto},
                   {"txt_super_iman", &Stats::txt_super_iman},
                   {"txt_super_bomba", &Stats::txt_super_bomba}}})},
        {&Stats::txt_tirulo_5,
         "txt_tirulo_5",
         {{"txt_all_monedas", &Stats::txt_all_monedas, "coin_1"},
          {"txt_all_distancia", &Stats::txt_all_distancia, "", "Mts"},
          {"txt_all_monedas_iman", &Stats::txt_all_monedas_iman, "magnet"},
          {"txt_all_partidas", &Stats::txt_all_partidas, "bear_run"},
          {"txt_all_monedas_tesoro", &Stats::txt_all_monedas_tesoro, "coin_4"}}},
    };
}

void tabla(const Lienzo& l, Stats& stats) {
    l.imagen("tabla", t.tabla, "panel", t.caja_tabla);
    const std::vector<Columna> cols = columnas();
    for (size_t c = 0; c < cols.size(); ++c) {
        const Columna& col = cols[c];
        const float x = t.columna_x0 + t.paso_columna * static_cast<float>(c);
        engine::Text& titulo = l.texto(col.nombre_titulo, {x, t.titulo_y}, t.titulos[c],
                                       t.tam_titulo, {t.ancho_columna, 44}, menu::amarillo);
        titulo.fit_group = "titulos_columnas"; // one row of titles, one size
        stats.*col.titulo = titulo;
        for (size_t f = 0; f < col.filas.size(); ++f) {
            const Fila& fila = col.filas[f];
            const float y = t.fila_y0 - t.paso_fila * static_cast<float>(f);
            const Vec2 icono{x + t.icono_dx, y};
            const std::string n = fila.nombre;
            if (*fila.look)
                l.imagen("icono_" + n, icono, fila.look, t.icono);
            else
                l.texto("icono_" + n, icono, fila.signo, 24, {70, 44});
            stats.*fila.etiqueta = l.texto(n, {x + t.valor_dx, y}, "0", t.tam_valor, t.caja_valor,
                                           menu::blanco, engine::Align::Left);
        }
    }
}

void construir(engine::World& w) {
    menu::registrar_looks();
    w.set_time_scale(1);
    menu::Servicios s = menu::servicios(w);

    // The settings component loads the language before `Stats` titles the columns.
    auto& idioma = w.create("Idioma").add<Idioma>();
    idioma.sonido_efecto_click = s.click.object();
    idioma.efecto_click = s.click;
    idioma.control_sonido_go = s.sonido.object();
    idioma.control_sonido_script = s.sonido;

    menu::musica_menu(w, s);
    Fundido& fader = menu::fundido(w, s, t.escenas);

    Lienzo l = Lienzo::canvas(w, "Canvas", menu::orden_menu);
    menu::fondo_bosque(l);
    w.create("Estadisticas").add<Estadisticas>();
    auto& stats = w.create("Stats").add<Stats>();
    tabla(l, stats);

    auto& casa = l.boton("btn_home", t.home, t.caja_home, "Fundido.Fade_out_0", fader.object(),
                         "\u2302", 54);
    menu::color_de_boton(casa, "btn_home");

    // The advert banner across the top of the screen.
    w.create("Banner_est_red").add<Banner_est_red>();
    w.create("Ads_estadisticas").add<Ads_estadisticas>();
}

const bool registrada = [] {
    engine::register_scene("Estadisticas", construir);
    return true;
}();

} // namespace
