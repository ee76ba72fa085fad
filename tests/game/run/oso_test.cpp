// The bear's frame step, hits and revive window, driven frame by frame in a small world that
// holds the bear with its power-up engine and the components it talks to.
#include "game/run/Oso.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "game/ads/Ads_intersticial.h"
#include "game/missions/Misiones.h"
#include "game/powerups/Power_ups.h"
#include "game/results/Estadisticas_finales.h"
#include "game/settings/Control_sonido.h"
#include "game/settings/Efectos_audio.h"
#include "game/settings/Idioma.h"
#include "game/store/Store.h"
#include "game/world/Motor_zonas.h"
#include "tests/game/escena_prueba.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace {

using engine::Object;
using engine::Ref;

class OsoTest : public escena_prueba::Escena {
protected:
    // The base set-up has to come first, because loading the scene uses the world it prepares.
    void SetUp() override {
        Escena::SetUp();
        // Built as a scene, so the creation calls wait until every reference is set.
        cargar([this] { construir(); }); // creation calls and the first frame
        // The level is the score rate without stars: at level 3 the bear earns three points a
        // second, the figure the score test counts with.
        misiones->nivel = 3;
        motor->incio_juego = true;
    }

    void construir() {
        // The conveyor's own work is not under test here: only its speed and flags are used.
        motor = &crear<Motor_zonas>("Motor");
        motor->enabled = false;
        misiones = &crear<Misiones>("Misiones");
        store = &crear<Store>("Store");
        est = &crear<Estadisticas_finales>("Estadisticas");
        idioma = &crear<Idioma>("Idioma");
        sonido = &crear<Control_sonido>("Control_sonido");
        Object& efectos_go = crear("Efectos_audio");
        efectos_go.add<engine::AudioSource>();
        efectos = &efectos_go.add<Efectos_audio>();
        efectos->control_sonido = *sonido;
        efectos->Clips = {"crash", "coin", "bomb", "hit"};
        ads = &crear<Ads_intersticial>("Ads");

        oso_go = &crear("Oso");
        oso_go->set_tag("Oso");
        // Heavy enough that a jump stays well inside the physics' speed limit.
        oso_go->add<engine::RigidBody>().mass = 20;
        oso_go->add<engine::Animator>();
        oso_go->add<engine::Sprite>();
        pu = &oso_go->add<Power_ups>();
        oso = &oso_go->add<Oso>();

        oso->motor_zonas_script = *motor;
        oso->Nivel_script = *misiones;
        oso->store_script = *store;
        oso->estadisticas_script = *est;
        oso->Idioma_script = *idioma;
        oso->control_sonido_script = *sonido;
        oso->audiofx_script = *efectos;
        oso->ads_intersticial_script = *ads;
        oso->power_up_script = *pu;
        // Both references lead to the one Power_ups on the bear, so what is changed through either
        // shows in the other and in pu.
        oso->oso_interno_script = *pu;
        oso->spr = oso_go->find_component<engine::Sprite>();
        oso->efecto_click = crear<engine::AudioSource>("click");
        oso->btn_revivir_int = crear<engine::Button>("btn_revivir");
        // The shortest vertical travel that counts as a swipe in these tests: 200 is enough to
        // roll, 50 is not.
        oso->Swipe_min_y = 100;

        // Pointers to members let one loop give every listed reference an object of its own, so a
        // test that reads one panel's active flag isn't misled by a change to another. A new panel
        // reference that the frame step uses has to be added to this list.
        for (auto m : {&Oso::estrellas_f_1,
                       &Oso::estrellas_f_2,
                       &Oso::b_misiones_go,
                       &Oso::b_misiones_random_go,
                       &Oso::b_misiones_1_go,
                       &Oso::b_misiones_random_1_go,
                       &Oso::btn_siguiente,
                       &Oso::btn_abrir_regalo,
                       &Oso::p_regalos,
                       &Oso::regalo_abrir_go,
                       &Oso::btn_abrir_regalo_super,
                       &Oso::btn_siguiente_super,
                       &Oso::super_regalo_abrir_go,
                       &Oso::bg_relive_go,
                       &Oso::P_pause_go,
                       &Oso::b_fondo_misiones_go,
                       &Oso::P_misiones_go,
                       &Oso::P_misiones_random_go,
                       &Oso::P_fondo_misiones_go,
                       &Oso::oso_interno_go,
                       &Oso::btn_pause,
                       &Oso::btn_m_1,
                       &Oso::btn_m_2,
                       &Oso::barras_power_up,
                       &Oso::img_score,
                       &Oso::img_monedas})
            oso->*m = crear("panel");
        // A separate loop because a braced list in a range-for must hold a single type, and these
        // members refer to texts, not plain objects.
        for (auto m : {&Oso::txt_mision_btn_1,
                       &Oso::txt_mision_btn_2,
                       &Oso::txt_mision_random_btn_1,
                       &Oso::txt_mision_random_btn_2,
                       &Oso::txt_btn_regalo_1,
                       &Oso::txt_btn_regalo_2,
                       &Oso::txt_btn_abrir_1,
                       &Oso::txt_btn_abrir_2,
                       &Oso::txt_btn_duplicar,
                       &Oso::txt_btn_1_ads,
                       &Oso::txt_btn_2_ads,
                       &Oso::txt_btn_3_ads,
                       &Oso::txt_btn_4_ads,
                       &Oso::txt_btn_5_ads,
                       &Oso::txt_btn_6_ads,
                       &Oso::txt_btn_7_ads,
                       &Oso::txt_btn_8_ads,
                       &Oso::n_regalos,
                       &Oso::txt_monedas,
                       &Oso::txt_score,
                       &Oso::txt_score_cel,
                       &Oso::txt_score_final,
                       &Oso::txt_monedas_final,
                       &Oso::txt_Tiempo_revive,
                       &Oso::txt_multiplicador_puntos,
                       &Oso::txt_revivir,
                       &Oso::txt_revivir_gratis})
            oso->*m = crear<engine::Text>("texto");
        // The animators need a third list for the same reason: their member type differs from both
        // lists above.
        for (auto m :
             {&Oso::btn_pause_p_anim, &Oso::btn_home_p_anim, &Oso::btn_play_p_anim,
              &Oso::btn_restart_p_anim, &Oso::btn_home_2_p_anim, &Oso::btn_restart_2_p_anim,
              &Oso::btn_play_m_p_anim, &Oso::btn_play_m_r_p_anim})
            oso->*m = crear<engine::Animator>("anim");
        // These references belong to the power-up engine and not to the bear. A hit writes the
        // wallet amount through txt_monedas_totales.
        pu->img_dineero_total = crear("wallet_icon");
        pu->bomba_go = crear("bomb_button");
        pu->fondo_super_power_up = crear("super_row");
        pu->txt_monedas_totales = crear<engine::Text>("wallet_text");
    }

    // Time is counted at 60 frames a second. The added half rounds to the nearest frame, so a
    // float product just under a whole number doesn't lose one: 1.3 s gives 78 frames.
    void seconds(float s) { frames(static_cast<int>(s * 60 + 0.5f)); }
    // The key is down for exactly one frame. No frame runs after the release, so the game sees it
    // in whichever frame the test runs next.
    void press_key(const char* k) {
        w.input().press_key(k);
        frames(1);
        w.input().release_key(k);
    }
    // Pressed and released at the same point, so there is no travel that could be read as a swipe.
    void tap() {
        w.input().press_mouse({640, 360});
        frames(1);
        w.input().release_mouse({640, 360});
    }
    // Start, movement and end get a frame each, so the bear sees the touch in all three phases.
    // Screen y points up, so a negative dy is a downward swipe: -200 goes from 500 to 300.
    void swipe(float dy) {
        w.input().touch_begin(1, {300, 500});
        frames(1);
        w.input().touch_move(1, {300, 500 + dy});
        frames(1);
        w.input().touch_end(1, {300, 500 + dy});
        frames(1);
    }
    // Makes a new object for each call, since a fatal contact destroys the hazard and the tests
    // check whether it is still alive afterwards.
    Object& hazard(const char* tag) {
        Object& o = crear(tag);
        o.set_tag(tag);
        return o;
    }
    // A fatal hit with a stone, as the physics would deliver it.
    void hit() { oso->on_collision_begin(hazard("piedra")); }
    // This scene has no ground: a test that runs for seconds holds the bear up, or it falls out
    // of the world, which ends the run.
    void sostener() { oso_go->component<engine::RigidBody>().set_kinematic(true); }

    // Shortcuts into the scene, null until construir() has run. The tests read and set the
    // components' fields directly through them.
    Motor_zonas* motor = nullptr;
    Misiones* misiones = nullptr;
    Store* store = nullptr;
    Estadisticas_finales* est = nullptr;
    Idioma* idioma = nullptr;
    Control_sonido* sonido = nullptr;
    Efectos_audio* efectos = nullptr;
    Ads_intersticial* ads = nullptr;
    Object* oso_go = nullptr;
    Power_ups* pu = nullptr;
    Oso* oso = nullptr;
};

// ---------------------------------------------------------------- jumping and rolling

TEST_F(OsoTest, ADoubleJumpGivesExactlyOneAirJumpPerTakeOff) {
    // Both passes use the same bear, so the ground flag and the spent air jump are put back before
    // the taps.
    for (const bool doble : {false, true}) {
        SCOPED_TRACE(doble ? "with double jump" : "without");
        oso->doble_salto_oso = doble;
        oso->jump2 = false;
        oso->toca_suelo = true;
        int saltos = 0;
        // The first tap starts from the ground and the other two come in the air. Without the
        // skill they count 1, 0, 0; with it 1, 1, 0, so the third tap shows that the air jump is
        // used up.
        for (int tap_n = 0; tap_n < 3; ++tap_n) {
            tap();
            saltos += oso->jump ? 1 : 0;
            // Cleared by hand, since a flag left over from this tap would be counted again after
            // the next one.
            oso->jump = false; // as the physics step would
            oso->toca_suelo = false;
        }
        EXPECT_EQ(saltos, doble ? 2 : 1);
    }
}

TEST_F(OsoTest, TheUpKeyJumpsButNotWhileMovingIsOff) {
    oso->toca_suelo = true;
    press_key("Up");
    EXPECT_TRUE(oso->jump);
    // Without this the flag from the first press would still be set, and the second press could
    // not show that it was ignored.
    oso->jump = false;
    oso->moverse = false;
    press_key("Up");
    EXPECT_FALSE(oso->jump);
}

TEST_F(OsoTest, TheJumpImpulseStartsFromAStandstillVertically) {
    auto* body = oso_go->find_component<engine::RigidBody>();
    // A fast fall makes the reset visible: if the impulse were added to it, the result would be
    // about 30 too low, far outside the tolerance of 1 below.
    body->set_velocity({0, -30});
    oso->jump = true;
    frames(3); // at least one physics step
    EXPECT_FALSE(oso->jump);
    // The impulse divided by the mass is the take-off speed. The tolerance leaves room for the
    // gravity that acts during the three frames.
    EXPECT_NEAR(body->velocity().y, oso->fuerza_salto / body->mass, 1.0f);
}

struct CasoRodar {
    const char* nombre;
    // Stands for being in the air: the test sets the ground flag to the opposite of this.
    bool poder_rodar;
    float dy; // vertical travel of the swipe, screen y up
    bool rueda;
};

TEST_F(OsoTest, OnlyALongEnoughDownwardSwipeInTheAirRolls) {
    // With the minimum of 100 set in construir(), the first row passes on direction, length and
    // air. Each of the other rows breaks one of these conditions, so a failing row points at the
    // rule that is broken.
    const CasoRodar casos[] = {
        {"down in the air", true, -200, true},
        {"too short", true, -50, false},
        {"upwards", true, 200, false},
        {"ends where it began", true, 0, false},
        {"down on the ground", false, -200, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        // A roll lasts until the bear lands and there is no ground here, so the first row's roll
        // would otherwise carry over into the next rows.
        oso->rodando = false;
        oso->poder_rodar = c.poder_rodar;
        oso->toca_suelo = !c.poder_rodar;
        swipe(c.dy);
        EXPECT_EQ(oso->rodando, c.rueda);
    }
}

TEST_F(OsoTest, TheDownKeyRollsOnlyInTheAirAndHoldsTheFastFall) {
    auto* body = oso_go->find_component<engine::RigidBody>();
    // poder_rodar has not been set yet, so this press has to be ignored. The same key works once
    // the flag is on.
    press_key("Down");
    EXPECT_FALSE(oso->rodando);
    oso->poder_rodar = true;
    press_key("Down");
    EXPECT_TRUE(oso->rodando);
    // The key is already up in these frames, so the raised gravity comes from the roll itself and
    // not from holding the key.
    frames(2);
    EXPECT_EQ(body->gravity_scale(), 5) << "a roll keeps its gravity until the bear lands";
}

// ---------------------------------------------------------------- speed and score

TEST_F(OsoTest, TheScoreGrowsByTheLevelAndAddsTheCoins) {
    // Two seconds of free fall would end the run and with it the score.
    sostener();
    oso->Monedas = 5;
    seconds(2);
    // Two seconds at level 3 give about 6 points. The coins are kept out of this distance part and
    // added in Score, which therefore ends near 11.
    EXPECT_NEAR(oso->Distancia_score, 2 * 3, 0.2f);
    EXPECT_FLOAT_EQ(oso->Score, oso->Distancia_score + 5);
    // The label shows the score with its decimals cut off, and the label of the end screen is kept
    // equal to it during the run.
    EXPECT_EQ(oso->txt_score->text, std::to_string(static_cast<int>(oso->Score)));
    EXPECT_EQ(oso->txt_score->text, oso->txt_score_final->text);
}

TEST_F(OsoTest, ThePausedRunKeepsItsScore) {
    seconds(1);
    oso->pause = true;
    const float antes = oso->Score;
    // Coins are part of the score, so a frame that still recomputed it would raise it by 10 even
    // if no distance were added.
    oso->Monedas = 10;
    seconds(1);
    EXPECT_EQ(oso->Score, antes);
}

TEST_F(OsoTest, TheWorldSpeedFollowsTheTableExceptInTheReviveWindow) {
    frames(1);
    EXPECT_EQ(motor->velocidad, 6);
    // Moves the run into the table's row between 15 and 30 seconds, whose speed is 6.5, without
    // running all those frames.
    oso->tiempo_motor = 20;
    frames(1);
    EXPECT_EQ(motor->velocidad, 6.5f);
    hit();
    // Checked before any frame runs: the hit itself stops the world. The frames after it then show
    // that the table doesn't write its speed back.
    EXPECT_EQ(motor->velocidad, 0);
    frames(10);
    EXPECT_EQ(motor->velocidad, 0) << "the table stays off while the countdown runs";
    EXPECT_GT(oso->tiempo_motor, 20) << "the run time counts through the window";
}

// ---------------------------------------------------------------- hits

struct CasoPeligro {
    const char* tag;
    // Chooses the callback the contact arrives through. The same tag can be fatal through one and
    // harmless through the other, as piedra and Fuego show.
    bool por_trigger;
    // A fatal contact does three things, checked together: it opens the revive window, makes the
    // bear immune and destroys the hazard.
    bool fatal;
};

TEST_F(OsoTest, FatalContactsByKind) {
    const CasoPeligro casos[] = {
        {"piedra", false, true},
        {"Enemigo", false, true},
        {"Spider", false, true},
        {"Spiderweb", false, true},
        {"Tronco", true, true},
        {"Fuego", true, true},
        {"Hielo", true, true},
        {"Captus", true, true},
        // The moving hazards' wake-up triggers carry "Enemigo" too.
        {"Enemigo", true, false},
        {"piedra", true, false},
        {"Fuego", false, false},
        {"suelo", false, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.tag << (c.por_trigger ? " trigger" : " collision"));
        // A fatal row leaves the bear immune and the countdown open. Both are undone here, or the
        // next row's hit would not count.
        oso_go->set_tag("Oso");
        oso->tiempo_revivir_c = false;
        Object& o = hazard(c.tag);
        if (c.por_trigger)
            oso->on_trigger_begin(o);
        else
            oso->on_collision_begin(o);
        EXPECT_EQ(oso->tiempo_revivir_c, c.fatal);
        EXPECT_EQ(oso_go->tag(), c.fatal ? "Inmunidad" : "Oso");
        EXPECT_EQ(!o.alive(), c.fatal);
    }
}

TEST_F(OsoTest, AFatalHitStopsTheWorldAndOpensTheRevivePanelWithThePrice) {
    // Less than the price of 3000, yet the button below is still expected to be enabled: whether
    // the player can pay is decided on the press.
    w.prefs().set_float("Monedas_totales", 1234);
    oso->moverse = true;
    hit();
    EXPECT_FALSE(oso->moverse);
    EXPECT_EQ(motor->velocidad, 0);
    EXPECT_EQ(oso->muerte_piedra, 1);
    EXPECT_TRUE(oso->bg_relive_go->active_self());
    // The price has a space after the dollar sign and the wallet amount has none, so the two texts
    // are built differently.
    EXPECT_EQ(oso->txt_revivir->text, "$ 3000");
    EXPECT_EQ(pu->txt_monedas_totales->text, "$1234");
    EXPECT_TRUE(oso->btn_revivir_int->interactable);
    frames(1);
    // The countdown starts at 7. One frame takes off 1/60 s, leaving 6.98, and the label cuts that
    // to whole seconds.
    EXPECT_EQ(oso->txt_Tiempo_revive->text, "0:06");
}

TEST_F(OsoTest, StoredRevivesShowTheirCountOnTheButton) {
    // With revives in stock the button shows how many there are and no longer the price in coins.
    w.prefs().set_int("revive", 2);
    hit();
    EXPECT_EQ(oso->txt_revivir->text, "2");
}

TEST_F(OsoTest, ProtectedTagsLeaveHazardsToTheirOwnRule) {
    for (const char* tag : {"Escudo", "Super_escudo", "Capa"}) {
        SCOPED_TRACE(tag);
        oso_go->set_tag(tag);
        // One hazard for each callback, new for each tag. The bear must neither open the window
        // nor destroy them, since removing them is not its job under these tags.
        Object& piedra = hazard("piedra");
        Object& fuego = hazard("Fuego");
        oso->on_collision_begin(piedra);
        oso->on_trigger_begin(fuego);
        EXPECT_FALSE(oso->tiempo_revivir_c);
        EXPECT_TRUE(piedra.alive());
        EXPECT_TRUE(fuego.alive());
    }
}

TEST_F(OsoTest, TheImmuneBearClearsHazardsButCactus) {
    hit();
    // Ends the countdown by hand but leaves the tag the hit gave, so the bear is immune with no
    // window open. That also lets the check further down notice a new hit.
    oso->tiempo_revivir_c = false;
    for (const char* tag : {"piedra", "Spider", "Tronco", "Hielo"}) {
        Object& o = hazard(tag);
        // Logs and ice arrive as triggers and the other two as collisions, matching the callbacks
        // through which these tags are fatal.
        if (std::string(tag) == "Tronco" || std::string(tag) == "Hielo")
            oso->on_trigger_begin(o);
        else
            oso->on_collision_begin(o);
        EXPECT_FALSE(o.alive()) << tag;
    }
    Object& cactus = hazard("Captus");
    oso->on_trigger_begin(cactus);
    // The cactus is fatal to an unprotected bear, but an immune one passes it without harm and
    // leaves it standing.
    EXPECT_TRUE(cactus.alive());
    EXPECT_FALSE(oso->tiempo_revivir_c) << "no new hit while immune";
    // Still the 1 from the opening hit, although the immune bear has since touched another stone.
    EXPECT_EQ(oso->muerte_piedra, 1);
}

TEST_F(OsoTest, CoinsCountTheirValueUnderAnyTag) {
    oso_go->set_tag("Inmunidad");
    Object& coin = hazard("dinero_doble");
    oso->on_trigger_begin(coin);
    // The tag sets the worth: this coin adds 2 and the "dinero_4" one below adds 4, which makes 6.
    // The skill points go up by one for the coin, not by its value.
    EXPECT_EQ(oso->Monedas, 2);
    EXPECT_EQ(oso->txt_monedas->text, "2");
    EXPECT_EQ(pu->puntos_power_up, 1);
    EXPECT_FALSE(coin.alive());
    pu->poder_especial_activo = true;
    oso->on_trigger_begin(hazard("dinero_4"));
    EXPECT_EQ(oso->Monedas, 6);
    EXPECT_EQ(pu->puntos_power_up, 1) << "no skill points while the skill runs";
}

// ---------------------------------------------------------------- the revive window

TEST_F(OsoTest, TheCountdownEndsTheRunAndTheEndFollowsOneFrameLater) {
    // The wait lasts some six seconds, and a falling bear would end the run by leaving the world
    // before the countdown does.
    sostener();
    hit();
    int frame = 0;
    // The frame limit, over 16 seconds of play, lets a countdown that doesn't end fail the check
    // below and not hang the test.
    while (!oso->Game_over && frame < 1000) {
        frames(1);
        ++frame;
    }
    // Six seconds are 360 frames, and the tolerance allows three frames either way.
    EXPECT_NEAR(frame / 60.0f, 6.0f, 0.05f) << "the window runs from 7 down to 1 second";
    EXPECT_FALSE(oso->partida_completada) << "the frame that ends the window only sets Game_over";
    EXPECT_FALSE(oso->bg_relive_go->active_self());
    EXPECT_FALSE(oso->tiempo_revivir_c);
    const float tiempo = oso->tiempo_motor;
    // The second step: this frame finds Game_over set and finishes the run, with the mission save
    // flag and the conveyor's end flag.
    frames(1);
    EXPECT_TRUE(oso->partida_completada);
    EXPECT_TRUE(oso->Guardar_misiones);
    EXPECT_TRUE(motor->juego_terminado);
    EXPECT_EQ(oso->tiempo_motor, tiempo) << "the run time stops once the run is lost";
    // A fresh install has no interstitial timer: this first run shows one and stores 480.
    EXPECT_EQ(w.prefs().get_float("tiempo_ads"), 480);
}

TEST_F(OsoTest, ABearBelowEveryFloorLosesTheRunWhateverProtectsIt) {
    // The strongest case for the rule: under this tag a stone or fire does nothing to the bear,
    // but the fall still has to end the run.
    oso_go->set_tag("Super_escudo");
    frames(1);
    // Half a unit under the limit is enough for the next frame to end the run. No hit is involved,
    // so no revive is offered.
    oso_go->set_position({0, Oso::fondo_del_mundo - 0.5f});
    frames(1);
    EXPECT_TRUE(oso->Game_over) << "no revive window from below the world";
    EXPECT_FALSE(oso->tiempo_revivir_c);
    // Taken after the frame that ended the run. Two more frames under gravity would move a free
    // bear further down, so an equal height shows it is held.
    const engine::Vec2 donde = oso_go->position();
    frames(2);
    EXPECT_TRUE(oso->partida_completada);
    EXPECT_TRUE(oso_go->alive());
    EXPECT_FLOAT_EQ(oso_go->position().y, donde.y) << "held where it left the world";
}

TEST_F(OsoTest, ARunEndingBeforeItsInterstitialIsDueStoresWhatIsLeft) {
    oso->tiempo_ads = 100;
    hit();
    // About six of these seconds are the revive window, which leaves time for the frame after it
    // that ends the run and stores the timer.
    seconds(7);
    EXPECT_TRUE(oso->partida_completada);
    EXPECT_NEAR(w.prefs().get_float("tiempo_ads"), 100 - 1.0f / 60, 1e-3f)
        << "only the live frame after the window lowers the timer";
}

struct CasoRevivir {
    const char* nombre;
    int revives;
    float monedas;
    // Whether the press brings the bear back. If so the window closes and n_revivir goes up by
    // one; if not, nothing is spent.
    bool revive;
    int revives_despues;
    float monedas_despues;
};

TEST_F(OsoTest, TheReviveButtonPaysWithAStoredReviveOrThreeThousandCoins) {
    // The first row has both means of payment and keeps its 5000 coins, so a stored revive is used
    // before money. The other two rows fix the limit: 3000 is enough and leaves 0, 2999 is refused
    // and stays whole.
    const CasoRevivir casos[] = {
        {"stored revive", 1, 5000, true, 0, 5000},
        {"exactly the price", 0, 3000, true, 0, 0},
        {"one coin short", 0, 2999, false, 0, 2999},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        w.prefs().set_int("revive", c.revives);
        w.prefs().set_float("Monedas_totales", c.monedas);
        // A hit leaves the bear immune, so without its normal tag the next row's hit would not
        // open a window to pay in.
        oso_go->set_tag("Oso");
        oso->n_revivir = 0;
        hit();
        oso->Revivir_btn();
        EXPECT_EQ(!oso->tiempo_revivir_c, c.revive);
        EXPECT_EQ(w.prefs().get_int("revive"), c.revives_despues);
        EXPECT_EQ(w.prefs().get_float("Monedas_totales"), c.monedas_despues);
        EXPECT_EQ(oso->n_revivir, c.revive ? 1 : 0);
        // The refused row leaves its window open. Closing it keeps the rows independent of their
        // order.
        oso->tiempo_revivir_c = false;
    }
}

TEST_F(OsoTest, AReviveRestartsTheRunWithAnImmuneBlink) {
    w.prefs().set_float("Monedas_totales", 3000);
    // Puts the run in the table's row from 30 to 60 seconds, whose speed is 7. It differs from the
    // 6 a revive sets, so the two checks below can tell which of them wrote the speed.
    oso->tiempo_motor = 40;
    hit();
    // Half a second into the countdown, so the check that it is back at 7 after the revive means
    // something.
    frames(30);
    oso->Revivir_btn();
    EXPECT_EQ(motor->velocidad, 6);
    EXPECT_EQ(oso_go->position().y, -2);
    EXPECT_FALSE(oso->bg_relive_go->active_self());
    EXPECT_EQ(oso->tiempo_revivir, 7);
    frames(1);
    EXPECT_EQ(motor->velocidad, 7) << "the table takes over in the next frame";
    EXPECT_FALSE(oso->moverse);
    // The steps add up from the revive: movement is back after about 0.52 s, the bear is still
    // immune at 1.82 s, and at 2.02 s it is past the 1.9 s and has its normal tag.
    seconds(0.5f);
    EXPECT_TRUE(oso->moverse);
    EXPECT_EQ(oso_go->tag(), "Inmunidad");
    seconds(1.3f);
    EXPECT_EQ(oso_go->tag(), "Inmunidad") << "the blink lasts 1.9 s";
    seconds(0.2f);
    EXPECT_EQ(oso_go->tag(), "Oso");
    // Fully opaque white is the untinted sprite, so no trace of the blink may stay once it ends.
    EXPECT_EQ(oso->spr->color, (engine::Color{1, 1, 1, 1}));
}

TEST_F(OsoTest, FourButtonRevivesARunThenTheButtonIsOff) {
    // More than the test needs, so it is the limit per run that turns the button off and not a
    // lack of revives.
    w.prefs().set_int("revive", 9);
    for (int i = 0; i < 4; ++i) {
        // The revive before this leaves the bear immune, and a hit counts only against the normal
        // tag.
        oso_go->set_tag("Oso");
        hit();
        EXPECT_TRUE(oso->btn_revivir_int->interactable);
        oso->Revivir_btn();
    }
    oso_go->set_tag("Oso");
    hit();
    // The button is set when the panel opens: the fifth hit still shows the panel, but this way of
    // reviving is used up.
    EXPECT_FALSE(oso->btn_revivir_int->interactable);
}

TEST_F(OsoTest, ARevivePaidOutsideTheWindowRevivesAndSpendsNothing) {
    w.prefs().set_int("revive", 1);
    w.prefs().set_float("Monedas_totales", 9000);
    hit();
    seconds(7); // the window closes and the run ends
    // Stops the test here if the run has not ended, since the checks below say something only
    // about a revive that comes too late.
    ASSERT_TRUE(oso->Game_over);
    oso->Accion_revivir(); // a revive video that paid out late
    oso->Revivir_btn();
    // Neither the direct call nor the button undoes the end of the run. The stored revive, the
    // coins and the revive count keep their values, so nothing is charged for a revive that cannot
    // happen.
    EXPECT_TRUE(oso->Game_over);
    EXPECT_EQ(oso_go->tag(), "Inmunidad");
    EXPECT_EQ(w.prefs().get_int("revive"), 1);
    EXPECT_EQ(w.prefs().get_float("Monedas_totales"), 9000);
    EXPECT_EQ(oso->n_revivir, 0);
}

// ---------------------------------------------------------------- pause and focus

TEST_F(OsoTest, LosingFocusPausesARunningGameButNotTheEndScreen) {
    // One focus loss has to do three things: set the pause flag, stop the clock through the time
    // scale and show the pause panel.
    w.focus(false);
    EXPECT_TRUE(oso->pause);
    EXPECT_EQ(w.time_scale(), 0);
    EXPECT_TRUE(oso->P_pause_go->active_self());
    w.focus(true);
    EXPECT_EQ(w.time_scale(), 0) << "regaining focus does not resume";
    // Resuming is left to the player: this call starts the clock again, and the focus check below
    // relies on it having cleared the pause flag.
    oso->Continuar();
    EXPECT_EQ(w.time_scale(), 1);
    // With this flag set a focus loss changes nothing: no pause, and the clock keeps running at 1.
    oso->pause_2 = true;
    w.focus(false);
    EXPECT_FALSE(oso->pause);
    EXPECT_EQ(w.time_scale(), 1);
}

} // namespace
