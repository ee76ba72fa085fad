// The prize draws: the prize tables (ranges, and the numbers that grant no prize), every draw
// number granting exactly the one prize it shows, the quantities of the
// super box, and a prize doubled only while shown and only once.
#include "game/store/Premios.h"
#include "game/store/Store.h"

#include "game/results/Estadisticas_finales.h"
#include "tests/game/escena_prueba.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace engine;

namespace {

constexpr int sin_rango = 0; // a number that grants no prize
// Prize code for coins. Read as an index into claves below, it has to land on the balance key.
constexpr int M = premios::monedas;

// Both ends are included, so a single number is a row with desde equal to hasta. premio holds a
// prize code or sin_rango.
struct Rango {
    int desde, hasta, premio;
};

// The normal prize table: each range of draw numbers and its prize, and the holes.
const std::vector<Rango> lista_normal = {
    {1, 20, M},  {21, 23, 1},  {24, 24, sin_rango}, {25, 27, M}, {28, 30, 2}, {31, 31, sin_rango},
    {32, 32, M}, {33, 35, 3},  {36, 36, sin_rango}, {37, 37, M}, {38, 40, 4}, {41, 41, sin_rango},
    {42, 42, M}, {43, 45, 5},  {46, 46, sin_rango}, {47, 47, M}, {48, 50, 6}, {51, 51, sin_rango},
    {52, 52, M}, {53, 55, 7},  {56, 56, sin_rango}, {57, 57, M}, {58, 60, 8}, {61, 87, M},
    {88, 90, 9}, {91, 95, 10}, {96, 96, sin_rango}, {97, 100, M}};

// The super box's table, with the same rule: the rows must cover 1 to 100 without a gap, or
// en_lista reports a failure. Prize 11 has a row here (99 to 100) and none in the normal table.
const std::vector<Rango> lista_super = {
    {1, 22, M},          {23, 25, 1},         {26, 26, sin_rango}, {27, 27, M},
    {28, 30, 2},         {31, 31, sin_rango}, {32, 32, M},         {33, 35, 3},
    {36, 36, sin_rango}, {37, 37, M},         {38, 40, 4},         {41, 41, sin_rango},
    {42, 42, M},         {43, 45, 5},         {46, 46, sin_rango}, {47, 47, M},
    {48, 50, 6},         {51, 51, sin_rango}, {52, 52, M},         {53, 55, 7},
    {56, 56, sin_rango}, {57, 57, M},         {58, 60, 8},         {61, 85, M},
    {86, 88, 9},         {89, 89, sin_rango}, {90, 94, M},         {95, 98, 10},
    {99, 100, 11}};

// Returns the prize of the first row that holds n. ADD_FAILURE does not stop the test, so the -1
// returned after it is a value that equals no prize code and makes the caller's comparison fail
// too.
int en_lista(const std::vector<Rango>& lista, int n) {
    for (const Rango& r : lista)
        if (n >= r.desde && n <= r.hasta) return r.premio;
    ADD_FAILURE() << "number " << n << " is in no row";
    return -1;
}

// The hand-written lists keep the holes apart, while the game's table has to answer coins for
// them. For the normal box, 24 is listed as a hole and 25 as coins, so premios::premio must give
// coins for 24.
TEST(PremiosTablas, EveryNumberGivesItsListedPrizeAndTheHolesJoinTheCoinsAfterThem) {
    struct Caso {
        const char* nombre;
        const std::vector<Rango>& lista;
        std::span<const premios::Fila> tabla;
        // The holes are written out a second time, so that a row changed by mistake between hole
        // and prize in the lists above is noticed.
        std::vector<int> huecos;
    };
    const Caso casos[] = {
        {"normal", lista_normal, premios::normal(), {24, 31, 36, 41, 46, 51, 56, 96}},
        {"super", lista_super, premios::super(), {26, 31, 36, 41, 46, 51, 56, 89}},
    };
    for (const Caso& c : casos) {
        std::vector<int> huecos;
        for (int n = 1; n <= 100; ++n) {
            const int listado = en_lista(c.lista, n);
            const int dado = premios::premio(c.tabla, n);
            if (listado == sin_rango) {
                huecos.push_back(n);
                // Looking at n + 1 stays inside the list because both tables end in a row with a
                // prize; a hole at 100 would ask for 101 and fail in en_lista.
                EXPECT_EQ(en_lista(c.lista, n + 1), M) << c.nombre << " " << n;
                EXPECT_EQ(dado, M) << c.nombre << " " << n;
            } else {
                EXPECT_EQ(dado, listado) << c.nombre << " " << n;
            }
        }
        EXPECT_EQ(huecos, c.huecos) << c.nombre;
    }
}

// A second number from 1 to 100 picks the coin range and the quantities. The number 40, for
// example, means 300 to 600 coins in the normal box, 750 to 1000 in the super box, and quantities
// 2, 2 and 1.
TEST(PremiosTablas, CoinRangesAndSuperQuantitiesByTheSecondNumber) {
    struct Monedas {
        int desde, hasta, minimo, maximo;
    };
    // Rows must cover 1 to 100 here as well: the loops below skip rows that do not match, so a
    // number in no row would be compared with nothing.
    const std::vector<Monedas> normal = {
        {1, 1, 2000, 3000}, {2, 11, 100, 300},   {12, 21, 150, 350},  {22, 36, 250, 500},
        {37, 51, 300, 600}, {52, 66, 250, 800},  {67, 81, 400, 750},  {82, 87, 450, 850},
        {88, 92, 300, 750}, {93, 93, 750, 2000}, {94, 97, 500, 1000}, {98, 100, 600, 1500}};
    const std::vector<Monedas> super = {{1, 1, 3000, 5000},   {2, 25, 500, 800},
                                        {26, 50, 750, 1000},  {51, 75, 800, 1250},
                                        {76, 80, 1500, 2000}, {81, 100, 500, 1200}};
    struct Cantidad {
        int desde, hasta, power_up, corazon, caja;
    };
    // Columns after the range are the quantity of a power-up, of hearts and of normal boxes.
    const std::vector<Cantidad> cantidades = {
        {1, 25, 1, 1, 1},  {26, 35, 2, 2, 2}, {36, 44, 2, 2, 1},
        {45, 50, 2, 2, 2}, {51, 60, 3, 2, 1}, {61, 65, 2, 3, 1},
        {66, 80, 2, 2, 1}, {81, 90, 1, 2, 2}, {91, 100, 1, 1, 1}};
    for (int a = 1; a <= 100; ++a) {
        // Each expected list travels with the game's table it describes, so one loop body checks
        // both boxes for the same number.
        for (auto [lista, tabla] : {std::pair{&normal, premios::monedas_normal()},
                                    std::pair{&super, premios::monedas_super()}}) {
            for (const Monedas& m : *lista) {
                if (a < m.desde || a > m.hasta) continue;
                const premios::Fila_monedas f = premios::rango_monedas(tabla, a);
                EXPECT_EQ(f.minimo, m.minimo) << a;
                EXPECT_EQ(f.maximo, m.maximo) << a;
            }
        }
        for (const Cantidad& q : cantidades) {
            if (a < q.desde || a > q.hasta) continue;
            const premios::Fila_cantidad f = premios::cantidad(a);
            EXPECT_EQ(f.power_up, q.power_up) << a;
            EXPECT_EQ(f.corazon, q.corazon) << a;
            EXPECT_EQ(f.caja_normal, q.caja) << a;
        }
    }
}

// The play scene's store holder with its wallet.
class PremiosTest : public escena_prueba::Escena {
protected:
    void SetUp() override {
        Escena::SetUp();
        cargar([this] {
            store = &crear<Store>("Store");
            store->img_regalo_objeto = crear("img_regalo_objeto").ref();
            store->txt_img_objeto_regalo = crear<Text>("txt");
            crear<Estadisticas_finales>("Estadisticas");
        });
    }

    // What a draw may change: every stock key, the balance and the gifts won.
    std::map<std::string, double> estado() {
        // Stocks and balance are read from the preferences, the two gift counters from the store's
        // fields. A double holds both the integer counts and the float balance, so one map serves
        // for all.
        std::map<std::string, double> e;
        for (const char* k :
             {"c_super_escudo", "c_super_tesoro", "c_super_duplicador", "c_super_capa",
              "c_super_estrella", "c_super_doble_salto", "c_super_iman", "c_super_bomba", "revive"})
            e[k] = w.prefs().get_int(k);
        e["Monedas_totales"] = w.prefs().get_float("Monedas_totales");
        e["Regalos_en_caja"] = store->Regalos_en_caja;
        e["regalos_en_caja_super"] = store->regalos_en_caja_super;
        return e;
    }

    // The one thing a draw changed, with its amount; fails unless exactly one changed.
    std::pair<std::string, double> cambio(const std::map<std::string, double>& antes) {
        // Takes a new estado() and keeps the keys whose value differs from the earlier one; the
        // amount is new minus old, so totals left by previous draws do not matter.
        std::vector<std::pair<std::string, double>> cambios;
        for (const auto& [k, v] : estado())
            if (v != antes.at(k)) cambios.emplace_back(k, v - antes.at(k));
        EXPECT_EQ(cambios.size(), 1u);
        // EXPECT_EQ lets the function go on, so the empty case needs its own answer: front() on an
        // empty vector is undefined.
        return cambios.empty() ? std::pair<std::string, double>{} : cambios.front();
    }

    Store* store = nullptr;
};

// Indexed by the prize code that the draw leaves in img_regalo_num. Codes start at 1, so entry 0
// just holds the place; the order must follow the codes.
const char* const claves[] = {"",
                              "c_super_escudo",
                              "c_super_tesoro",
                              "c_super_duplicador",
                              "c_super_capa",
                              "c_super_estrella",
                              "c_super_doble_salto",
                              "c_super_iman",
                              "c_super_bomba",
                              "revive",
                              "Regalos_en_caja",
                              "regalos_en_caja_super",
                              "Monedas_totales"};

TEST_F(PremiosTest, EveryDrawNumberGrantsExactlyThePrizeItShows) {
    for (bool super : {false, true}) {
        for (int n = 1; n <= 100; ++n) {
            // The counters go back to 0 before estado() is taken; done after it, the reset itself
            // would show up as a change.
            store->Regalos_en_caja = store->regalos_en_caja_super = 0;
            // Number 55 falls in the row 51 to 60: three power-ups, two hearts, one box. Three
            // different quantities show which column a prize took.
            store->cantidad_objeto = 55; // quantities 3, 2 and 1
            const auto antes = estado();
            // Cleared so that a draw which sets no prize picture is caught by the lower bound
            // below, instead of passing with the previous draw's code.
            store->img_regalo_num = 0;
            if (super)
                store->Conceder_premio_super(n);
            else
                store->Conceder_premio_normal(n);
            const int codigo = store->img_regalo_num;
            // ASSERT rather than EXPECT, because codigo is used as an index into claves right
            // after and must be from 1 to 12.
            ASSERT_GE(codigo, 1) << n;
            ASSERT_LE(codigo, 12) << n;
            const auto [clave, cuanto] = cambio(antes);
            EXPECT_EQ(clave, claves[codigo]) << (super ? "super " : "normal ") << n;
            if (codigo == premios::monedas) {
                EXPECT_EQ(cuanto, store->dinero_ganado) << n;
                // 500 and 100 are the smallest minimums in the coin tables of the super and the
                // normal box.
                EXPECT_GE(store->dinero_ganado, super ? 500 : 100) << n;
            } else {
                EXPECT_EQ(cuanto, store->premio_cantidad) << n;
                // A normal box gives one of anything. In the super box codes 1 to 8 are power-ups,
                // 9 is the heart, and 10 and 11 are boxes, which gives 3, 2 and 1 for the number
                // 55.
                const int esperado = !super ? 1 : codigo <= 8 ? 3 : codigo == 9 ? 2 : 1;
                EXPECT_EQ(store->premio_cantidad, esperado) << (super ? "super " : "normal ") << n;
            }
        }
    }
}

TEST_F(PremiosTest, PrizesAddToTheStoredStockPastThePurchaseLimit) {
    w.prefs().set_int("c_super_escudo", 120);
    store->c_super_escudo = 3; // the stored count is the base, not the field
    // Draw 21 is one shield. 120 stored plus 1 gives 121, where starting from the field would give
    // 4; the field is then brought level with the stored count.
    store->Conceder_premio_normal(21);
    EXPECT_EQ(w.prefs().get_int("c_super_escudo"), 121);
    EXPECT_EQ(store->c_super_escudo, 121);
    // 61 is the first number of the row 61 to 65, the one with three hearts, and 86 is the first
    // super draw that gives hearts.
    store->cantidad_objeto = 61; // three hearts
    store->Conceder_premio_super(86);
    EXPECT_EQ(w.prefs().get_int("revive"), 3);
    EXPECT_EQ(store->premio_cantidad, 3);
}

TEST_F(PremiosTest, APrizeIsDoubledOnlyWhileShownAndOnlyOnce) {
    store->Conceder_premio_normal(53); // one super magnet
    store->Contar_apertura();
    // The opening's number is what a doubling request must carry; it is kept here to try the right
    // one, 0 and the next one against the same prize.
    const int apertura = store->aperturas_regalo;
    EXPECT_FALSE(store->Duplicar_premio(apertura)) << "not on screen yet";
    store->Mostrar_premio();
    EXPECT_FALSE(store->Duplicar_premio(0));
    EXPECT_FALSE(store->Duplicar_premio(apertura + 1)) << "another opening";
    EXPECT_TRUE(store->Duplicar_premio(apertura));
    // One magnet from the draw and one from the doubling; the text shows the doubled amount, not
    // the stock.
    EXPECT_EQ(w.prefs().get_int("c_super_iman"), 2);
    EXPECT_EQ(store->txt_img_objeto_regalo->text, "+ 2");
    EXPECT_FALSE(store->Duplicar_premio(apertura)) << "doubled already";
    EXPECT_EQ(w.prefs().get_int("c_super_iman"), 2);

    // The next box: its prize may be doubled, but not once it has left the screen.
    store->Conceder_premio_normal(1);
    store->Contar_apertura();
    store->Mostrar_premio();
    store->Retirar_premio();
    const float saldo = w.prefs().get_float("Monedas_totales");
    // The current opening's number is passed, so the refusal can come from nothing but the prize
    // having been withdrawn.
    EXPECT_FALSE(store->Duplicar_premio(store->aperturas_regalo));
    EXPECT_EQ(w.prefs().get_float("Monedas_totales"), saldo);
}

TEST_F(PremiosTest, SuperDrawDrawsItsQuantityWhateverTheFirstNumberGives) {
    for (int i = 0; i < 200; ++i) {
        // Zero lies outside 1 to 100, so a draw that left the quantity untouched would fail at
        // once. The first number is random, and 200 rounds let many different prizes come up.
        store->cantidad_objeto = 0;
        store->Objeto_super_regalo_sorpresa_juego();
        ASSERT_GE(store->cantidad_objeto, 1);
        ASSERT_LE(store->cantidad_objeto, 100);
    }
}

} // namespace
