// The super power-up stock: the eighteen purchases (singles and packs of five of the eight super
// power-ups and of hearts), their price labels and the stock labels.
#include "game/core/Claves.h"
#include "game/store/Store.h"

#include "engine/core/Inspect.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "game/results/Estadisticas_finales.h"

#include <array>
#include <string>

namespace {

// One purchase: the stock it adds to and that stock's key, how many it adds, its price, the
// stock above which it is refused, its message flag, whether its message resets every flag
// before it shows, and its price label.
struct Compra {
    // Pointer to member rather than a value: the table is built once, and comprar_stock applies it
    // to the running Store with this->*. A single and its pack point at the same field, so both
    // add to one stock.
    int Store::*stock;
    // Has to be the key of the same stock as the field above. A row that mixes two power-ups would
    // raise one in memory and overwrite the other in the preferences.
    const char* clave;
    // Either 1 or 5, and it decides limite: the two together fix the highest stock a purchase can
    // reach.
    int suma;
    // Whole coins. The same number is printed on the price label and charged, so a change here
    // moves both together.
    int precio;
    // Compared before adding, and a stock equal to it still passes. A single at 98 ends at 99 and
    // a pack at 94 also ends at 99, so a purchase that is let through never leaves more than 99. A
    // new pack size needs limite = 99 - suma.
    int limite;
    int Store::*bandera;
    // True only in the two duplicator rows. It is handed on to Pedir_mensaje when the coins do not
    // suffice.
    bool reinicia_mensajes;
    // Each row has its own label, even where the stock is shared, because a single and its pack
    // show different prices.
    engine::Ref<engine::Text> Store::*etiqueta_precio;
};

// Index order: the eight singles and the heart, then the eight packs and the heart pack.
const std::array<Compra, 18> compras_store = {{
    {&Store::c_super_escudo, clave::c_super_escudo, 1, 500, 98, &Store::p_escudo_c, false,
     &Store::txt_boton_super_escudo},
    {&Store::c_super_tesoro, clave::c_super_tesoro, 1, 2000, 98, &Store::p_tesoro_c, false,
     &Store::txt_boton_super_tesoro},
    {&Store::c_super_duplicador, clave::c_super_duplicador, 1, 2000, 98, &Store::p_duplicador_c,
     true, &Store::txt_boton_super_duplicador},
    {&Store::c_super_capa, clave::c_super_capa, 1, 1000, 98, &Store::p_capa_c, false,
     &Store::txt_boton_super_capa},
    {&Store::c_super_estrella, clave::c_super_estrella, 1, 1000, 98, &Store::p_estrella_c, false,
     &Store::txt_boton_super_estrella},
    {&Store::c_super_doble_salto, clave::c_super_doble_salto, 1, 500, 98, &Store::p_doble_salto_c,
     false, &Store::txt_boton_super_doble_salto},
    {&Store::c_super_iman, clave::c_super_iman, 1, 2000, 98, &Store::p_iman_c, false,
     &Store::txt_boton_super_iman},
    {&Store::c_super_bomba, clave::c_super_bomba, 1, 1000, 98, &Store::p_bomba_c, false,
     &Store::txt_boton_super_bomba},
    {&Store::revive, clave::revive, 1, 3000, 98, &Store::p_revive_c, false,
     &Store::txt_btn_revivir},
    {&Store::c_super_escudo, clave::c_super_escudo, 5, 2250, 94, &Store::p_escudo_c, false,
     &Store::txt_btn_escudo_2},
    {&Store::c_super_tesoro, clave::c_super_tesoro, 5, 9000, 94, &Store::p_tesoro_c, false,
     &Store::txt_btn_tesoro_2},
    {&Store::c_super_duplicador, clave::c_super_duplicador, 5, 9000, 94, &Store::p_duplicador_c,
     true, &Store::txt_btn_duplicador_2},
    {&Store::c_super_capa, clave::c_super_capa, 5, 4000, 94, &Store::p_capa_c, false,
     &Store::txt_btn_capa_2},
    {&Store::c_super_estrella, clave::c_super_estrella, 5, 4000, 94, &Store::p_estrella_c, false,
     &Store::txt_btn_estrella_2},
    {&Store::c_super_doble_salto, clave::c_super_doble_salto, 5, 2250, 94, &Store::p_doble_salto_c,
     false, &Store::txt_btn_doble_salto_2},
    {&Store::c_super_iman, clave::c_super_iman, 5, 9000, 94, &Store::p_iman_c, false,
     &Store::txt_btn_iman_2},
    {&Store::c_super_bomba, clave::c_super_bomba, 5, 4000, 94, &Store::p_bomba_c, false,
     &Store::txt_btn_bomba_2},
    {&Store::revive, clave::revive, 5, 13500, 94, &Store::p_revive_c, false,
     &Store::txt_btn_revivir_2},
}};

// Ties a label to the stock it prints. Several labels may name the same stock, as the two heart
// labels do.
struct Etiqueta_stock {
    engine::Ref<engine::Text> Store::*etiqueta;
    int Store::*stock;
};

// The singles only. The heart is not here: both its labels are filled with the packs.
constexpr std::array<Etiqueta_stock, 8> etiquetas_power_ups = {
    {{&Store::txt_c_escudo, &Store::c_super_escudo},
     {&Store::txt_c_tesoro, &Store::c_super_tesoro},
     {&Store::txt_c_duplicador, &Store::c_super_duplicador},
     {&Store::txt_c_capa, &Store::c_super_capa},
     {&Store::txt_c_estrella, &Store::c_super_estrella},
     {&Store::txt_c_doble_salto, &Store::c_super_doble_salto},
     {&Store::txt_c_iman, &Store::c_super_iman},
     {&Store::txt_c_bomba, &Store::c_super_bomba}}};
// Eight pack labels that repeat the stocks of the singles, then the heart's two labels, both
// reading revive.
constexpr std::array<Etiqueta_stock, 10> etiquetas_packs = {
    {{&Store::txt_c_escudo_2, &Store::c_super_escudo},
     {&Store::txt_c_tesoro_2, &Store::c_super_tesoro},
     {&Store::txt_c_duplicador_2, &Store::c_super_duplicador},
     {&Store::txt_c_capa_2, &Store::c_super_capa},
     {&Store::txt_c_estrella_2, &Store::c_super_estrella},
     {&Store::txt_c_doble_salto_2, &Store::c_super_doble_salto},
     {&Store::txt_c_iman_2, &Store::c_super_iman},
     {&Store::txt_c_bomba_2, &Store::c_super_bomba},
     {&Store::txt_c_revivir, &Store::revive},
     {&Store::txt_c_revivir_2, &Store::revive}}};

} // namespace

// Runs one purchase from its table row. The index is not checked, so callers must pass 0 to 17;
// the wrappers below pass fixed numbers. The stock changes only after the coins are taken, and
// each refusal returns before that point.
void Store::comprar_stock(int indice) {
    const Compra& c = compras_store[static_cast<size_t>(indice)];
    // Comes before the tests, so the click is requested for refused presses too.
    Sonido_click();
    // The limit is tested before the balance is looked at.
    if (this->*c.stock > c.limite) {
        // No coins have been touched yet. With 95 shields a pack stops here (95 > 94), while a
        // single still goes through (95 is not above 98).
        Maximo_power_up();
        return;
    }
    // The spend re-reads the stored balance. Stock and balance are written in this one call, so
    // they land in the same end-of-frame commit: nothing can keep one and lose the other.
    if (!Estadisticas_script->gastar_monedas(static_cast<float>(c.precio))) {
        // The message flag comes from the row, so a refused pack raises the same flag as its
        // single.
        Pedir_mensaje(c.bandera, c.reinicia_mensajes);
        Sin_dinero();
        return;
    }
    // Adds to the field, not to a fresh read of the preferences, so the field must already hold
    // the stored stock. Otherwise the next line would store a total built on a stale number.
    this->*c.stock += c.suma;
    // Stores the new total, not the amount added: 94 shields and a pack write 99. It must follow
    // the addition.
    engine::prefs().set_int(c.clave, this->*c.stock);
}

// The number is a row of compras_store. Moving a row without changing these wrappers makes a
// button sell another product at another price.
void Store::Comprar_super_escudo() {
    comprar_stock(0);
}
void Store::Comprar_super_tesoro() {
    comprar_stock(1);
}
void Store::Comprar_super_duplicador() {
    comprar_stock(2);
}
void Store::Comprar_super_capa() {
    comprar_stock(3);
}
void Store::Comprar_super_estrella() {
    comprar_stock(4);
}
void Store::Comprar_super_doble_salto() {
    comprar_stock(5);
}
void Store::Comprar_super_iman() {
    comprar_stock(6);
}
void Store::Comprar_super_bomba() {
    comprar_stock(7);
}
// The heart follows the eight power-ups, so its single is row 8.
void Store::Comprar_super_revivir() {
    comprar_stock(8);
}
// A pack's row is its single's row plus 9: shield 0 and 9, bomb 7 and 16, heart 8 and 17.
void Store::Comprar_super_pack_escudo() {
    comprar_stock(9);
}
void Store::Comprar_super_pack_tesoro() {
    comprar_stock(10);
}
void Store::Comprar_super_pack_duplicador() {
    comprar_stock(11);
}
void Store::Comprar_super_pack_capa() {
    comprar_stock(12);
}
void Store::Comprar_super_pack_estrella() {
    comprar_stock(13);
}
void Store::Comprar_super_pack_doble_salto() {
    comprar_stock(14);
}
void Store::Comprar_super_pack_iman() {
    comprar_stock(15);
}
void Store::Comprar_super_pack_bomba() {
    comprar_stock(16);
}
// Last row of the table; a higher number would read past its end.
void Store::Comprar_super_pack_revivir() {
    comprar_stock(17);
}

// Covers rows 0 to 7. The single heart, row 8, is left out because Texto_btn_packs writes its
// price.
void Store::Texto_btn_power_ups() {
    for (size_t i = 0; i < 8; ++i)
        (this->*compras_store[i].etiqueta_precio)->text = std::to_string(compras_store[i].precio);
}

// Writes ten prices: the eight packs in rows 9 to 16, then the two hearts.
void Store::Texto_btn_packs() {
    for (size_t i = 9; i < 17; ++i)
        (this->*compras_store[i].etiqueta_precio)->text = std::to_string(compras_store[i].precio);
    // The single heart (3000) and the heart pack (13500) sit at the ends of their groups, outside
    // the run of the loop above.
    for (size_t i : {size_t{8}, size_t{17}})
        (this->*compras_store[i].etiqueta_precio)->text = std::to_string(compras_store[i].precio);
}

// Prints the fields as they stand, without reading the preferences. comprar_stock does not call
// it, so a label shows a new stock only once this runs again.
void Store::Colocar_datos_panel_power_ups() {
    for (const auto& e : etiquetas_power_ups)
        (this->*e.etiqueta)->text = std::to_string(this->*e.stock);
}

// Works like the power-up panel but from the longer table, so the heart stock is written to two
// labels.
void Store::Colocar_datos_panel_packs() {
    for (const auto& e : etiquetas_packs)
        (this->*e.etiqueta)->text = std::to_string(this->*e.stock);
}

ENGINE_INSPECT(Store, txt_c_escudo, txt_c_tesoro, txt_c_duplicador, txt_c_capa, txt_c_estrella,
               txt_c_doble_salto, txt_c_iman, txt_c_bomba, txt_c_revivir, txt_c_escudo_2,
               txt_c_tesoro_2, txt_c_duplicador_2, txt_c_capa_2, txt_c_estrella_2,
               txt_c_doble_salto_2, txt_c_iman_2, txt_c_bomba_2, txt_c_revivir_2,
               txt_boton_super_escudo, txt_boton_super_tesoro, txt_boton_super_duplicador,
               txt_boton_super_capa, txt_boton_super_estrella, txt_boton_super_doble_salto,
               txt_boton_super_iman, txt_boton_super_bomba, txt_btn_revivir, txt_btn_escudo_2,
               txt_btn_tesoro_2, txt_btn_duplicador_2, txt_btn_capa_2, txt_btn_estrella_2,
               txt_btn_doble_salto_2, txt_btn_iman_2, txt_btn_bomba_2, txt_btn_revivir_2);
// The listed methods take no argument, which is why each product has its own wrapper;
// comprar_stock needs an index and is not listed.
ENGINE_ACTIONS(Store, Comprar_super_escudo, Comprar_super_tesoro, Comprar_super_duplicador,
               Comprar_super_capa, Comprar_super_estrella, Comprar_super_doble_salto,
               Comprar_super_iman, Comprar_super_bomba, Comprar_super_revivir,
               Comprar_super_pack_escudo, Comprar_super_pack_tesoro, Comprar_super_pack_duplicador,
               Comprar_super_pack_capa, Comprar_super_pack_estrella, Comprar_super_pack_doble_salto,
               Comprar_super_pack_iman, Comprar_super_pack_bomba, Comprar_super_pack_revivir,
               Texto_btn_power_ups, Texto_btn_packs, Colocar_datos_panel_power_ups,
               Colocar_datos_panel_packs);
