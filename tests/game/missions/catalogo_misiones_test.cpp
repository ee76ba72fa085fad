// The fixed-mission catalogue's own rules and every one of its rows.
#include "game/missions/Catalogo_misiones.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <map>
#include <set>
#include <utility>

using namespace misiones;

// The first 266 missions are seven passes of the 38 kinds in order. Taking 1 off before the
// remainder and adding it back keeps kinds in 1 to 38: mission 38 gives 37 % 38 + 1 = 38, and
// mission 39 gives 38 % 38 + 1 = 1.
TEST(CatalogoMisiones, SevenPassesThroughTheKindsThenTheClosingSet) {
    for (int n = 1; n <= 266; ++n)
        EXPECT_EQ(fila(n).tipo, (n - 1) % total_tipos + 1) << n;

    // The closing set follows no cycle, so its kinds are counted instead. The 34 missions from 267
    // to 300 use 28 kinds: 22 appear once and 6 twice, and 22 + 12 = 34.
    std::map<int, int> veces;
    for (int n = 267; n <= total_misiones; ++n)
        ++veces[fila(n).tipo];
    EXPECT_EQ(veces.size(), 28u);
    // These ten are the kinds left out, which is how 38 becomes the 28 counted above.
    for (int ausente : {3, 5, 6, 7, 8, 9, 10, 11, 12, 13})
        EXPECT_EQ(veces.count(ausente), 0u) << ausente;
    for (int tipo = 1; tipo <= total_tipos; ++tipo) {
        // Absent kinds must be skipped before the lookup below, because operator[] on a map would
        // insert them with a count of zero.
        if (!veces.count(tipo)) continue;
        const bool dos_veces = std::set<int>{4, 14, 15, 17, 18, 19}.count(tipo) > 0;
        EXPECT_EQ(veces[tipo], dos_veces ? 2 : 1) << tipo;
    }
}

// One walk in mission order, remembering the last target seen for each kind. A later mission of
// the same kind must ask for strictly more, and this also holds across the step from the seventh
// pass into the closing set: kind 1 goes from 5000 in mission 229 to 10000 in mission 267.
TEST(CatalogoMisiones, TargetsAreWholeAndRiseStrictlyPerKind) {
    std::map<int, float> ultimo;
    for (int n = 1; n <= total_misiones; ++n) {
        const Fila_mision& f = fila(n);
        EXPECT_TRUE(es_tipo(f.tipo)) << n;
        // Targets are floats but must hold whole numbers. The ceiling of 10000000 checked below is
        // under 2^24, the range in which a float holds every whole number exactly.
        EXPECT_EQ(f.objetivo, std::floor(f.objetivo)) << n;
        EXPECT_GE(f.objetivo, 1) << n;
        EXPECT_LE(f.objetivo, 10000000) << n;
        // The first mission of a kind has nothing to be compared with, so it just sets the
        // starting point.
        if (ultimo.count(f.tipo)) {
            EXPECT_GT(f.objetivo, ultimo[f.tipo]) << n;
        }
        ultimo[f.tipo] = f.objetivo;
    }
}

// Every row of the catalogue: each kind's target in the seven passes, then the closing missions
// with their kinds, so no target can change unnoticed.
TEST(CatalogoMisiones, EveryRowsKindAndTarget) {
    // Kind k's targets in passes 1 to 7: mission 38 (p - 1) + k.
    const float objetivos_por_pasada[total_tipos][pasadas] = {
        {100, 750, 1200, 1750, 2500, 3000, 5000},                    // 1
        {500, 1500, 2500, 4000, 5000, 7500, 10000},                  // 2
        {70, 150, 180, 300, 480, 600, 900},                          // 3
        {300, 3000, 6000, 10000, 25000, 35000, 50000},               // 4
        {3, 8, 10, 12, 15, 20, 25},                                  // 5
        {1, 3, 4, 5, 6, 7, 8},                                       // 6
        {1, 3, 4, 5, 6, 7, 8},                                       // 7
        {1, 3, 4, 5, 6, 7, 8},                                       // 8
        {1, 3, 4, 5, 6, 7, 8},                                       // 9
        {1, 3, 4, 5, 6, 7, 8},                                       // 10
        {1, 3, 4, 5, 6, 7, 8},                                       // 11
        {1, 3, 4, 5, 6, 7, 8},                                       // 12
        {1, 3, 4, 5, 6, 7, 8},                                       // 13
        {50, 200, 500, 800, 1200, 1500, 2000},                       // 14
        {50, 200, 500, 1000, 1500, 2000, 3000},                      // 15
        {3, 25, 50, 75, 90, 100, 125},                               // 16
        {2, 10, 20, 30, 35, 45, 50},                                 // 17
        {2, 20, 30, 40, 50, 75, 90},                                 // 18
        {2, 10, 20, 30, 35, 45, 50},                                 // 19
        {2, 20, 30, 40, 50, 60, 70},                                 // 20
        {125, 1000, 2500, 5000, 7500, 12000, 17000},                 // 21
        {50, 200, 500, 800, 1200, 1800, 2500},                       // 22
        {50, 200, 500, 800, 1200, 1800, 2500},                       // 23
        {50, 200, 500, 800, 1200, 1800, 2500},                       // 24
        {50, 200, 500, 800, 1200, 1800, 2500},                       // 25
        {50, 200, 500, 800, 1200, 1800, 2500},                       // 26
        {50, 200, 500, 800, 1200, 1800, 2500},                       // 27
        {50, 200, 500, 800, 1200, 1800, 2500},                       // 28
        {50, 200, 500, 800, 1200, 1800, 2500},                       // 29
        {2000, 10000, 25000, 45000, 75000, 125000, 200000},          // 30
        {2000, 10000, 25000, 60000, 100000, 200000, 300000},         // 31
        {2500, 7000, 12000, 17500, 25000, 50000, 100000},            // 32
        {500, 2000, 5000, 7500, 10000, 15000, 25000},                // 33
        {750, 3000, 7000, 10000, 15000, 30000, 50000},               // 34
        {500, 2000, 5000, 7500, 10000, 15000, 25000},                // 35
        {1000, 3000, 7500, 12000, 20000, 30000, 50000},              // 36
        {25000, 100000, 200000, 350000, 600000, 1000000, 1250000},   // 37
        {100000, 250000, 500000, 800000, 1200000, 2500000, 4000000}, // 38
    };
    // Missions 267 to 300: kind and target.
    const std::pair<int, float> cierre[] = {
        {1, 10000},    {2, 15000},   {14, 3000},    {4, 100000},    {15, 3500},   {17, 60},
        {18, 100},     {19, 60},     {35, 50000},   {33, 50000},    {34, 100000}, {36, 100000},
        {4, 150000},   {14, 4000},   {15, 5000},    {16, 150},      {17, 75},     {18, 150},
        {19, 75},      {20, 100},    {21, 25000},   {22, 5000},     {23, 5000},   {24, 5000},
        {25, 5000},    {26, 5000},   {27, 5000},    {28, 5000},     {29, 5000},   {30, 750000},
        {31, 1000000}, {32, 500000}, {37, 2500000}, {38, 10000000},
    };

    for (int p = 1; p <= pasadas; ++p)
        for (int k = 1; k <= total_tipos; ++k) {
            const int n = total_tipos * (p - 1) + k;
            EXPECT_EQ(fila(n).tipo, k) << n;
            EXPECT_EQ(fila(n).objetivo, objetivos_por_pasada[k - 1][p - 1]) << n;
        }
    ASSERT_EQ(std::size(cierre), static_cast<size_t>(total_misiones - 266));
    for (int n = 267; n <= total_misiones; ++n) {
        const auto [tipo, objetivo] = cierre[n - 267];
        EXPECT_EQ(fila(n).tipo, tipo) << n;
        EXPECT_EQ(fila(n).objetivo, objetivo) << n;
    }
}

// A block starts at the checkpoint that closed the one before, so mission 76 closes the block from
// 38 and opens the one that ends at 114. The first block has no earlier checkpoint and starts at
// 1; the last is shorter, from 266 to 300.
TEST(CatalogoMisiones, CheckpointsCloseBlocksThatShareTheirBoundary) {
    const struct {
        int control, inicio;
    } bloques[] = {{38, 1},    {76, 38},   {114, 76},  {152, 114},
                   {190, 152}, {228, 190}, {266, 228}, {300, 266}};
    for (const auto& b : bloques) {
        EXPECT_TRUE(es_control(b.control));
        EXPECT_EQ(inicio_bloque(b.control), b.inicio) << b.control;
    }
    // The eight checkpoints were confirmed above, so a total of 8 shows that no other number
    // passes. The range goes one past both ends on purpose: 0 is a multiple of 38 and must still
    // not count as a checkpoint.
    int total = 0;
    for (int n = 0; n <= total_misiones + 1; ++n)
        total += es_control(n);
    EXPECT_EQ(total, 8);
    // Missions and kinds both start at 1, so the edges tested are 0 and one past the last: 301 for
    // missions, 39 for kinds.
    EXPECT_FALSE(es_mision(0));
    EXPECT_FALSE(es_mision(301));
    EXPECT_FALSE(es_tipo(0));
    EXPECT_FALSE(es_tipo(39));
}
