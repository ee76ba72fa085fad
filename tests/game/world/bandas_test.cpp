// The spawn points' run-time bands: which template numbers a run time can draw, what happens at
// the shared bounds and in the enemies' gap, the late band's reach, and the entry rule.
#include "engine/core/Random.h"
#include "game/world/Bandas.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using mundo::Tabla_bandas;

namespace {

constexpr int sorteos = 4000;
// The late band reaches its ends only through two draws at once (its lowest number needs the
// lowest first bound and then that bound again, about 1 in 17,000 for the enemies): enough
// draws that every end shows many times over.
constexpr int sorteos_tardia = 400000;

// Every number the table draws at run time t, over many draws; a draw that keeps the previous
// selector shows as `sin_sorteo`.
constexpr int sin_sorteo = -1;
std::set<int> numeros(const Tabla_bandas& tabla, float t) {
    engine::random().reseed(7);
    std::set<int> out;
    const int veces = t >= tabla.tardia_desde ? sorteos_tardia : sorteos;
    for (int i = 0; i < veces; ++i) {
        int selector = sin_sorteo, n_1 = 0, n_2 = 0;
        mundo::sortear(tabla, t, selector, n_1, n_2);
        out.insert(selector);
    }
    return out;
}

struct Caso {
    const char* nombre;
    const Tabla_bandas* tabla;
    float t;
    int desde; // every draw in desde..hasta, and both ends reached
    int hasta;
};

const Caso casos[] = {
    // Enemy groups.
    {"enemigos_inicio", &mundo::bandas_enemigos, 0, 1, 55},
    {"enemigos_antes_de_90", &mundo::bandas_enemigos, 89.9f, 1, 55},
    {"enemigos_en_90", &mundo::bandas_enemigos, 90, 56, 118},
    {"enemigos_en_300", &mundo::bandas_enemigos, 300, 56, 118},
    {"enemigos_en_360", &mundo::bandas_enemigos, 360, 119, 178},
    {"enemigos_en_690_la_banda_siguiente", &mundo::bandas_enemigos, 690, 179, 227},
    {"enemigos_en_1020_la_tardia", &mundo::bandas_enemigos, 1020, 1, 226},
    {"enemigos_tarde", &mundo::bandas_enemigos, 1020.5f, 1, 226},
    // Random objects.
    {"random_inicio", &mundo::bandas_random, 0, 1, 50},
    {"random_en_120", &mundo::bandas_random, 120, 51, 100},
    {"random_en_540", &mundo::bandas_random, 540, 101, 150},
    {"random_en_900", &mundo::bandas_random, 900, 151, 200},
    {"random_tarde", &mundo::bandas_random, 5000, 1, 199},
    // Static rocks.
    {"rocas_inicio", &mundo::bandas_rocas, 10, 1, 14},
    {"rocas_en_200", &mundo::bandas_rocas, 200, 15, 40},
    {"rocas_en_600", &mundo::bandas_rocas, 600, 41, 56},
    {"rocas_en_1000", &mundo::bandas_rocas, 1000, 57, 76},
    {"rocas_en_2000", &mundo::bandas_rocas, 2000, 1, 75},
    // Coin patterns: the bands overlap in numbers.
    {"monedas_inicio", &mundo::bandas_monedas, 0, 1, 25},
    {"monedas_en_60", &mundo::bandas_monedas, 60, 15, 30},
    {"monedas_en_240_la_segunda", &mundo::bandas_monedas, 240, 20, 45},
    {"monedas_en_540", &mundo::bandas_monedas, 540, 30, 60},
    {"monedas_en_900", &mundo::bandas_monedas, 900, 45, 101},
    {"monedas_tarde", &mundo::bandas_monedas, 1300, 1, 100},
};

class BandasTest : public ::testing::TestWithParam<Caso> {};

TEST_P(BandasTest, DrawsExactlyTheBandsRange) {
    const Caso& c = GetParam();
    const std::set<int> n = numeros(*c.tabla, c.t);
    // The late band stands where it starts (it reaches far below the band ending there) and
    // never draws the table's last template.
    if (c.t >= c.tabla->tardia_desde) {
        EXPECT_LT(c.hasta, c.tabla->plantillas);
    }
    EXPECT_EQ(*n.begin(), c.desde);
    EXPECT_EQ(*n.rbegin(), c.hasta);
}

INSTANTIATE_TEST_SUITE_P(Tablas, BandasTest, ::testing::ValuesIn(casos),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST(Bandas, TheEnemyGapDrawsNothingAndKeepsTheLastNumber) {
    for (float t : {300.01f, 330.0f, 359.99f}) {
        int selector = 0, n_1 = 0, n_2 = 0;
        mundo::sortear(mundo::bandas_enemigos, t, selector, n_1, n_2);
        EXPECT_EQ(selector, 0) << "t " << t;
        selector = 57;
        mundo::sortear(mundo::bandas_enemigos, t, selector, n_1, n_2);
        EXPECT_EQ(selector, 57) << "t " << t;
    }
}

TEST(Bandas, TheLateBandDrawsBetweenItsTwoBounds) {
    engine::random().reseed(3);
    for (int i = 0; i < sorteos; ++i) {
        int selector = 0, n_1 = 0, n_2 = 0;
        mundo::sortear(mundo::bandas_enemigos, 1500, selector, n_1, n_2);
        ASSERT_GE(n_1, 1);
        ASSERT_LE(n_1, 100);
        ASSERT_GE(n_2, 120);
        ASSERT_LE(n_2, 227);
        ASSERT_GE(selector, n_1);
        ASSERT_LT(selector, n_2);
    }
}

TEST(Bandas, OnlyTheUnprotectedBearEntersAndOnlyItsFirstEntryPlaces) {
    struct Entrada {
        const char* tag;
        bool coloca;
        int contador;
    };
    // Starting from the counter's first value, in order: the placement raises it once more.
    int contador = 1;
    for (const Entrada& e :
         {Entrada{"Capa", false, 1}, Entrada{"Escudo", false, 1}, Entrada{"Super_escudo", false, 1},
          Entrada{"Inmunidad", false, 1}, Entrada{"Untagged", false, 1}, Entrada{"Oso", true, 2}}) {
        EXPECT_EQ(mundo::entrada(e.tag, contador), e.coloca) << e.tag;
        EXPECT_EQ(contador, e.contador) << e.tag;
    }
    contador += 1;                                 // the placement
    EXPECT_FALSE(mundo::entrada("Oso", contador)); // the bear's second collider
    // A first entry that drew nothing (the gap) leaves the point empty for good.
    int vacio = 1;
    EXPECT_TRUE(mundo::entrada("Oso", vacio));
    EXPECT_FALSE(mundo::entrada("Oso", vacio));
}

} // namespace
