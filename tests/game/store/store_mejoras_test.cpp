// The upgrade ladder: its tables, and the per-frame step that rebuilds every line from the stored
// level and writes the effect keys the play scene reads.
#include "game/store/Store_mejoras.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "game/settings/Idioma.h"
#include "tests/game/escena_prueba.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

using namespace engine;

namespace {

using Segmento = Ref<Object> Store::*;

// nivel_S_L is segment S of line L: the name is the whole contract with the scene.
#define SEGMENTOS(s)                                                                               \
    {                                                                                              \
        &Store::nivel_##s##_1, &Store::nivel_##s##_2, &Store::nivel_##s##_3,                       \
            &Store::nivel_##s##_4, &Store::nivel_##s##_5, &Store::nivel_##s##_6,                   \
            &Store::nivel_##s##_7, &Store::nivel_##s##_8, &Store::nivel_##s##_9                    \
    }
const std::array<std::array<Segmento, 9>, 7> segmentos{{SEGMENTOS(1), SEGMENTOS(2), SEGMENTOS(3),
                                                        SEGMENTOS(4), SEGMENTOS(5), SEGMENTOS(6),
                                                        SEGMENTOS(7)}};
#undef SEGMENTOS

// Builds the least that Valor_botones needs: a Store, a language component, 63 dark segments and
// two labels for each of the nine lines. A test sets level keys in the preferences, calls the step
// by hand and then reads labels, segments and effect keys.
class LadderTest : public escena_prueba::Escena {
protected:
    void SetUp() override {
        Escena::SetUp();
        store = &crear<Store>("Store");
        idioma = &crear<Idioma>("Idioma");
        // The step reaches the language through this reference and throws MissingObject before the
        // first line when it is empty.
        store->Idioma_script = *idioma;
        for (size_t s = 0; s < 7; ++s)
            for (size_t l = 0; l < 9; ++l) {
                Object& o = crear("nivel_" + std::to_string(s + 1) + "_" + std::to_string(l + 1));
                o.set_active(false); // as the screen's creation leaves them
                store->*segmentos[s][l] = o.ref();
            }
        // The labels are bound through the same table the step walks, so line numbers in the tests
        // and in the code cannot drift apart. They start with empty text, which later serves as
        // proof that a line was not reached.
        for (const mejoras::Linea& l : mejoras::lineas) {
            store->*l.txt_valor = crear<Text>("valor");
            store->*l.txt_precio = crear<Text>("precio");
        }
    }
    // Changes the stored levels alone; the Store fields, labels and segments stay as they were
    // until the next Valor_botones.
    void niveles(int n) {
        for (const mejoras::Linea& l : mejoras::lineas)
            w.prefs().set_int(l.clave_nivel, n);
    }
    bool lit(int segmento, int linea) const {
        return (store
                    ->*segmentos[static_cast<size_t>(segmento - 1)][static_cast<size_t>(linea - 1)])
            ->active_self();
    }
    // Adds each bool as 0 or 1. The total says how many segments are lit but not which, so tests
    // that care about position also call lit.
    int lit_count(int linea) const {
        int n = 0;
        for (int s = 1; s <= 7; ++s)
            n += lit(s, linea);
        return n;
    }
    const std::string& valor(int linea) const {
        return (store->*mejoras::lineas[static_cast<size_t>(linea - 1)].txt_valor)->text;
    }
    const std::string& precio(int linea) const {
        return (store->*mejoras::lineas[static_cast<size_t>(linea - 1)].txt_precio)->text;
    }

    Store* store = nullptr;
    Idioma* idioma = nullptr;
};

TEST(LadderTables, PricesAndEffectValuesByLevel) {
    using mejoras::Escalera;
    // Indexed by the current level: precios[3] is 25000, the cost of going from level 3 to 4.
    // Seven prices therefore cover levels 0 to 6, and the top level 7 has none.
    const std::array<int, 7> precios{500, 2500, 10000, 25000, 100000, 150000, 200000};
    const struct {
        Escalera e;
        // valores is what the effect key stores and mostrados what the label shows. The duration
        // and cloak ladders add 10 for display, so 8 shows as 18 and -4 as 6; treasure and honey
        // show the stored number unchanged.
        std::array<int, 8> valores, mostrados;
    } filas[] = {
        {Escalera::duracion, {0, 2, 5, 8, 13, 20, 25, 30}, {10, 12, 15, 18, 23, 30, 35, 40}},
        {Escalera::capa, {-4, -2, 1, 4, 7, 10, 15, 20}, {6, 8, 11, 14, 17, 20, 25, 30}},
        {Escalera::tesoro,
         {10, 25, 50, 75, 100, 150, 200, 250},
         {10, 25, 50, 75, 100, 150, 200, 250}},
        {Escalera::miel, {55, 53, 50, 47, 44, 40, 35, 30}, {55, 53, 50, 47, 44, 40, 35, 30}},
    };
    for (int n = 0; n < 7; ++n)
        EXPECT_EQ(mejoras::precio_siguiente(n), precios[static_cast<size_t>(n)]) << n;
    // Level 7 is a valid level without a next price, so it gives the same empty result as -1 and
    // 8, which are off the ladder.
    for (int n : {-1, 7, 8})
        EXPECT_FALSE(mejoras::precio_siguiente(n)) << n;
    for (const auto& f : filas)
        for (int n = 0; n <= 7; ++n) {
            SCOPED_TRACE(n);
            const auto v = mejoras::valor_efecto(f.e, n);
            // Must be fatal, because the next lines dereference the result.
            ASSERT_TRUE(v);
            EXPECT_EQ(*v, f.valores[static_cast<size_t>(n)]);
            EXPECT_EQ(mejoras::valor_mostrado(f.e, *v), f.mostrados[static_cast<size_t>(n)]);
        }
    EXPECT_FALSE(mejoras::valor_efecto(Escalera::duracion, -1));
    EXPECT_FALSE(mejoras::valor_efecto(Escalera::miel, 8));
}

TEST(LadderTables, LinesInKindOrderWithTheirKeys) {
    const char* niveles[] = {"n_escudo",      "n_tesoro", "n_moneda_doble", "n_capa", "n_estrella",
                             "n_doble_salto", "n_iman",   "n_bomba",        "n_miel"};
    const char* efectos[] = {"t_escudo",      "t_tesoro", "t_moneda_doble", "t_capa", "t_estrella",
                             "t_doble_salto", "t_iman",   "t_bomba",        "t_miel"};
    // Position is part of the contract: entry i is line i + 1 in the segment names and in the
    // helpers above, so reordering the table would light the wrong bars.
    for (size_t i = 0; i < 9; ++i) {
        EXPECT_STREQ(mejoras::lineas[i].clave_nivel, niveles[i]);
        EXPECT_STREQ(mejoras::lineas[i].clave_efecto, efectos[i]);
    }
    EXPECT_EQ(mejoras::lineas[8].txt_valor, &Store::txt_miel);
    EXPECT_EQ(mejoras::lineas[8].txt_precio, &Store::txt_btn_miel);
    EXPECT_EQ(mejoras::lineas[2].txt_valor, &Store::txt_t_moneda_dobles);
}

TEST_F(LadderTest, AnEffectKeyNotYetWrittenReadsAsItsLevelZeroValue) {
    for (const mejoras::Linea& l : mejoras::lineas) {
        SCOPED_TRACE(l.clave_efecto);
        // The fallback is the ladder's own level 0 value and not a plain 0: -4 for t_capa and 55
        // for t_miel.
        EXPECT_EQ(mejoras::efecto_guardado(l.clave_efecto), mejoras::valor_efecto(l.escalera, 0));
        w.prefs().set_int(l.clave_efecto, 0); // a stored 0 is a value, not a gap
        EXPECT_EQ(mejoras::efecto_guardado(l.clave_efecto), 0);
    }
    // A key that belongs to no line has no ladder to fall back on, so it reads as 0.
    EXPECT_EQ(mejoras::efecto_guardado("t_capa_x"), 0);
}

TEST_F(LadderTest, FreshInstallShowsLevelZeroAndWritesTheBaseEffects) {
    w.prefs().set_int("idioma_n", 2);
    store->Valor_botones();
    EXPECT_EQ(idioma->idioma_n, 2); // the stored language, reloaded every frame
    for (int l = 1; l <= 9; ++l) {
        EXPECT_EQ(precio(l), "500") << l;
        EXPECT_EQ(lit_count(l), 0) << l;
    }
    // guardado is checked against the preferences and mostrado against the label. The cloak row
    // shows why both are needed: -4 is stored and 6 is shown.
    const struct {
        int linea;
        const char* clave;
        int guardado;
        const char* mostrado;
    } filas[] = {
        {1, "t_escudo", 0, "10"}, {2, "t_tesoro", 10, "10"},  {3, "t_moneda_doble", 0, "10"},
        {4, "t_capa", -4, "6"},   {5, "t_estrella", 0, "10"}, {6, "t_doble_salto", 0, "10"},
        {7, "t_iman", 0, "10"},   {8, "t_bomba", 0, "10"},    {9, "t_miel", 55, "55"}};
    for (const auto& f : filas) {
        SCOPED_TRACE(f.clave);
        EXPECT_EQ(w.prefs().get_int(f.clave), f.guardado);
        EXPECT_EQ(valor(f.linea), f.mostrado);
    }
    // The screen's copy of a timed line holds the shown seconds, the key the ladder value.
    EXPECT_EQ(store->t_capa, 6);
    EXPECT_EQ(store->t_tesoro, 10);
    // At level 0 the field holds the price of the first step up.
    EXPECT_EQ(store->v_miel, 500);
}

TEST_F(LadderTest, TopLevelLightsEverySegmentAndShowsTheSoldWord) {
    niveles(7);
    const std::pair<int, const char*> idiomas[] = {
        {1, "Sold"}, {2, "Vendido"}, {3, "Vendue"}, {4, "venduto"}, {5, "Vendido"}};
    for (auto [n, palabra] : idiomas) {
        w.prefs().set_int("idioma_n", n);
        store->Valor_botones();
        for (int l = 1; l <= 9; ++l)
            EXPECT_EQ(precio(l), palabra) << n << " line " << l;
    }
    for (int l = 1; l <= 9; ++l)
        EXPECT_EQ(lit_count(l), 7) << l;
    EXPECT_EQ(w.prefs().get_int("t_escudo"), 30);
    EXPECT_EQ(w.prefs().get_int("t_capa"), 20);
    EXPECT_EQ(w.prefs().get_int("t_tesoro"), 250);
    EXPECT_EQ(w.prefs().get_int("t_miel"), 30);
    EXPECT_EQ(valor(1), "40");
    EXPECT_EQ(valor(4), "30");
    EXPECT_EQ(valor(2), "250");
    EXPECT_EQ(valor(9), "30");
    // Level 7 leaves the next price as it was.
    EXPECT_EQ(store->v_escudo, 0);

    // No language chosen: the sold label keeps its previous text.
    (store->*mejoras::lineas[2].txt_precio)->text = "before";
    // The last pass left the Portuguese word in the label, hence the "before" marker: it would be
    // overwritten if language 0 still picked a word.
    w.prefs().set_int("idioma_n", 0);
    store->Valor_botones();
    EXPECT_EQ(precio(3), "before");
}

TEST_F(LadderTest, ARaisedLevelShowsOnTheNextStep) {
    w.prefs().set_int("n_doble_salto", 2);
    store->Valor_botones();
    // The first pass has already built the line at level 2, so the second shows that a change of
    // the key alone is enough. Level 3 then gives price 25000, stored effect 8 and shown value 18.
    w.prefs().set_int("n_doble_salto", 3);
    store->Valor_botones();
    EXPECT_EQ(precio(6), "25000");
    EXPECT_EQ(store->v_doble_salto, 25000);
    EXPECT_EQ(lit_count(6), 3);
    // Together with the count of three, these two pin the boundary between lit and dark segments.
    EXPECT_TRUE(lit(3, 6));
    EXPECT_FALSE(lit(4, 6));
    EXPECT_EQ(w.prefs().get_int("t_doble_salto"), 8);
    EXPECT_EQ(valor(6), "18");
    // Level 6 lights the sixth segment on the double jump as on every line.
    w.prefs().set_int("n_doble_salto", 6);
    store->Valor_botones();
    EXPECT_TRUE(lit(6, 6));
    EXPECT_FALSE(lit(7, 6));
}

TEST_F(LadderTest, LoweredLevelsDarkenOnlyTheFirstFiveSegmentsOfTheFirstEightLines) {
    niveles(7);
    store->Valor_botones();
    niveles(0);
    store->Valor_botones();
    for (int l = 1; l <= 8; ++l) {
        SCOPED_TRACE(l);
        for (int s = 1; s <= 5; ++s)
            EXPECT_FALSE(lit(s, l));
        // Segments 6 and 7 were lit by the level 7 pass and the level 0 pass does not switch them
        // off.
        EXPECT_TRUE(lit(6, l));
        EXPECT_TRUE(lit(7, l));
    }
    EXPECT_EQ(lit_count(9), 7); // the honey bar only ever lights
    EXPECT_EQ(precio(9), "500");
}

TEST_F(LadderTest, LevelOutsideTheLadderLeavesTheLineAsLoaded) {
    for (int bad : {8, -1, 1000}) {
        SCOPED_TRACE(bad);
        w.prefs().set_int("n_capa", bad);
        // 77 is not on the cloak ladder, whose values run from -4 to 20, so a recomputed or
        // corrected effect would be noticed at once.
        w.prefs().set_int("t_capa", 77);
        store->v_capa = 123;
        (store->*mejoras::lineas[3].txt_precio)->text = "kept";
        store->Valor_botones();
        EXPECT_EQ(store->n_capa, bad); // not corrected
        EXPECT_EQ(store->t_capa, 77);  // the loaded key
        EXPECT_EQ(w.prefs().get_int("t_capa"), 77);
        EXPECT_EQ(store->v_capa, 123);
        EXPECT_EQ(precio(4), "kept");
        EXPECT_EQ(lit_count(4), 0);
        EXPECT_EQ(precio(5), "500"); // the lines after it go on
    }
}

TEST_F(LadderTest, MissingSegmentStopsThatFramesLinesThere) {
    niveles(1);
    store->nivel_3_4 = {}; // a cloak segment the scene lacks
    store->Valor_botones();
    for (int l = 1; l <= 3; ++l)
        EXPECT_EQ(precio(l), "2500") << l;
    EXPECT_TRUE(lit(1, 4)); // the cloak line got as far as the missing segment
    EXPECT_EQ(precio(4), "");
    for (int l = 5; l <= 9; ++l)
        EXPECT_EQ(precio(l), "") << l;
    // Level 1 would have stored 2 here; 0 is what an unwritten key reads as.
    EXPECT_EQ(w.prefs().get_int("t_estrella"), 0);
    EXPECT_FALSE(w.prefs().has_key("t_miel"));
}

TEST_F(LadderTest, WithoutTheLanguageComponentTheStepEndsBeforeAnyLine) {
    store->Idioma_script = {};
    EXPECT_THROW(store->Valor_botones(), MissingObject);
    EXPECT_FALSE(w.prefs().has_key("t_capa"));
}

} // namespace
