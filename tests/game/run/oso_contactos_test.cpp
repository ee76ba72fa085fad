// What the bear does with what its trigger meets besides hazards, in the play scene as built with
// the world held still: zone markers and the sky step's arming, the wake-up of moving hazards,
// meat and gift boxes.
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "game/powerups/Carne.h"
#include "game/powerups/Power_ups.h"
#include "game/powerups/Regalos.h"
#include "game/powerups/Regalos_super.h"
#include "game/run/Oso.h"
#include "game/world/Abeja.h"
#include "game/world/Enemigo.h"
#include "game/world/Motor_zonas.h"
#include "game/world/Piedra_movil.h"
#include "game/world/pelota_playa.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using engine::Object;

// Loads the play scene, switches the conveyor off and hands objects straight to the bear's trigger
// handler, so the tests decide what is touched and when. Results are read from the bear's fields,
// from the Power_ups on the same object and from the prefs. The starting sky is stored before the
// scene loads, so the new bear finds it there. Timed rules are checked by stepping whole frames of
// dt, and touches with no frame between them count as simultaneous.
constexpr double dt = 1.0 / 60;

class OsoContactosTest : public ::testing::Test {
protected:
    void SetUp() override {
        w.make_current();
        engine::log_sink().set_echo(false);
    }
    // The log sink outlives the fixture, so the echo has to be restored for the tests that follow.
    void TearDown() override { engine::log_sink().set_echo(true); }

    // A negative cielo leaves the stored variant as it is. Every load makes a new bear, so oso and
    // pu are fetched again here and pointers from an earlier load must not be used.
    void cargar(int cielo) {
        if (cielo >= 0) w.prefs().set_int("animacion_cielo", cielo);
        w.load_scene_now("Juego");
        frames(1);
        Object& oso_go = *w.find("Oso");
        oso = &oso_go.component<Oso>();
        pu = &oso_go.component<Power_ups>();
        // The world stands still: no real marker or hazard comes by while a test runs.
        w.find("Motor_zonas")->component<Motor_zonas>().enabled = false;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            w.frame(dt);
    }
    // Rounds to whole frames: 1.4 s becomes 84. Without the 0.5, a quotient just under a whole
    // number would lose a frame to truncation.
    void esperar(double s) { frames(static_cast<int>(s / dt + 0.5)); }
    // Makes a bare object with no component of its own. The tag tells the bear what it has met;
    // the name counts where a hazard is looked up by name.
    Object& con_tag(const std::string& tag, const std::string& nombre = "cosa") {
        Object& o = w.create(nombre);
        o.set_tag(tag);
        return o;
    }
    // Calls the handler directly, so its immediate effects can be checked on return, without a
    // frame or an overlap.
    void tocar(Object& o) { oso->on_trigger_begin(o); }

    engine::World w;
    Oso* oso = nullptr;
    Power_ups* pu = nullptr;
};

// ---------------------------------------------------------------- zone markers

struct Paso {
    double antes; // seconds waited before this marker
    const char* marcador;
    int cielo;  // sky variant after it
    // At 0 the next ordinary marker steps the sky; at 1 it leaves the sky alone.
    int cambio; // arming after it (0 armed)
};
struct Caso {
    const char* nombre;
    int cielo_inicial;
    std::vector<Paso> pasos;
};

// The sky runs 1, 2, 3 and back to 1. An ordinary marker steps it only while the arming is 0, then
// sets the arming to 1, and two seconds after a marker it returns to 0. "Bosque_oscuro" steps
// without looking at the arming or changing it, and variant 0 stays 0 throughout.
TEST_F(OsoContactosTest, MarkersStepTheSkyByTheArmingRule) {
    // In the second case Desierto steps 2 to 3 at 0 s and Volcan at 1.5 s finds the sky disarmed.
    // Playa at 2.5 s steps to 1, because Desierto's two seconds ended at 2.0. Bosque_2 at 3.7 s
    // steps to 2, because Volcan's ended at 3.5; if Playa had restarted the wait, it would last
    // until 4.5.
    const std::vector<Caso> casos = {
        {"a step disarms and the marker re-arms two seconds later",
         1,
         {{0, "Bosque", 2, 1}, {1, "Montana", 2, 1}, {1.2, "Nieve", 3, 1}}},
        {"each marker re-arms two seconds after itself, also one passed while disarmed",
         2,
         {{0, "Desierto", 3, 1},
          {1.5, "Volcan", 3, 1},
          {1.0, "Playa", 1, 1},
          {1.2, "Bosque_2", 2, 1}}},
        {"the dark forest steps whatever the arming, also twice in a row, and leaves it alone",
         3,
         {{0, "Bosque_oscuro", 1, 0},
          {0.1, "Bosque_oscuro", 2, 0},
          {0.1, "Bosque", 3, 1},
          {0.1, "Bosque_oscuro", 1, 1}}},
        {"a fresh install's sky is never stepped",
         0,
         {{0, "Bosque", 0, 1}, {2.5, "Bosque_oscuro", 0, 0}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Loads the scene anew for each case, so the arming starts at 0 again and no wait from the
        // case before is left running.
        cargar(c.cielo_inicial);
        for (const Paso& p : c.pasos) {
            SCOPED_TRACE(p.marcador);
            esperar(p.antes);
            // A new object for every pass: touching the same marker again would be taken as a
            // repeat, and two dark forests in a row could not both step.
            tocar(con_tag(p.marcador, "marcador"));
            EXPECT_EQ(oso->animacion_cielo, p.cielo);
            EXPECT_EQ(w.prefs().get_int("animacion_cielo"), p.cielo);
            EXPECT_EQ(oso->cambio_cielo, p.cambio);
        }
    }
}

TEST_F(OsoContactosTest, AMarkerWritesItsZoneNumberForTheNextHazards) {
    cargar(1);
    const char* marcadores[] = {
        "Bosque",        "Bosque_2",        "Montana",       "Desierto", "Nieve", "Bosque_oscuro",
        "Bosque_seco_2", "Bosque_morado_2", "Bosque_azul_2", "Volcan",   "Playa"};
    // The order of the list is the numbering, from 1 for "Bosque" to 11 for "Playa". No frame runs
    // between the touches, so all but the first ordinary marker come while disarmed and must still
    // write their number.
    int zona = 0;
    for (const char* m : marcadores) {
        tocar(con_tag(m));
        EXPECT_EQ(oso->animacion_enemigo, ++zona) << m;
        EXPECT_EQ(w.prefs().get_int("animacion_enemigo"), zona) << m;
    }
}

TEST_F(OsoContactosTest, AMarkerReportedByTheBodyAndTheFootIsPassedOnce) {
    cargar(1);
    // The dark forest steps whatever the arming, so a second counted pass would take the sky from
    // 2 to 3. With an ordinary marker the disarming would hide the repeat.
    Object& oscuro = con_tag("Bosque_oscuro");
    tocar(oscuro);
    frames(1);
    tocar(oscuro);
    EXPECT_EQ(oso->animacion_cielo, 2);
}

// ---------------------------------------------------------------- wake-ups

TEST_F(OsoContactosTest, AWakeUpTriggerWakesTheHazardOfItsNameOnly) {
    // One row per hazard kind: how to add its component, read its awake flag and read the bear's
    // reference to it. This lets four separate types go through the same steps.
    struct Tipo {
        const char* nombre;
        std::function<engine::Component&(Object&)> poner;
        std::function<bool(engine::Component&)> despierto;
        std::function<engine::Component*(Oso&)> guardado; // the bear's reference of that kind
    };
    // The poner lambdas spell out Component& because a deduced return type would drop the
    // reference and yield a copy instead of the component on the object.
    const std::vector<Tipo> tipos = {
        {"Golem42", [](Object& o) -> engine::Component& { return o.add<Enemigo>(); },
         [](engine::Component& c) { return static_cast<Enemigo&>(c).enemigo_estado; },
         [](Oso& oso) -> engine::Component* { return oso.Enemigo_1_script.get(); }},
        {"Piedra_movil7", [](Object& o) -> engine::Component& { return o.add<Piedra_movil>(); },
         [](engine::Component& c) { return static_cast<Piedra_movil&>(c).enemigo_estado; },
         [](Oso& oso) -> engine::Component* { return oso.piedra_movil_1_script.get(); }},
        {"Abeja13", [](Object& o) -> engine::Component& { return o.add<Abeja>(); },
         [](engine::Component& c) { return static_cast<Abeja&>(c).enemigo_estado; },
         [](Oso& oso) -> engine::Component* { return oso.abeja_script.get(); }},
        {"Pelota99", [](Object& o) -> engine::Component& { return o.add<pelota_playa>(); },
         [](engine::Component& c) { return static_cast<pelota_playa&>(c).enemigo_estado; },
         [](Oso& oso) -> engine::Component* { return oso.pelota_playa_script.get(); }},
    };
    cargar(1);
    for (const Tipo& t : tipos) {
        SCOPED_TRACE(t.nombre);
        // The hazard itself carries the tagged trigger; its own behaviour is not under test.
        Object& peligro = con_tag("Enemigo", t.nombre);
        engine::Component& c = t.poner(peligro);
        c.enabled = false;
        // Same tag and same component under another name, so a search by tag or by type could wake
        // this one by mistake.
        Object& otro = con_tag("Enemigo", std::string(t.nombre) + "_otro");
        engine::Component& otro_c = t.poner(otro);
        otro_c.enabled = false;
        tocar(peligro);
        EXPECT_TRUE(t.despierto(c));
        EXPECT_FALSE(t.despierto(otro_c));
        EXPECT_EQ(t.guardado(*oso), &c);
        if (std::string(t.nombre) == "Golem42") {
            // The golem is forgotten 1.5 seconds after it was woken.
            EXPECT_EQ(oso->Enemigo_1.get(), &peligro);
            // Checks 0.1 s on either side of the limit: 84 frames, then 12 more, with 1.5 s
            // falling at frame 90.
            esperar(1.4);
            EXPECT_TRUE(oso->Enemigo_1);
            esperar(0.2);
            EXPECT_FALSE(oso->Enemigo_1);
            EXPECT_FALSE(oso->Enemigo_1_script);
        }
    }
}

TEST_F(OsoContactosTest, AWakeUpTriggerWithoutItsHazardChangesNothing) {
    cargar(1);
    // The name begins like a golem's, but the object has no hazard component, so the lookup finds
    // nothing and all four references must stay null.
    tocar(con_tag("Enemigo", "Golem_sin_golem"));
    EXPECT_FALSE(oso->Enemigo_1_script);
    EXPECT_FALSE(oso->piedra_movil_1_script);
    EXPECT_FALSE(oso->abeja_script);
    EXPECT_FALSE(oso->pelota_playa_script);
}

// ---------------------------------------------------------------- meat and gift boxes

TEST_F(OsoContactosTest, MeatFillsHalfTheBarUnderAnyTagAndIsParked) {
    cargar(1);
    Carne& carne = w.find("Carne")->component<Carne>();
    for (const char* tag : {"Oso", "Inmunidad", "Capa"}) {
        SCOPED_TRACE(tag);
        // Less than one frame of 1/60 s, so the next frame brings the meat out; the ASSERT makes
        // sure of it before the touch.
        carne.tiempo_total = 0.01f;
        frames(1);
        ASSERT_TRUE(carne.carne_estado);
        // Starts at 10 rather than 0 to show that half the bar is added, 10 + 100 / 2 = 60, and
        // not simply set to 50.
        pu->puntos_power_up = 10;
        oso->object().set_tag(tag);
        tocar(carne.object());
        ASSERT_EQ(pu->puntos_maximo, 100) << "the bar of skill level 0";
        EXPECT_EQ(pu->puntos_power_up, 60);
        EXPECT_FALSE(carne.carne_estado);
        EXPECT_EQ(carne.object().position(), Carne::posicion_parqueo);
        frames(1);
    }
}

TEST_F(OsoContactosTest, MeatTakenWhileASkillRunsAddsNothingButIsStillTaken) {
    cargar(1);
    Carne& carne = w.find("Carne")->component<Carne>();
    carne.tiempo_total = 0.01f;
    frames(1);
    // Marks a skill as running; from 0 points, the usual gain of 50 would show at once.
    pu->poder_especial_activo = true;
    pu->puntos_power_up = 0;
    tocar(carne.object());
    EXPECT_EQ(pu->puntos_power_up, 0);
    EXPECT_FALSE(carne.carne_estado);
}

TEST_F(OsoContactosTest, GiftBoxesCountEveryBoxAndMarkTheirKindPending) {
    cargar(1);
    Regalos& regalo = w.find("Regalos")->component<Regalos>();
    Regalos_super& super = w.find("Regalos_super")->component<Regalos_super>();
    // Takes three normal boxes in turn: regalos climbs 1, 2, 3, while regalos_normales is a mark
    // and stays at 1.
    for (int i = 1; i <= 3; ++i) {
        regalo.tiempo_total_regalo = 0.01f;
        frames(1);
        tocar(regalo.object());
        EXPECT_FALSE(regalo.ragalo_estado);
        EXPECT_EQ(oso->regalos, i);
        EXPECT_EQ(oso->regalos_normales, 1);
        EXPECT_TRUE(oso->caja_normal->is_playing());
    }
    // Normal boxes must leave both super values at 0, so the 1s checked further down can come only
    // from the super box.
    EXPECT_EQ(oso->super_regalos, 0);
    EXPECT_EQ(oso->regalos_super, 0);
    // Changes the bear's tag first, so the super box is also shown to be taken under a tag other
    // than its usual one.
    oso->object().set_tag("Inmunidad");
    super.tiempo_total_regalo_super = 0.01f;
    frames(1);
    tocar(super.object());
    EXPECT_FALSE(super.ragalo_estado_super);
    EXPECT_EQ(oso->super_regalos, 1);
    EXPECT_EQ(oso->regalos_super, 1);
    EXPECT_TRUE(oso->regalos_activos);
    EXPECT_TRUE(oso->regalo_por_abrir);
    EXPECT_TRUE(oso->caja_super->is_playing());
}

TEST_F(OsoContactosTest, APickupReportedTwiceInOneFrameIsTakenOnce) {
    // The bear's body and its foot each report what they touch.
    cargar(1);
    Carne& carne = w.find("Carne")->component<Carne>();
    Regalos& regalo = w.find("Regalos")->component<Regalos>();
    carne.tiempo_total = 0.01f;
    regalo.tiempo_total_regalo = 0.01f;
    // One frame brings out both pickups; no other runs before the checks, so all four touches fall
    // in the same frame.
    frames(1);
    pu->puntos_power_up = 0;
    tocar(carne.object());
    tocar(carne.object());
    tocar(regalo.object());
    tocar(regalo.object());
    ASSERT_EQ(pu->puntos_maximo, 100) << "the bar of skill level 0";
    // A second helping of meat would give 100, and a second count of the box would make regalos 2.
    EXPECT_EQ(pu->puntos_power_up, 50);
    EXPECT_EQ(oso->regalos, 1);
}

TEST_F(OsoContactosTest, EveryTriggerContactStoresTheMagnetsLifetimeCoins) {
    cargar(1);
    pu->all_monedas_iman = 31;
    // Covers a zone marker, an object without a tag of its own and a box tag on a bare object: the
    // coins are stored whatever was touched.
    for (const char* tag : {"Bosque", "Untagged", "Regalo_super"}) {
        // Cleared every round, so the 31 written for the tag before cannot pass for a new write.
        w.prefs().set_int("all_monedas_iman", 0);
        tocar(con_tag(tag));
        EXPECT_EQ(w.prefs().get_int("all_monedas_iman"), 31) << tag;
    }
}

} // namespace
