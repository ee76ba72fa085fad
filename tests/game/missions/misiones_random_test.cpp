// The random missions' rules: the level bands and the bounds each list draws from, every kind
// measuring its own counter, and every kind's stored target and total read back from the key it
// writes (a mismatch would lose the player's progress between runs).
#include "game/missions/Listas_random.h"
#include "game/missions/Misiones.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "game/powerups/Power_ups.h"
#include "game/run/Cronometro.h"
#include "game/run/Oso.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <string>
#include <utility>

namespace {

// One step of 1/60 s; SetUp advances the world by it a single time, after the scene load.
constexpr double dt = 1.0 / 60;

// The table checks both sides of three boundaries. Level 10 still belongs to band 1 and 11 opens
// band 2, 20 and 21 split bands 2 and 3, and 90 and 91 split bands 9 and 10. Negative levels fall
// into band 1, and the top band has no upper end. The two int extremes check that the arithmetic
// does not wrap.
TEST(BandasRandom, TenLevelsABandFromLevel0) {
    const std::pair<int, int> casos[] = {{INT_MIN, 1}, {-3, 1}, {0, 1},  {10, 1},  {11, 2},
                                         {20, 2},      {21, 3}, {90, 9}, {91, 10}, {INT_MAX, 10}};
    for (auto [nivel, banda] : casos)
        EXPECT_EQ(misiones_random::banda(nivel), banda) << nivel;
}

// The expected limits are exact, so a draw outside the cell fails the test and so does an end that
// is not reached. Level 15 lies in band 2, where the draw runs from 7 to 13 and the reward from
// 700 to 1300. The widest case, 5000 to 10000, has 51 possible rewards, few beside 3000 draws. The
// fixed seed makes the outcome repeatable.
TEST(BandasRandom, RewardIsAHundredTimesTheBandsDraw) {
    engine::random().reseed(1);
    const struct {
        int nivel, lo, hi;
    } casos[] = {{0, 500, 1000}, {15, 700, 1300}, {85, 2500, 5000}, {200, 5000, 10000}};
    for (const auto& c : casos) {
        // Both start at the opposite extreme, so the first draw replaces them.
        int menor = INT_MAX, mayor = INT_MIN;
        for (int i = 0; i < 3000; ++i) {
            const int p = misiones_random::sortear_premio(c.nivel);
            EXPECT_EQ(p % 100, 0);
            menor = std::min(menor, p);
            mayor = std::max(mayor, p);
        }
        EXPECT_EQ(menor, c.lo) << c.nivel;
        EXPECT_EQ(mayor, c.hi) << c.nivel;
    }
}

// Runs the tests against the real play scene. SetUp loads it and finds the components. A test then
// usually clears the keys with borrar_claves, fills a slot with llenar, sets run counters, calls
// an Actualizar_barra method and checks the bar, the flags or the prefs. The stored keys are the
// state that links one llenar to the next, since each call loads them again.
class MisionesRandomTest : public ::testing::Test {
protected:
    void SetUp() override {
        w.make_current();
        engine::log_sink().set_echo(false);
        // Both prefs are written before the scene loads, so components that read them at creation
        // find them set.
        w.prefs().set_int("primera_vez_idioma", 1);
        w.prefs().set_int("idioma_n", 1);
        w.load_scene_now("Juego");
        // The first frame runs before the components are looked up, so the tests begin with a
        // scene that has already taken a step.
        w.frame(dt);
        // The component pointers are borrowed from the scene inside w and stay valid only as long
        // as that scene does.
        m = &w.find("Misiones")->component<Misiones>();
        oso = &w.find("Oso")->component<Oso>();
        pu = &w.find("Oso")->component<Power_ups>();
        crono = &w.find("Cronometro")->component<Cronometro>();
        // Seeding comes last, so random numbers used by the load and the first frame do not shift
        // the sequence that the tests draw from.
        engine::random().reseed(11);
    }
    // Turns the echo that SetUp switched off on again for the tests that run afterwards.
    // GoogleTest calls TearDown even when an ASSERT has ended the test body early.
    void TearDown() override { engine::log_sink().set_echo(true); }

    // Slot `ranura` (1..3) filled with kind `tipo` at level `nivel`, from the stored keys as
    // they stand (as a new load of the play scene would); returns the bar target.
    float llenar(int ranura, int tipo, int nivel) {
        // Reads the keys into the component's members first. Without this step the members would
        // still hold the previous fill's target, and clearing or changing the prefs between two
        // calls would have no effect.
        m->Cargar_valores_variables_random();
        // Set after the load, so the fill works with the requested level whatever the keys hold.
        m->nivel = nivel;
        switch (ranura) {
        case 1:
            // A slot's text is blank after creation, and the fill starts here from the same state.
            m->txt_mision_1_random->text = "";
            m->mision_random = tipo;
            m->Misiones_lista_random_1();
            return m->barra_max_1_random;
        case 2:
            m->txt_mision_2_random->text = "";
            m->mision_random_2 = tipo;
            m->Misiones_lista_random_2();
            return m->barra_max_2_random;
        // Anything other than 1 or 2 ends up in list 3, so callers must keep to 1..3.
        default:
            m->txt_mision_3_random->text = "";
            m->mision_random_3 = tipo;
            m->Misiones_lista_random_3();
            return m->barra_max_3_random;
        }
    }
    // Removes all stored entries, including the two that SetUp wrote, and not just the mission
    // keys. The members of Misiones keep their values until the next llenar loads the keys again.
    void borrar_claves() {
        for (const auto& [clave, valor] : w.prefs().entries())
            w.prefs().delete_key(clave);
    }
    // Every counter of the kinds 1..20 of lists 1 and 3 set to 1000 + its kind.
    void contadores_distintos() {
        // Distinct values show which counter a kind really reads: a bar of 1012 can come only from
        // the counter of kind 12. Kinds 1 to 4 are the coins, distance, time and score set here
        // one by one.
        oso->Monedas = 1001;
        crono->distancia = 1002;
        crono->tiempo = 1003;
        oso->Score = 1004;
        // The order is the kind order from 5 on: index 0 is kind 5, index 9 (monedas_tesoro) is
        // kind 14 and index 15 (piedras_destruidas) is kind 20. Moving an entry would pair a kind
        // with the wrong expected value.
        int* const run[] = {&pu->power_ups_obtenidos,
                            &pu->escudos_obtenidos,
                            &pu->tesoros_obtenidos,
                            &pu->duplicadoes_obtenidos,
                            &pu->capa_obtenidas,
                            &pu->estrella_obtenidas,
                            &pu->doble_salto_obtenidos,
                            &pu->iman_obtenidos,
                            &pu->bombas_obtenidas,
                            &pu->monedas_tesoro,
                            &pu->monedas_iman,
                            &pu->objetos_destruidos,
                            &pu->objetos_destruisdos_escudo,
                            &pu->objetos_destruisdos_capa,
                            &pu->objetos_destruisdos_bomba,
                            &pu->piedras_destruidas};
        // 16 is the length of run and 1005 the value of its first kind, so the last entry gets
        // 1020.
        for (int i = 0; i < 16; ++i)
            *run[i] = 1005 + i;
    }
    // Zeroes the same twenty counters that contadores_distintos sets. muerte_piedra and
    // super_power_up, used by two kinds of list 2, are not among them, so a test that changes
    // those has to reset them itself.
    void contadores_a_cero() {
        oso->Monedas = oso->Score = crono->distancia = crono->tiempo = 0;
        for (int* c : {&pu->power_ups_obtenidos, &pu->escudos_obtenidos, &pu->tesoros_obtenidos,
                       &pu->duplicadoes_obtenidos, &pu->capa_obtenidas, &pu->estrella_obtenidas,
                       &pu->doble_salto_obtenidos, &pu->iman_obtenidos, &pu->bombas_obtenidas,
                       &pu->monedas_tesoro, &pu->monedas_iman, &pu->objetos_destruidos,
                       &pu->objetos_destruisdos_escudo, &pu->objetos_destruisdos_capa,
                       &pu->objetos_destruisdos_bomba, &pu->piedras_destruidas})
            *c = 0;
    }

    // Owns the scene and the prefs. The fixture object is new for each test, so no key or
    // component passes from one test to the next.
    engine::World w;
    Misiones* m = nullptr;
    Oso* oso = nullptr;
    Power_ups* pu = nullptr;
    Cronometro* crono = nullptr;
};

// Checks the bar target that llenar returns, where EveryBandCellReachesBothEnds checks the stored
// number. The two can differ: list 2 kind 2 stores 6 to 9 in the last band, while its bar target
// runs from 18 to 27 in steps of 3.
TEST_F(MisionesRandomTest, DrawsReachBothEndsOfTheirBandsCell) {
    // The cells that break their rows' pattern among them.
    const struct {
        // lo and hi are both reachable targets here, and paso is the distance between neighbouring
        // ones. For list 1 kind 15 at level 55, band 6 draws 10 to 15, and times 50 that gives 500
        // to 750.
        int ranura, tipo, nivel;
        float lo, hi, paso;
    } casos[] = {
        {1, 1, 0, 200, 500, 50},
        {1, 2, 95, 5500, 9900, 100},
        {1, 4, 25, 4500, 5500, 100},
        {1, 4, 95, 40100, 100000, 100},
        {1, 9, 0, 2, 3, 1},
        {1, 15, 55, 500, 750, 50},
        {2, 1, 0, 3, 3, 1},
        {2, 2, 95, 18, 27, 3},
        {2, 3, 0, 50, 150, 50},
        {2, 5, 5, 2, 3, 1},
        {2, 10, 200, 20, 30, 1},
        {2, 9, 85, 5, 7, 1},
        {3, 1, 0, 5000, 7500, 100},
        {3, 2, 35, 15000, 22400, 100},
        {3, 3, 0, 600, 830, 10},
        {3, 14, 95, 8750, 12450, 50},
        {3, 15, 95, 8750, 12450, 50},
        {3, 16, 0, 50, 99, 1},
        {3, 18, 25, 100, 149, 1},
        {3, 20, 45, 176, 275, 1},
        {3, 4, 91, 200000, 500000, 100},
    };
    // The cases share one random sequence, which SetUp seeds. Adding, removing or reordering cases
    // therefore changes the draws that later ones see. This matters most for the widest cell, list
    // 3 kind 4, which has 3001 possible targets for 4000 draws.
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.ranura) + " kind " + std::to_string(c.tipo));
        float menor = 1e30f, mayor = -1e30f;
        for (int i = 0; i < 4000; ++i) {
            // A stored target would be loaded and kept, so without clearing the keys all 4000
            // rounds would return the first draw.
            borrar_claves();
            const float t = llenar(c.ranura, c.tipo, c.nivel);
            // The remainder is exact: these targets are whole numbers far below 2^24, up to which
            // a float holds each integer.
            ASSERT_EQ(std::fmod(t, c.paso), 0) << t;
            menor = std::min(menor, t);
            mayor = std::max(mayor, t);
        }
        EXPECT_EQ(menor, c.lo);
        EXPECT_EQ(mayor, c.hi);
    }
}

// Every cell of the three lists' band tables, by list, kind and band: each draw stored under the
// kind's key is the factor times a number from the cell, and both ends of the cell are reached.
struct Celda_banda {
    // One row holds a kind's ten cells. lista and tipo go straight to llenar as slot and kind.
    int lista, tipo;
    // The pref under which the drawn target is stored. It need not be unique to a row: in list 2,
    // kinds 5 and 6 share one key and so do kinds 9 and 10, which works here because the keys are
    // cleared before each draw.
    const char* clave;
    // The stored value divided by this gives the number drawn from the cell.
    int factor;
    std::array<std::pair<int, int>, misiones_random::bandas> bandas; // lo, hi never drawn
};
// Expected values written out by hand, so a change to the game's tables has to be repeated here.
// Lists 1 and 3 have a row for each of the kinds 1 to 20. List 2 has rows just for 1, 2, 3, 5, 6,
// 9 and 10, the kinds whose target is drawn. As an example, list 1 kind 1 in band 1 has {4, 11}
// and factor 50, so it stores 200 to 500.
const Celda_banda celdas_banda[] = {
    {1,
     1,
     "cantidad_monedas_random",
     50,
     {{{4, 11},
       {16, 21},
       {20, 31},
       {25, 36},
       {30, 41},
       {35, 46},
       {45, 56},
       {60, 86},
       {75, 101},
       {100, 201}}}},
    {1,
     2,
     "distancia_random",
     100,
     {{{7, 21},
       {10, 31},
       {12, 41},
       {25, 46},
       {30, 46},
       {35, 51},
       {40, 56},
       {40, 61},
       {50, 66},
       {55, 100}}}},
    {1,
     3,
     "tiempo_random",
     10,
     {{{12, 25},
       {18, 31},
       {24, 37},
       {30, 43},
       {36, 55},
       {48, 73},
       {54, 79},
       {60, 91},
       {72, 103},
       {84, 145}}}},
    {1,
     4,
     "score_random",
     100,
     {{{5, 16},
       {30, 61},
       {45, 56},
       {50, 76},
       {60, 81},
       {75, 101},
       {100, 151},
       {125, 201},
       {150, 301},
       {401, 1001}}}},
    {1,
     5,
     "power_up_random",
     1,
     {{{3, 8},
       {6, 12},
       {8, 15},
       {10, 18},
       {12, 20},
       {13, 22},
       {15, 24},
       {16, 26},
       {17, 28},
       {20, 30}}}},
    {1,
     6,
     "escudos_random",
     1,
     {{{2, 4}, {3, 5}, {4, 7}, {4, 7}, {4, 8}, {5, 8}, {5, 9}, {5, 10}, {5, 10}, {7, 12}}}},
    {1,
     7,
     "tesoros_random",
     1,
     {{{2, 4}, {3, 5}, {4, 7}, {4, 7}, {4, 8}, {5, 8}, {5, 9}, {5, 10}, {5, 10}, {7, 12}}}},
    {1,
     8,
     "duplicadores_random",
     1,
     {{{2, 4}, {3, 5}, {4, 7}, {4, 7}, {4, 8}, {5, 8}, {5, 9}, {5, 10}, {5, 10}, {7, 12}}}},
    {1,
     9,
     "capas_random",
     1,
     {{{2, 4}, {3, 5}, {4, 7}, {4, 7}, {4, 8}, {5, 8}, {5, 9}, {5, 10}, {5, 10}, {7, 12}}}},
    {1,
     10,
     "estrellas_random",
     1,
     {{{2, 4}, {3, 5}, {4, 7}, {4, 7}, {4, 8}, {5, 8}, {5, 9}, {5, 10}, {5, 10}, {7, 12}}}},
    {1,
     11,
     "doble_salto_random",
     1,
     {{{2, 4}, {3, 5}, {4, 7}, {4, 7}, {4, 8}, {5, 8}, {5, 9}, {5, 10}, {5, 10}, {7, 12}}}},
    {1,
     12,
     "iman_random",
     1,
     {{{2, 4}, {3, 5}, {4, 7}, {4, 7}, {4, 8}, {5, 8}, {5, 9}, {5, 10}, {5, 10}, {7, 12}}}},
    {1,
     13,
     "bomba_random",
     1,
     {{{2, 4}, {3, 5}, {4, 7}, {4, 7}, {4, 8}, {5, 8}, {5, 9}, {5, 10}, {5, 10}, {7, 12}}}},
    {1,
     14,
     "monedas_tesoro_random",
     50,
     {{{2, 5}, {3, 6}, {5, 9}, {6, 10}, {7, 10}, {8, 11}, {10, 16}, {12, 19}, {14, 26}, {25, 36}}}},
    {1,
     15,
     "monedas_iman_random",
     50,
     {{{1, 3},
       {2, 5},
       {5, 9},
       {6, 10},
       {8, 12},
       {10, 16},
       {12, 19},
       {14, 26},
       {20, 36},
       {30, 41}}}},
    {1,
     16,
     "objetos_destruidos_random",
     1,
     {{{5, 11},
       {5, 16},
       {12, 26},
       {15, 31},
       {20, 36},
       {25, 46},
       {30, 51},
       {35, 76},
       {50, 101},
       {75, 151}}}},
    {1,
     17,
     "objetos_destruidos_escudo_random",
     1,
     {{{4, 8},
       {10, 16},
       {12, 21},
       {14, 26},
       {18, 31},
       {20, 36},
       {25, 45},
       {30, 61},
       {50, 76},
       {60, 121}}}},
    {1,
     18,
     "objetos_destruidos_capa_random",
     1,
     {{{6, 11},
       {10, 21},
       {20, 41},
       {25, 51},
       {40, 76},
       {50, 101},
       {60, 121},
       {76, 151},
       {100, 176},
       {150, 251}}}},
    {1,
     19,
     "objetos_destruidos_bomba_random",
     1,
     {{{4, 8},
       {10, 16},
       {12, 21},
       {14, 26},
       {18, 31},
       {20, 36},
       {25, 45},
       {30, 61},
       {50, 76},
       {60, 121}}}},
    {1,
     20,
     "piedras_destruidas_random",
     1,
     {{{4, 13},
       {10, 21},
       {12, 31},
       {15, 36},
       {20, 41},
       {26, 51},
       {31, 61},
       {36, 76},
       {50, 101},
       {76, 151}}}},
    {2,
     1,
     "power_up_random_dif",
     1,
     {{{3, 4}, {3, 4}, {4, 5}, {4, 5}, {4, 6}, {4, 6}, {4, 6}, {4, 6}, {5, 6}, {5, 6}}}},
    {2,
     2,
     "objetos_a_destruir_random",
     1,
     {{{1, 4}, {2, 5}, {2, 5}, {3, 6}, {3, 6}, {4, 6}, {4, 6}, {5, 7}, {5, 7}, {6, 10}}}},
    {2,
     3,
     "monedas_iman_tesoro",
     50,
     {{{1, 4}, {2, 5}, {4, 7}, {4, 8}, {5, 11}, {6, 11}, {8, 16}, {10, 16}, {12, 21}, {15, 26}}}},
    {2,
     5,
     "muerte_piedra_random",
     1,
     {{{2, 4}, {2, 4}, {2, 4}, {2, 4}, {3, 6}, {3, 6}, {3, 6}, {3, 6}, {3, 6}, {4, 6}}}},
    {2,
     6,
     "muerte_piedra_random",
     1,
     {{{5, 11},
       {5, 11},
       {5, 11},
       {6, 11},
       {6, 11},
       {7, 16},
       {8, 21},
       {9, 21},
       {10, 21},
       {10, 26}}}},
    {2,
     9,
     "super_power_up_dif",
     1,
     {{{1, 3}, {2, 4}, {2, 5}, {2, 6}, {3, 6}, {3, 7}, {4, 7}, {4, 7}, {5, 8}, {5, 9}}}},
    {2,
     10,
     "super_power_up_dif",
     1,
     {{{2, 6},
       {2, 8},
       {3, 11},
       {4, 11},
       {5, 16},
       {8, 16},
       {10, 21},
       {12, 21},
       {15, 26},
       {20, 31}}}},
    {3,
     1,
     "monedas_rdm",
     100,
     {{{50, 76},
       {60, 81},
       {125, 251},
       {150, 301},
       {175, 326},
       {200, 351},
       {225, 376},
       {250, 401},
       {275, 426},
       {300, 451}}}},
    {3,
     2,
     "distancia_rdm",
     100,
     {{{50, 101},
       {100, 151},
       {125, 201},
       {150, 225},
       {175, 251},
       {200, 276},
       {225, 301},
       {250, 351},
       {275, 401},
       {350, 501}}}},
    {3,
     3,
     "tiempo_rdm",
     10,
     {{{60, 84},
       {72, 108},
       {84, 120},
       {90, 126},
       {96, 138},
       {108, 150},
       {120, 156},
       {126, 172},
       {132, 178},
       {150, 210}}}},
    {3,
     4,
     "score_rdm",
     100,
     {{{50, 76},
       {75, 126},
       {100, 151},
       {150, 251},
       {200, 301},
       {300, 401},
       {400, 551},
       {750, 1001},
       {1000, 1501},
       {2000, 5001}}}},
    {3,
     5,
     "power_up_rdm",
     1,
     {{{10, 26},
       {15, 41},
       {25, 51},
       {35, 76},
       {45, 101},
       {75, 126},
       {90, 151},
       {100, 176},
       {125, 201},
       {150, 251}}}},
    {3,
     6,
     "escudos_rdm",
     1,
     {{{10, 16},
       {12, 19},
       {15, 26},
       {20, 31},
       {25, 36},
       {30, 41},
       {35, 46},
       {40, 51},
       {45, 56},
       {50, 101}}}},
    {3,
     7,
     "tesoro_rdm",
     1,
     {{{10, 16},
       {12, 19},
       {15, 26},
       {20, 31},
       {25, 36},
       {30, 41},
       {35, 46},
       {40, 51},
       {45, 56},
       {50, 101}}}},
    {3,
     8,
     "duplicadores_rdm",
     1,
     {{{10, 16},
       {12, 19},
       {15, 26},
       {20, 31},
       {25, 36},
       {30, 41},
       {35, 46},
       {40, 51},
       {45, 56},
       {50, 101}}}},
    {3,
     9,
     "capas_rdm",
     1,
     {{{10, 16},
       {12, 19},
       {15, 26},
       {20, 31},
       {25, 36},
       {30, 41},
       {35, 46},
       {40, 51},
       {45, 56},
       {50, 101}}}},
    {3,
     10,
     "estrellas_rdm",
     1,
     {{{10, 16},
       {12, 19},
       {15, 26},
       {20, 31},
       {25, 36},
       {30, 41},
       {35, 46},
       {40, 51},
       {45, 56},
       {50, 101}}}},
    {3,
     11,
     "doble_salto_rdm",
     1,
     {{{10, 16},
       {12, 19},
       {15, 26},
       {20, 31},
       {25, 36},
       {30, 41},
       {35, 46},
       {40, 51},
       {45, 56},
       {50, 101}}}},
    {3,
     12,
     "iman_rdm",
     1,
     {{{10, 16},
       {12, 19},
       {15, 26},
       {20, 31},
       {25, 36},
       {30, 41},
       {35, 46},
       {40, 51},
       {45, 56},
       {50, 101}}}},
    {3,
     13,
     "bomba_rdm",
     1,
     {{{10, 16},
       {12, 19},
       {15, 26},
       {20, 31},
       {25, 36},
       {30, 41},
       {35, 46},
       {40, 51},
       {45, 56},
       {50, 101}}}},
    {3,
     14,
     "monedas_tesoro_rdm",
     50,
     {{{5, 11},
       {10, 21},
       {20, 31},
       {25, 41},
       {35, 51},
       {60, 101},
       {100, 126},
       {125, 151},
       {150, 176},
       {175, 250}}}},
    {3,
     15,
     "monedas_imam_rdm",
     50,
     {{{5, 11},
       {10, 21},
       {20, 31},
       {25, 41},
       {35, 51},
       {60, 101},
       {100, 126},
       {125, 151},
       {150, 176},
       {175, 250}}}},
    {3,
     16,
     "objetos_destruidos_rdm",
     1,
     {{{50, 100},
       {150, 201},
       {200, 301},
       {300, 451},
       {400, 601},
       {500, 751},
       {600, 901},
       {750, 1251},
       {1000, 2001},
       {2000, 3001}}}},
    {3,
     17,
     "objetos_destruidos_escudo_rdm",
     1,
     {{{15, 26},
       {25, 51},
       {50, 76},
       {75, 101},
       {125, 176},
       {150, 201},
       {175, 251},
       {200, 351},
       {250, 451},
       {450, 751}}}},
    {3,
     18,
     "objetos_destruidos_capa_rdm",
     1,
     {{{50, 76},
       {75, 101},
       {100, 150},
       {200, 251},
       {225, 301},
       {275, 351},
       {350, 451},
       {400, 551},
       {500, 751},
       {750, 2001}}}},
    {3,
     19,
     "objetos_destruidos_bombas_rdm",
     1,
     {{{15, 26},
       {25, 51},
       {50, 76},
       {75, 101},
       {125, 176},
       {150, 201},
       {175, 251},
       {200, 351},
       {250, 451},
       {450, 751}}}},
    {3,
     20,
     "piedras_rdm",
     1,
     {{{25, 51},
       {50, 76},
       {125, 176},
       {150, 251},
       {176, 276},
       {200, 301},
       {225, 351},
       {275, 401},
       {400, 501},
       {500, 1001}}}},
};

TEST_F(MisionesRandomTest, EveryBandCellReachesBothEnds) {
    for (const Celda_banda& c : celdas_banda)
        for (int banda = 1; banda <= misiones_random::bandas; ++banda) {
            SCOPED_TRACE(std::to_string(c.lista) + " kind " + std::to_string(c.tipo) + " band " +
                         std::to_string(banda));
            // Bands count from 1 and the array from 0.
            const auto [lo, hi] = c.bandas[static_cast<size_t>(banda - 1)];
            // Picks a level inside the band and away from its edges: 5 for band 1, 15 for band 2,
            // up to 85 for band 9, and 95 for the last.
            const int nivel = banda == misiones_random::bandas ? 95 : 10 * banda - 5;
            int menor = INT_MAX, mayor = INT_MIN;
            // Enough draws to reach every value of the cell; seeded, so the same on every run.
            for (int i = 0; i < 12 * (hi - lo) + 50; ++i) {
                // Forces a new draw; a target left under the key would be kept and the loop would
                // see a single value. The loop length follows the cell: {4, 11} gets 12 * 7 + 50 =
                // 134 draws.
                borrar_claves();
                llenar(c.lista, c.tipo, nivel);
                // Read from the prefs rather than from llenar's result, so that the key's name is
                // checked as well and the factor applies to the stored number. A target saved
                // under another key would not show up here.
                const int guardado = w.prefs().get_int(c.clave);
                ASSERT_EQ(guardado % c.factor, 0) << guardado;
                menor = std::min(menor, guardado / c.factor);
                mayor = std::max(mayor, guardado / c.factor);
            }
            EXPECT_EQ(menor, lo);
            // hi is exclusive, so the largest number drawn is one less: 10 for {4, 11}.
            EXPECT_EQ(mayor, hi - 1);
        }
}

TEST_F(MisionesRandomTest, ADrawnTargetIsKeptUnderTheKeyThatIsLoadedBack) {
    // Drawn at level 0, filled again at level 95: a target read back from its own key is kept;
    // one written under another key would be drawn again from the far band.
    for (int ranura = 1; ranura <= 3; ++ranura)
        for (int tipo = 1; tipo <= misiones_random::tipos; ++tipo) {
            SCOPED_TRACE(std::to_string(ranura) + " kind " + std::to_string(tipo));
            borrar_claves();
            const float primero = llenar(ranura, tipo, 0);
            // A target of 0 stands for a slot without one, so the first fill must give a positive
            // number before the comparison below means anything.
            EXPECT_GT(primero, 0);
            // The cells of bands 1 and 10 share no value, except for 10 in list 2 kind 6, so a
            // target drawn again would show as a difference. The kinds of list 2 with a fixed
            // target pass without storing anything.
            EXPECT_EQ(llenar(ranura, tipo, 95), primero);
        }
}

// Lists 1 and 3 number their kinds alike, so one set of counters serves for both. List 2 uses
// other measures and is left out.
TEST_F(MisionesRandomTest, EachKindMeasuresItsOwnCounter) {
    for (int tipo = 1; tipo <= misiones_random::tipos; ++tipo) {
        SCOPED_TRACE(tipo);
        borrar_claves();
        contadores_distintos();
        llenar(1, tipo, 95);
        llenar(3, tipo, 95);
        // Both bars are zeroed after the fill, so the values checked below must have been written
        // by the update calls.
        m->barra_actual_1_random = m->barra_actual_3_random = 0;
        // The second argument is a progress of 0, yet the bar member must end up at 1000 + kind.
        // The call therefore takes the count from the run's counter and not from what it is given.
        m->Actualizar_barra_mision_1_random(m->barra_max_1_random, 0);
        m->Actualizar_barra_mision_3_random(m->barra_max_3_random, 0);
        EXPECT_EQ(m->barra_actual_1_random, 1000 + tipo);
        EXPECT_EQ(m->barra_actual_3_random, 1000 + tipo);
    }
}

// Plays two runs of a list 3 mission: the first is lost and saves its count, the second starts
// from zeroed counters and must show that count again. The order matters, because the total is
// written when Game_over is set and read back when llenar loads the keys.
TEST_F(MisionesRandomTest, TotalsOverSeveralRunsAreSavedUnderTheKeyTheyAreLoadedFrom) {
    for (int tipo = 1; tipo <= misiones_random::tipos; ++tipo) {
        SCOPED_TRACE(tipo);
        borrar_claves();
        oso->Game_over = false;
        contadores_a_cero();
        llenar(3, tipo, 95);
        // Many targets lie below the counter values: kind 5 draws 150 to 250 in the last band and
        // its counter is 1005. Reaching the target would complete the mission, which clears both
        // stored values in list 3.
        m->barra_max_3_random = 1e9f; // the run stays short of the target
        contadores_distintos();
        m->barra_actual_3_random = 0;
        // An update while the run is still going, before the one that saves.
        m->Actualizar_barra_mision_3_random(0, 0);
        // Losing the run is what makes the next update write the total to its key.
        oso->Game_over = true;
        m->Actualizar_barra_mision_3_random(0, 0);
        m->Actualizar_barra_mision_3_random(0, 0); // saving again adds nothing
        // The next run: the counters start from 0, the total from the key.
        contadores_a_cero();
        oso->Game_over = false;
        m->txt_mision_3_random->text = "";
        // Loads the stored total into the members, as a new scene would. The keys are deliberately
        // not cleared between the two runs.
        llenar(3, tipo, 95);
        // The fill has put the stored target back, so the unreachable one has to be set again.
        m->barra_max_3_random = 1e9f;
        m->barra_actual_3_random = 0;
        m->Actualizar_barra_mision_3_random(0, 0);
        // With the counters at 0 the whole value comes from the saved total. Kind 7 must show
        // 1007; had the second update after the loss added the run again, it would show 2014.
        EXPECT_EQ(m->barra_actual_3_random, 1000 + tipo);
        // The label is total/target in whole numbers, "1001/1000000000" for kind 1. 1e9 is exact
        // as a float and fits an int, so the cast loses nothing.
        EXPECT_EQ(m->txt_mision_3_barra_random->text,
                  std::to_string(1000 + tipo) + "/" +
                      std::to_string(static_cast<int>(m->barra_max_3_random)));
    }
}

TEST_F(MisionesRandomTest, CompletionsClearTheStoredValuesTheirListClears) {
    // List 1 clears the target of coins, distance, time and score only; list 3 clears target and
    // total of every kind; list 2 its drawn targets and its two totals.
    for (int ranura = 1; ranura <= 3; ++ranura)
        for (int tipo = 1; tipo <= misiones_random::tipos; ++tipo) {
            SCOPED_TRACE(std::to_string(ranura) + " kind " + std::to_string(tipo));
            borrar_claves();
            contadores_a_cero();
            oso->Game_over = false;
            const float objetivo = llenar(ranura, tipo, 0);
            // The flags would otherwise still be 1 from the kind before, and the checks below
            // would pass without a completion.
            m->mision_1_completa_random = m->mision_2_completa_random =
                m->mision_3_completa_random = 0;
            switch (ranura) {
            case 1:
                // Progress equal to the target is enough to complete. It is put both in the member
                // and in the argument, so the two agree.
                m->barra_actual_1_random = objetivo;
                m->Actualizar_barra_mision_1_random(objetivo, objetivo);
                EXPECT_EQ(m->mision_1_completa_random, 1);
                // Completing also sets list 1's kind back to 0.
                EXPECT_EQ(m->tipo_1_random, 0);
                break;
            case 2:
                m->barra_actual_2_random = objetivo;
                m->Actualizar_barra_mision_2_random(objetivo, objetivo);
                EXPECT_EQ(m->mision_2_completa_random, 1);
                break;
            default:
                m->barra_actual_3_random = objetivo;
                m->Actualizar_barra_mision_3_random(objetivo, objetivo);
                EXPECT_EQ(m->mision_3_completa_random, 1);
            }
            // The list 2 kinds whose target is not drawn. It does not depend on the level, so
            // level 95 gives the same number as level 0 whether or not a key is stored.
            const bool fijo = ranura == 2 && tipo != 1 && tipo != 2 && tipo != 3 && tipo != 5 &&
                              tipo != 6 && tipo != 9 && tipo != 10;
            // Tells whether the completion must have removed the stored target: for all kinds of
            // list 3, kinds 1 to 4 of list 1 and the drawn kinds of list 2. Kinds 5 to 20 of list
            // 1 keep theirs, so their next fill returns the same target.
            const bool borra = ranura == 3 || (ranura == 1 && tipo <= 4) || (ranura == 2 && !fijo);
            // Cleared: the next fill draws from the band of its moment.
            const float despues = llenar(ranura, tipo, 95);
            // The first target came from band 1 and the new one comes from band 10, so a cleared
            // key shows as a different number.
            if (borra)
                EXPECT_NE(despues, objetivo);
            else
                EXPECT_EQ(despues, objetivo);
        }
}

TEST_F(MisionesRandomTest, CombinationTotalsAddTheRunAndAreSavedOnceItIsLost) {
    const struct {
        int tipo;
        const char* total;
        // A pointer to the Oso counter that the kind adds, or null when the count is
        // super_power_up, which lives in Power_ups and so cannot be named by this pointer type.
        int Oso::*muertes;
    } casos[] = {{6, "muerte_piedra_cont", &Oso::muerte_piedra},
                 {10, "super_power_up_cont", nullptr}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        borrar_claves();
        // An earlier total, stored before llenar because the fill loads it from the keys.
        w.prefs().set_int(c.total, 7);
        oso->Game_over = false;
        // Level 200 falls in the last band, where the lowest targets are 10 for kind 6 and 20 for
        // kind 10. The total of 9 used below stays short of both; in band 1, kind 6 could draw as
        // little as 5.
        llenar(2, c.tipo, 200);
        if (c.muertes)
            oso->*c.muertes = 2;
        else
            pu->super_power_up = 2;
        m->barra_actual_2_random = 0;
        m->Actualizar_barra_mision_2_random(0, 0);
        // Stored total plus this run's count: 7 + 2 = 9. While the run lasts the sum is only
        // shown, and the key keeps its 7.
        EXPECT_EQ(m->barra_actual_2_random, 9);
        EXPECT_EQ(w.prefs().get_int(c.total), 7);
        oso->Game_over = true;
        m->Actualizar_barra_mision_2_random(0, 0);
        // After the loss the sum replaces the stored total.
        EXPECT_EQ(w.prefs().get_int(c.total), 9);
        // contadores_a_cero does not cover these two, so they are reset by hand before the next
        // case.
        oso->muerte_piedra = 0;
        pu->super_power_up = 0;
    }
}

// In floating point 0 / 0 is not a number and 5 / 0 is infinity, so both cases need a check of the
// target before the division. The three update methods are tested separately because each one
// drives its own slider.
TEST_F(MisionesRandomTest, SlidersNeverReceiveANonNumber) {
    // Before the fill (0 / 0) and with progress over a 0 target (x / 0) the bar is empty.
    for (float actual : {0.0f, 5.0f}) {
        // Puts list 1 in its state without a mission, the kind it also has after a completion.
        m->tipo_1_random = 0;
        m->Actualizar_barra_mision_1_random(0, actual);
        EXPECT_EQ(m->Barra_mision_1_v_random->value, 0);
        m->Actualizar_barra_mision_2_random(0, actual);
        EXPECT_EQ(m->Barra_mision_2_v_random->value, 0);
        m->Actualizar_barra_mision_3_random(0, actual);
        EXPECT_EQ(m->Barra_mision_3_v_random->value, 0);
    }
}

} // namespace
