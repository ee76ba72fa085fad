// The fixed-mission catalogue's own rules and a handful of its rows.
#include "game/missions/Catalogo_misiones.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

using namespace misiones;

TEST(CatalogoMisiones, SevenPassesThroughTheKindsThenTheClosingSet) {
    for (int n = 1; n <= 266; ++n)
        EXPECT_EQ(fila(n).tipo, (n - 1) % total_tipos + 1) << n;

    std::map<int, int> veces;
    for (int n = 267; n <= total_misiones; ++n)
        ++veces[fila(n).tipo];
    EXPECT_EQ(veces.size(), 28u);
    for (int ausente : {3, 5, 6, 7, 8, 9, 10, 11, 12, 13})
        EXPECT_EQ(veces.count(ausente), 0u) << ausente;
    for (int tipo = 1; tipo <= total_tipos; ++tipo) {
        if (!veces.count(tipo)) continue;
        const bool dos_veces = std::set<int>{4, 14, 15, 17, 18, 19}.count(tipo) > 0;
        EXPECT_EQ(veces[tipo], dos_veces ? 2 : 1) << tipo;
    }
}

TEST(CatalogoMisiones, TargetsAreWholeAndRiseStrictlyPerKind) {
    std::map<int, float> ultimo;
    for (int n = 1; n <= total_misiones; ++n) {
        const Fila_mision& f = fila(n);
        EXPECT_TRUE(es_tipo(f.tipo)) << n;
        EXPECT_EQ(f.objetivo, std::floor(f.objetivo)) << n;
        EXPECT_GE(f.objetivo, 1) << n;
        EXPECT_LE(f.objetivo, 10000000) << n;
        if (ultimo.count(f.tipo)) {
            EXPECT_GT(f.objetivo, ultimo[f.tipo]) << n;
        }
        ultimo[f.tipo] = f.objetivo;
    }
}

TEST(CatalogoMisiones, RowsAsPublished) {
    const struct {
        int n, tipo;
        float objetivo;
    } filas[] = {
        {1, 1, 100},         {2, 2, 500},      {3, 3, 70},         {6, 6, 1},
        {13, 13, 1},         {37, 37, 25000},  {38, 38, 100000},   {39, 1, 750},
        {44, 6, 3},          {89, 13, 4},      {152, 38, 800000},  {153, 1, 2500},
        {210, 20, 60},       {229, 1, 5000},   {266, 38, 4000000}, {267, 1, 10000},
        {270, 4, 100000},    {279, 4, 150000}, {296, 30, 750000},  {299, 37, 2500000},
        {300, 38, 10000000},
    };
    for (const auto& f : filas) {
        EXPECT_EQ(fila(f.n).tipo, f.tipo) << f.n;
        EXPECT_EQ(fila(f.n).objetivo, f.objetivo) << f.n;
    }
}

TEST(CatalogoMisiones, CheckpointsCloseBlocksThatShareTheirBoundary) {
    const struct {
        int control, inicio;
    } bloques[] = {{38, 1},    {76, 38},   {114, 76},  {152, 114},
                   {190, 152}, {228, 190}, {266, 228}, {300, 266}};
    for (const auto& b : bloques) {
        EXPECT_TRUE(es_control(b.control));
        EXPECT_EQ(inicio_bloque(b.control), b.inicio) << b.control;
    }
    int total = 0;
    for (int n = 0; n <= total_misiones + 1; ++n)
        total += es_control(n);
    EXPECT_EQ(total, 8);
    EXPECT_FALSE(es_mision(0));
    EXPECT_FALSE(es_mision(301));
    EXPECT_FALSE(es_tipo(0));
    EXPECT_FALSE(es_tipo(39));
}
