// The statistics screen: every value label follows its own key, the best time in its three-field
// format, and the titles in the player's language.
#include "game/results/Stats.h"

#include "game/results/Estadisticas.h"
#include "game/settings/Idioma.h"
#include "tests/game/escena_prueba.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Etiqueta = engine::Ref<engine::Text> Stats::*;

// Each key the statistics screen shows and the label that shows it.
struct Caso {
    // Also printed as the failure message, so a wrong label is reported by its key.
    const char* clave;
    // Picks the setter the tests store the key with. Float rows get a fraction on top of their
    // number, so their label also has to drop the decimals.
    bool es_float;
    Etiqueta etiqueta;
};
// The row order gives the numbers in the key test: both of its loops count up from 11, so
// Best_score gets 11 and mx_escudos, the fourth row, gets 14. Best_time has no row because its
// label isn't a plain whole number.
const Caso casos[] = {
    {"Best_score", true, &Stats::txt_Best_score_stat},
    {"Best_ditancia", true, &Stats::txt_Best_ditancia_stat},
    {"Best_money", true, &Stats::txt_Best_money_stat},
    {"mx_escudos", false, &Stats::txt_best_escudo},
    {"mx_tesoros", false, &Stats::txt_best_tesoro},
    {"mx_duplicador", false, &Stats::txt_best_duplicador},
    {"mx_capa", false, &Stats::txt_best_capa},
    {"mx_estrella", false, &Stats::txt_best_estrella},
    {"mx_doble_salto", false, &Stats::txt_best_doble_salto},
    {"mx_iman", false, &Stats::txt_best_iman},
    {"mx_bomba", false, &Stats::txt_best_bomba},
    {"all_escudos", false, &Stats::txt_all_escudo},
    {"all_tesoros", false, &Stats::txt_all_tesoro},
    {"all_duplicadores", false, &Stats::txt_all_duplicador},
    {"all_capas", false, &Stats::txt_all_capa},
    {"all_estrellas", false, &Stats::txt_all_estrella},
    {"all_doble_saltos", false, &Stats::txt_all_doble_salto},
    {"all_imanes", false, &Stats::txt_all_iman},
    {"all_bombas", false, &Stats::txt_all_bomba},
    {"all_super_escudo", false, &Stats::txt_super_escudo},
    {"all_super_tesoro", false, &Stats::txt_super_tesoro},
    {"all_super_duplicador", false, &Stats::txt_super_duplicador},
    {"all_super_capa", false, &Stats::txt_super_capa},
    {"all_super_estrella", false, &Stats::txt_super_estrella},
    {"all_super_doble_salto", false, &Stats::txt_super_doble_salto},
    {"all_super_iman", false, &Stats::txt_super_iman},
    {"all_super_bomba", false, &Stats::txt_super_bomba},
    {"all_monedas_stat", true, &Stats::txt_all_monedas},
    {"all_distancia_stat", true, &Stats::txt_all_distancia},
    {"all_monedas_iman", false, &Stats::txt_all_monedas_iman},
    {"partidas_completadas", false, &Stats::txt_all_partidas},
    {"all_monedas_tesoros", false, &Stats::txt_all_monedas_tesoro},
};
// Kept apart from casos because titles depend on the language and not on a stored statistic.
constexpr Etiqueta titulos[] = {&Stats::txt_tirulo_1, &Stats::txt_tirulo_2, &Stats::txt_tirulo_3,
                                &Stats::txt_tirulo_4, &Stats::txt_tirulo_5};

class StatsTest : public escena_prueba::Escena {
protected:
    // Hides the base method of the same name, so the qualified call is needed to reach it. A test
    // may call this more than once: construir() then makes new objects and points stats at the
    // newest screen.
    void cargar() {
        Escena::cargar([this] { construir(); });
    }
    void construir() {
        crear<Idioma>("Idioma");
        // Whether this component exists is the one difference between a screen that fills its
        // labels and one that leaves them alone.
        if (con_bandera) crear<Estadisticas>("Estadisticas");
        stats = &crear<Stats>("Stats");
        // The dash is neither a number nor a time, so a label that still shows it was not written
        // to, which a "0" could not tell.
        for (const Caso& c : casos)
            stats->*c.etiqueta = etiqueta("-");
        stats->txt_Best_time_stat = etiqueta("-");
        for (Etiqueta t : titulos)
            stats->*t = etiqueta("scene title");
    }
    engine::Text& etiqueta(const char* s) {
        auto& t = crear<engine::Text>("label");
        t.text = s;
        return t;
    }

    // Read while the scene is being built, so a test has to change it before calling cargar().
    bool con_bandera = true;
    Stats* stats = nullptr;
};

// Nothing is stored before loading, so the numbers come from the defaults. The titles keep their
// placeholder because no language number is set either.
TEST_F(StatsTest, AFreshInstallShowsZerosAndKeepsTheSceneTitles) {
    cargar();
    for (const Caso& c : casos)
        EXPECT_EQ((stats->*c.etiqueta)->text, "0") << c.clave;
    EXPECT_EQ(stats->txt_Best_time_stat->text, "0:0:00");
    for (Etiqueta t : titulos)
        EXPECT_EQ((stats->*t)->text, "scene title") << "no language chosen yet";
}

// Distinct values per key, so a label wired to the wrong key or read as the wrong kind shows.
TEST_F(StatsTest, EveryLabelFollowsItsOwnKeyOnTheNextFrame) {
    // Loaded before anything is stored, so the labels start from zero and the later values can
    // reach them only through a refresh in the frame below.
    cargar();
    int n = 11;
    for (const Caso& c : casos) {
        // The fraction tells truncation from rounding: 11.9 has to show "11", while rounding would
        // give "12", the number that belongs to the next row.
        if (c.es_float)
            w.prefs().set_float(c.clave, static_cast<float>(n) + 0.9f);
        else
            w.prefs().set_int(c.clave, n);
        ++n;
    }
    w.prefs().set_float("Best_time", 3725.4f);
    w.frame(1.0 / 60);
    // Counts from the same start again, so that row for row the expected text matches the number
    // stored above.
    n = 11;
    for (const Caso& c : casos)
        EXPECT_EQ((stats->*c.etiqueta)->text, std::to_string(n++)) << c.clave;
    // 3725.4 s is one hour (3600) with 125.4 s left, which is two minutes and 5.4 s. The seconds
    // are cut to 5 and padded to two digits, while hours and minutes are not padded.
    EXPECT_EQ(stats->txt_Best_time_stat->text, "1:2:05");
    EXPECT_FLOAT_EQ(stats->Best_time_stat, 3725.4f);
}

TEST_F(StatsTest, WithoutItsFlagTheScreenStaysUnfilled) {
    con_bandera = false;
    // Stored before loading and different from zero, so a screen that did fill itself would show
    // "5" here and not the dash.
    w.prefs().set_int("partidas_completadas", 5);
    cargar();
    EXPECT_EQ(stats->txt_all_partidas->text, "-");
}

TEST_F(StatsTest, TitlesInEachLanguage) {
    const struct {
        // The number stored under "idioma_n", which has to be in place before the scene loads.
        int idioma;
        const char* primero;
        const char* cuarto;
        const char* quinto;
    } filas[] = {{1, "The Best", "Super Power Up", "Totals"},
                 {2, "Lo Mejor", "Súper Power Up", "Totales"},
                 {3, "Le Meilleur", "Super Power Up", "Totaux"},
                 {4, "Il Migliore", "Super Power Up", "Totali"},
                 {5, "O Melhor", "Super Power Up", "Totais"}};
    for (const auto& f : filas) {
        SCOPED_TRACE(f.idioma);
        w.prefs().set_int("idioma_n", f.idioma);
        cargar();
        EXPECT_EQ(stats->txt_tirulo_1->text, f.primero);
        EXPECT_EQ(stats->txt_tirulo_4->text, f.cuarto);
        EXPECT_EQ(stats->txt_tirulo_5->text, f.quinto);
    }
    // After the loop stats still points at the screen of the last row, language 5, so the third
    // title is checked in that language alone.
    EXPECT_EQ(stats->txt_tirulo_3->text, "Power Up em um Jogo");
}

TEST(StatsScreenTime, AlwaysThreeFields) {
    // The hour field needs more than 3600 s: exactly 3600 stays in the minutes as "0:60:00", and
    // 3600.5 turns over to "1:0:00". For 7325, two hours leave 125 s, hence "2:2:05".
    const std::pair<float, const char*> casos_tiempo[] = {{0, "0:0:00"},     {95.3f, "0:1:35"},
                                                          {3600, "0:60:00"}, {3600.5f, "1:0:00"},
                                                          {3725, "1:2:05"},  {7325, "2:2:05"}};
    for (auto [segundos, texto] : casos_tiempo)
        EXPECT_EQ(Stats::texto_tiempo(segundos), texto) << segundos;
}

} // namespace
