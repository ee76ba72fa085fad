// The prize draws of the gift boxes: the normal draw (run gifts and mystery boxes), the super
// draw (super run gifts), their coin prizes and quantities, and the prize-on-screen mark that
// lets a doubling video grant the prize shown, once.
#include "game/core/Claves.h"
#include "game/store/Premios.h"
#include "game/store/Store.h"

#include "engine/core/Inspect.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "game/core/Tipos.h"
#include "game/results/Estadisticas_finales.h"

#include <algorithm>
#include <array>

namespace premios {
namespace {

// The numbers that the prize ranges leave out (normal 24, 31, 36, 41, 46, 51, 56, 96; super 26,
// 31, 36, 41, 46, 51, 56, 89) belong to the coin row after them, so every number grants exactly
// one prize and the screen always shows what was granted.
constexpr std::array<Fila, 20> tabla_normal = {{
    {20, monedas},
    {23, core::escudo},
    {27, monedas},
    {30, core::tesoro},
    {32, monedas},
    {35, core::duplicador},
    {37, monedas},
    {40, core::capa},
    {42, monedas},
    {45, core::estrella},
    {47, monedas},
    {50, core::doble_salto},
    {52, monedas},
    {55, core::iman},
    {57, monedas},
    {60, core::bomba},
    {87, monedas},
    {90, core::premio_corazon},
    {95, core::premio_caja_normal},
    {100, monedas},
}};

// A row's first number is the last draw it covers, so its chance is that bound minus the one
// before: draws 23 to 25 give the shield, 3 in 100, and 26 and 27 go to coins. Coins take 67 of
// the 100 draws in all. The bounds must rise and end at 100, and moving one also resizes the row
// after it.
constexpr std::array<Fila, 21> tabla_super = {{
    {22, monedas},
    {25, core::escudo},
    {27, monedas},
    {30, core::tesoro},
    {32, monedas},
    {35, core::duplicador},
    {37, monedas},
    {40, core::capa},
    {42, monedas},
    {45, core::estrella},
    {47, monedas},
    {50, core::doble_salto},
    {52, monedas},
    {55, core::iman},
    {57, monedas},
    {60, core::bomba},
    {85, monedas},
    {88, core::premio_corazon},
    {94, monedas},
    {98, core::premio_caja_normal},
    {100, core::premio_caja_super},
}};

// Coins take two further draws: the first picks a row here, the second an amount between its two
// limits. Draw 1 alone pays 2000 to 3000, while draws 2 to 11 pay 100 to 300.
constexpr std::array<Fila_monedas, 12> tabla_monedas_normal = {{
    {1, 2000, 3000},
    {11, 100, 300},
    {21, 150, 350},
    {36, 250, 500},
    {51, 300, 600},
    {66, 250, 800},
    {81, 400, 750},
    {87, 450, 850},
    {92, 300, 750},
    {93, 750, 2000},
    {97, 500, 1000},
    {100, 600, 1500},
}};

constexpr std::array<Fila_monedas, 6> tabla_monedas_super = {{
    {1, 3000, 5000},
    {25, 500, 800},
    {50, 750, 1000},
    {75, 800, 1250},
    {80, 1500, 2000},
    {100, 500, 1200},
}};

// One draw picks a whole row, which holds a quantity for power-ups, for hearts and for boxes; the
// kind of prize decides which one is used. Draws 26 to 35 give 2 of any kind. No quantity is 0, so
// a granted prize is never empty.
constexpr std::array<Fila_cantidad, 9> tabla_cantidades = {{
    {25, 1, 1, 1},
    {35, 2, 2, 2},
    {44, 2, 2, 1},
    {50, 2, 2, 2},
    {60, 3, 2, 1},
    {65, 2, 3, 1},
    {80, 2, 2, 1},
    {90, 1, 2, 2},
    {100, 1, 1, 1},
}};

// Returns the first row whose bound reaches n, which is right only while the bounds rise. A number
// below the first bound, even 0 or less, takes the first row. The table must not be empty, and the
// result refers to the table's own row, not to a copy.
template <class T> const T& fila(std::span<const T> tabla, int n) {
    for (const T& f : tabla)
        if (n <= f.hasta) return f;
    // Reached only when n is above the last bound, 100 in these tables.
    return tabla.back();
}

} // namespace

std::span<const Fila> normal() {
    return tabla_normal;
}
std::span<const Fila> super() {
    return tabla_super;
}
std::span<const Fila_monedas> monedas_normal() {
    return tabla_monedas_normal;
}
std::span<const Fila_monedas> monedas_super() {
    return tabla_monedas_super;
}
std::span<const Fila_cantidad> cantidades_super() {
    return tabla_cantidades;
}

int premio(std::span<const Fila> tabla, int n) {
    return fila(tabla, n).premio;
}
Fila_monedas rango_monedas(std::span<const Fila_monedas> tabla, int a) {
    return fila(tabla, a);
}
Fila_cantidad cantidad(int c) {
    return fila(cantidades_super(), c);
}

} // namespace premios

namespace {

// A prize granted into stock: its stock field and the key that mirrors it, by prize code 1..9.
struct Stock_premio {
    int Store::*campo;
    const char* clave;
};

// Prize code k sits at index k - 1, so the rows must keep the order of the core prize codes; the
// heart, code 9, is the last and adds to revive. Boxes and coins have no row here, and their codes
// must be handled before premio_de_stock is called.
constexpr std::array<Stock_premio, 9> stock_premios = {{
    {&Store::c_super_escudo, clave::c_super_escudo},
    {&Store::c_super_tesoro, clave::c_super_tesoro},
    {&Store::c_super_duplicador, clave::c_super_duplicador},
    {&Store::c_super_capa, clave::c_super_capa},
    {&Store::c_super_estrella, clave::c_super_estrella},
    {&Store::c_super_doble_salto, clave::c_super_doble_salto},
    {&Store::c_super_iman, clave::c_super_iman},
    {&Store::c_super_bomba, clave::c_super_bomba},
    {&Store::revive, clave::revive},
}};

// The super draw's prize operation of each code 1..10.
constexpr std::array<void (Store::*)(), 10> premios_super = {
    &Store::Escudo_premio,     &Store::Tesoro_premio,   &Store::Duplicador_premio,
    &Store::Capa_premio,       &Store::Estrella_premio, &Store::Doble_salto_premio,
    &Store::Iman_premio,       &Store::Bomba_premio,    &Store::Corazon_premio,
    &Store::Caja_normal_premio};

// The same duplicate grants the play scene's doubling video calls, by prize code 1..12.
constexpr std::array<void (Store::*)(), 12> duplicados = {
    &Store::Escudo_premio_caja,     &Store::Tesoro_premio_caja,
    &Store::Duplicador_premio_caja, &Store::Capa_premio_caja,
    &Store::Estrella_premio_caja,   &Store::Doble_salto_premio_caja,
    &Store::Iman_premio_caja,       &Store::Bomba_premio_caja,
    &Store::Corazon_premio_caja,    &Store::Caja_normal_premio_caja,
    &Store::Caja_super_premio_caja, &Store::Dinero_random_caja};

int tirada() {
    return engine::random().range(1, 101);
}

// Picks the row and then the amount with two separate draws. If the first is 40, the normal table
// gives the row 300 to 600, and the + 1 asks for a range that ends just past 600.
int monedas_de(std::span<const premios::Fila_monedas> tabla) {
    const premios::Fila_monedas f = premios::rango_monedas(tabla, tirada());
    return engine::random().range(f.minimo, f.maximo + 1);
}

} // namespace

// The code indexes the stock table unchecked, so it must be 1 to 9.
void Store::premio_de_stock(int codigo, int cantidad) {
    const Stock_premio& s = stock_premios[static_cast<size_t>(codigo - 1)];
    // Prizes add to the stock without the purchase limit; the stored count is the base.
    auto& prefs = engine::prefs();
    // The field is refreshed from the key before the prize is added, so a stale field cannot
    // overwrite a newer stored count.
    this->*s.campo = prefs.get_int(s.clave) + cantidad;
    prefs.set_int(s.clave, this->*s.campo);
    premio_cantidad = cantidad;
    img_regalo_num = codigo;
}

void Store::Objeto_regalo_sorpresa_juego() {
    Conceder_premio_normal(tirada());
}

// The number comes in as a parameter, so the same number always leads to the same row: 24 is past
// the shield's 23 and pays coins, 89 gives a heart.
void Store::Conceder_premio_normal(int n) {
    const int p = premios::premio(premios::normal(), n);
    if (p == premios::monedas) {
        Dinero_random();
    } else if (p == core::premio_caja_normal) {
        // A box prize is set, not added, and goes to its own counter instead of the stock; nothing
        // is written to the preferences here.
        Regalos_en_caja = 1;
        img_regalo_num = core::premio_caja_normal;
        premio_cantidad = 1;
    } else {
        premio_de_stock(p, 1);
    }
}

// The amount is left in dinero_ganado and premio_cantidad keeps its earlier value, so
// img_regalo_num tells which of the two describes this prize.
void Store::Dinero_random() {
    dinero_ganado = monedas_de(premios::monedas_normal());
    Estadisticas_script->acreditar_monedas(static_cast<float>(dinero_ganado));
    img_regalo_num = core::premio_dinero;
}

// The quantity draw has to be stored before the grant, because the prize operations read it from
// cantidad_objeto and take no argument.
void Store::Objeto_super_regalo_sorpresa_juego() {
    const int n = tirada();
    cantidad_objeto = tirada(); // drawn whatever the first number gave
    Conceder_premio_super(n);
}

// Coins and the super box leave by the first two branches, so only codes 1 to 10 index the
// operation table. A new kind of prize in the super table needs its own entry or branch.
void Store::Conceder_premio_super(int n) {
    const int p = premios::premio(premios::super(), n);
    if (p == premios::monedas) {
        Dinero_random_super();
    } else if (p == core::premio_caja_super) {
        regalos_en_caja_super = 1;
        img_regalo_num = core::premio_caja_super;
        premio_cantidad = 1;
    } else {
        (this->*premios_super[static_cast<size_t>(p - 1)])();
    }
}

void Store::Dinero_random_super() {
    dinero_ganado = monedas_de(premios::monedas_super());
    Estadisticas_script->acreditar_monedas(static_cast<float>(dinero_ganado));
    img_regalo_num = core::premio_dinero;
}

// This and the next operations differ only in the code they grant. Each looks up the quantity from
// the last stored draw: with cantidad_objeto at 30, two shields are added.
void Store::Escudo_premio() {
    premio_de_stock(core::escudo, premios::cantidad(cantidad_objeto).power_up);
}
void Store::Tesoro_premio() {
    premio_de_stock(core::tesoro, premios::cantidad(cantidad_objeto).power_up);
}
void Store::Duplicador_premio() {
    premio_de_stock(core::duplicador, premios::cantidad(cantidad_objeto).power_up);
}
void Store::Capa_premio() {
    premio_de_stock(core::capa, premios::cantidad(cantidad_objeto).power_up);
}
void Store::Estrella_premio() {
    premio_de_stock(core::estrella, premios::cantidad(cantidad_objeto).power_up);
}
void Store::Doble_salto_premio() {
    premio_de_stock(core::doble_salto, premios::cantidad(cantidad_objeto).power_up);
}
void Store::Iman_premio() {
    premio_de_stock(core::iman, premios::cantidad(cantidad_objeto).power_up);
}
void Store::Bomba_premio() {
    premio_de_stock(core::bomba, premios::cantidad(cantidad_objeto).power_up);
}
void Store::Corazon_premio() {
    premio_de_stock(core::premio_corazon, premios::cantidad(cantidad_objeto).corazon);
}
void Store::Caja_normal_premio() {
    premio_cantidad = premios::cantidad(cantidad_objeto).caja_normal;
    Regalos_en_caja = premio_cantidad;
    img_regalo_num = core::premio_caja_normal;
}

// ---- The prize on screen.

void Store::Contar_apertura() {
    // Each opening gets a new number, and 0 means that no prize is on screen. The mark is cleared
    // here so that the previous prize cannot be doubled while the new one is still hidden.
    ++aperturas_regalo;
    premio_en_pantalla = 0;
}

void Store::Mostrar_premio() {
    premio_en_pantalla = aperturas_regalo;
}

void Store::Retirar_premio() {
    premio_en_pantalla = 0;
}

// The caller passes the number of the opening it wants doubled. With opening 5 on screen, a first
// call with 5 grants and a second is refused; once opening 6 has begun, 5 no longer matches.
bool Store::Duplicar_premio(int apertura) {
    if (apertura == 0 || apertura != premio_en_pantalla || premio_doblado == apertura) return false;
    const int codigo = img_regalo_num;
    if (codigo < 1 || codigo > static_cast<int>(duplicados.size())) return false;
    // Marked only after the code is known to be valid, so a refused code does not use up the
    // doubling, and before the grant, so a nested call for the same opening is refused.
    premio_doblado = apertura;
    (this->*duplicados[static_cast<size_t>(codigo - 1)])();
    return true;
}

ENGINE_INSPECT(Store, caja_en_curso, premio_en_pantalla, aperturas_regalo, premio_doblado);
ENGINE_ACTIONS(Store, Objeto_regalo_sorpresa_juego, Dinero_random,
               Objeto_super_regalo_sorpresa_juego, Dinero_random_super, Escudo_premio,
               Tesoro_premio, Duplicador_premio, Capa_premio, Estrella_premio, Doble_salto_premio,
               Iman_premio, Bomba_premio, Corazon_premio, Caja_normal_premio, Retirar_premio);
