// The run-end save of the results component: what a finished run writes, that it writes it once,
// the results panel, the start screen's balance and the developer level keys. The bear, the
// clock and the power-up engine only hold the run's values here; their own calls are off.
#include "game/results/Estadisticas_finales.h"

#include "engine/input/Input.h"
#include "game/powerups/Power_ups.h"
#include "game/results/Monedas_inicio.h"
#include "game/run/Cronometro.h"
#include "game/run/Oso.h"
#include "tests/game/escena_prueba.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <string_view>

namespace {

using engine::Text;

// Sets up the results component with plain value holders around it. Each test follows one order:
// choose the con_ switches and stored keys, call cargar(), set the run's values, then end the run.
class RunEndSaveTest : public escena_prueba::Escena {
protected:
    // Loads the scene with what the test has stored, and runs its first frame.
    void cargar() {
        // construir() runs inside the scene load, so the switches and keys must be set before this
        // call; changing them later has no effect on what was built or loaded.
        Escena::cargar([this] { construir(); });
    }

    void construir() {
        // Bear and power-up engine are two components of one object, and crear hands back a
        // reference to each.
        auto [o, p] = crear<Oso, Power_ups>("Oso");
        oso = &o;
        pu = &p;
        crono = &crear<Cronometro>("Cronometro");
        // With the components disabled their own frame calls do not overwrite the values a test
        // puts in.
        oso->enabled = pu->enabled = crono->enabled = false;
        est = &crear<Estadisticas_finales>("Estadisticas");
        // When a switch is off the reference simply stays unset, which is how the tests imitate a
        // scene without that part.
        if (con_bear) est->Oso_script = *oso;
        if (con_reloj) est->cronometro_script = *crono;
        est->power_up_script = *pu;
        if (con_etiquetas) {
            est->txt_Monedas_totales = texto();
            est->txt_Best_score = texto();
            est->txt_Best_time = texto();
            est->txt_Best_ditancia = texto();
            est->txt_Best_money = texto();
        }
        if (con_inicio) {
            crear<Monedas_inicio>("Monedas_inicio");
            est->txt_Monedas_totales_inicio = texto();
        }
    }
    Text& texto() { return crear<Text>("txt"); }

    // The run of the example: 57 coins, score 412.8, 95.3 seconds and 1234.6 metres.
    void terminar_partida() {
        oso->Monedas = 57;
        oso->Score = 412.8f;
        crono->tiempo = 95.3f;
        crono->distancia = 1234.6f;
        // The flag is what triggers the save, so it is raised after the values are in place. The
        // single frame after it does the work.
        oso->final_de_la_partida = true;
        frames(1);
    }

    float f(const char* k) { return w.prefs().get_float(k); }
    int i(const char* k) { return w.prefs().get_int(k); }

    bool con_bear = true;
    bool con_reloj = true;
    bool con_etiquetas = true;
    bool con_inicio = false;
    Oso* oso = nullptr;
    Power_ups* pu = nullptr;
    Cronometro* crono = nullptr;
    Estadisticas_finales* est = nullptr;
};

// With empty storage each best starts at 0, so any positive value of this run beats it, and each
// total equals the run's own value.
TEST_F(RunEndSaveTest, AFirstRunWritesEveryTotalAndBestAndFillsThePanel) {
    cargar();
    pu->super_escudo_usado = 1;
    pu->super_bomba_usado = 2;
    pu->super_power_up = 3;
    pu->escudos_obtenidos = 2;
    terminar_partida();

    // The save lowers the flag itself; this is what keeps the next frame from crediting the run
    // again.
    EXPECT_FALSE(oso->final_de_la_partida);
    EXPECT_FLOAT_EQ(f("Monedas_totales"), 57);
    EXPECT_FLOAT_EQ(f("all_monedas"), 57);
    EXPECT_FLOAT_EQ(f("all_distancia"), 1234.6f);
    EXPECT_FLOAT_EQ(f("Best_score"), 412.8f);
    EXPECT_FLOAT_EQ(f("Best_time"), 95.3f);
    EXPECT_FLOAT_EQ(f("Best_ditancia"), 1234.6f);
    EXPECT_FLOAT_EQ(f("Best_money"), 57);
    EXPECT_EQ(i("partidas_completadas"), 1);
    EXPECT_FLOAT_EQ(f("all_monedas_stat"), 57);
    EXPECT_FLOAT_EQ(f("all_distancia_stat"), 1234.6f);
    EXPECT_EQ(i("mx_escudos"), 2);
    EXPECT_FALSE(w.prefs().has_key("mx_tesoros")) << "0 is not greater than 0: not written";
    EXPECT_EQ(i("all_super_escudo"), 1);
    EXPECT_EQ(i("all_super_bomba"), 2);
    EXPECT_EQ(i("all_super_power_up"), 3);
    EXPECT_FLOAT_EQ(oso->all_monedas, 57) << "the missions read the new lifetime totals";

    EXPECT_EQ(est->txt_Monedas_totales->text, "57");
    // Labels drop the fraction instead of rounding: 412.8 shows 412 and 1234.6 shows 1234, while
    // the keys keep the full value.
    EXPECT_EQ(est->txt_Best_score->text, "412");
    EXPECT_EQ(est->txt_Best_ditancia->text, "1234");
    EXPECT_EQ(est->txt_Best_money->text, "57");
    EXPECT_EQ(est->txt_Best_time->text, "1:35");
}

TEST_F(RunEndSaveTest, RecordsAreWrittenOnlyWhenBeatenAndTotalsAdd) {
    auto& p = w.prefs();
    p.set_float("Monedas_totales", 1000);
    p.set_float("all_monedas", 500);
    p.set_float("all_distancia", 10000);
    p.set_float("Best_score", 9999);
    p.set_float("Best_time", 60);
    p.set_float("Best_ditancia", 5000);
    p.set_float("Best_money", 57);
    p.set_int("mx_escudos", 3);
    p.set_int("mx_iman", 3);
    p.set_int("mx_bomba", 3);
    p.set_int("partidas_completadas", 4);
    p.set_int("all_super_capa", 7);
    cargar();
    EXPECT_FLOAT_EQ(oso->all_monedas, 0) << "the bear loads its totals itself, not under test";
    // The lifetime sums build on the bear's fields, not on the keys. The disabled bear has not
    // loaded them, so they are set by hand to match: 500 + 57 = 557 and 10000 + 1234.6 = 11234.6.
    oso->all_monedas = 500;
    oso->all_distancia = 10000;
    // Against a stored record of 3 for each, the counts cover the three outcomes: 2 is below, 3 is
    // equal and 4 beats it, so only the bomb's record changes.
    pu->escudos_obtenidos = 2;
    pu->iman_obtenidos = 3;
    pu->bombas_obtenidas = 4;
    pu->super_capa_usado = 1;
    terminar_partida();

    EXPECT_FLOAT_EQ(f("Monedas_totales"), 1057);
    EXPECT_FLOAT_EQ(f("all_monedas"), 557);
    EXPECT_FLOAT_EQ(f("all_distancia"), 11234.6f);
    EXPECT_FLOAT_EQ(f("all_monedas_stat"), 557);
    EXPECT_FLOAT_EQ(f("Best_score"), 9999) << "not beaten";
    EXPECT_FLOAT_EQ(f("Best_time"), 95.3f) << "beaten";
    EXPECT_FLOAT_EQ(f("Best_ditancia"), 5000);
    EXPECT_FLOAT_EQ(f("Best_money"), 57) << "equal is not beaten";
    EXPECT_EQ(i("mx_escudos"), 3);
    EXPECT_EQ(i("mx_iman"), 3);
    EXPECT_EQ(i("mx_bomba"), 4);
    EXPECT_EQ(i("partidas_completadas"), 5);
    EXPECT_EQ(i("all_super_capa"), 8);
    // The fields keep what was loaded before this run.
    EXPECT_FLOAT_EQ(est->Best_time, 60);
    EXPECT_EQ(est->mx_bomba, 3);
    // The panel shows the stored bests, this run's included.
    EXPECT_EQ(est->txt_Best_time->text, "1:35");
    EXPECT_EQ(est->txt_Best_score->text, "9999");
}

// Every per-run counter against its own key, with a distinct value each, so a key saved from
// another power-up's counter, or a record compared the wrong way, fails its own row.
TEST_F(RunEndSaveTest, EachRunCounterReachesItsOwnRecordAndTotal) {
    // With counts of 11 upwards the record rows mix the outcomes: 11 beats 10, 12 only equals 12,
    // and 13 stays below 14. The totals add: 100 + 1, 200 + 2, up to 900 + 9.
    const struct {
        const char* clave;
        int Power_ups::*contador;
        int guardado;
        int esperado; // a record is written only when beaten; a total adds the run's uses
    } filas[] = {
        {"mx_escudos", &Power_ups::escudos_obtenidos, 10, 11},
        {"mx_tesoros", &Power_ups::tesoros_obtenidos, 12, 12},
        {"mx_duplicador", &Power_ups::duplicadoes_obtenidos, 14, 14},
        {"mx_capa", &Power_ups::capa_obtenidas, 0, 14},
        {"mx_estrella", &Power_ups::estrella_obtenidas, 15, 15},
        {"mx_doble_salto", &Power_ups::doble_salto_obtenidos, 2, 16},
        {"mx_iman", &Power_ups::iman_obtenidos, 40, 40},
        {"mx_bomba", &Power_ups::bombas_obtenidas, 17, 18},
        {"mx_monedas_iman", &Power_ups::monedas_iman, 3, 19},
        {"mx_monedas_tesoro", &Power_ups::monedas_tesoro, 21, 21},
        {"all_super_escudo", &Power_ups::super_escudo_usado, 100, 101},
        {"all_super_tesoro", &Power_ups::super_tesoro_usado, 200, 202},
        {"all_super_duplicador", &Power_ups::super_duplicador_usado, 300, 303},
        {"all_super_capa", &Power_ups::super_capa_usado, 400, 404},
        {"all_super_estrella", &Power_ups::super_estrella_usado, 500, 505},
        {"all_super_doble_salto", &Power_ups::super_doble_salto_usado, 600, 606},
        {"all_super_iman", &Power_ups::super_iman_usado, 700, 707},
        {"all_super_bomba", &Power_ups::super_bomba_usado, 800, 808},
        {"all_super_power_up", &Power_ups::super_power_up, 900, 909},
    };
    for (const auto& f : filas)
        w.prefs().set_int(f.clave, f.guardado);
    // The stored values have to be in place first, since the component reads its earlier records
    // when the scene loads.
    cargar();
    int uso_super = 1;
    // f must be a reference into filas, because the row number comes from the address difference
    // below; a copy would make that subtraction meaningless.
    for (const auto& f : filas) {
        const bool total = std::string_view(f.clave).starts_with("all_");
        // Records: the run's count is 11, 12, ... in row order; totals: 1, 2, ... uses.
        pu->*f.contador = total ? uso_super++ : 11 + static_cast<int>(&f - filas);
    }
    terminar_partida();
    for (const auto& f : filas)
        EXPECT_EQ(i(f.clave), f.esperado) << f.clave;
}

// Counters and sums stay at the largest value of their type. An int that wrapped would turn a long
// history into a negative one.
TEST_F(RunEndSaveTest, LifetimeCountersAndSumsStopAtTheirLimit) {
    constexpr int tope = std::numeric_limits<int>::max();
    constexpr float tope_f = std::numeric_limits<float>::max();
    auto& p = w.prefs();
    p.set_int("partidas_completadas", tope);
    p.set_int("all_super_capa", tope);
    // One below the limit plus 5 uses would go 4 past it, so this row checks a sum that must be
    // cut, not just a counter that already sits at the limit.
    p.set_int("all_super_power_up", tope - 1);
    p.set_float("Monedas_totales", tope_f);
    cargar();
    oso->all_monedas = tope_f;
    oso->all_distancia = tope_f;
    pu->super_capa_usado = 1;
    pu->super_power_up = 5;
    terminar_partida();
    EXPECT_EQ(i("partidas_completadas"), tope);
    EXPECT_EQ(i("all_super_capa"), tope);
    EXPECT_EQ(i("all_super_power_up"), tope);
    // The comparison is exact on purpose: EXPECT_FLOAT_EQ works in units of last place and would
    // accept infinity as equal to the largest float.
    for (const char* k : {"Monedas_totales", "all_monedas", "all_distancia", "all_monedas_stat",
                          "all_distancia_stat"})
        EXPECT_EQ(f(k), tope_f) << k;
}

TEST_F(RunEndSaveTest, TheRunIsCreditedOnceWhateverFollows) {
    cargar();
    terminar_partida();
    // Two seconds, which also takes in the label refresh at 1.5 s, so neither the idle frames nor
    // that refresh may add the coins again.
    frames(120);
    EXPECT_FLOAT_EQ(f("Monedas_totales"), 57);
    EXPECT_FLOAT_EQ(f("all_monedas"), 57);
    EXPECT_EQ(i("partidas_completadas"), 1);
}

// A results panel without its labels still saves the run, and only once.
TEST_F(RunEndSaveTest, MissingLabelsDoNotCreditTheRunAgain) {
    // The label references stay unset, so the save has to get past them and still reach the keys
    // it writes later.
    con_etiquetas = false;
    cargar();
    terminar_partida();
    frames(120);
    EXPECT_FLOAT_EQ(f("Monedas_totales"), 57);
    EXPECT_EQ(i("partidas_completadas"), 1);
    EXPECT_FLOAT_EQ(f("all_distancia_stat"), 1234.6f) << "the second half ran too";
}

// A scene without the clock: the coins still reach the balance; the run counts no metres.
TEST_F(RunEndSaveTest, AMissingClockStillCreditsTheCoins) {
    con_reloj = false;
    w.prefs().set_float("all_distancia", 300);
    cargar();
    // The clock object still exists and gets its values, but the results component has no
    // reference to it. The distance total therefore stays at 300 and no best time is written.
    oso->all_distancia = 300;
    terminar_partida();
    EXPECT_FLOAT_EQ(f("Monedas_totales"), 57);
    EXPECT_FLOAT_EQ(f("all_distancia"), 300);
    EXPECT_FALSE(w.prefs().has_key("Best_time"));
    EXPECT_EQ(i("partidas_completadas"), 1);
}

TEST_F(RunEndSaveTest, WithoutTheBearNothingIsSaved) {
    con_bear = false;
    cargar();
    frames(10);
    EXPECT_FALSE(w.prefs().has_key("partidas_completadas"));
}

// The balance label catches up 1.5 s later with what was credited meanwhile, and a coin video
// then credits the run's coins once more on top of it.
TEST_F(RunEndSaveTest, LaterCreditsReachTheBalanceLabel) {
    w.prefs().set_float("Monedas_totales", 1000);
    cargar();
    // The run's 40 coins on top of the stored 1000 give the 1040 of the first label.
    oso->Monedas = 40;
    oso->final_de_la_partida = true;
    frames(1);
    EXPECT_EQ(est->txt_Monedas_totales->text, "1040");
    w.prefs().set_float("Monedas_totales", 1540); // the random-mission reward, key only
    frames(60);
    EXPECT_EQ(est->txt_Monedas_totales->text, "1040");
    // 60 + 31 = 91 frames, just past the 90 that make 1.5 s. The check after 60 frames shows that
    // the label waits and does not follow the key each frame.
    frames(31);
    EXPECT_EQ(est->txt_Monedas_totales->text, "1540");
    // Credits the run's coins again on top of the newer balance, 1540 + 40 = 1580, and writes the
    // label within the call, without waiting for a frame.
    est->Dinero_duplicado();
    EXPECT_FLOAT_EQ(f("Monedas_totales"), 1580);
    EXPECT_EQ(est->txt_Monedas_totales->text, "1580");
}

TEST_F(RunEndSaveTest, TheStartScreenShowsTheStoredBalanceEveryFrame) {
    con_inicio = true;
    con_bear = false;
    cargar();
    EXPECT_EQ(est->txt_Monedas_totales_inicio->text, "0") << "nothing stored yet";
    w.prefs().set_float("Monedas_totales", 1234.9f);
    frames(1);
    EXPECT_EQ(est->txt_Monedas_totales_inicio->text, "1234");
    // The component's copy keeps the fraction that the label drops.
    EXPECT_FLOAT_EQ(est->Monedas_totales, 1234.9f);
}

TEST_F(RunEndSaveTest, DeveloperKeysMoveThePlayerLevelWithoutBound) {
    con_bear = false;
    cargar();
    const struct {
        const char* tecla;
        int nivel;
    } pasos[] = {{"L", -1}, {"I", 0}, {"I", 1}, {"I", 2}};
    for (const auto& p : pasos) {
        w.input().press_key(p.tecla);
        frames(1);
        // The release gets its own frame so that the next press of the same key counts as a new
        // one. The level is checked after it, so releasing must not change it.
        w.input().release_key(p.tecla);
        frames(1);
        EXPECT_EQ(i("nivel"), p.nivel) << p.tecla;
        EXPECT_EQ(est->nivel_v, p.nivel);
    }
}

TEST(ResultsPanelTime, MinutesAndSecondsThenHours) {
    // The hour form starts above 3600 seconds, not at it: 3600 is still 60:00 and 3600.5 is
    // 1:0:00. Seconds are padded to two digits but minutes are not, so 3725 = 3600 + 2 * 60 + 5
    // gives 1:2:05.
    const std::pair<float, const char*> casos[] = {
        {0, "0:00"},         {59.9f, "0:59"},  {95.3f, "1:35"}, {3600, "60:00"},
        {3600.5f, "1:0:00"}, {3725, "1:2:05"}, {7325, "2:2:05"}};
    for (auto [segundos, texto] : casos)
        EXPECT_EQ(Estadisticas_finales::texto_tiempo(segundos), texto) << segundos;
}

} // namespace
