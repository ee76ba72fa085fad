// The missions component's creation, the combined bar of the random set, its payout and the
// saving of the random-mission flags.
#include "game/missions/Misiones.h"

#include "game/results/Estadisticas_finales.h"
#include "game/run/Oso.h"
#include "tests/game/escena_prueba.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace engine;

namespace {

// Tests the component in a small hand-built scene instead of the real one. A test first stores the
// prefs it needs, then calls load, which builds the objects and leaves the component created and
// its first frame run. After that it changes members of m, oso or est and steps frames. Prefs set
// after load come too late for creation to read.
class MisionesTest : public escena_prueba::Escena {
protected:
    void SetUp() override {
        Escena::SetUp();
        // Drops what the base setup logged, so logged finds lines of this test alone.
        log_sink().clear();
    }

    // Every widget the creation and the random steps use; the bear and the wallet only hold
    // data.
    void load() {
        cargar([this] {
            auto text = [&](const char* n) { return Ref<Text>(crear<Text>(n)); };
            auto obj = [&](const char* n) { return crear(n).ref(); };
            oso = &dato<Oso>("Oso");
            est = &dato<Estadisticas_finales>("Estadisticas");

            // The references are filled in after the component is added but still inside the
            // callback. Creation works on them afterwards, which is why the slot texts set below
            // are already blank once load returns.
            m = &crear<Misiones>("Misiones");
            m->Oso_script = *oso;
            m->img_premio = obj("img_premio");
            m->img_premio_anim = m->img_premio->add<Animator>();
            m->premio_anim = obj("premio_anim");
            m->boton_continuar_random = obj("boton_continuar_random");
            m->txt_nivel_barra = text("txt_nivel_barra");
            m->txt_nivel = text("txt_nivel");
            m->txt_premio_random = text("txt_premio_random");
            m->txt_nivel_barra_random = text("txt_nivel_barra_random");
            m->Barra_nivel_v_random = crear<Slider>("barra");
            m->audio_mision_random = crear<AudioSource>("audio");
            for (auto f : {&Misiones::txt_mision_1, &Misiones::txt_mision_2,
                           &Misiones::txt_mision_3, &Misiones::txt_mision_1_random,
                           &Misiones::txt_mision_2_random, &Misiones::txt_mision_3_random}) {
                // The placeholder text makes the blanking visible: a slot that creation did not
                // touch would still read "scene".
                m->*f = text("slot");
                (m->*f)->text = "scene";
            }
        });
    }
    // Compares whole lines, so a trailing space in the message counts.
    bool logged(const std::string& line) const {
        const auto& lines = log_sink().lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    void complete_all(int flag = 1) {
        m->mision_1_completa_random = m->mision_2_completa_random = m->mision_3_completa_random =
            flag;
    }

    Oso* oso = nullptr;
    Estadisticas_finales* est = nullptr;
    Misiones* m = nullptr;
};

// With no keys stored the level is 0, so the reward comes from band 1 and lies between 500 and
// 1000.
TEST_F(MisionesTest, FreshInstallCreation) {
    load();
    EXPECT_EQ(m->nivel, 0); // 1 at construction, then the key
    EXPECT_EQ(m->txt_nivel->text, "Nv 0");
    // The first frame draws a set: the reward replaces the level text and its image shows.
    EXPECT_GE(m->premio_cantidad, 500);
    EXPECT_LE(m->premio_cantidad, 1000);
    EXPECT_EQ(m->txt_premio_random->text, std::to_string(m->premio_cantidad));
    EXPECT_TRUE(m->img_premio->active_self());
    EXPECT_EQ(m->txt_nivel_barra->text, "0/100");
    EXPECT_FLOAT_EQ(m->barra_max, 100);
    EXPECT_FLOAT_EQ(m->barra_max_random, 100);
    EXPECT_EQ(m->txt_mision_1->text, "");
    EXPECT_EQ(m->txt_mision_3_random->text, "");
    EXPECT_FALSE(m->premio_anim->active_self());
    EXPECT_FALSE(m->boton_continuar_random->active_self());
    // A slot whose target is still 0 makes the combined value 0.
    EXPECT_EQ(m->txt_nivel_barra_random->text, "0/100");
}

TEST_F(MisionesTest, CreationLoadsLevelBarAndRandomState) {
    auto& p = w.prefs();
    p.set_int("nivel", 12);
    p.set_int("barra_n_v", 66);
    p.set_int("mision_pendiente", 7);
    p.set_int("monedas_imam_rdm", 900);
    p.set_int("objetos_destruidos_bombas_cont", 4);
    p.set_int("super_power_up_cont", 2);
    // A stored kind marks a set as already drawn, so the reward of 1300 is kept instead of being
    // drawn again.
    p.set_int("mision_1_random", 5); // a stored set, rebuilt in the first frame
    p.set_int("mision_2_random", 14);
    p.set_int("mision_3_completa_random", 1);
    p.set_int("premio", 4);
    p.set_int("premio_cantidad", 1300);
    load();
    EXPECT_EQ(m->nivel, 12);
    EXPECT_EQ(m->txt_nivel->text, "Nv 12");
    EXPECT_EQ(m->txt_nivel_barra->text, "66/100");
    EXPECT_FLOAT_EQ(m->barra_actual, 66);
    EXPECT_EQ(m->barra_n_v, 66);
    EXPECT_EQ(m->mision, 7);
    EXPECT_EQ(m->monedas_imam_rdm, 900);
    EXPECT_EQ(m->objetos_destruidos_bombas_cont, 4);
    EXPECT_EQ(m->super_power_up_cont, 2);
    EXPECT_EQ(m->mision_2_random, 14);
    EXPECT_EQ(m->mision_3_completa_random, 1);
    EXPECT_EQ(m->premio, 4);
    EXPECT_EQ(m->premio_cantidad, 1300);
    // The stored reward kind reaches the animator while frames run, so it is checked after one
    // more.
    frames(1);
    EXPECT_EQ(m->img_premio_anim->get_int("power_up"), 4);
}

// Each slot adds a third of its progress ratio, and the sum as a percentage is cut to a whole
// number. One finished slot gives 33 and two give 66. With the first slot at twice its target the
// value is (2 + 1 + 1) / 3, so 133. The label stops at 100, while the value and the slider go on
// to 133 and 1.33.
TEST_F(MisionesTest, CombinedBarCountsAThirdPerSlot) {
    load();
    struct Fila {
        float a1, a2, a3;
        int valor;
        const char* texto;
    };
    // Targets 10, 20, 30.
    const Fila filas[] = {
        {10, 20, 30, 100, "100/100"}, {10, 0, 0, 33, "33/100"},  {10, 20, 0, 66, "66/100"},
        {20, 20, 30, 133, "100/100"}, {5, 10, 15, 50, "50/100"},
    };
    for (const Fila& f : filas) {
        SCOPED_TRACE(f.valor);
        m->barra_max_1_random = 10;
        m->barra_max_2_random = 20;
        m->barra_max_3_random = 30;
        m->barra_actual_1_random = f.a1;
        m->barra_actual_2_random = f.a2;
        m->barra_actual_3_random = f.a3;
        frames(1);
        EXPECT_FLOAT_EQ(m->barra_actual_random, static_cast<float>(f.valor));
        EXPECT_EQ(m->txt_nivel_barra_random->text, f.texto);
        frames(1); // the bar follows the text one frame later
        EXPECT_FLOAT_EQ(m->Barra_nivel_v_random->value, f.valor / 100.0f);
    }
    // Progress on a slot without a target still gives 0.
    m->barra_max_2_random = 0;
    frames(1);
    EXPECT_FLOAT_EQ(m->barra_actual_random, 0);
}

// Completing the three missions is not enough; the payout waits for partida_completada. It then
// adds 1500 to the stored 1000 and resets the set, so later frames find nothing to pay.
TEST_F(MisionesTest, RewardPaidOnceToTheStoredBalanceOnlyAfterTheRun) {
    w.prefs().set_int("premio_cantidad", 1500);
    w.prefs().set_int("mision_1_random", 3);
    w.prefs().set_float("Monedas_totales", 1000);
    load();
    est->Monedas_totales = 1000;
    complete_all();
    frames(2);
    EXPECT_FLOAT_EQ(w.prefs().get_float("Monedas_totales"), 1000); // the run is still going

    oso->partida_completada = true;
    frames(1);
    EXPECT_TRUE(logged("reinicio de misiones random "));
    EXPECT_FLOAT_EQ(w.prefs().get_float("Monedas_totales"), 2500);
    EXPECT_FLOAT_EQ(m->Monedas_totales_2, 2500);
    // The payout goes to the pref and to the component's own copy; the results object keeps its
    // old balance.
    EXPECT_FLOAT_EQ(est->Monedas_totales, 1000);
    for (const char* clave :
         {"mision_1_completa_random", "mision_2_completa_random", "mision_3_completa_random",
          "mision_1_random", "mision_2_random", "mision_3_random"}) {
        // The keys must be present with the value 0, which has_key tells apart from deleted ones.
        EXPECT_TRUE(w.prefs().has_key(clave)) << clave;
        EXPECT_EQ(w.prefs().get_int(clave), 0) << clave;
    }
    EXPECT_EQ(m->mision_1_completa_random, 0);
    EXPECT_EQ(m->mision_1_random, 0);
    EXPECT_TRUE(m->premio_anim->active_self());

    frames(60);
    EXPECT_FLOAT_EQ(w.prefs().get_float("Monedas_totales"), 2500); // no second payout
    w.set_time_scale(0);                                           // a pause delays the hiding
    // The 60 running and 200 paused frames exceed the 185 running ones after which the animation
    // is hidden, so counting paused frames would fail here.
    frames(200);
    EXPECT_TRUE(m->premio_anim->active_self());
    w.set_time_scale(1);
    frames(125);
    EXPECT_FALSE(m->premio_anim->active_self());
}

TEST_F(MisionesTest, FlagsAreSavedEveryFrameOnceTheRunIsLost) {
    load();
    m->mision_2_completa_random = 1;
    frames(1);
    // During the run the flag lives only in the member.
    EXPECT_EQ(w.prefs().get_int("mision_2_completa_random"), 0);
    oso->Game_over = true;
    frames(1);
    EXPECT_EQ(w.prefs().get_int("mision_2_completa_random"), 1);
    EXPECT_TRUE(w.prefs().has_key("mision_1_completa_random"));
    // Overwriting the key by hand shows that saving repeats: the next frame writes the member's 1
    // again.
    w.prefs().set_int("mision_2_completa_random", 0);
    frames(1);
    EXPECT_EQ(w.prefs().get_int("mision_2_completa_random"), 1);
}

TEST_F(MisionesTest, ResetClearsOnlyTheStoredKinds) {
    w.prefs().set_int("mision_1_random", 5);
    w.prefs().set_int("mision_1_completa_random", 1);
    load();
    m->btn_reset_misiones();
    EXPECT_EQ(w.prefs().get_int("mision_1_random"), 0);
    EXPECT_EQ(w.prefs().get_int("mision_1_completa_random"), 1);
    // The reset changes the pref alone; the loaded kind stays in the member, and the completion
    // key is left as it was.
    EXPECT_EQ(m->mision_1_random, 5);
}

} // namespace
