// The power-up engine: its numbering tables, the timer rule, the HUD slots, the offer timer, the
// developer keys and the per-run and lifetime counters.
#include "game/powerups/Power_ups.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "game/powerups/Miel.h"
#include "game/powerups/Tipos_power_up.h"
#include "game/results/Estadisticas_finales.h"
#include "game/run/Oso.h"
#include "game/settings/Control_sonido.h"
#include "game/store/Store.h"
#include "tests/game/escena_prueba.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace engine;

namespace {

// The fixed step turns frame counts into seconds: 60 frames are one second.
constexpr double frame_dt = 1.0 / 60;

// ---------------------------------------------------------------- tables

TEST(PowerUpTables, IconCodesPerPlace) {
    // The same kind has a separate animator code for the HUD slot, the row of super power-ups and
    // the skill icon.
    struct Row {
        int kind, hud, super_row, skill;
    };
    // Kinds 1 and 4 show where the codes part: the shield is 1 in a slot, 9 in the super row and
    // 10 as a skill, and the cloak is 11 as a skill. Kind 9, the honey skill, has no slot or super
    // icon, so both are 0.
    const Row rows[] = {
        {1, 1, 9, 10}, {2, 2, 2, 2}, {3, 3, 3, 3}, {4, 4, 4, 11}, {5, 5, 5, 5},
        {6, 6, 6, 6},  {7, 7, 7, 7}, {8, 8, 8, 8}, {9, 0, 0, 12},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE("kind " + std::to_string(r.kind));
        EXPECT_EQ(Power_ups::hud_icon(r.kind), r.hud);
        EXPECT_EQ(Power_ups::super_icon(r.kind), r.super_row);
        EXPECT_EQ(Power_ups::skill_icon(r.kind), r.skill);
    }
}

TEST(PowerUpTables, TimerEndingRules) {
    // The two rules overlap at exactly -1, where both kinds of timer end. At 0 the normal timer
    // ends and the skill timer does not.
    struct Row {
        float t;
        bool normal_ends, skill_ends;
    };
    // A normal timer ends inside [-1, 0]; -2 is idle and a timer that stepped past -1 never ends.
    const Row rows[] = {
        {0.01f, false, false}, {0, true, false},      {-0.5f, true, false},
        {-1, true, true},      {-1.01f, false, true}, {-2, false, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE("t " + std::to_string(r.t));
        EXPECT_EQ(Power_ups::normal_timer_ended(r.t), r.normal_ends);
        EXPECT_EQ(Power_ups::skill_timer_ended(r.t), r.skill_ends);
    }
}

TEST(PowerUpTables, BarSizesByLevel) {
    // Indexed by upgrade level, 0 to 7. Levels 0 and 1 share the size 100 for normal bars, while
    // the super magnet has a size of its own for each level.
    const float normal[] = {100, 100, 120, 140, 160, 200, 220, 230};
    const float magnet[] = {110, 120, 140, 160, 180, 210, 250, 300};
    for (int level = 0; level <= 7; ++level) {
        // The second argument is the size to keep for an unknown level; -1 is in neither table, so
        // a level that fell through would show.
        EXPECT_EQ(Power_ups::bar_size(level, -1), normal[level]);
        EXPECT_EQ(Power_ups::super_magnet_bar_size(level, -1), magnet[level]);
    }
    // Any other level keeps the current size.
    EXPECT_EQ(Power_ups::bar_size(8, 77), 77);
    // 8 and -1 lie just outside the range on either side and must hand back the 77 passed in.
    EXPECT_EQ(Power_ups::super_magnet_bar_size(-1, 77), 77);
}

// ---------------------------------------------------------------- the engine in a small scene

// The bear's object with the power-up engine and every widget and visual it drives. The bear,
// the store holder, the results and the volumes are only data holders here: their own frame
// steps stay out of the way (disabled, or on inactive objects).
class PowerUpsTest : public escena_prueba::Escena {
protected:
    void load(bool wire = true) {
        cargar([this, wire] { build(wire); });
    }

    // Without `wire` this stops after the bear and its two components, which leaves the engine's
    // references unset for the missing-reference test.
    void build(bool wire) {
        Object& bear = crear("Oso");
        bear.set_tag("Oso");
        oso = &bear.add<Oso>();
        oso->enabled = false;
        pu = &bear.add<Power_ups>();
        if (!wire) return;

        auto hidden = [&](const char* name) -> Object& {
            Object& o = crear(name);
            o.set_active(false);
            return o;
        };
        store = &hidden("Store").add<Store>();
        // The object is kept in a variable because the engine holds a reference to the object
        // itself, while the tests read its component.
        Object& est_object = hidden("Estadisticas");
        est = &est_object.add<Estadisticas_finales>();
        sound = &hidden("Control_sonido").add<Control_sonido>();

        // These helpers return references for wiring and differ in the component they put on the
        // new object.
        auto obj = [&](const char* name) { return crear(name).ref(); };
        auto anim = [&](const char* name) { return Ref<Animator>(crear<Animator>(name)); };
        auto text = [&](const char* name) { return Ref<Text>(crear<Text>(name)); };
        auto slider = [&](const char* name) { return Ref<Slider>(crear<Slider>(name)); };

        Power_ups& p = *pu;
        p.Store_script = *store;
        p.est_go = est_object.ref();
        p.Miel_go = crear("Miel").ref();
        p.Miel_go->add<Miel>();
        p.control_sonido_script = *sound;
        p.efecto_power_up = crear<AudioSource>("efecto_power_up");
        p.destruccion_piedra = crear<Particles>("destruccion_piedra");
        // Pairs each plain object field with its name, so the loop can create and assign them
        // alike. A new field of this type that the engine uses needs a row here, or the frame
        // stops when it reaches the unset reference.
        for (auto [field, name] :
             std::initializer_list<std::pair<Ref<Object> Power_ups::*, const char*>>{
                 {&Power_ups::escudo_azul_go, "escudo_azul_go"},
                 {&Power_ups::super_escudo_go, "super_escudo_go"},
                 {&Power_ups::escudo_naranja_go, "escudo_naranja_go"},
                 {&Power_ups::capa_go, "capa_go"},
                 {&Power_ups::viento_capa_go, "viento_capa_go"},
                 {&Power_ups::viento_super_capa_go, "viento_super_capa_go"},
                 {&Power_ups::viento_naranja, "viento_naranja"},
                 {&Power_ups::capa_naranja, "capa_naranja"},
                 {&Power_ups::iman_go, "iman_go"},
                 {&Power_ups::iman_img_go, "iman_img_go"},
                 {&Power_ups::img_tesoro_go, "img_tesoro_go"},
                 {&Power_ups::bomba_go, "bomba_go"},
                 {&Power_ups::duplicador_colider, "duplicador_colider"},
                 {&Power_ups::estrella_go, "estrella_go"},
                 {&Power_ups::doble_salto_go, "doble_salto_go"},
                 {&Power_ups::moneda_go, "moneda_go"},
                 {&Power_ups::marco_power_up, "marco_power_up"},
                 {&Power_ups::img_power_up, "img_power_up"},
                 {&Power_ups::Barra, "Barra"},
                 {&Power_ups::marco_power_up_2, "marco_power_up_2"},
                 {&Power_ups::img_power_up_2, "img_power_up_2"},
                 {&Power_ups::Barra_2, "Barra_2"},
                 {&Power_ups::img_dineero_total, "img_dineero_total"},
                 {&Power_ups::fondo_super_power_up, "fondo_super_power_up"},
             })
            p.*field = obj(name);
        p.txt_monedas_tesoro = text("txt_monedas_tesoro");
        p.txt_n_bombas = text("txt_n_bombas");
        p.txt_monedas_totales = text("txt_monedas_totales");
        p.img_power_up_a = anim("img_power_up_a");
        p.img_power_up_a_2 = anim("img_power_up_a_2");
        p.Barra_v = slider("Barra_v");
        p.Barra_v_2 = slider("Barra_v_2");
        p.Barra_especial_v = slider("Barra_especial_v");
        p.btn_activar_habilidad = crear<Button>("btn_activar_habilidad");
        p.anim_img_especial_power_up = anim("anim_img_especial_power_up");
        p.anim_barra_especial_power_up = anim("anim_barra_especial_power_up");
        // The button and icon fields are numbered members and not arrays. The accessors below give
        // the address of the reference for kind k, and the object is assigned through it.
        for (int k = 1; k <= 8; ++k) {
            const std::string n = std::to_string(k);
            *super_button(k) = crear("btn_super_" + n).ref();
            *super_button_anim(k) = anim(("btn_super_" + n + "_a").c_str());
            *super_label(k) = text(("txt_btn_" + n).c_str());
            *super_icon(k) = crear("img_super_power_up_" + n).ref();
            *super_icon_anim(k) = anim(("img_super_power_up_a_" + n).c_str());
        }
        // The treasure writes the bear's new balance to this text, so the bear's own text needs
        // wiring as well.
        oso->txt_monedas = text("txt_monedas");
        oso->txt_monedas_final = text("txt_monedas_final");
    }

    // Takes a kind from 1 to 8 and does no range check. The local array holds addresses of members
    // of `pu`, so the returned pointer stays good after the array is gone, until the scene is
    // loaded again.
    Ref<Object>* super_button(int k) {
        Ref<Object>* all[] = {&pu->btn_super_1, &pu->btn_super_2, &pu->btn_super_3,
                              &pu->btn_super_4, &pu->btn_super_5, &pu->btn_super_6,
                              &pu->btn_super_7, &pu->btn_super_8};
        return all[k - 1];
    }
    Ref<Animator>* super_button_anim(int k) {
        Ref<Animator>* all[] = {&pu->btn_super_1_a, &pu->btn_super_2_a, &pu->btn_super_3_a,
                                &pu->btn_super_4_a, &pu->btn_super_5_a, &pu->btn_super_6_a,
                                &pu->btn_super_7_a, &pu->btn_super_8_a};
        return all[k - 1];
    }
    Ref<Text>* super_label(int k) {
        Ref<Text>* all[] = {&pu->txt_btn_1, &pu->txt_btn_2, &pu->txt_btn_3, &pu->txt_btn_4,
                            &pu->txt_btn_5, &pu->txt_btn_6, &pu->txt_btn_7, &pu->txt_btn_8};
        return all[k - 1];
    }
    Ref<Object>* super_icon(int k) {
        Ref<Object>* all[] = {&pu->img_super_power_up_1, &pu->img_super_power_up_2,
                              &pu->img_super_power_up_3, &pu->img_super_power_up_4,
                              &pu->img_super_power_up_5, &pu->img_super_power_up_6,
                              &pu->img_super_power_up_7, &pu->img_super_power_up_8};
        return all[k - 1];
    }
    Ref<Animator>* super_icon_anim(int k) {
        Ref<Animator>* all[] = {&pu->img_super_power_up_a_1, &pu->img_super_power_up_a_2,
                                &pu->img_super_power_up_a_3, &pu->img_super_power_up_a_4,
                                &pu->img_super_power_up_a_5, &pu->img_super_power_up_a_6,
                                &pu->img_super_power_up_a_7, &pu->img_super_power_up_a_8};
        return all[k - 1];
    }

    void key(const char* name) {
        // The key is held for one frame and released for one, so each call lets two frames pass.
        // That is why freshly started timers are checked against their length minus 2 * frame_dt.
        w.input().press_key(name);
        frames(1);
        w.input().release_key(name);
        frames(1);
    }
    // Frames until `done` holds, at most `limit`; returns the frames it took.
    int frames_until(const std::function<bool()>& done, int limit) {
        // The condition is tested before each frame, so one that already holds returns 0. A result
        // equal to `limit` usually means it was not met.
        int n = 0;
        while (!done() && n < limit)
            frames(1), ++n;
        return n;
    }
    bool shown(const Ref<Object>& o) const { return o->active(); }

    Oso* oso = nullptr;
    Power_ups* pu = nullptr;
    Store* store = nullptr;
    Estadisticas_finales* est = nullptr;
    Control_sonido* sound = nullptr;
};

TEST_F(PowerUpsTest, NormalKeysFillSlotOneThenSlotTwoWithTimersAndCounters) {
    prefs().set_int("t_escudo", 5); // an upgrade bought in the store: 10 + 5 seconds
    // For the treasure this key holds the coins it pays, not its duration, which stays at 3
    // seconds.
    prefs().set_int("t_tesoro", 40);
    prefs().set_int("all_power_ups", 3);
    prefs().set_int("all_escudos", 7);
    load();
    EXPECT_FALSE(shown(pu->marco_power_up));
    EXPECT_FALSE(shown(pu->marco_power_up_2));

    key("Z"); // shield
    EXPECT_EQ(pu->b_escudo, 1);
    EXPECT_TRUE(pu->barra_1);
    EXPECT_TRUE(shown(pu->marco_power_up) && shown(pu->img_power_up) && shown(pu->Barra));
    EXPECT_EQ(pu->img_power_up_a->get_int("power_up"), 1);
    EXPECT_FLOAT_EQ(pu->barra_max, 15);
    // The 15 seconds have lost the two frames of the key press: 15 - 2/60 is about 14.967.
    EXPECT_NEAR(pu->t_escudo, 15 - 2 * frame_dt, 1e-4);
    EXPECT_FLOAT_EQ(pu->barra_actual, pu->t_escudo);
    // The slider is drawn before the timers step, so it shows the value of the frame before.
    EXPECT_NEAR(pu->Barra_v->value, (pu->t_escudo + frame_dt) / 15, 1e-4);
    EXPECT_EQ(pu->object().tag(), "Escudo");
    // The loaded counts go from 3 to 4 and from 7 to 8, in memory and in the stored keys alike,
    // while the run counters start from 0.
    EXPECT_EQ(pu->all_power_ups, 4);
    EXPECT_EQ(pu->all_escudos, 8);
    EXPECT_EQ(prefs().get_int("all_power_ups"), 4);
    EXPECT_EQ(prefs().get_int("all_escudos"), 8);
    EXPECT_EQ(pu->power_ups_obtenidos, 1);
    EXPECT_EQ(pu->escudos_obtenidos, 1);
    // The mission counter is separate from the run counter; it rises for some kinds and not for
    // others.
    EXPECT_EQ(pu->escudo_mision, 1);

    key("X"); // treasure: slot 2, icon only, pays the store's coins at once
    // The value of b_tesoro is the number of the slot that shows it, here 2 because the shield
    // already holds slot 1.
    EXPECT_EQ(pu->b_tesoro, 2);
    EXPECT_TRUE(pu->barra_2);
    EXPECT_TRUE(shown(pu->marco_power_up_2) && shown(pu->img_power_up_2));
    EXPECT_FALSE(shown(pu->Barra_2));
    EXPECT_EQ(pu->img_power_up_a_2->get_int("power_up"), 2);
    EXPECT_NEAR(pu->t_tesoro, 3 - 2 * frame_dt, 1e-4);
    EXPECT_FLOAT_EQ(oso->Monedas, 40);
    EXPECT_EQ(oso->txt_monedas->text, "40");
    EXPECT_EQ(pu->txt_monedas_tesoro->text, "40");
    EXPECT_EQ(pu->monedas_tesoro, 40);
    EXPECT_EQ(prefs().get_int("all_monedas_tesoros"), 40);
    EXPECT_EQ(prefs().get_int("all_tesoros"), 1);
    EXPECT_EQ(pu->escudo_mision, 1) << "the treasure is no mission kind";
    // Two power-ups are running; this is back at 0 when a lone shield ends.
    EXPECT_EQ(pu->t_power, 2);
}

TEST_F(PowerUpsTest, ThirdPowerUpSharesSlotTwoAndTheFirstToEndHidesIt) {
    load();
    key("Z"); // shield, slot 1
    key("X"); // treasure, slot 2, 3 seconds
    key("C"); // doubler: slot 1 is taken, so slot 2 again
    // A third power-up takes slot 2 over without ending the treasure, so b_tesoro and
    // b_duplicador_m both hold 2 and the icon shows the later one.
    EXPECT_EQ(pu->b_duplicador_m, 2);
    EXPECT_EQ(pu->img_power_up_a_2->get_int("power_up"), 3);
    EXPECT_TRUE(shown(pu->Barra_2));

    // The treasure lasts 3 seconds, about 180 frames, so 400 leaves ample room while the doubler
    // is still running.
    frames_until([&] { return pu->b_tesoro == 0; }, 400);
    EXPECT_EQ(pu->b_tesoro, 0);
    // The treasure frees the slot it was given without regard to the doubler that shares it, so
    // frame, icon and bar go dark together.
    EXPECT_FALSE(pu->barra_2);
    EXPECT_FALSE(shown(pu->marco_power_up_2));
    EXPECT_EQ(pu->b_duplicador_m, 2) << "the doubler keeps running without a visible slot";
    // The effect does not depend on the slot: the doubler's flags, its collider and the collider's
    // tag stay as they were.
    EXPECT_EQ(pu->a_duplicador_m, 1);
    EXPECT_TRUE(pu->duplicadores_activos);
    EXPECT_TRUE(shown(pu->duplicador_colider));
    EXPECT_EQ(pu->duplicador_colider->tag(), "Duplicador_2");
}

TEST_F(PowerUpsTest, TimerEndsInsideMinusOneToZeroAndReleasesItsSlot) {
    load();
    key("Z");
    // Holds the last value seen while the shield was running, because ending it overwrites the
    // timer with -2.
    float before = pu->t_escudo;
    const int n = frames_until(
        [&] {
            if (pu->b_escudo != 0) before = pu->t_escudo;
            return pu->b_escudo == 0;
        },
        700);
    // The plain shield lasts 10 seconds, about 600 frames; reaching 700 would mean it never ended.
    EXPECT_LT(n, 700);
    EXPECT_GT(before, 0) << "it ends on the first frame at or below 0";
    // The last running value was at most one frame long, so the next step took it to 0 or just
    // below and the shield ended there.
    EXPECT_LE(before, frame_dt + 1e-4);
    // The idle value -2 lies outside [-1, 0], so an ended timer cannot end a second time.
    EXPECT_EQ(pu->t_escudo, -2);
    EXPECT_EQ(pu->a_escudo, 0);
    EXPECT_FALSE(pu->barra_1);
    EXPECT_FALSE(shown(pu->marco_power_up) || shown(pu->img_power_up) || shown(pu->Barra));
    EXPECT_FALSE(shown(pu->escudo_azul_go));
    EXPECT_EQ(pu->object().tag(), "Oso");
    EXPECT_EQ(pu->t_power, 0);
    EXPECT_FALSE(pu->Take_power_up);

    // A timer that stepped past -1 (a frame longer than a second) never ends.
    pu->b_escudo = 1;
    // The fields are set by hand to a running shield whose timer has already passed the ending
    // range, as one very long frame would leave it.
    pu->t_escudo = -1.5f;
    pu->Take_power_up = true;
    pu->a_escudo = 1;
    frames(3);
    EXPECT_EQ(pu->b_escudo, 1);
    // It keeps counting down, away from the range, and the shield stays on.
    EXPECT_LT(pu->t_escudo, -1.5f);
}

TEST_F(PowerUpsTest, TimersStandStillWhileTheBearIsPaused) {
    load();
    key("B"); // star
    EXPECT_TRUE(oso->estrella);
    oso->pause = true;
    // The value is taken after the pause is set, so the 30 frames below must leave it exactly
    // equal.
    const float t = pu->t_estrella;
    frames(30);
    EXPECT_EQ(pu->t_estrella, t);
    oso->pause = false;
    // One frame after the pause ends is enough to see the timer move again, with no catching up
    // needed.
    frames(1);
    EXPECT_LT(pu->t_estrella, t);
}

TEST_F(PowerUpsTest, SuperKeysFillTheIconRowInGrantOrder) {
    // A stored count above zero lets the later check tell an untouched key from one reset to 0.
    prefs().set_int("all_tesoros", 5);
    load();
    EXPECT_FALSE(shown(pu->fondo_super_power_up));
    // The treasure comes before the shield so that the order of grants differs from the order of
    // kinds.
    key("S"); // super treasure
    key("A"); // super shield
    EXPECT_TRUE(shown(pu->fondo_super_power_up));
    EXPECT_TRUE(shown(pu->img_super_power_up_1) && shown(pu->img_super_power_up_2));
    EXPECT_FALSE(shown(pu->img_super_power_up_3));
    // The first place shows code 2, the treasure, and the second shows 9, which is the super row's
    // code for the shield.
    EXPECT_EQ(pu->img_super_power_up_a_1->get_int("power_up"), 2);
    EXPECT_EQ(pu->img_super_power_up_a_2->get_int("power_up"), 9);
    EXPECT_EQ(pu->super_img, 2);
    // A granted kind loses its offer button even when it came from a key; the doubler was not
    // granted and keeps its button.
    EXPECT_FALSE(shown(pu->btn_super_1) || shown(pu->btn_super_2));
    EXPECT_TRUE(shown(pu->btn_super_3));
    EXPECT_EQ(pu->super_escudo, 1);
    EXPECT_EQ(pu->object().tag(), "Super_escudo");
    EXPECT_TRUE(shown(pu->super_escudo_go));

    EXPECT_EQ(pu->super_power_up, 2);
    EXPECT_EQ(pu->super_tesoro_usado, 1);
    EXPECT_EQ(pu->super_escudo_usado, 1);
    // Both grants count as power-ups for the run and for the lifetime, but of their own kinds just
    // the shield adds to its lifetime count.
    EXPECT_EQ(pu->power_ups_obtenidos, 2);
    EXPECT_EQ(prefs().get_int("all_power_ups"), 2);
    EXPECT_EQ(prefs().get_int("all_escudos"), 1);
    // The super treasure counts as a power-up but as no treasure.
    EXPECT_EQ(pu->tesoros_obtenidos, 0);
    EXPECT_EQ(prefs().get_int("all_tesoros"), 5);
    EXPECT_EQ(pu->escudo_mision, 0) << "super power-ups raise no mission counter";

    key("K"); // super bomb
    // One super bomb grant gives ten bombs, and the label shows the number left.
    EXPECT_EQ(pu->super_bomba_cantidad, 10);
    EXPECT_EQ(pu->txt_n_bombas->text, "10");
    EXPECT_TRUE(shown(pu->bomba_go));

    // Game over hides the row every frame.
    oso->Game_over = true;
    // The third icon belongs to the bomb granted just before, so this checks places that were
    // really showing.
    frames(1);
    EXPECT_FALSE(shown(pu->img_super_power_up_1) || shown(pu->img_super_power_up_3));
}

TEST_F(PowerUpsTest, SpentSuperShieldClearsOnTheNextFrame) {
    load();
    key("A");
    // In super_escudo 0 is none, 1 is protecting, 2 is spent and 3 is held back by another shield.
    // The hit just marks it as 2, and the engine's next frame does the clearing.
    pu->super_escudo = 2; // a hazard broke on it
    frames(1);
    EXPECT_EQ(pu->super_escudo, 0);
    EXPECT_FALSE(shown(pu->super_escudo_go));
    // With no other shield running the bear gets its plain tag back.
    EXPECT_EQ(pu->object().tag(), "Oso");
}

TEST_F(PowerUpsTest, LifetimeCountersLoadFromTheirKeysAndRunCountersStartAtZero) {
    const char* keys[] = {"all_power_ups",
                          "all_escudos",
                          "all_tesoros",
                          "all_duplicadores",
                          "all_capas",
                          "all_estrellas",
                          "all_doble_saltos",
                          "all_imanes",
                          "all_bombas",
                          "all_monedas_tesoros",
                          "all_monedas_iman",
                          "all_objetos_destruidos",
                          "all_objetos_destruidos_escudos",
                          "all_objetos_destruisdos_capa",
                          "all_objetos_destruisdos_bomba",
                          "all_piedras_destruidas"};
    // The keys get consecutive values, 11 to 26, so two counters loaded from each other's key
    // would both fail.
    int v = 11;
    for (const char* k : keys)
        prefs().set_int(k, v++);
    load();
    // These must stay in the order of `keys`, since the loop pairs them by position.
    const int got[] = {pu->all_power_ups,
                       pu->all_escudos,
                       pu->all_tesoros,
                       pu->all_duplicadores,
                       pu->all_capas,
                       pu->all_estrellas,
                       pu->all_doble_saltos,
                       pu->all_imanes,
                       pu->all_bombas,
                       pu->all_monedas_tesoros,
                       pu->all_monedas_iman,
                       pu->all_objetos_destruidos,
                       pu->all_objetos_destruidos_escudos,
                       pu->all_objetos_destruisdos_capa,
                       pu->all_objetos_destruisdos_bomba,
                       pu->all_piedras_destruidas};
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(got[i], 11 + i) << keys[i];

    // Each normal key raises its kind's counters once, from the loaded values, and stores them.
    struct Row {
        const char* key;
        // Pointers to the engine's own counters, so the loop reads their current values; they are
        // good until the scene is loaded again.
        int* lifetime;
        int* run;
        const char* pref;
        // Null for the kinds that raise no mission counter.
        int* mission;
    };
    const Row rows[] = {
        {"Z", &pu->all_escudos, &pu->escudos_obtenidos, "all_escudos", &pu->escudo_mision},
        {"X", &pu->all_tesoros, &pu->tesoros_obtenidos, "all_tesoros", nullptr},
        {"C", &pu->all_duplicadores, &pu->duplicadoes_obtenidos, "all_duplicadores", nullptr},
        {"V", &pu->all_capas, &pu->capa_obtenidas, "all_capas", &pu->capa_mision},
        {"B", &pu->all_estrellas, &pu->estrella_obtenidas, "all_estrellas", nullptr},
        {"N", &pu->all_doble_saltos, &pu->doble_salto_obtenidos, "all_doble_saltos", nullptr},
        {"M", &pu->all_imanes, &pu->iman_obtenidos, "all_imanes", &pu->iman_mision},
        {"P", &pu->all_bombas, &pu->bombas_obtenidas, "all_bombas", &pu->bomba_mision},
    };
    EXPECT_EQ(pu->power_ups_obtenidos, 0);
    int granted = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.key);
        // Read just before the key press, so the check is on the step of one and not on a fixed
        // number.
        const int before = *r.lifetime;
        key(r.key);
        ++granted;
        EXPECT_EQ(*r.lifetime, before + 1);
        EXPECT_EQ(prefs().get_int(r.pref), before + 1);
        // Each kind is granted once in the loop, so its run counter must be exactly 1.
        EXPECT_EQ(*r.run, 1);
        if (r.mission) {
            EXPECT_EQ(*r.mission, 1);
        }
        EXPECT_EQ(pu->power_ups_obtenidos, granted);
        // The shared total was loaded as 11 and rises with each key whatever the kind, reaching 19
        // after the eighth.
        EXPECT_EQ(prefs().get_int("all_power_ups"), 11 + granted);
    }
}

TEST_F(PowerUpsTest, FirstRunFlagWritesTheSkillDefaultsOnce) {
    load();
    // The flag "p" is stored once the defaults have been written, and its presence makes later
    // loads skip them.
    EXPECT_EQ(prefs().get_int("p"), 1);
    EXPECT_EQ(prefs().get_int("t_h_esc"), 10) << "the store's first-run skill defaults";
    EXPECT_EQ(prefs().get_int("n_habilidad"), 9);

    // A later play scene skips them, even with the skill keys reset.
    prefs().delete_all();
    // The flag has to be put back after delete_all, or this would count as a first run again.
    prefs().set_int("p", 1);
    // 0 differs from the default of 10, so a second writing of the defaults would show.
    prefs().set_int("t_h_esc", 0);
    cargar();
    EXPECT_EQ(pu->p, 1);
    EXPECT_EQ(prefs().get_int("t_h_esc"), 0);
}

TEST_F(PowerUpsTest, OfferOpensWithStockOrPricesAndClosesAtTwoSeconds) {
    prefs().set_int("c_super_capa", 3);
    prefs().set_float("Monedas_totales", 1234);
    load();
    // A button shows the number in stock when there is any and the price otherwise. Kind 4, the
    // cloak, therefore reads 3 and the other seven show what they cost.
    const char* labels[] = {"500", "2000", "2000", "3", "1000", "500", "2000", "1000"};
    for (int k = 1; k <= 8; ++k) {
        EXPECT_EQ((*super_label(k))->text, labels[k - 1]) << "button " << k;
        EXPECT_TRUE(shown(*super_button(k)));
    }
    EXPECT_EQ(pu->txt_monedas_totales->text, "1234");
    EXPECT_TRUE(shown(pu->img_dineero_total));
    EXPECT_EQ(store->c_super_capa, 3);

    // A timer standing at exactly 2 neither counts down nor may stay open.
    pu->tiempo_btn = 2;
    // The bear is held still by hand so that the offer's closing can be seen to let it move again.
    oso->moverse = false;
    frames(1);
    // 13 is the value that marks the offer as closed. Closing also clears the balance text and
    // hides its image and the eight buttons.
    EXPECT_EQ(pu->tiempo_btn, 13);
    EXPECT_TRUE(oso->moverse);
    EXPECT_EQ(pu->txt_monedas_totales->text, "");
    EXPECT_FALSE(shown(pu->img_dineero_total));
    for (int k = 1; k <= 8; ++k)
        EXPECT_FALSE(shown(*super_button(k)));
    // A further frame must leave the mark alone: it neither counts down from 13 nor opens the
    // offer again.
    frames(1);
    EXPECT_EQ(pu->tiempo_btn, 13) << "closed for the rest of the run";
}

TEST_F(PowerUpsTest, OfferTimerRunsNineSecondsOfGameTime) {
    load();
    // The limit of 1000 frames is nearly 17 seconds, well past the expected end, so a timer that
    // never closes fails the check below.
    const int n = frames_until([&] { return pu->tiempo_btn == 13; }, 1000);
    // Nine seconds are 540 frames, and the tolerance allows three either way.
    EXPECT_NEAR(n / 60.0, 9, 0.05);
}

TEST_F(PowerUpsTest, OfferButtonsSpendStockFirstThenCoinsAtExactlyTheLabelPrice) {
    struct Row {
        int kind;
        int stock;
        float balance;
        // Whether the purchase goes through; a refusal must leave the balance and the stock as
        // they were.
        bool granted;
        float balance_after;
    };
    // The magnet rows stand on both sides of its price: 1999 is refused and 2000 is accepted,
    // leaving 0. The bomb row pays 1000 out of 1500 and leaves 500, so the price is taken and not
    // the whole balance.
    const Row rows[] = {
        {7, 0, 1999, false, 1999},                       // magnet: 2000
        {7, 0, 2000, true, 0},     {1, 0, 500, true, 0}, // shield: 500
        {4, 2, 0, true, 0},                              // cloak from stock, no coins needed
        {8, 0, 1500, true, 500},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE("kind " + std::to_string(r.kind) + " balance " + std::to_string(r.balance));
        // Clears what the row before stored, so that its stock or balance cannot pay for this one.
        prefs().delete_all();
        // Indexed by kind, so place 0 is a filler that no row uses; the table of buttons below is
        // laid out the same way.
        const char* stock_keys[] = {"",
                                    "c_super_escudo",
                                    "c_super_tesoro",
                                    "c_super_duplicador",
                                    "c_super_capa",
                                    "c_super_estrella",
                                    "c_super_doble_salto",
                                    "c_super_iman",
                                    "c_super_bomba"};
        prefs().set_int(stock_keys[r.kind], r.stock);
        prefs().set_float("Monedas_totales", r.balance);
        // Stock and balance are stored before the load because the scene takes them from the keys
        // as it starts.
        load();
        using Btn = void (Power_ups::*)();
        const Btn buttons[] = {nullptr,
                               &Power_ups::Btn_super_escudo,
                               &Power_ups::Btn_super_tesoro,
                               &Power_ups::Btn_super_duplicador,
                               &Power_ups::Btn_super_capa,
                               &Power_ups::Btn_super_estrella,
                               &Power_ups::Btn_super_doble_salto,
                               &Power_ups::Btn_super_iman,
                               &Power_ups::Btn_super_bomba};
        (pu->*buttons[r.kind])();
        EXPECT_EQ(pu->super_power_up, r.granted ? 1 : 0);
        // A purchase hides its button, while a refused one stays so the player can still see the
        // offer.
        EXPECT_EQ(shown(*super_button(r.kind)), !r.granted);
        // The refusal is signalled to the button's animator through "no_money".
        EXPECT_EQ((*super_button_anim(r.kind))->get_int("no_money"), r.granted ? 0 : 1);
        EXPECT_FLOAT_EQ(prefs().get_float("Monedas_totales"), r.balance_after);
        // The results component keeps its own copy of the balance, which must agree with the
        // stored one after the purchase.
        EXPECT_FLOAT_EQ(est->Monedas_totales, r.balance_after);
        // The cloak goes from 2 to 1 in stock, and kinds bought with coins stay at 0 and do not go
        // negative.
        EXPECT_EQ(prefs().get_int(stock_keys[r.kind]), r.stock > 0 ? r.stock - 1 : 0);
    }
}

TEST_F(PowerUpsTest, FatalHitCutsRunningKindsAndTheSkillTimerToTwoSeconds) {
    // With the flag set the store's first-run defaults are not written, so the skill chosen in the
    // next lines survives the load.
    prefs().set_int("p", 1);
    prefs().set_int("n_habilidad", 1); // shield skill
    prefs().set_int("t_h_esc", 10);
    load();
    key("B"); // normal star
    key("Z"); // normal shield: left alone
    // A skill starts from a full bar, so the points are raised to the maximum before the button's
    // action is called.
    pu->puntos_power_up = pu->puntos_maximo;
    pu->Accion_btn_habilidades();
    EXPECT_EQ(pu->habilidad, 1);
    EXPECT_FLOAT_EQ(pu->t_especial, 10);
    // Taken after the last frame, so the shield's timer can be compared exactly.
    const float shield = pu->t_escudo;

    pu->Desactivar_power_up_muerte();
    // A fatal hit shortens the star to 2 seconds and does not end it at once, so its normal ending
    // still runs.
    EXPECT_EQ(pu->t_estrella, 2);
    EXPECT_EQ(pu->t_especial, 2) << "set by the star's condition, though the skill is a shield";
    EXPECT_EQ(pu->t_escudo, shield);
    // -2 means idle; writing 2 here would start a countdown for a power-up the bear does not have.
    EXPECT_EQ(pu->t_doble, -2) << "an idle kind is not touched";
}

// A super shield taken while a normal or skill shield runs protects again when that shield ends
// (with no cloak in progress); one held back by that shield (3) likewise.
TEST_F(PowerUpsTest, SuperShieldProtectsAgainWhenTheShieldOverItEnds) {
    struct Row {
        bool skill;        // the shield skill, else a normal shield
        bool super_before; // the super shield came first (held back, 3), else during (1)
        int super_during;  // its state while the other shield runs
    };
    // The four rows cover both kinds of other shield and both orders. A super shield that came
    // first is held back as 3, and one that comes second stays at 1.
    const Row rows[] = {{false, false, 1}, {false, true, 3}, {true, false, 1}, {true, true, 3}};
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.skill ? "skill" : "normal") +
                     (r.super_before ? " over" : " under"));
        prefs().delete_all();
        prefs().set_int("p", 1);
        prefs().set_int("n_habilidad", 1);
        // The skill shield lasts 3 seconds and the normal one 10, both shorter than the wait
        // below.
        prefs().set_int("t_h_esc", 3);
        load();
        auto press = [&](const char* k) {
            w.input().press_key(k);
            frames(1);
            w.input().release_key(k);
            frames(1);
        };
        auto shield = [&] {
            if (r.skill) {
                pu->puntos_power_up = pu->puntos_maximo;
                pu->Accion_btn_habilidades();
                // The action is called directly, so a frame is run for the engine to act on it, as
                // the key presses do for themselves.
                frames(1);
            } else {
                press("Z");
            }
        };
        // One of these two calls runs in each row, which puts the super shield before or after the
        // other one.
        if (r.super_before) press("A");
        shield();
        if (!r.super_before) press("A");
        EXPECT_EQ(pu->super_escudo, r.super_during);
        // Twelve seconds outlast the longer of the two shields, so both cases are seen after the
        // ending.
        for (int i = 0; i < 60 * 12; ++i)
            frames(1);
        EXPECT_EQ(pu->b_escudo, 0);
        EXPECT_EQ(pu->habilidad, 0);
        // Whether it was held back as 3 or stayed at 1, the super shield ends up protecting, with
        // its tag and its visual restored.
        EXPECT_EQ(pu->super_escudo, 1);
        EXPECT_EQ(oso->object().tag(), "Super_escudo");
        EXPECT_TRUE(pu->super_escudo_go->active());
    }
}

// A super shield spent by a hit while a normal or skill shield runs leaves that shield's tag;
// with no other shield the bear is unprotected.
TEST_F(PowerUpsTest, SpentSuperShieldLeavesARunningShieldsTag) {
    struct Row {
        const char* other; // "normal", "skill" or "none"
        const char* tag;
    };
    // A normal and a skill shield use the same tag, "Escudo", so the first two rows expect the
    // same result from different timers.
    const Row rows[] = {{"normal", "Escudo"}, {"skill", "Escudo"}, {"none", "Oso"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.other);
        prefs().delete_all();
        prefs().set_int("p", 1);
        prefs().set_int("n_habilidad", 1);
        prefs().set_int("t_h_esc", 5);
        load();
        const std::string other = r.other;
        if (other == "normal") {
            // This grants the normal shield directly, with no key press, so no frame passes before
            // the super shield is added.
            pu->Accion_escudo_miel();
        } else if (other == "skill") {
            pu->puntos_power_up = pu->puntos_maximo;
            pu->Accion_btn_habilidades();
        }
        pu->Accion_super_escudo();
        frames(1);
        // While both run the super shield's tag is the one shown, which makes the change below
        // visible.
        EXPECT_EQ(oso->object().tag(), "Super_escudo");
        pu->super_escudo = 2; // a hazard broke on it
        // In this one frame the spent shield is cleared and the tag is chosen again from what is
        // still running.
        frames(1);
        EXPECT_EQ(pu->super_escudo, 0);
        EXPECT_EQ(oso->object().tag(), r.tag);
        EXPECT_FALSE(pu->super_escudo_go->active());
    }
}

// An icon draws the look of the code its animator is given: the HUD slot, the super row and the
// skill icon, which goes back to the honey after a drawn skill.
TEST_F(PowerUpsTest, IconsDrawTheLookOfTheirCode) {
    prefs().set_int("p", 1);
    // Skill 9 is the honey: when used it draws one of the eight other kinds and runs that one.
    prefs().set_int("n_habilidad", 9);
    // One second for the drawn skill keeps the wait at the end short.
    prefs().set_int("t_h_miel", 1);
    load();
    // The wired scene has just animators, so an Image is added to the same object for the look to
    // be drawn on; the reference lets the test follow it.
    auto image = [](const Ref<Animator>& a) -> Image& { return a->object().add<Image>(); };
    Image& slot = image(pu->img_power_up_a);
    Image& row = image(pu->img_super_power_up_a_1);
    Image& skill = image(pu->anim_img_especial_power_up);
    key("N"); // double jump
    EXPECT_EQ(slot.look, "bear_jump");
    key("A"); // super shield
    EXPECT_EQ(row.look, "super_shield");
    pu->puntos_power_up = pu->puntos_maximo;
    pu->Accion_btn_habilidades();
    // The draw is random, so the test reads which kind came out and does not expect a certain one.
    const int drawn = pu->habilidad;
    ASSERT_TRUE(drawn >= 1 && drawn <= 8);
    // The expected look is worked out from the drawn kind by the same two functions: a shield, for
    // example, goes through skill code 10.
    EXPECT_EQ(skill.look, look_de_icono(Power_ups::skill_icon(drawn)));
    // Staying strictly below the limit of 5 seconds shows that the skill really ended before the
    // icon is checked.
    EXPECT_LT(frames_until([&] { return !pu->poder_especial_activo; }, 60 * 5), 60 * 5);
    EXPECT_EQ(skill.look, "honey");
}

// With no widgets or store wired, a frame stops at the first missing reference, says so in the
// log and loses nothing done before it; the next frames run again.
TEST_F(PowerUpsTest, MissingReferencesSkipTheRestOfTheFrame) {
    struct Row {
        const char* key;
        float points;      // T sets them before anything is looked up
        int all_power_ups; // a normal grant stores its count before it reaches the bear
    };
    // The keys stop at different depths. T has stored its 50 points and Z its power-up count
    // before a reference is missed, while A reaches one before it counts anything.
    const Row rows[] = {{"T", 50, 0}, {"Z", 0, 1}, {"A", 0, 0}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.key);
        prefs().delete_all();
        // Zero frames run during the load, so the first frame of the scene is the one with the key
        // pressed.
        cargar([this] { build(false); }, 0);
        // Emptied after the load, so that the count below covers just the frames run from here on.
        log_sink().clear();
        w.input().press_key(r.key);
        frames(1);
        w.input().release_key(r.key);
        for (int i = 0; i < 3; ++i)
            frames(1);
        EXPECT_FLOAT_EQ(pu->puntos_power_up, r.points);
        EXPECT_EQ(prefs().get_int("all_power_ups"), r.all_power_ups);
        // The flag stays at 0 so that the defaults can still be written by a later scene that has
        // a store.
        EXPECT_EQ(prefs().get_int("p"), 0) << "no store to write the defaults: the flag waits";
        int skipped = 0;
        for (const std::string& line : log_sink().lines())
            if (line.find("on_frame of Power_ups on 'Oso' skipped") != std::string::npos) ++skipped;
        // One frame with the key and three without make four, and each must leave its own line in
        // the log.
        EXPECT_EQ(skipped, 4) << "every frame is skipped, none is lost silently";
    }
}

} // namespace
