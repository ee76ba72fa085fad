// The store's four tab panels: the upgrade ladder (nine lines with their level bars and the
// purchase dialog's buttons), the super power-ups and hearts one at a time with the mystery box,
// the packs of five, and the maps with their previews. Each scrolls inside the panel area.
#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "game/results/Estadisticas_finales.h"
#include "game/settings/Idioma.h"
#include "game/store/Store.h"
#include "scenes/Tienda.h"

#include <array>
#include <cmath>
#include <string>

namespace tienda {
namespace {

using menu::Lienzo;
using Texto = engine::Ref<engine::Text> Store::*;
using Objeto = engine::Ref<engine::Object> Store::*;
using InfoGo = engine::Ref<engine::Object> Idioma::*;
using InfoAnim = engine::Ref<engine::Animator> Idioma::*;

// Caption tint of the upgrade rows, private to this source file.
const engine::Color claro{0.86f, 0.92f, 1, 1};

// The upgrade level segments: [segment 1..7][line 1..9].
const Objeto segmentos[7][9] = {
    {&Store::nivel_1_1, &Store::nivel_1_2, &Store::nivel_1_3, &Store::nivel_1_4, &Store::nivel_1_5,
     &Store::nivel_1_6, &Store::nivel_1_7, &Store::nivel_1_8, &Store::nivel_1_9},
    {&Store::nivel_2_1, &Store::nivel_2_2, &Store::nivel_2_3, &Store::nivel_2_4, &Store::nivel_2_5,
     &Store::nivel_2_6, &Store::nivel_2_7, &Store::nivel_2_8, &Store::nivel_2_9},
    {&Store::nivel_3_1, &Store::nivel_3_2, &Store::nivel_3_3, &Store::nivel_3_4, &Store::nivel_3_5,
     &Store::nivel_3_6, &Store::nivel_3_7, &Store::nivel_3_8, &Store::nivel_3_9},
    {&Store::nivel_4_1, &Store::nivel_4_2, &Store::nivel_4_3, &Store::nivel_4_4, &Store::nivel_4_5,
     &Store::nivel_4_6, &Store::nivel_4_7, &Store::nivel_4_8, &Store::nivel_4_9},
    {&Store::nivel_5_1, &Store::nivel_5_2, &Store::nivel_5_3, &Store::nivel_5_4, &Store::nivel_5_5,
     &Store::nivel_5_6, &Store::nivel_5_7, &Store::nivel_5_8, &Store::nivel_5_9},
    {&Store::nivel_6_1, &Store::nivel_6_2, &Store::nivel_6_3, &Store::nivel_6_4, &Store::nivel_6_5,
     &Store::nivel_6_6, &Store::nivel_6_7, &Store::nivel_6_8, &Store::nivel_6_9},
    {&Store::nivel_7_1, &Store::nivel_7_2, &Store::nivel_7_3, &Store::nivel_7_4, &Store::nivel_7_5,
     &Store::nivel_7_6, &Store::nivel_7_7, &Store::nivel_7_8, &Store::nivel_7_9},
};

// One upgrade line, in line order.
struct Linea {
    // Also ends the names of the row's backing, its icon and its empty slots, so it has to be
    // unique among the lines.
    const char* clave; // object-name part: "btn_compra_<clave>"
    // Pointer to the Store field that receives the label, kept beside the object name because C++
    // cannot derive one from the other. The pairs below follow the same pattern.
    Texto nombre;
    const char* nombre_obj;
    const char* nombre_en; // what the scene shows before a language is chosen
    // Caption of the value. It is held per line because it varies: "Quantity" for the treasure,
    // "Appears" for the honey, "Duration" for the others.
    const char* titulo_en;
    Texto precio;
    const char* precio_obj;
    Texto valor;
    const char* valor_obj;
    // Given without its prefix. The row loop puts "Estadisticas_finales." before it and aims it at
    // that component's object, while the info action beside it goes to the store.
    const char* dialogo; // the results component's purchase operation
    const char* info;
    // Members of Idioma, not of Store. boton_info takes both pointers along with the context and
    // does the wiring.
    InfoGo info_go;
    InfoAnim info_anim;
    const char* info_obj;
};

// The index is the line number less one, and it is also the second index of segmentos and the
// index of both title tables. It picks the icon "store_power_N" too, so inserting a line in the
// middle renumbers the pictures and the level fields after it.
const std::array<Linea, 9> lineas = {{
    {"escudo", &Store::txt_escudo_1, "txt_escudo_1", "Shield", "Duration", &Store::txt_boton_escudo,
     "txt_boton_escudo", &Store::txt_t_escudo, "txt_t_escudo", "Compra_escudo", "escudo_info",
     &Idioma::btn_info_esc_go, &Idioma::btn_info_esc_anim, "btn_info_esc"},
    {"tesoro", &Store::txt_tesoro_1, "txt_tesoro_1", "Treasure", "Quantity",
     &Store::txt_boton_tesoro, "txt_boton_tesoro", &Store::txt_t_tesoro, "txt_t_tesoro",
     "Compra_tesoro", "tesoro_info", &Idioma::btn_info_tes_go, &Idioma::btn_info_tes_anim,
     "btn_info_tes"},
    {"moneda_doble", &Store::txt_moneda_doble_1, "txt_moneda_doble_1", "Coin duplicator",
     "Duration", &Store::txt_boton_moneda_dobles, "txt_boton_moneda_dobles",
     &Store::txt_t_moneda_dobles, "txt_t_moneda_dobles", "Compra_moneda_doble", "duplicador_info",
     &Idioma::btn_info_mon_go, &Idioma::btn_info_mon_anim, "btn_info_mon"},
    {"capa", &Store::txt_capa_1, "txt_capa_1", "Cloak", "Duration", &Store::txt_boton_capa,
     "txt_boton_capa", &Store::txt_t_capa, "txt_t_capa", "Compra_capa", "capa_info",
     &Idioma::btn_info_cap_go, &Idioma::btn_info_cap_anim, "btn_info_cap"},
    {"estrella", &Store::txt_estrella_1, "txt_estrella_1", "Score duplicator", "Duration",
     &Store::txt_boton_estrella, "txt_boton_estrella", &Store::txt_t_estrella, "txt_t_estrella",
     "Compra_estrella", "estrella_info", &Idioma::btn_info_est_go, &Idioma::btn_info_est_anim,
     "btn_info_est"},
    {"doble_salto", &Store::txt_doble_salto_1, "txt_doble_salto_1", "Double jump", "Duration",
     &Store::txt_boton_doble_salto, "txt_boton_doble_salto", &Store::txt_t_doble_salto,
     "txt_t_doble_salto", "Compra_doble_salto", "doble_salto_info", &Idioma::btn_info_dob_go,
     &Idioma::btn_info_dob_anim, "btn_info_dob"},
    {"iman", &Store::txt_iman_1, "txt_iman_1", "Magnet", "Duration", &Store::txt_boton_iman,
     "txt_boton_iman", &Store::txt_t_iman, "txt_t_iman", "Compra_iman", "iman_info",
     &Idioma::btn_info_ima_go, &Idioma::btn_info_ima_anim, "btn_info_ima"},
    {"bomba", &Store::txt_bomba_1, "txt_bomba_1", "Bomb", "Duration", &Store::txt_boton_bomba,
     "txt_boton_bomba", &Store::txt_t_bomba, "txt_t_bomba", "Compra_bomba", "bomba_info",
     &Idioma::btn_info_bom_go, &Idioma::btn_info_bom_anim, "btn_info_bom"},
    {"miel", &Store::txt_nombre_miel, "txt_nombre_miel", "Honey", "Appears", &Store::txt_btn_miel,
     "txt_btn_miel", &Store::txt_miel, "txt_miel", "Compra_miel", "Miel_info",
     &Idioma::btn_info_miel_go, &Idioma::btn_info_miel_anim, "btn_info_miel"},
}};

// The value captions and the "Level" captions have numbered fields, so they live in tables by line
// instead of in Linea.
const std::array<Texto, 9> titulos_duracion = {
    &Store::txt_duracion_1, &Store::txt_duracion_2, &Store::txt_duracion_3,
    &Store::txt_duracion_4, &Store::txt_duracion_5, &Store::txt_duracion_6,
    &Store::txt_duracion_7, &Store::txt_duracion_8, &Store::txt_duracion_9};
const std::array<Texto, 9> titulos_nivel = {
    &Store::txt_nivel_1, &Store::txt_nivel_2, &Store::txt_nivel_3,
    &Store::txt_nivel_4, &Store::txt_nivel_5, &Store::txt_nivel_6,
    &Store::txt_nivel_7, &Store::txt_nivel_8, &Store::txt_nivel_9};

// Content height of a list. Nine rows give 24 + 1062 = 1086, against a viewport of 508. It has to
// use the same margin and step as fila_y, or the last row would be cut off or followed by a gap.
float alto_lista(int filas) {
    return t.margen_lista * 2 + t.paso_fila * static_cast<float>(filas);
}
// Centre of row i, counted from 0 at the top. The half step turns the row's upper edge into its
// centre: row 0 is 71 below `arriba`, row 1 is 189 below. Canvas y grows upwards, hence the
// subtractions.
float fila_y(float arriba, int i) {
    return arriba - t.margen_lista - t.paso_fila / 2 - t.paso_fila * static_cast<float>(i);
}

// Cards in four columns from `arriba` down; the centre of card i.
Vec2 tarjeta(float arriba, int i) {
    // Cards fill a row from left to right before the next one starts. Card 9 falls in column 1 of
    // row 2, both counted from 0. The index must not be negative, as % would then give a negative
    // column.
    const int col = i % t.columnas, fila = i / t.columnas;
    // Columns spread evenly around the viewport's centre. Dividing by 2.0f keeps the half: the
    // offsets are -1.5, -0.5, 0.5 and 1.5 steps, so the centres are 185, 475, 765 and 1055. An
    // integer division would shift the whole grid to the right.
    const float x =
        t.vista.x + (static_cast<float>(col) - (t.columnas - 1) / 2.0f) * t.paso_columna;
    // Half a step down to the first centre, then a whole step for each row: 131, 393 and 655 below
    // `arriba`. A card is 250 high in a step of 262, so 6 pixels stay free above and below it
    // without a separate margin.
    return {x, arriba - t.paso_tarjeta / 2 - t.paso_tarjeta * static_cast<float>(fila)};
}
float alto_tarjetas(int n) {
    // Adding columns - 1 before the integer division rounds the row count up: 4 cards take one row
    // (262), 9 and 11 both take three (786), and 0 cards take no height at all.
    return t.paso_tarjeta * static_cast<float>((n + t.columnas - 1) / t.columnas);
}

// One sold item of the super power-ups and packs panels, in stock order (the heart last).
struct Articulo {
    // Appended to the panel's button prefix. Both tables use the same keys, and "btn_super_"
    // against "btn_pack_" keeps the button names apart.
    const char* clave;
    // Appended to the panel's look prefix, so the heart shows "store_super_10" or "store_pack_10".
    // It is a field of its own because the heart is the ninth entry and its index would give 9.
    int tipo; // icon kind, 10 the heart
    Texto nombre;
    const char* nombre_obj;
    const char* nombre_en;
    // The count shown on the pill. It starts as "0" and is reachable through this Store field
    // afterwards.
    Texto stock;
    const char* stock_obj;
    Texto precio;
    const char* precio_obj;
    // Store action of the price button, without the "Store." prefix.
    const char* compra;
    const char* info;
    InfoGo info_go;
    InfoAnim info_anim;
    const char* info_obj;
};

// The index decides only where the card stands in the grid; pictures and fields come from the
// entry itself. Entries can therefore be reordered without touching another table, unlike the
// upgrade lines.
const std::array<Articulo, 9> sueltos = {{
    {"escudo", 1, &Store::txt_escudo_2, "txt_escudo_2", "Shield", &Store::txt_c_escudo,
     "txt_c_escudo", &Store::txt_boton_super_escudo, "txt_boton_super_escudo",
     "Comprar_super_escudo", "super_escudo_info", &Idioma::btn_info_esc_1_go,
     &Idioma::btn_info_esc_1_anim, "btn_info_esc_1"},
    {"tesoro", 2, &Store::txt_tesoro_2, "txt_tesoro_2", "Treasure", &Store::txt_c_tesoro,
     "txt_c_tesoro", &Store::txt_boton_super_tesoro, "txt_boton_super_tesoro",
     "Comprar_super_tesoro", "super_tesoro_info", &Idioma::btn_info_tes_1_go,
     &Idioma::btn_info_tes_1_anim, "btn_info_tes_1"},
    {"duplicador", 3, &Store::txt_moneda_doble_2, "txt_moneda_doble_2", "Coin duplicator",
     &Store::txt_c_duplicador, "txt_c_duplicador", &Store::txt_boton_super_duplicador,
     "txt_boton_super_duplicador", "Comprar_super_duplicador", "super_duplicador_info",
     &Idioma::btn_info_mon_1_go, &Idioma::btn_info_mon_1_anim, "btn_info_mon_1"},
    {"capa", 4, &Store::txt_capa_2, "txt_capa_2", "Cloak", &Store::txt_c_capa, "txt_c_capa",
     &Store::txt_boton_super_capa, "txt_boton_super_capa", "Comprar_super_capa", "super_capa_info",
     &Idioma::btn_info_cap_1_go, &Idioma::btn_info_cap_1_anim, "btn_info_cap_1"},
    {"estrella", 5, &Store::txt_estrella_2, "txt_estrella_2", "Score duplicator",
     &Store::txt_c_estrella, "txt_c_estrella", &Store::txt_boton_super_estrella,
     "txt_boton_super_estrella", "Comprar_super_estrella", "super_estrella_info",
     &Idioma::btn_info_est_1_go, &Idioma::btn_info_est_1_anim, "btn_info_est_1"},
    {"doble_salto", 6, &Store::txt_doble_salto_2, "txt_doble_salto_2", "Double jump",
     &Store::txt_c_doble_salto, "txt_c_doble_salto", &Store::txt_boton_super_doble_salto,
     "txt_boton_super_doble_salto", "Comprar_super_doble_salto", "super_doble_salto_info",
     &Idioma::btn_info_dob_1_go, &Idioma::btn_info_dob_1_anim, "btn_info_dob_1"},
    {"iman", 7, &Store::txt_iman_2, "txt_iman_2", "Magnet", &Store::txt_c_iman, "txt_c_iman",
     &Store::txt_boton_super_iman, "txt_boton_super_iman", "Comprar_super_iman", "super_iman_info",
     &Idioma::btn_info_ima_1_go, &Idioma::btn_info_ima_1_anim, "btn_info_ima_1"},
    {"bomba", 8, &Store::txt_bomba_2, "txt_bomba_2", "Bomb", &Store::txt_c_bomba, "txt_c_bomba",
     &Store::txt_boton_super_bomba, "txt_boton_super_bomba", "Comprar_super_bomba",
     "super_bomba_info", &Idioma::btn_info_bom_1_go, &Idioma::btn_info_bom_1_anim,
     "btn_info_bom_1"},
    {"revivir", 10, &Store::txt_corazon_n_1, "txt_corazon_n_1", "Heart", &Store::txt_c_revivir,
     "txt_c_revivir", &Store::txt_btn_revivir, "txt_btn_revivir", "Comprar_super_revivir",
     "revive_info", &Idioma::btn_info_rev_go, &Idioma::btn_info_rev_anim, "btn_info_rev"},
}};

// The info actions are the same as in sueltos, so both panels open the same explanations, but each
// card has its own info button object and Idioma fields. Sharing those fields would leave one of
// the two buttons unwired.
const std::array<Articulo, 9> packs = {{
    {"escudo", 1, &Store::txt_escudo_3, "txt_escudo_3", "Shield", &Store::txt_c_escudo_2,
     "txt_c_escudo_2", &Store::txt_btn_escudo_2, "txt_btn_escudo_2", "Comprar_super_pack_escudo",
     "super_escudo_info", &Idioma::btn_info_esc_2_go, &Idioma::btn_info_esc_2_anim,
     "btn_info_esc_2"},
    {"tesoro", 2, &Store::txt_tesoro_3, "txt_tesoro_3", "Treasure", &Store::txt_c_tesoro_2,
     "txt_c_tesoro_2", &Store::txt_btn_tesoro_2, "txt_btn_tesoro_2", "Comprar_super_pack_tesoro",
     "super_tesoro_info", &Idioma::btn_info_tes_2_go, &Idioma::btn_info_tes_2_anim,
     "btn_info_tes_2"},
    {"duplicador", 3, &Store::txt_moneda_doble_3, "txt_moneda_doble_3", "Coin duplicator",
     &Store::txt_c_duplicador_2, "txt_c_duplicador_2", &Store::txt_btn_duplicador_2,
     "txt_btn_duplicador_2", "Comprar_super_pack_duplicador", "super_duplicador_info",
     &Idioma::btn_info_mon_2_go, &Idioma::btn_info_mon_2_anim, "btn_info_mon_2"},
    {"capa", 4, &Store::txt_capa_3, "txt_capa_3", "Cloak", &Store::txt_c_capa_2, "txt_c_capa_2",
     &Store::txt_btn_capa_2, "txt_btn_capa_2", "Comprar_super_pack_capa", "super_capa_info",
     &Idioma::btn_info_cap_2_go, &Idioma::btn_info_cap_2_anim, "btn_info_cap_2"},
    {"estrella", 5, &Store::txt_estrella_3, "txt_estrella_3", "Score duplicator",
     &Store::txt_c_estrella_2, "txt_c_estrella_2", &Store::txt_btn_estrella_2, "txt_btn_estrella_2",
     "Comprar_super_pack_estrella", "super_estrella_info", &Idioma::btn_info_est_2_go,
     &Idioma::btn_info_est_2_anim, "btn_info_est_2"},
    {"doble_salto", 6, &Store::txt_doble_salto_3, "txt_doble_salto_3", "Double jump",
     &Store::txt_c_doble_salto_2, "txt_c_doble_salto_2", &Store::txt_btn_doble_salto_2,
     "txt_btn_doble_salto_2", "Comprar_super_pack_doble_salto", "super_doble_salto_info",
     &Idioma::btn_info_dob_2_go, &Idioma::btn_info_dob_2_anim, "btn_info_dob_2"},
    {"iman", 7, &Store::txt_iman_3, "txt_iman_3", "Magnet", &Store::txt_c_iman_2, "txt_c_iman_2",
     &Store::txt_btn_iman_2, "txt_btn_iman_2", "Comprar_super_pack_iman", "super_iman_info",
     &Idioma::btn_info_ima_2_go, &Idioma::btn_info_ima_2_anim, "btn_info_ima_2"},
    {"bomba", 8, &Store::txt_bomba_3, "txt_bomba_3", "Bomb", &Store::txt_c_bomba_2, "txt_c_bomba_2",
     &Store::txt_btn_bomba_2, "txt_btn_bomba_2", "Comprar_super_pack_bomba", "super_bomba_info",
     &Idioma::btn_info_bom_2_go, &Idioma::btn_info_bom_2_anim, "btn_info_bom_2"},
    {"revivir", 10, &Store::txt_corazon_n_2, "txt_corazon_n_2", "Heart", &Store::txt_c_revivir_2,
     "txt_c_revivir_2", &Store::txt_btn_revivir_2, "txt_btn_revivir_2",
     "Comprar_super_pack_revivir", "revive_info", &Idioma::btn_info_rev_1_go,
     &Idioma::btn_info_rev_1_anim, "btn_info_rev_1"},
}};

// The card names of one row of a panel share one size.
std::string fila_de_tarjetas(const Lienzo& l, Vec2 o) {
    // Group key made of the root object's name and the row's height. Cards of one row get the same
    // y from tarjeta, since it depends only on the row, and rounding to a whole pixel keeps
    // fractions out of the text. The next row is 262 lower and so forms another group.
    return l.raiz().name() + ":" + std::to_string(static_cast<int>(std::lround(o.y)));
}

// The parts of a card every item card has: backing, name, icon and info button.
void cara_tarjeta(const Contexto& c, const Lienzo& l, Vec2 o, const std::string& nombre_obj,
                  const char* nombre_en, Texto nombre, const std::string& look, Vec2 icono,
                  const char* info, InfoGo info_go, InfoAnim info_anim, const std::string& info_obj,
                  Vec2 pos_icono = t.icono_tarjeta) {
    // The backing comes first so that the name, the icon and the button built after it lie on top.
    l.imagen("tarjeta_" + nombre_obj, o, "store_card", t.caja_tarjeta);
    // The name's box is centred 22 left of the card's centre and is 200 wide, so it ends at +78
    // and leaves the corner to the info button at +108.
    auto& n =
        l.texto(nombre_obj, o + t.nombre_tarjeta, nombre_en, t.letra_nombre, t.caja_nombre_tarjeta);
    n.fit_group = fila_de_tarjetas(l, o);
    // A null member pointer means that the name has no Store field. The test is needed because
    // applying a null member pointer is undefined behaviour.
    if (nombre) c.store.*nombre = n;
    // `look` names the picture while `icono` is its size. Cards without a stock pill pass their
    // own position, since the default one is shifted left to make room for the pill.
    l.imagen("icono_" + nombre_obj, o + pos_icono, look, icono);
    boton_info(c, l, info_obj, o + Vec2{108, 98}, std::string("Store.") + info, info_go, info_anim);
}

// A card for sale: what the card shows, its stock pill and its price button.
void tarjeta_articulo(const Contexto& c, const Lienzo& l, Vec2 o, const Articulo& a,
                      const std::string& familia, const std::string& boton) {
    // The look is completed with the icon kind: familia "store_super_" and kind 3 give
    // "store_super_3".
    cara_tarjeta(c, l, o, a.nombre_obj, a.nombre_en, a.nombre, familia + std::to_string(a.tipo),
                 {112, 112}, a.info, a.info_go, a.info_anim, a.info_obj);
    // The pill spans +36 to +128 from the card's centre and the icon ends at +20, so the two do
    // not touch.
    l.imagen("pastilla_" + std::string(a.stock_obj), o + t.stock_tarjeta, "store_stock",
             t.caja_stock);
    // The number sits 14 right of the pill's centre in a box 40 narrower than the pill, which
    // keeps the pill's left third free. Member access binds tighter than `.*`, so this reads as
    // the Store field that a.stock points to.
    c.store.*a.stock = l.texto(a.stock_obj, o + t.stock_tarjeta + Vec2{14, 0}, "0", 26,
                               t.caja_stock - Vec2{40, 8}, menu::blanco);
    // The label returned by boton_precio goes to the Store field, through which the price is
    // written later. The button spans 56 to 116 below the centre, under the icon's lower edge at
    // 48 and inside the card's at 125.
    c.store.*a.precio = boton_precio(l, boton + a.clave, o + Vec2{0, -86}, {226, 60},
                                     std::string("Store.") + a.compra, c.store.object());
    (void)a.precio_obj;
}

} // namespace

// Builds one row per entry of lineas and hands each label, segment and price to the Store as it is
// made. Info buttons act on the store, but purchases act on the results component.
void panel_mejoras(const Contexto& c, const Lienzo& l) {
    Desplazable d = desplazable(l, "panel_power_up", "power_up", "Scroll_bar_power_up", t.vista,
                                t.caja_vista, t.barra, t.caja_barra, alto_lista(9));
    // Both references are stored because the scroll bar is a separate object: hiding the panel
    // alone would leave the bar on screen.
    c.store.panel_power_up = d.panel;
    c.store.Scroll_bar_power_up = d.barra;
    const Lienzo& k = d.contenido;
    for (int i = 0; i < 9; ++i) {
        const Linea& ln = lineas[static_cast<size_t>(i)];
        const float y = fila_y(d.arriba, i);
        // Line number counted from 1, as in the object names and looks; the tables use i, counted
        // from 0.
        const std::string n = std::to_string(i + 1);
        k.imagen(std::string("fila_") + ln.clave, {t.vista.x, y}, "store_row", t.caja_fila);
        k.imagen(std::string("icono_") + ln.clave, {100, y}, "store_power_" + n, {88, 88});
        boton_info(c, k, ln.info_obj, {152, y + 36}, std::string("Store.") + ln.info, ln.info_go,
                   ln.info_anim);
        // The name's box starts at 340 - 150 = 190 and the caption's below it at 280 - 90 = 190,
        // so the two left-aligned texts share an edge.
        c.store.*ln.nombre = k.texto(ln.nombre_obj, {340, y + 24}, ln.nombre_en, t.letra_nombre,
                                     {300, 42}, menu::blanco, engine::Align::Left);
        c.store.*titulos_duracion[static_cast<size_t>(i)] =
            k.texto("txt_duracion_" + n, {280, y - 24}, ln.titulo_en, t.letra_titulo_col, {180, 32},
                    claro, engine::Align::Left);
        c.store.*ln.valor = k.texto(ln.valor_obj, {420, y - 24}, "0", t.letra_valor, {90, 36},
                                    menu::amarillo, engine::Align::Left);
        // Centre of the first segment. The seven run from 560 to 836 in steps of 46, which ends
        // the bar at 856, before the price button's left edge at 935.
        const Vec2 barra{560, y - 16};
        // Three steps from the first segment is the fourth, the middle of seven, so the caption is
        // centred over the bar.
        c.store.*titulos_nivel[static_cast<size_t>(i)] =
            k.texto("txt_nivel_" + n, barra + Vec2{3 * t.paso_segmento, 42}, "Level",
                    t.letra_titulo_col, {300, 32}, claro);
        // The slots are built before the lit segments, which have to cover them one by one from
        // the same starting point.
        ranuras_nivel(k, std::string("ranura_") + ln.clave, barra);
        for (int s = 0; s < 7; ++s) {
            // Segment first, then line: s = 2 and i = 4 give "nivel_3_5", the name of the field
            // that receives it.
            const std::string nombre = "nivel_" + std::to_string(s + 1) + "_" + n;
            auto& seg = k.imagen(nombre, barra + Vec2{t.paso_segmento * static_cast<float>(s), 0},
                                 "store_segment_on", t.segmento);
            // The table is indexed by segment and then by line, the opposite of the one in the
            // skills panel. Swapping the two would read past the seven rows from the eighth line
            // on.
            c.store.*segmentos[s][i] = seg.object();
        }
        // The action's target has to match its prefix: here both are the results component, not
        // the store as in the other panels.
        c.store.*ln.precio = boton_precio(
            k, std::string("btn_compra_") + ln.clave, {1060, y}, {250, 74},
            std::string("Estadisticas_finales.") + ln.dialogo, c.estadisticas.object());
    }
}

void panel_super(const Contexto& c, const Lienzo& l) {
    // Has to stay at the number of entries in sueltos plus two, as it sets the content's height.
    // The boxes take the places after the items, 9 and 10, and eleven cards fill three rows, 786
    // high.
    constexpr int tarjetas = 11; // nine items, the mystery box and the free box
    Desplazable d =
        desplazable(l, "panel_super_power_up", "super_power_up", "Scroll_super_power_up", t.vista,
                    t.caja_vista, t.barra, t.caja_barra, alto_tarjetas(tarjetas));
    c.store.panel_super_power_up = d.panel;
    c.store.Scroll_super_power_up = d.barra;
    const Lienzo& k = d.contenido;
    // Takes places 0 to 8. The two boxes below use fixed places, so an item added to sueltos would
    // land on the mystery box unless those are moved too.
    for (size_t i = 0; i < sueltos.size(); ++i)
        tarjeta_articulo(c, k, tarjeta(d.arriba, static_cast<int>(i)), sueltos[i], "store_super_",
                         "btn_super_");

    // The mystery box: on sale for 600 coins, and one free for a video (their actions come from
    // the gift screen's builder).
    const Vec2 caja = tarjeta(d.arriba, 9);
    // The box is not kept in stock, so it gets the common face without a pill, and its picture is
    // centred on the card. Place 9 is column 1 of the third row, at x = 475.
    cara_tarjeta(c, k, caja, "txt_caja_normal", "Mystery box", &Store::txt_caja_normal, "store_box",
                 {112, 112}, "caja_normal_info", &Idioma::btn_info_caja_1_go,
                 &Idioma::btn_info_caja_1_anim, "btn_info_caja_1", {0, 16});
    // The price is a fixed text written straight into the returned label, which is not handed to a
    // Store field here.
    boton_precio(k, "btn_caja_misteriosa", caja + Vec2{0, -86}, {226, 60}, "", c.store.object())
        .text = "600";
    // The free box is one offer: its card holds the picture and the video button, so that
    // offline the whole card goes and no empty card is left behind.
    const Vec2 gratis = tarjeta(d.arriba, 10);
    // Built by hand rather than with cara_tarjeta, because that function makes the picture a
    // sibling of the backing, and here it has to be a child.
    auto& carta = k.imagen("tarjeta_caja_gratis", gratis, "store_card", t.caja_tarjeta);
    // What is built through oferta belongs to the card object, so showing or hiding that one
    // object takes the picture and the button along.
    const Lienzo oferta = k.en(carta.object());
    oferta.imagen("icono_caja_gratis", gratis + Vec2{0, 38}, "store_box", {130, 130});
    // The node gets its Button component directly, so no action name or target is given at this
    // point.
    auto& video = oferta.nodo("btn_caja_gratis", gratis + Vec2{0, -86}).add<engine::Button>();
    video.size = {240, 66};
    video.look = "store_video";
    // The label is a child of the button. Its box runs from -50 to +114 around the card's centre
    // while the button starts at -120, which leaves 70 pixels free at the left of the button's
    // look.
    c.store.txt_caja_gratis =
        oferta.en(video.object())
            .texto("txt_caja_gratis", gratis + Vec2{32, -83}, "Watch Video", 24, {164, 56});
}

void panel_packs(const Contexto& c, const Lienzo& l) {
    // The height follows the size of the table: nine packs need three rows, and a thirteenth entry
    // would add a fourth without a change here.
    Desplazable d =
        desplazable(l, "p_super_packs_go", "packs", "Scroll_bar_packs", t.vista, t.caja_vista,
                    t.barra, t.caja_barra, alto_tarjetas(static_cast<int>(packs.size())));
    c.store.p_super_packs_go = d.panel;
    c.store.Scroll_bar_packs = d.barra;
    // Same card builder as the single items. Only the look and button prefixes differ, and the
    // table supplies separate fields and object names for each card.
    for (size_t i = 0; i < packs.size(); ++i)
        tarjeta_articulo(c, d.contenido, tarjeta(d.arriba, static_cast<int>(i)), packs[i],
                         "store_pack_", "btn_pack_");
}

namespace {

// The thirteen maps, in the store's map order; the look "store_map_N" uses the same numbers.
struct Mapa {
    // Ends the names of the card and of its preview button: "tarjeta_playa", "btn_ver_playa".
    const char* clave;
    Texto nombre;
    const char* nombre_obj;
    const char* nombre_en;
    // Store action run when the picture is pressed, without its prefix.
    const char* vista_previa;
    // Store field for the animator that is added to the picture button.
    engine::Ref<engine::Animator> Store::*anim;
    const char* info;
    InfoGo info_go; // the beach's info button has no object field
    InfoAnim info_anim;
    const char* info_obj;
    // Sold maps: the buy button's object name, purchase, "Sold" label and price.
    const char* boton = nullptr;
    // A free map leaves this and the other sale fields at null. A sold map needs all of them:
    // tarjeta_mapa tests only `boton` and then uses the rest unchecked, and building a string from
    // a null pointer is undefined behaviour.
    const char* compra = nullptr;
    Texto vendido = nullptr;
    const char* vendido_obj = nullptr;
    const char* precio = nullptr;
};

// The index plus one is the map's number and selects its picture, whatever section the map is
// shown in. Within each section the maps keep this order. Inserting one in the middle would give
// the maps after it another picture.
const std::array<Mapa, 13> mapas = {{
    {"bosque_1", &Store::txt_bosque_1, "txt_bosque_1", "Spring forest", "Bosque_animado",
     &Store::bosque_normal_anim, "Bosque_info", &Idioma::btn_info_bosque_go,
     &Idioma::btn_info_bosque_anim, "btn_info_bosque"},
    {"bosque_seco_1", &Store::txt_bosque_seco_1, "txt_bosque_seco_1", "Autumn forest",
     "Bosque_seco_1_animado", &Store::bosque_seco_1_anim, "Bosque_seco_1_info",
     &Idioma::btn_info_bosque_seco_1_go, &Idioma::btn_info_bosque_seco_1_anim,
     "btn_info_bosque_seco_1"},
    {"bosque_seco_2", &Store::txt_bosque_seco_2, "txt_bosque_seco_2", "Autumn forest 2",
     "Bosque_seco_2_animado", &Store::bosque_seco_2_anim, "Bosque_seco_2_info",
     &Idioma::btn_info_bosque_seco_2_go, &Idioma::btn_info_bosque_seco_2_anim,
     "btn_info_bosque_seco_2", "btn_bosque_seco_2", "Comprar_bosque_seco_2",
     &Store::txt_compra_bosque_seco_2, "txt_compra_bosque_seco_2", "25000"},
    {"bosque_azul_1", &Store::txt_bosque_azul_1, "txt_bosque_azul_1", "Blue forest",
     "Bosque_azul_1_animado", &Store::bosque_azul_1_anim, "Bosque_azul_1_info",
     &Idioma::btn_info_bosque_azul_1_go, &Idioma::btn_info_bosque_azul_1_anim,
     "btn_info_bosque_azul_1"},
    {"bosque_azul_2", &Store::txt_bosque_azul_2, "txt_bosque_azul_2", "Blue forest 2",
     "Bosque_azul_2_animado", &Store::bosque_azul_2_anim, "Bosque_azul_2_info",
     &Idioma::btn_info_bosque_azul_2_go, &Idioma::btn_info_bosque_azul_2_anim,
     "btn_info_bosque_azul_2", "btn_bosque_azul_2", "Comprar_bosque_azul_2",
     &Store::txt_compra_bosque_azul_2, "txt_compra_bosque_azul_2", "25000"},
    {"bosque_morado_1", &Store::txt_bosque_morado_1, "txt_bosque_morado_1", "Purple forest",
     "Bosque_morado_1_animado", &Store::bosque_morado_1_anim, "Bosque_morado_1_info",
     &Idioma::btn_info_bosque_morado_1_go, &Idioma::btn_info_bosque_morado_1_anim,
     "btn_info_bosque_morado_1"},
    {"bosque_morado_2", &Store::txt_bosque_morado_2, "txt_bosque_morado_2", "Purple forest 2",
     "Bosque_morado_2_animado", &Store::bosque_morado_2_anim, "Bosque_morado_2_info",
     &Idioma::btn_info_bosque_morado_2_go, &Idioma::btn_info_bosque_morado_2_anim,
     "btn_info_bosque_morado_2", "btn_bosque_morado_2", "Comprar_bosque_morado_2",
     &Store::txt_compra_bosque_morado_2, "txt_compra_bosque_morado_2", "25000"},
    {"bosque_oscuro_1", &Store::txt_bosque_oscuro_1, "txt_bosque_oscuro_1", "Dark forest",
     "Bosque_oscuro_1_animado", &Store::bosque_oscuro_1_anim, "Bosque_oscuro_1_info",
     &Idioma::btn_info_bosque_oscuro_1_go, &Idioma::btn_info_bosque_oscuro_1_anim,
     "btn_info_bosque_oscuro_1"},
    {"montana", &Store::txt_montana, "txt_montana", "Montana", "Montana_animada",
     &Store::Montana_1_anim, "Montana_1_info", &Idioma::btn_info_montana_1_go,
     &Idioma::btn_info_montana_1_anim, "btn_info_montana_1"},
    {"desierto", &Store::txt_desierto, "txt_desierto", "Desert", "Desierto_animado",
     &Store::Desierto_1_anim, "Desierto_1_info", &Idioma::btn_info_desierto_1_go,
     &Idioma::btn_info_desierto_1_anim, "btn_info_desierto_1"},
    {"hielo", &Store::txt_hielo, "txt_hielo", "Snow", "Hielo_animado", &Store::Hielo_1_anim,
     "Hielo_1_info", &Idioma::btn_info_hielo_1_go, &Idioma::btn_info_hielo_1_anim,
     "btn_info_hielo_1"},
    {"volcan", &Store::txt_volcan, "txt_volcan", "Volcano", "Volcan_animado", &Store::Volcan_1_anim,
     "Volcan_1_info", &Idioma::btn_info_volcan_1_go, &Idioma::btn_info_volcan_1_anim,
     "btn_info_volcan_1", "btn_volcan", "Comprar_volcan_1", &Store::txt_compra_volcan_1,
     "txt_compra_volcan_1", "50000"},
    {"playa", &Store::txt_playa, "txt_playa", "Beach", "Playa_animado", &Store::Playa_1_anim,
     "Playa_1_info", nullptr, &Idioma::btn_info_playa_anim, "btn_info_playa"},
}};

// Builds one map card, free or for sale. `numero` counts from 1 over the whole table, so it is
// independent of the card's place `o`.
void tarjeta_mapa(const Contexto& c, const Lienzo& l, Vec2 o, const Mapa& m, int numero) {
    const std::string clave = m.clave;
    l.imagen("tarjeta_" + clave, o, "store_card", t.caja_tarjeta);
    engine::Text& nombre = l.texto(m.nombre_obj, o + t.nombre_tarjeta, m.nombre_en, t.letra_nombre,
                                   t.caja_nombre_tarjeta);
    // Maps for sale and free maps stand at different heights, so their names never fall into one
    // size group.
    nombre.fit_group = fila_de_tarjetas(l, o);
    c.store.*m.nombre = nombre;
    // For the beach m.info_go is null and is passed on as it is, so boton_info has to cope with a
    // missing object field.
    boton_info(c, l, m.info_obj, o + Vec2{108, 98}, std::string("Store.") + m.info, m.info_go,
               m.info_anim);
    // The picture is its preview button: pressed, the bear runs through it for a second.
    const bool vendido = m.boton != nullptr;
    // Under the name's two lines; above the buy button of a sold map.
    const Vec2 foto = o + (vendido ? Vec2{0, 8} : Vec2{0, -12});
    // The name's box ends 64 above the card's centre. A sold map's picture spans -48 to 64, above
    // the buy button, which starts at -58; a free one has no button and spans -87 to 63, using the
    // space left over.
    const Vec2 caja_foto = vendido ? Vec2{196, 112} : Vec2{236, 150};
    auto& ver = l.boton("btn_ver_" + clave, foto, caja_foto, std::string("Store.") + m.vista_previa,
                        c.store.object());
    ver.look = "store_map_" + std::to_string(numero);
    // The animator sits on the picture button's own object, so the preview plays in place of the
    // still picture's button without another object in the card.
    auto& anim = ver.object().add<engine::Animator>();
    anim.set_int("Cambio_anim", 0);
    // The Store gets the animator itself, which lets the preview action reach the right card.
    c.store.*m.anim = anim;
    // Free maps are complete here. Going on would apply their null `vendido` pointer.
    if (!vendido) return;
    // "Sold" lies under the buy button, uncovered once the map is bought and its button hidden.
    c.store.*m.vendido =
        l.texto(m.vendido_obj, o + Vec2{0, -88}, "Sold", 32, {220, 50}, menu::amarillo);
    // Centred on the same point as the "Sold" text and slightly larger, 226 by 60 against 220 by
    // 50, so it hides the text completely. It has to be built after the text to lie over it.
    boton_precio(l, m.boton, o + Vec2{0, -88}, {226, 60}, std::string("Store.") + m.compra,
                 c.store.object())
        .text = m.precio;
}

} // namespace

void panel_mapas(const Contexto& c, const Lienzo& l) {
    // The title, the four maps for sale, then the free ones under their heading.
    const float titulo = 70, cabecera = 54;
    // Counted from the table, so a new free map makes the content taller by itself. With nine free
    // maps they need three rows.
    int libres = 0;
    for (const Mapa& m : mapas)
        libres += m.boton ? 0 : 1;
    // 70 + 262 + 54 + 786 = 1172. The 4 stands for the maps for sale and appears again in
    // arriba_libres; a fifth one would need a second row, so both have to change with the table.
    const float alto = titulo + alto_tarjetas(4) + cabecera + alto_tarjetas(libres);
    Desplazable d = desplazable(l, "p_mapas_go", "mapas", "Scroll_bar_mapas", t.vista, t.caja_vista,
                                t.barra, t.caja_barra, alto);
    c.store.p_mapas_go = d.panel;
    c.store.Scroll_bar_mapas = d.barra;
    const Lienzo& k = d.contenido;
    // The title is part of the content and scrolls away with the cards. Its box spans 6 to 66
    // below the top, inside the band of 70.
    c.store.txt_btn_mapas_panel = k.texto("txt_btn_mapas_panel", {t.vista.x, d.arriba - 36}, "Maps",
                                          44, {600, 60}, menu::amarillo);
    // Top edge of the first grid, passed to tarjeta in place of the content's top.
    const float arriba_venta = d.arriba - titulo;
    // Top edge of the second grid: 70 + 262 + 54 = 386 below the content's top, so the first free
    // row is centred 517 below it.
    const float arriba_libres = arriba_venta - alto_tarjetas(4) - cabecera;
    // Centred in the band between the grids, 27 above the first free row's upper edge.
    c.store.txt_gratis = k.texto("txt_gratis", {t.vista.x, arriba_libres + cabecera / 2}, "Free",
                                 34, {600, 46}, menu::amarillo);
    // One counter per section, so both grids fill without gaps although the table mixes free maps
    // with those for sale.
    int venta = 0, libre = 0;
    for (size_t i = 0; i < mapas.size(); ++i) {
        const Mapa& m = mapas[i];
        // The counters advance only in the branch taken. The third map is the first for sale and
        // gets place 0 there, the fourth is the third free one and gets place 2. The volcano, last
        // for sale, gets place 3 at x = 1055.
        const Vec2 o = m.boton ? tarjeta(arriba_venta, venta++) : tarjeta(arriba_libres, libre++);
        // The number comes from the table's index and not from the place: the volcano stands in
        // place 3 but shows "store_map_12".
        tarjeta_mapa(c, k, o, m, static_cast<int>(i) + 1);
    }
}

} // namespace tienda
