// The fixed missions of the missions component: slot steps and their counters, the store of
// completed missions and the level bar with its fill and level-up sequences, frame by frame.
#include "game/missions/Misiones.h"

#include "game/powerups/Power_ups.h"
#include "game/run/Cronometro.h"
#include "game/run/Oso.h"
#include "game/settings/Control_sonido.h"
#include "game/settings/Idioma.h"
#include "tests/game/escena_prueba.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

namespace {

// Builds a scene with one live Misiones wired to labels, sliders and data holders, which the tests
// then drive by writing counters and running frames. The usual order is load, complete some slots,
// end the run, then count frames. Nothing reacts to a written counter or flag until a frame runs,
// so the frame counts in the tests are part of what they check.
class MisionesFijasTest : public escena_prueba::Escena {
protected:
    // The components the missions read only hold data here.
    void load(int idioma_n = 1) {
        // Preferences a test needs are set before the scene is built. The language goes in twice,
        // here and in the Idioma field below, because that object is inactive and no creation step
        // of its own fills the field.
        w.prefs().set_int("idioma_n", idioma_n);
        // The fixture keeps this builder after load returns, so the language number is captured by
        // value. Loading also runs one frame, so a test begins with that frame already done.
        cargar([this, idioma_n] {
            auto text = [&](const char* n) { return Ref<Text>(crear<Text>(n)); };
            auto slider = [&](const char* n) { return Ref<Slider>(crear<Slider>(n)); };
            auto obj = [&](const char* n) { return crear(n).ref(); };
            // These pointers belong to the scene just built. Another load makes new objects and
            // sets the pointers again, so a pointer copied from before it must not be used.
            oso = &dato<Oso>("Oso");
            crono = &dato<Cronometro>("Cronometro");
            pu = &dato<Power_ups>("Power_ups");
            idioma = &dato<Idioma>("Idioma");
            idioma->idioma_n = idioma_n;
            sonido = &dato<Control_sonido>("Control_sonido");
            // An unusual volume, so that the level-up test can tell that the click sound took it
            // from here.
            sonido->volumen_efectos = 0.25f;

            // Unlike the five data holders above, this object stays active, so its own steps run.
            m = &crear<Misiones>("Misiones");
            m->Oso_script = *oso;
            m->Cronometro_script = *crono;
            m->power_up_script = *pu;
            m->Idioma_script = *idioma;
            m->control_sonido_script = *sonido;
            m->efecto_click = crear<AudioSource>("click");
            m->img_premio = obj("img_premio");
            m->img_premio_anim = m->img_premio->add<Animator>();
            m->premio_anim = obj("premio_anim");
            m->boton_continuar = obj("boton_continuar");
            // Hidden at the start, so a test can see whether the end of the run brings it up.
            m->boton_continuar->set_active(false);
            m->boton_continuar_random = obj("boton_continuar_random");
            m->txt_nivel = text("txt_nivel");
            m->txt_nivel_barra = text("txt_nivel_barra");
            m->Barra_nivel_v = slider("Barra_nivel");
            m->txt_premio_random = text("txt_premio_random");
            m->txt_nivel_barra_random = text("txt_nivel_barra_random");
            m->Barra_nivel_v_random = slider("Barra_nivel_random");
            m->audio_mision_random = crear<AudioSource>("audio");
            m->txt_mision_1 = text("txt_mision_1");
            m->txt_mision_2 = text("txt_mision_2");
            m->txt_mision_3 = text("txt_mision_3");
            m->txt_mision_1_barra = text("txt_mision_1_barra");
            m->txt_mision_2_barra = text("txt_mision_2_barra");
            m->txt_mision_3_barra = text("txt_mision_3_barra");
            m->Barra_mision_1_v = slider("Barra_mision_1");
            m->Barra_mision_2_v = slider("Barra_mision_2");
            m->Barra_mision_3_v = slider("Barra_mision_3");
            // The three labels share one object name, so they can be reached through the
            // component's fields but not told apart by name.
            for (auto f : {&Misiones::txt_mision_1_random, &Misiones::txt_mision_2_random,
                           &Misiones::txt_mision_3_random})
                m->*f = text("random");
        });
    }
    // Runs until nothing of the level bar is left to show.
    void settle() { frames(600); }
    // Raises both flags together; the storing happens in the next frame, so callers run at least
    // one afterwards.
    void end_run() {
        oso->partida_completada = true;
        oso->Guardar_misiones = true;
    }
    // Completes the first `n` slots of a fresh player (coins, metres, seconds).
    void complete(int n) {
        // The steps add up: complete(2) fills slots 1 and 2. The values are exactly the targets of
        // missions 1, 2 and 3: 100 coins, 500 metres and 70 seconds.
        if (n >= 1) oso->Monedas = 100;
        if (n >= 2) crono->distancia = 500;
        if (n >= 3) crono->tiempo = 70;
        // Two frames are needed: the first copies the counter into the slot, and the second finds
        // the target reached and completes it.
        frames(2);
    }

    // Not owned here: they point into the world's scene and are null until load has run.
    Oso* oso = nullptr;
    Cronometro* crono = nullptr;
    Power_ups* pu = nullptr;
    Idioma* idioma = nullptr;
    Control_sonido* sonido = nullptr;
    Misiones* m = nullptr;
};

TEST_F(MisionesFijasTest, SlotCompletesTheFrameAfterItsCounterReachesTheTarget) {
    w.prefs().set_int("mision_pendiente", 5); // mission 6: one shield
    load();
    // The stored number is one below the mission given to slot 1: 5 stored gives mission 6. It
    // lies in the first pass, so its kind is 6 too.
    EXPECT_EQ(m->n_mision_1, 6);
    EXPECT_EQ(m->tipo_1, 6);
    frames(1);
    EXPECT_EQ(m->txt_mision_1_barra->text, "0/1");
    pu->escudos_obtenidos = 1;
    frames(1);
    EXPECT_EQ(m->txt_mision_1_barra->text, "1/1"); // counter / target
    EXPECT_FALSE(m->mision_1_completa);
    // The slider and the completion check use the counter kept from the frame before, while the
    // label already prints the new one. That is why "1/1" appears with the slider still at 0.
    EXPECT_FLOAT_EQ(m->Barra_mision_1_v->value, 0); // one frame behind
    frames(1);
    EXPECT_EQ(m->txt_mision_1_barra->text, "1/1"); // now target / target
    EXPECT_TRUE(m->mision_1_completa);
    EXPECT_TRUE(m->mision_1_completa_llenado);
    // Completing moves the mission number into the pending field, to be stored after the run, and
    // sets the kind to 0, which leaves the slot idle.
    EXPECT_EQ(m->n_mision_1_v, 6);
    EXPECT_EQ(m->tipo_1, 0);
    EXPECT_FLOAT_EQ(m->Barra_mision_1_v->value, 1);
    // Idle from now on: a higher counter changes nothing.
    pu->escudos_obtenidos = 5;
    frames(2);
    EXPECT_EQ(m->txt_mision_1_barra->text, "1/1");
    EXPECT_FALSE(w.prefs().has_key("mision_6")); // stored only once the run is over
}

TEST_F(MisionesFijasTest, EachKindReadsItsCounterAndPrintsItsWay) {
    load();
    oso->Monedas = 12.5f;
    oso->Score = 777.9f;
    oso->all_monedas = 1000;
    oso->all_distancia = 20000;
    crono->distancia = 523.9f;
    crono->tiempo = 61.7f;
    pu->monedas_iman = 31;
    pu->all_objetos_destruisdos_bomba = 44;
    pu->all_piedras_destruidas = 9;
    const struct {
        int tipo;
        float objetivo;
        const char* texto;
    } filas[] = {
        {1, 100, "12.5/100"},      {2, 1500, "523/1500"},       {3, 150, "61/150"},
        {4, 3000, "777/3000"},     {15, 200, "31/200"},         {35, 500, "44/500"},
        {36, 1000, "9/1000"},      {37, 25000, "1012.5/25000"}, {38, 100000, "20523/100000"},
        {38, 1e7f, "20523/1E+07"},
    };
    for (const auto& f : filas) {
        SCOPED_TRACE(f.tipo);
        m->tipo_2 = f.tipo;
        m->barra_max_2 = f.objetivo;
        m->barra_actual_2 = 0;
        frames(1);
        EXPECT_EQ(m->txt_mision_2_barra->text, f.texto);
    }
    // Once the results have added the run to the lifetime totals, the run counts once.
    oso->partida_completada = true;
    oso->all_monedas = 1012.5f;
    oso->monedas_guardadas = oso->Monedas; // as the save leaves it
    m->tipo_2 = 37;
    m->barra_max_2 = 25000;
    frames(1);
    EXPECT_EQ(m->txt_mision_2_barra->text, "1012.5/25000");
}

TEST_F(MisionesFijasTest, KindOutsideTheCatalogueLeavesTheSlotAlone) {
    load();
    // One just past the last kind, one negative and one far outside.
    for (int tipo : {39, -1, 1000}) {
        m->tipo_1 = tipo;
        // The counter is well past the target, which would complete a known kind. Here the slot
        // must stay as it is, and the slider just shows 50 / 10 = 5.
        m->barra_actual_1 = 50;
        m->barra_max_1 = 10;
        m->txt_mision_1_barra->text = "kept";
        frames(2);
        EXPECT_EQ(m->tipo_1, tipo);
        EXPECT_EQ(m->txt_mision_1_barra->text, "kept");
        EXPECT_FALSE(m->mision_1_completa);
        EXPECT_FLOAT_EQ(m->Barra_mision_1_v->value, 5); // only the slider moves
    }
}

TEST_F(MisionesFijasTest, CompletionsAreStoredOnceInSlotOrderAfterTheRun) {
    load();
    complete(3);
    EXPECT_FALSE(w.prefs().has_key("mision_1"));
    // Zero in a pending field means nothing to store. Slot 2 was completed above, so clearing it
    // shows that storing follows this field and not the completed flag.
    m->n_mision_2_v = 0;   // slot 2 has nothing pending
    m->n_mision_3_v = 301; // out of range: ignored
    end_run();
    frames(1);
    EXPECT_EQ(w.prefs().get_int("mision_1"), 1);
    EXPECT_FALSE(w.prefs().has_key("mision_2"));
    EXPECT_FALSE(w.prefs().has_key("mision_301"));
    // The marks count from 0, so mission 1 is at index 0.
    EXPECT_EQ(m->marca_mision[0], 1);
    EXPECT_EQ(m->n_mision_1, 0);
    EXPECT_EQ(m->n_mision_1_v, 0);
    // Storing clears the pending number of slot 1, but a number that was ignored is left in place.
    EXPECT_EQ(m->n_mision_3_v, 301);
    EXPECT_EQ(m->n_mision_2, 2); // its slot number stays
    // A later completion after the run is stored in the frame that detects it.
    m->n_mision_2_v = 300;
    // Overwriting the stored value exposes a second write: if mission 1 were stored again in the
    // next frame, this would go back to 1.
    w.prefs().set_int("mision_1", 0);
    frames(1);
    EXPECT_EQ(w.prefs().get_int("mision_300"), 1);
    EXPECT_EQ(w.prefs().get_int("mision_1"), 0); // stored once only
}

// A completion is worth a third of the bar, kept as 33, 66 and then full. From 66 one more fills
// it, so the level rises and the saved bar returns to 0. Both are saved in the first frame after
// the run, while the screen replays the change slowly: mission message, bar fill, level message,
// new level.
TEST_F(MisionesFijasTest, OneCompletionFrom66RaisesTheLevelAndAnnouncesIt) {
    w.prefs().set_int("barra_n_v", 66);
    w.prefs().set_int("nivel", 4);
    load();
    EXPECT_EQ(m->txt_nivel_barra->text, "66/100");
    complete(1);
    end_run();
    frames(1);
    EXPECT_EQ(w.prefs().get_int("nivel"), 5);
    EXPECT_EQ(w.prefs().get_int("barra_n_v"), 0);
    // The label still shows the old level although 5 is already saved; it changes at the end of
    // the sequence.
    EXPECT_EQ(m->txt_nivel->text, "Nv 4");
    EXPECT_TRUE(m->boton_continuar->active_self());
    // At 60 frames a second the label keeps its count for about a second and a half: still there
    // 89 frames after the run ended, replaced by the message by frame 92.
    frames(88);
    EXPECT_EQ(m->txt_mision_1_barra->text, "100/100");
    frames(3);
    EXPECT_EQ(m->txt_mision_1_barra->text, "Mission complete");
    // The bar fills at about a point a frame: 33 frames bring it from 66 to 99 and one more to
    // 100.
    frames(33);
    EXPECT_EQ(m->txt_nivel_barra->text, "99/100");
    frames(1);
    EXPECT_FLOAT_EQ(m->barra_actual, 100);
    // The full bar is held before the level message replaces it, and the new level number comes
    // about a second after that message.
    frames(92);
    EXPECT_EQ(m->txt_nivel_barra->text, "100/100");
    frames(60);
    EXPECT_EQ(m->txt_nivel_barra->text, "Level completed");
    EXPECT_EQ(m->txt_nivel->text, "Nv 4");
    frames(60);
    EXPECT_EQ(m->txt_nivel->text, "Nv 5");
    EXPECT_EQ(m->txt_nivel_barra->text, "0/100");
    EXPECT_FLOAT_EQ(m->efecto_click->volume, 0.25f);
    EXPECT_FLOAT_EQ(w.prefs().get_float("barra_actual"), 0);
}

TEST_F(MisionesFijasTest, LevelBarAfterOneTwoAndThreeCompletions) {
    const struct {
        int barra_n_v, completadas;
        int nivel, barra_guardada;
        const char* nivel_mostrado;
        const char* barra_mostrada;
    } filas[] = {
        {0, 1, 3, 33, "Nv 3", "33/100"},  {0, 2, 3, 66, "Nv 3", "66/100"},
        {0, 3, 4, 0, "Nv 4", "0/100"},    {33, 1, 3, 66, "Nv 3", "66/100"},
        {33, 2, 4, 0, "Nv 4", "0/100"},   {33, 3, 4, 33, "Nv 4", "33/100"},
        {66, 1, 4, 0, "Nv 4", "0/100"},   {66, 2, 4, 33, "Nv 4", "33/100"},
        {66, 3, 4, 66, "Nv 4", "66/100"},
    };
    for (const auto& f : filas) {
        SCOPED_TRACE(testing::Message() << f.barra_n_v << " + " << f.completadas);
        // The rows share one world, so the saved bar, level and missions of the row before must
        // go. Otherwise a mission stored earlier could satisfy the last check of this row.
        w.prefs().delete_all();
        w.prefs().set_int("barra_n_v", f.barra_n_v);
        w.prefs().set_int("nivel", 3);
        load();
        complete(f.completadas);
        end_run();
        frames(1);
        EXPECT_EQ(w.prefs().get_int("nivel"), f.nivel);
        EXPECT_EQ(w.prefs().get_int("barra_n_v"), f.barra_guardada);
        // The highest value is taken frame by frame, because a bar that ran past 100 and then
        // wrapped would end on the right number and go unnoticed.
        float mayor = 0;
        for (int i = 0; i < 600; ++i) {
            frames(1);
            mayor = std::max(mayor, m->barra_actual);
        }
        EXPECT_EQ(m->txt_nivel->text, f.nivel_mostrado);
        EXPECT_EQ(m->txt_nivel_barra->text, f.barra_mostrada);
        // Once the sequences end, what is shown must match what was saved in the first frame.
        EXPECT_FLOAT_EQ(m->barra_actual, static_cast<float>(f.barra_guardada));
        EXPECT_LE(mayor, 100); // a full bar waits for its announcement
        for (int s = 1; s <= f.completadas; ++s)
            EXPECT_EQ(w.prefs().get_int("mision_" + std::to_string(s)), 1);
    }
}

TEST_F(MisionesFijasTest, LaterSlotsFillWaitsWhileTheBarStandsHigh) {
    // Slot 1 completes with the run; slot 2 completes `tras` frames later. A later slot's fill
    // starts at once while the bar stands below 70, else only once the level-up announcement
    // has emptied the bar. Each row: the bar on the frame slot 2's fill starts, the frame its
    // message shows, and the bar at the end.
    const struct {
        int barra_n_v, tras;
        float barra_al_empezar;
        int frame_mensaje;
        const char* barra_final;
    } filas[] = {
        {66, 20, 66, 112, "33/100"}, // slot 1's fill has not moved the bar yet
        {66, 93, 69, 185, "33/100"}, // the last frame below 70
        {66, 94, 0, 426, "33/100"},  // at 70 it waits for the announcement
        {66, 100, 0, 426, "33/100"}, //
        {33, 100, 43, 192, "0/100"}, // a bar below 70 never holds a fill back
        {0, 2, 0, 94, "66/100"},     //
    };
    for (const auto& f : filas) {
        SCOPED_TRACE(testing::Message() << f.barra_n_v << ", slot 2 after " << f.tras);
        w.prefs().delete_all();
        w.prefs().set_int("barra_n_v", f.barra_n_v);
        w.prefs().set_float("barra_actual", static_cast<float>(f.barra_n_v));
        load();
        complete(1);
        end_run();
        float al_empezar = -1;
        int mensaje = -1;
        int llenados = 0;
        for (int frame = 1; frame <= 600; ++frame) {
            if (frame == f.tras) crono->distancia = 500;
            const float antes = m->barra_actual;
            frames(1);
            if (frame > 1 && m->llenados_en_curso > llenados) al_empezar = antes;
            llenados = m->llenados_en_curso;
            if (mensaje < 0 && m->txt_mision_2_barra->text == "Mission complete") mensaje = frame;
        }
        EXPECT_FLOAT_EQ(al_empezar, f.barra_al_empezar);
        EXPECT_EQ(mensaje, f.frame_mensaje);
        EXPECT_EQ(m->txt_nivel_barra->text, f.barra_final);
    }
}

TEST_F(MisionesFijasTest, WithoutALanguageTheSequencesRunWithoutMessages) {
    w.prefs().set_int("barra_n_v", 66);
    load(0);
    EXPECT_EQ(m->txt_mision_1->text, "");
    EXPECT_EQ(m->n_mision_1, 1); // the slots still hold missions 1, 2 and 3
    EXPECT_EQ(m->n_mision_3, 3);
    complete(1);
    // A marker text: if the mission message or count were still written without a language, it
    // would be overwritten.
    m->txt_mision_1_barra->text = "before";
    end_run();
    settle();
    EXPECT_EQ(m->txt_mision_1_barra->text, "before");
    EXPECT_EQ(m->txt_nivel->text, "Nv 1");
    // The bar still goes from 66 through full to empty, so a missing language silences the mission
    // label without stopping the sequence.
    EXPECT_EQ(m->txt_nivel_barra->text, "0/100");
}

TEST_F(MisionesFijasTest, NothingIsCountedWhileTheRunLasts) {
    load();
    complete(2);
    // Five seconds with two slots completed and the run still going: the completions stay pending,
    // with no bar progress saved or shown and no button to continue.
    frames(300);
    EXPECT_FALSE(w.prefs().has_key("barra_n_v"));
    EXPECT_EQ(m->txt_nivel_barra->text, "0/100");
    EXPECT_TRUE(m->mision_1_completa);
    EXPECT_FALSE(m->boton_continuar->active_self());
}

} // namespace
