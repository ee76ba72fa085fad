// The skills panel, over the store's tabs: its title with the help button, the close button, and
// nine skill rows (icon, name, value, level bar, level purchase and equip), scrolling.
#include "engine/core/World.h"
#include "game/settings/Idioma.h"
#include "game/store/Store.h"
#include "scenes/Tienda.h"

#include <array>
#include <string>

namespace tienda {
namespace {

using menu::Lienzo;
using Texto = engine::Ref<engine::Text> Store::*;
using Objeto = engine::Ref<engine::Object> Store::*;

// Tint of the small captions in a row, the value's title and "Level". The unnamed namespace gives
// it internal linkage, so the constant of the same name in Tienda_paneles.cpp does not clash with
// it.
const engine::Color claro{0.86f, 0.92f, 1, 1};

// The level segments of each skill row: [kind 1..9][segment 1..7].
const Objeto segmentos[9][7] = {
    {&Store::n_1_esc, &Store::n_2_esc, &Store::n_3_esc, &Store::n_4_esc, &Store::n_5_esc,
     &Store::n_6_esc, &Store::n_7_esc},
    {&Store::n_1_tes, &Store::n_2_tes, &Store::n_3_tes, &Store::n_4_tes, &Store::n_5_tes,
     &Store::n_6_tes, &Store::n_7_tes},
    {&Store::n_1_dup, &Store::n_2_dup, &Store::n_3_dup, &Store::n_4_dup, &Store::n_5_dup,
     &Store::n_6_dup, &Store::n_7_dup},
    {&Store::n_1_cap, &Store::n_2_cap, &Store::n_3_cap, &Store::n_4_cap, &Store::n_5_cap,
     &Store::n_6_cap, &Store::n_7_cap},
    {&Store::n_1_est, &Store::n_2_est, &Store::n_3_est, &Store::n_4_est, &Store::n_5_est,
     &Store::n_6_est, &Store::n_7_est},
    {&Store::n_1_sal, &Store::n_2_sal, &Store::n_3_sal, &Store::n_4_sal, &Store::n_5_sal,
     &Store::n_6_sal, &Store::n_7_sal},
    {&Store::n_1_ima, &Store::n_2_ima, &Store::n_3_ima, &Store::n_4_ima, &Store::n_5_ima,
     &Store::n_6_ima, &Store::n_7_ima},
    {&Store::n_1_bom, &Store::n_2_bom, &Store::n_3_bom, &Store::n_4_bom, &Store::n_5_bom,
     &Store::n_6_bom, &Store::n_7_bom},
    {&Store::n_1_mel, &Store::n_2_mel, &Store::n_3_mel, &Store::n_4_mel, &Store::n_5_mel,
     &Store::n_6_mel, &Store::n_7_mel},
};
// Endings of the segment objects' names, in the row order of segmentos and filas. For u = 5 and s
// = 2 the row loop makes "n_3_sal" and stores it in segmentos[5][2], the field n_3_sal, so these
// tables have to be reordered together.
constexpr std::array<const char*, 9> sufijos = {"esc", "tes", "dup", "cap", "est",
                                                "sal", "ima", "bom", "mel"};

// The texts and wiring that differ from skill to skill. Action names are held without their
// "Store." prefix, which the row loop adds. They are spelled out in full because no rule derives
// them: the honey's is "Miel_info" with a capital, and the double jump pairs
// "Salto_habilidad_compra" with "doble_salto_info".
struct Fila {
    const char* nombre_en;
    const char* compra;
    const char* equipar;
    const char* info;
    engine::Ref<engine::Object> Idioma::*info_go;
    engine::Ref<engine::Animator> Idioma::*info_anim;
    const char* info_obj;
};

// An entry's place is its skill number less one. That number picks the icon "store_skill_N" and
// the object names, and the same index reads each parallel table here, so moving an entry means
// moving its counterpart in all of them.
const std::array<Fila, 9> filas = {{
    {"Shield", "Escudo_habilidad_compra", "Activar_habilidad_escudo", "escudo_info",
     &Idioma::btn_info_esc_3_go, &Idioma::btn_info_esc_3_anim, "btn_info_esc_3"},
    {"Treasure", "Tesoro_habilidad_compra", "Activar_habilidad_tesoro", "tesoro_info",
     &Idioma::btn_info_tes_3_go, &Idioma::btn_info_tes_3_anim, "btn_info_tes_3"},
    {"Coin duplicator", "Duplicador_habilidad_compra", "Activar_habilidad_duplicador",
     "duplicador_info", &Idioma::btn_info_mon_3_go, &Idioma::btn_info_mon_3_anim, "btn_info_mon_3"},
    {"Cloak", "Capa_habilidad_compra", "Activar_habilidad_capa", "capa_info",
     &Idioma::btn_info_cap_3_go, &Idioma::btn_info_cap_3_anim, "btn_info_cap_3"},
    {"Score duplicator", "Estrella_habilidad_compra", "Activar_habilidad_estrella", "estrella_info",
     &Idioma::btn_info_est_3_go, &Idioma::btn_info_est_3_anim, "btn_info_est_3"},
    {"Double jump", "Salto_habilidad_compra", "Activar_habilidad_salto", "doble_salto_info",
     &Idioma::btn_info_dob_3_go, &Idioma::btn_info_dob_3_anim, "btn_info_dob_3"},
    {"Magnet", "Iman_habilidad_compra", "Activar_habilidad_iman", "iman_info",
     &Idioma::btn_info_ima_3_go, &Idioma::btn_info_ima_3_anim, "btn_info_ima_3"},
    {"Bomb", "Bomba_habilidad_compra", "Activar_habilidad_bomba", "bomba_info",
     &Idioma::btn_info_bom_3_go, &Idioma::btn_info_bom_3_anim, "btn_info_bom_3"},
    {"Honey", "Miel_habilidad_compra", "Activar_habilidad_miel", "Miel_info",
     &Idioma::btn_info_miel_2_go, &Idioma::btn_info_miel_2_anim, "btn_info_miel_2"},
}};

// These tables hold pointers to Store members, not widgets, so they can be constants that exist
// before any Store does. The row loop applies them to the Store in the context with `.*`.
const std::array<Texto, 9> nombres = {&Store::txt_n_1, &Store::txt_n_2, &Store::txt_n_3,
                                      &Store::txt_n_4, &Store::txt_n_5, &Store::txt_n_6,
                                      &Store::txt_n_7, &Store::txt_n_8, &Store::txt_n_9};
const std::array<Texto, 9> titulos_valor = {&Store::txt_d_1, &Store::txt_d_2, &Store::txt_d_3,
                                            &Store::txt_d_4, &Store::txt_d_5, &Store::txt_d_6,
                                            &Store::txt_d_7, &Store::txt_d_8, &Store::txt_d_9};
const std::array<Texto, 9> valores = {
    &Store::txt_duracion_h_1, &Store::txt_duracion_h_2, &Store::txt_duracion_h_3,
    &Store::txt_duracion_h_4, &Store::txt_duracion_h_5, &Store::txt_duracion_h_6,
    &Store::txt_duracion_h_7, &Store::txt_duracion_h_8, &Store::txt_duracion_h_9};
const std::array<Texto, 9> titulos_nivel = {&Store::txt_l_1, &Store::txt_l_2, &Store::txt_l_3,
                                            &Store::txt_l_4, &Store::txt_l_5, &Store::txt_l_6,
                                            &Store::txt_l_7, &Store::txt_l_8, &Store::txt_l_9};
const std::array<Texto, 9> precios = {&Store::txt_btn_1, &Store::txt_btn_2, &Store::txt_btn_3,
                                      &Store::txt_btn_4, &Store::txt_btn_5, &Store::txt_btn_6,
                                      &Store::txt_btn_7, &Store::txt_btn_8, &Store::txt_btn_9};
const std::array<Texto, 9> equipos = {
    &Store::txt_equip_btn_1, &Store::txt_equip_btn_2, &Store::txt_equip_btn_3,
    &Store::txt_equip_btn_4, &Store::txt_equip_btn_5, &Store::txt_equip_btn_6,
    &Store::txt_equip_btn_7, &Store::txt_equip_btn_8, &Store::txt_equip_btn_9};
// The equip button is wired twice, the button itself through this table and its label through
// equipos. Of the purchase button only the label is kept, through precios.
const std::array<engine::Ref<engine::Button> Store::*, 9> botones = {
    &Store::btn_h_1, &Store::btn_h_2, &Store::btn_h_3, &Store::btn_h_4, &Store::btn_h_5,
    &Store::btn_h_6, &Store::btn_h_7, &Store::btn_h_8, &Store::btn_h_9};

} // namespace

void panel_habilidades(const Contexto& c) {
    // The panel has a canvas of its own, unlike the tab panels, which build on one passed in. Its
    // order is ten below orden_mensajes, so messages still open over it.
    Lienzo l = Lienzo::canvas(c.w, "Canvas_habilidades", orden_habilidades);
    // Nine rows of 118 plus a margin of 12 at both ends give 1086, about twice the viewport's 548,
    // hence the scrolling.
    const float alto = t.margen_lista * 2 + t.paso_fila * 9;
    // Behind the list: a veil that takes every press outside the panel, and the backing.
    Desplazable d =
        desplazable(l, "p_habilidades", "habilidades", "scroll_habilidades", t.vista_habilidades,
                    t.caja_vista_habilidades, t.barra_habilidades, t.caja_barra_habilidades, alto,
                    [](const Lienzo& p) {
                        // Centred at 640, 360 with a size of 1280 by 720, the veil covers the
                        // canvas from edge to edge. It is built before the backing image so that
                        // it lies under it.
                        auto& velo = p.nodo("velo_habilidades", {640, 360}).add<engine::Button>();
                        velo.size = {1280, 720};
                        velo.look = "white";
                        velo.color = {0, 0, 0, 0.55f};
                        p.imagen("fondo_habilidades", t.fondo_habilidades, "store_panel",
                                 t.caja_fondo_habilidades);
                    });
    // The scroll bar is not a child of the panel, so the store needs both references to show and
    // hide the two together.
    c.store.p_habilidades = d.panel;
    c.store.scroll_habilidades = d.barra;
    // The title, help and close buttons hang from the panel rather than from the scrolled content:
    // they stay still while the rows move, and hide with the panel.
    const Lienzo p = l.en(d.panel);

    // Header line, 34 below the backing's top edge: 344 + 320 - 34 = 630. The viewport ends at 318
    // + 274 = 592, so the title, 52 high, starts at 604 and clears the rows.
    const float cabeza = t.fondo_habilidades.y + t.caja_fondo_habilidades.y / 2 - 34;
    c.store.txt_habilidad_2 =
        p.texto("txt_habilidad_2", {640, cabeza}, "Skill", 40, {500, 52}, menu::amarillo);
    boton_info(c, p, "btn_info_habilidad", {930, cabeza}, "Store.Habilidad_info",
               &Idioma::btn_info_habilidad_go, &Idioma::btn_info_habilidad_anim);
    p.boton("btn_cerrar_habilidades", {1215, cabeza + 4}, {60, 60},
            "Store.Cerrar_store_power_ups_especial", c.store.object())
        .look = "store_close";

    // Whatever is built through k belongs to the scrolling content. Positions are still canvas
    // positions, valid for the list scrolled to its top.
    const Lienzo& k = d.contenido;
    for (int i = 0; i < 9; ++i) {
        const size_t u = static_cast<size_t>(i);
        const Fila& f = filas[u];
        const std::string n = std::to_string(i + 1);
        // Centre of row i, counted down from the content's top. Row 0 lies 12 + 59 = 71 below it
        // and row 8 lies 1015 below, which leaves half a row and the margin to reach 1086.
        const float y =
            d.arriba - t.margen_lista - t.paso_fila / 2 - t.paso_fila * static_cast<float>(i);
        k.imagen("fila_h_" + n, {t.vista_habilidades.x, y}, "store_row", t.caja_fila);
        k.imagen("icono_h_" + n, {100, y}, "store_skill_" + n, {92, 92});
        boton_info(c, k, f.info_obj, {152, y + 36}, std::string("Store.") + f.info, f.info_go,
                   f.info_anim);
        // Text boxes are placed by their centre, so left-aligned texts line up only if centre and
        // width agree: 340 - 150 and 280 - 90 both start at x = 190.
        c.store.*nombres[u] = k.texto("txt_n_" + n, {340, y + 24}, f.nombre_en, t.letra_nombre,
                                      {300, 42}, menu::blanco, engine::Align::Left);
        // Index 1 is the treasure, the one skill whose value is captioned as a quantity.
        c.store.*titulos_valor[u] =
            k.texto("txt_d_" + n, {280, y - 24}, i == 1 ? "Quantity" : "Duration",
                    t.letra_titulo_col, {180, 32}, claro, engine::Align::Left);
        c.store.*valores[u] = k.texto("txt_duracion_h_" + n, {420, y - 24}, "0", t.letra_valor,
                                      {90, 36}, menu::amarillo, engine::Align::Left);
        // Centre of the first segment. The slots and the lit segments both start from it and have
        // to share it to coincide.
        const Vec2 barra{480, y - 16};
        // Three steps of 46 reach the fourth of the seven segments, so the caption is centred over
        // the bar at x = 618.
        c.store.*titulos_nivel[u] = k.texto("txt_l_" + n, barra + Vec2{3 * t.paso_segmento, 42},
                                            "Level", t.letra_titulo_col, {300, 32}, claro);
        ranuras_nivel(k, "ranura_h_" + n, barra);
        for (int s = 0; s < 7; ++s) {
            const std::string nombre = "n_" + std::to_string(s + 1) + "_" + sufijos[u];
            auto& seg = k.imagen(nombre, barra + Vec2{t.paso_segmento * static_cast<float>(s), 0},
                                 "store_segment_skill", t.segmento);
            // The index order here is skill, then segment, the reverse of the table in
            // Tienda_paneles.cpp.
            c.store.*segmentos[u][s] = seg.object();
        }
        // The row's two button labels, price and Equip, at one size.
        const std::string fila = "botones_habilidad_" + n;
        // The price label is built empty of any amount here; the store writes it through the field
        // assigned below.
        engine::Text& precio = boton_precio(k, "btn_comprar_h_" + n, {935, y}, {170, 74},
                                            std::string("Store.") + f.compra, c.store.object());
        precio.fit_group = fila;
        c.store.*precios[u] = precio;
        auto& equipar = k.boton("btn_h_" + n, {1110, y}, {166, 74},
                                std::string("Store.") + f.equipar, c.store.object());
        equipar.look = "store_equip"; // gold with a check mark while equipped
        c.store.*botones[u] = equipar;
        // The label is made a child of the button, so it moves and hides with it, yet its position
        // is still given in canvas coordinates.
        engine::Text& equipo =
            k.en(equipar.object())
                .texto("txt_equip_btn_" + n, {1110, y + 3}, "Equip", 28, {154, 40});
        equipo.fit_group = fila;
        c.store.*equipos[u] = equipo;
    }
}

} // namespace tienda
