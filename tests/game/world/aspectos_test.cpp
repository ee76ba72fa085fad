// Hazard looks by zone: each zone's variant range and the look (and, for stones, the debris) of
// every variant, with the two debris exceptions and the zones that give nothing.
#include "game/world/Aspectos.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Zona {
    int zona;
    mundo::Rango golem, piedra, piedra_movil;
};

const Zona zonas[] = {
    {1, {1, 1}, {1, 2}, {1, 2}},        {2, {1, 3}, {1, 5}, {1, 4}},
    {3, {4, 4}, {6, 10}, {5, 7}},       {4, {5, 5}, {11, 15}, {8, 9}},
    {5, {6, 6}, {16, 20}, {10, 11}},    {6, {7, 7}, {21, 25}, {12, 14}},
    {7, {8, 8}, {26, 30}, {15, 17}},    {8, {9, 9}, {31, 35}, {18, 20}},
    {9, {10, 10}, {36, 40}, {21, 23}},  {10, {11, 11}, {41, 45}, {24, 25}},
    {11, {12, 12}, {46, 50}, {26, 26}},
};

void rango_igual(mundo::Rango a, mundo::Rango b, const char* que, int zona) {
    EXPECT_EQ(a.desde, b.desde) << que << " zone " << zona;
    EXPECT_EQ(a.hasta, b.hasta) << que << " zone " << zona;
}

TEST(Aspectos, EachZoneDrawsFromItsOwnVariants) {
    for (const Zona& z : zonas) {
        rango_igual(mundo::variantes_golem(z.zona), z.golem, "golem", z.zona);
        rango_igual(mundo::variantes_piedra(z.zona), z.piedra, "stone", z.zona);
        rango_igual(mundo::variantes_piedra_movil(z.zona), z.piedra_movil, "rolling", z.zona);
    }
}

TEST(Aspectos, ZonesOutsideOneToElevenGiveNoVariant) {
    for (int z : {0, -1, 12, 99}) {
        EXPECT_EQ(mundo::sortear_variante(mundo::variantes_golem(z)), mundo::sin_variante) << z;
        EXPECT_EQ(mundo::sortear_variante(mundo::variantes_piedra(z)), mundo::sin_variante) << z;
        EXPECT_EQ(mundo::sortear_variante(mundo::variantes_piedra_movil(z)), mundo::sin_variante)
            << z;
    }
}

TEST(Aspectos, TheGolemsLookByVariant) {
    const std::vector<int> looks{1, 5, 6, 3, 2, 4, 10, 9, 11, 8, 7, 13};
    for (size_t v = 1; v <= looks.size(); ++v)
        EXPECT_EQ(mundo::aspecto_golem(static_cast<int>(v)), looks[v - 1]) << "variant " << v;
    EXPECT_EQ(mundo::aspecto_golem(0), 0);
    EXPECT_EQ(mundo::aspecto_golem(13), 0);
}

TEST(Aspectos, TheRollingStonesLookByVariant) {
    const std::vector<int> looks{1, 6, 2, 7, 1, 3, 6,  1, 2, 4,  5, 1,  2,
                                 9, 1, 2, 8, 1, 2, 12, 1, 2, 11, 3, 10, 14};
    for (size_t v = 1; v <= looks.size(); ++v)
        EXPECT_EQ(mundo::aspecto_piedra_movil(static_cast<int>(v)), looks[v - 1])
            << "variant " << v;
    EXPECT_EQ(mundo::aspecto_piedra_movil(27), 0);
}

// Debris in the look numbering: 1 brown, 2-4 greens, 5 natural, 6-7 oranges, 8 yellow, 9 red,
// 10 grey, 11-13 blues; 0 none.
TEST(Aspectos, TheStonesLookAndDebrisByVariant) {
    struct Variante {
        int look, escombro;
    };
    const std::vector<Variante> tabla{
        {5, 5},  {2, 2},   {3, 3},   {1, 1},   {6, 6},   // zone 2 (zone 1: the first two)
        {1, 1},  {2, 2},   {5, 5},   {9, 9},   {10, 10}, // mountain
        {1, 1},  {5, 5},   {6, 6},   {7, 7},   {8, 8},   // desert
        {5, 5},  {10, 10}, {11, 11}, {12, 12}, {13, 13}, // snow
        {1, 1},  {2, 2},   {5, 5},   {10, 10}, {13, 13}, // dark forest
        {2, 2},  {3, 3},   {4, 4},   {5, 5},   {6, 6},   // dry forest
        {2, 2},  {3, 3},   {4, 4},   {5, 5},   {9, 9},   // purple forest
        {3, 3},  {4, 4},   {5, 5},   {11, 11}, {12, 12}, // blue forest
        {1, 1},  {5, 5},   {6, 6},   {9, 9},   {1, 10},  // volcano: the last breaks grey
        {10, 0}, {9, 0},   {8, 0},   {7, 0},   {11, 0},  // beach: no debris
    };
    for (size_t v = 1; v <= tabla.size(); ++v) {
        EXPECT_EQ(mundo::aspecto_piedra(static_cast<int>(v)), tabla[v - 1].look) << "variant " << v;
        EXPECT_EQ(mundo::escombro_piedra(static_cast<int>(v)), tabla[v - 1].escombro)
            << "variant " << v;
    }
    // Not dressed yet: no debris.
    EXPECT_EQ(mundo::escombro_piedra(0), 0);
    EXPECT_EQ(mundo::escombro_piedra(51), 0);
}

} // namespace
