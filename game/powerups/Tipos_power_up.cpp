/*
 * Keeps the constant tables for the power-ups, the super row, the icon looks and the honey draws,
 * with the small lookups that read them. The entries for fields are pointers to members, so a
 * reader applies them to its own `Power_ups` or `Store` object and nothing here holds game state.
 * The draws take their random number from the caller and are plain functions of it. A honey draw
 * may take two steps: `sorteo_miel` gives a kind and a list, and a caller that finds the kind busy
 * passes that list with a second number to `otro_power_up`.
 */
#include "game/powerups/Tipos_power_up.h"

#include "game/core/Claves.h"
#include "game/core/Tipos.h"
#include "game/store/Store.h"

#include <stdexcept>
#include <string>

namespace {

using P = Power_ups;

// Index 0 is unused so that the table reads by kind number. Per kind: number and word; normal
// state; counters; upgrade effect; super stock and price; super widgets, action and use counter;
// skill keys; icon codes (HUD slot, super row, skill) and look; developer keys (super, normal).
// clang-format off
const std::array<Tipo_power_up, 9> tipos = {{
    {},
    {core::escudo, "escudo",
     &P::t_escudo, &P::b_escudo, &P::a_escudo,
     &P::all_escudos, clave::all_escudos, &P::escudos_obtenidos, &P::escudo_mision,
     &Store::t_escudo, clave::t_escudo,
     &Store::c_super_escudo, clave::c_super_escudo, 500,
     &P::btn_super_1, &P::btn_super_1_a, &P::txt_btn_1, "Btn_super_escudo", &P::super_escudo_usado,
     "n_escudo_h", clave::t_h_esc, &Store::t_h_esc,
     1, 9, 10, "shield",
     "A", "Z"},
    {core::tesoro, "tesoro",
     &P::t_tesoro, &P::b_tesoro, &P::a_tesoro,
     &P::all_tesoros, clave::all_tesoros, &P::tesoros_obtenidos, nullptr,
     &Store::t_tesoro, clave::t_tesoro,
     &Store::c_super_tesoro, clave::c_super_tesoro, 2000,
     &P::btn_super_2, &P::btn_super_2_a, &P::txt_btn_2, "Btn_super_tesoro", &P::super_tesoro_usado,
     "n_tesoro_h", nullptr, nullptr,
     2, 2, 2, "coin_4",
     "S", "X"},
    {core::duplicador, "duplicador",
     &P::t_duplicador_m, &P::b_duplicador_m, &P::a_duplicador_m,
     &P::all_duplicadores, clave::all_duplicadores, &P::duplicadoes_obtenidos, nullptr,
     &Store::t_moneda_doble, clave::t_moneda_doble,
     &Store::c_super_duplicador, clave::c_super_duplicador, 2000,
     &P::btn_super_3, &P::btn_super_3_a, &P::txt_btn_3, "Btn_super_duplicador", &P::super_duplicador_usado,
     "n_duplicador_h", "t_h_dup", &Store::t_h_dup,
     3, 3, 3, "coin_2",
     "D", "C"},
    {core::capa, "capa",
     &P::t_capa, &P::b_capa, &P::a_capa,
     &P::all_capas, clave::all_capas, &P::capa_obtenidas, &P::capa_mision,
     &Store::t_capa, clave::t_capa,
     &Store::c_super_capa, clave::c_super_capa, 1000,
     &P::btn_super_4, &P::btn_super_4_a, &P::txt_btn_4, "Btn_super_capa", &P::super_capa_usado,
     "n_capa_h", clave::t_h_cap, &Store::t_h_cap,
     4, 4, 11, "cloak",
     "F", "V"},
    {core::estrella, "estrella",
     &P::t_estrella, &P::b_estrella, &P::a_estrella,
     &P::all_estrellas, clave::all_estrellas, &P::estrella_obtenidas, nullptr,
     &Store::t_estrella, clave::t_estrella,
     &Store::c_super_estrella, clave::c_super_estrella, 1000,
     &P::btn_super_5, &P::btn_super_5_a, &P::txt_btn_5, "Btn_super_estrella", &P::super_estrella_usado,
     "n_estrella_h", "t_h_est", &Store::t_h_est,
     5, 5, 5, "sparkle",
     "G", "B"},
    {core::doble_salto, "doble_salto",
     &P::t_doble, &P::b_doble, &P::a_doble,
     &P::all_doble_saltos, clave::all_doble_saltos, &P::doble_salto_obtenidos, nullptr,
     &Store::t_doble_salto, clave::t_doble_salto,
     &Store::c_super_doble_salto, clave::c_super_doble_salto, 500,
     &P::btn_super_6, &P::btn_super_6_a, &P::txt_btn_6, "Btn_super_doble_salto", &P::super_doble_salto_usado,
     "n_salto_h", "t_h_sal", &Store::t_h_sal,
     6, 6, 6, "bear_jump",
     "H", "N"},
    {core::iman, "iman",
     &P::t_iman, &P::b_iman, &P::a_iman,
     &P::all_imanes, clave::all_imanes, &P::iman_obtenidos, &P::iman_mision,
     &Store::t_iman, clave::t_iman,
     &Store::c_super_iman, clave::c_super_iman, 2000,
     &P::btn_super_7, &P::btn_super_7_a, &P::txt_btn_7, "Btn_super_iman", &P::super_iman_usado,
     "n_iman_h", "t_h_ima", &Store::t_h_ima,
     7, 7, 7, "magnet",
     "J", "M"},
    {core::bomba, "bomba",
     &P::t_bomba, &P::b_bomba, &P::a_bomba,
     &P::all_bombas, clave::all_bombas, &P::bombas_obtenidas, &P::bomba_mision,
     &Store::t_bomba, clave::t_bomba,
     &Store::c_super_bomba, clave::c_super_bomba, 1000,
     &P::btn_super_8, &P::btn_super_8_a, &P::txt_btn_8, "Btn_super_bomba", &P::super_bomba_usado,
     "n_bomba_h", "t_h_bom", &Store::t_h_bom,
     8, 8, 8, "bomb",
     "K", "P"},
}};
// clang-format on

const std::array<Casilla_fila_super, 8> fila = {{
    {&P::img_super_power_up_1, &P::img_super_power_up_a_1},
    {&P::img_super_power_up_2, &P::img_super_power_up_a_2},
    {&P::img_super_power_up_3, &P::img_super_power_up_a_3},
    {&P::img_super_power_up_4, &P::img_super_power_up_a_4},
    {&P::img_super_power_up_5, &P::img_super_power_up_a_5},
    {&P::img_super_power_up_6, &P::img_super_power_up_a_6},
    {&P::img_super_power_up_7, &P::img_super_power_up_a_7},
    {&P::img_super_power_up_8, &P::img_super_power_up_a_8},
}};

// A draw table: buckets by their last number. A number past the last bucket falls in it.
struct Cubeta {
    // Inclusive upper end. The lower end is implied by the bucket before it, so the rows of a
    // table must stay in ascending order.
    int hasta;
    Sorteo_miel sorteo;
};
// The first bucket whose end is not below the number wins, so a negative number lands in the first
// one. In `miel`, 37 passes the ends 4 to 34 and stops at 44: the star, with list 5.
template <size_t N> const Cubeta& cubeta(const std::array<Cubeta, N>& tabla, int numero) {
    for (const Cubeta& c : tabla)
        if (numero <= c.hasta) return c;
    return tabla.back();
}

// 80 numbers in buckets of 5 (the star has two buckets in one), 10 per kind.
constexpr std::array<Cubeta, 15> miel = {{
    {4, {core::escudo, 1}},
    {9, {core::bomba, 8}},
    {14, {core::tesoro, 0}},
    {19, {core::iman, 7}},
    {24, {core::duplicador, 3}},
    {29, {core::doble_salto, 6}},
    {34, {core::capa, 4}},
    {44, {core::estrella, 5}},
    {49, {core::escudo, 1}},
    {54, {core::doble_salto, 6}},
    {59, {core::tesoro, 0}},
    {64, {core::iman, 7}},
    {69, {core::duplicador, 3}},
    {74, {core::bomba, 8}},
    {79, {core::capa, 4}},
}};

// The same widths as the table above but in another order, and here the double bucket, 35 to 44,
// is the bomb's. The lists are 0 because `sorteo_habilidad_miel` reads the kind alone.
constexpr std::array<Cubeta, 15> habilidad_miel = {{
    {4, {core::escudo, 0}},
    {9, {core::tesoro, 0}},
    {14, {core::duplicador, 0}},
    {19, {core::capa, 0}},
    {24, {core::estrella, 0}},
    {29, {core::doble_salto, 0}},
    {34, {core::iman, 0}},
    {44, {core::bomba, 0}},
    {49, {core::iman, 0}},
    {54, {core::doble_salto, 0}},
    {59, {core::estrella, 0}},
    {64, {core::capa, 0}},
    {69, {core::duplicador, 0}},
    {74, {core::tesoro, 0}},
    {79, {core::escudo, 0}},
}};

// Re-draw lists, by the kind they avoid: seven kinds for the buckets 0-9 .. 60-69.
struct Lista {
    // Compared with the list number asked for; the position of a row means nothing, so the rows
    // need no order.
    int evita;
    std::array<int, 7> tipos;
};
// There is no row for kind 2: `miel` gives the treasure list 0, so a draw of it asks for no second
// one. Each row leaves out its own key and includes the treasure.
constexpr std::array<Lista, 7> listas = {{
    {1, {2, 3, 4, 5, 6, 7, 8}},
    {8, {2, 3, 4, 5, 6, 7, 1}},
    {7, {1, 2, 3, 4, 5, 6, 8}},
    {3, {1, 2, 4, 5, 6, 7, 8}},
    {6, {1, 2, 3, 4, 5, 7, 8}},
    {4, {1, 2, 3, 5, 6, 7, 8}},
    {5, {1, 2, 3, 4, 6, 7, 8}},
}};

// Icon codes 1..12: the eight HUD-slot kinds, then the super shield and the two skills that have
// icons of their own, then honey.
constexpr std::array<const char*, 13> looks_de_iconos = {
    nullptr,  "shield", "coin_4",       "coin_2", "cloak", "sparkle", "bear_jump",
    "magnet", "bomb",   "super_shield", "shield", "cloak", "honey"};

} // namespace

// The range is tested before the cast, since a negative code would turn into a huge index.
// Different codes can share a look: 1 and 10 both give "shield", 4 and 11 both give "cloak".
const char* look_de_icono(int codigo) {
    return codigo >= 1 && codigo <= 12 ? looks_de_iconos[static_cast<size_t>(codigo)] : nullptr;
}

// The check also keeps out 0, whose entry is empty: its null member pointers must not be applied
// to an object. The reference stays valid for the whole run of the program.
const Tipo_power_up& tipo_power_up(int kind) {
    if (!core::es_power_up(kind))
        throw std::out_of_range("power-up kind " + std::to_string(kind) + " is not 1..8");
    return tipos[static_cast<size_t>(kind)];
}

// Ordered by place on screen, not by kind; nothing in these pairs says which power-up a place is
// showing.
const std::array<Casilla_fila_super, 8>& fila_super() {
    return fila;
}

// 12 gives the treasure with list 0, and 72 gives the bomb with list 8. Whether the kind is busy
// is left for the caller to test.
Sorteo_miel sorteo_miel(int numero) {
    return cubeta(miel, numero).sorteo;
}

// List 3 with 47 gives ten 4, and the fifth entry of {1, 2, 4, 5, 6, 7, 8} is kind 6. A number of
// 70 or more gives 0 even when the list exists, so a caller must be ready for 0 before it looks
// the kind up. The kind picked is not tested for being busy here.
int otro_power_up(int lista, int numero) {
    const int decena = numero / 10;
    for (const Lista& l : listas)
        if (l.evita == lista) return decena >= 0 && decena < 7 ? l.tipos[decena] : 0;
    // Reached by list 0 and by list 2, which have no row.
    return 0;
}

// The same number means different kinds in the two draws: 12 is the treasure in `sorteo_miel` but
// the duplicator here.
int sorteo_habilidad_miel(int numero) {
    return cubeta(habilidad_miel, numero).sorteo.tipo;
}
