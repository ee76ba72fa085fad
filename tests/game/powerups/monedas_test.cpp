// Coins, the doubler and the magnet in the play scene as built: what each contact does to a
// coin, how a caught coin flies, and that every coin is credited once, by the bear or by the
// magnet, whichever takes it first.
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Animator.h"
#include "game/powerups/Iman.h"
#include "game/powerups/Moneda.h"
#include "game/powerups/Power_ups.h"
#include "game/run/Oso.h"
#include "game/world/Motor_zonas.h"
#include "scenes/Juego.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::Object;
using engine::Vec2;

constexpr double dt = 1.0 / 60;

class MonedasTest : public ::testing::Test {
protected:
    // Loads the real play scene, so names, templates and links come from it and not from hand
    // wiring. One frame runs before the components are looked up.
    void SetUp() override {
        w.make_current();
        engine::log_sink().set_echo(false);
        w.load_scene_now("Juego");
        frames(1);
        oso = &w.find("Oso")->component<Oso>();
        pu = &w.find("Oso")->component<Power_ups>();
        iman = &pu->iman_go->component<Iman>();
        motor = &w.find("Motor_zonas")->component<Motor_zonas>();
        // Nothing in the way of the bear while coins come.
        pu->Accion_super_escudo();
    }
    void TearDown() override { engine::log_sink().set_echo(true); }

    void frames(int n) {
        for (int i = 0; i < n; ++i)
            w.frame(dt);
    }
    // A coin from the scene's template, far from everything, its creation calls done.
    Object& moneda(const char* tag, Vec2 donde = {40, 40}, Object* padre = nullptr) {
        // The default place (40, 40) keeps the coin out of reach of the bear and the magnet, so
        // the contacts a test makes by hand are what change it.
        Object& m = w.clone(*w.spawn_template(tag), donde, padre);
        frames(1);
        return m;
    }
    // A bare object with a tag and a name and no collider; tests hand it straight to
    // on_trigger_begin.
    Object& otro(const std::string& tag, const std::string& nombre = "otro") {
        Object& o = w.create(nombre);
        o.set_tag(tag);
        return o;
    }
    // The animator flags give the coin's look, while its tag gives its worth. The two can
    // disagree, so tests check them apart.
    static bool dobles(const Object& m) {
        return m.component<engine::Animator>().get_bool("monedas_dobles");
    }
    static bool cuatro(const Object& m) {
        return m.component<engine::Animator>().get_bool("moneda_4");
    }

    engine::World w;
    Oso* oso = nullptr;
    Power_ups* pu = nullptr;
    Iman* iman = nullptr;
    Motor_zonas* motor = nullptr;
};

TEST_F(MonedasTest, ACoinTakesTheValueOfTheLastDoublerOrAreaItMeets) {
    struct Caso {
        const char* desde;
        const char* otro;
        const char* queda;
        bool dobles, cuatro;
    };
    // Columns are the starting tag, the tag met, the tag left, then the two look flags. A
    // "dinero_4" coin that meets "Monedas_normales" is worth 1 again, yet its moneda_4 flag stays
    // set.
    const Caso casos[] = {
        {"dinero", "Duplicador_2", "dinero_doble", true, false},
        {"dinero", "Duplicador_4", "dinero_4", true, true},
        {"dinero_4", "Duplicador_2", "dinero_doble", true, false},
        {"dinero", "Duplicar_monedas", "dinero_doble", true, false},
        // The area leaves the gold look on although the coin is now worth 2.
        {"dinero_4", "Duplicar_monedas", "dinero_doble", true, true},
        {"dinero_doble", "Monedas_normales", "dinero", false, false},
        {"dinero_4", "Monedas_normales", "dinero", false, true},
        {"dinero_doble", "suelo", "dinero_doble", true, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.desde) + " meets " + c.otro);
        Object& m = moneda(c.desde);
        // Calling the handler directly gives exactly one contact, with no physics step to add
        // others.
        m.component<Moneda>().on_trigger_begin(otro(c.otro));
        EXPECT_EQ(m.tag(), c.queda);
        EXPECT_EQ(dobles(m), c.dobles);
        EXPECT_EQ(cuatro(m), c.cuatro);
        EXPECT_TRUE(m.alive());
    }
}

TEST_F(MonedasTest, ACoinIsGoneAtTheBearInAnyStateButImmuneAndAtTheSink) {
    struct Caso {
        const char* otro;
        bool se_va;
    };
    const Caso casos[] = {{"Oso", true},      {"Escudo", true},     {"Super_escudo", true},
                          {"Capa", true},     {"Inmunidad", false}, {"Iman_monedas", true},
                          {"Untagged", false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.otro);
        Object& m = moneda("dinero");
        m.component<Moneda>().on_trigger_begin(otro(c.otro));
        // No frame runs between the contact and this check, so the coin must stop being alive
        // within the handler itself.
        EXPECT_EQ(!m.alive(), c.se_va);
    }
}

TEST_F(MonedasTest, ACoinCountedByTheMagnetIsWorthNothingMore) {
    Object& m = moneda("dinero");
    // The magnet counts the coin and changes its tag to tag_no_vale. That tag is what keeps the
    // bear and the doublers from giving it value afterwards.
    iman->on_trigger_begin(m);
    EXPECT_EQ(m.tag(), Moneda::tag_no_vale);
    for (const char* t : {"Duplicador_2", "Duplicador_4", "Duplicar_monedas", "Monedas_normales"})
        m.component<Moneda>().on_trigger_begin(otro(t));
    EXPECT_EQ(m.tag(), Moneda::tag_no_vale) << "no doubler or area makes it a coin again";
    // The balance is read after the magnet's credit, so the comparison covers just the bear's own
    // contact.
    const float antes = oso->Monedas;
    oso->on_trigger_begin(m);
    EXPECT_EQ(oso->Monedas, antes) << "the bear does not count it again";
}

TEST_F(MonedasTest, TheMagnetCountsEachCoinOnceByItsValue) {
    w.prefs().set_int("all_monedas_iman", 40);
    // The running counter was loaded with the scene, so it is set together with its stored key.
    pu->all_monedas_iman = 40;
    const int puntos = static_cast<int>(pu->puntos_power_up);
    for (const char* tag : {"dinero", "dinero_doble", "dinero_4"}) {
        Object& m = moneda(tag);
        iman->on_trigger_begin(m);
        // The second contact finds tag_no_vale and adds nothing. The three coins give 1 + 2 + 4 =
        // 7, which takes the lifetime count from 40 to 47.
        iman->on_trigger_begin(m); // out of the field and back in
    }
    EXPECT_EQ(oso->Monedas, 7);
    EXPECT_EQ(oso->txt_monedas->text, "7");
    EXPECT_EQ(pu->monedas_iman, 7);
    EXPECT_EQ(pu->all_monedas_iman, 47);
    EXPECT_EQ(w.prefs().get_int("all_monedas_iman"), 47);
    EXPECT_EQ(pu->puntos_power_up, puntos + 3) << "one point a coin, whatever its value";
}

TEST_F(MonedasTest, TheMagnetStoresItsLifetimeCountOnEveryContact) {
    pu->all_monedas_iman = 12;
    // A stone is no coin and leaves the balance at 0, but the contact still writes the current
    // count of 12 to its key.
    iman->on_trigger_begin(otro("piedra"));
    EXPECT_EQ(w.prefs().get_int("all_monedas_iman"), 12);
    EXPECT_EQ(oso->Monedas, 0);
}

TEST_F(MonedasTest, WhileASkillRunsMagnetCoinsCountButGiveNoSkillPoints) {
    pu->poder_especial_activo = true;
    pu->puntos_power_up = 10;
    // The coin pays its full 4, while the skill points stay at 10 because a skill is already
    // running.
    iman->on_trigger_begin(moneda("dinero_4"));
    EXPECT_EQ(oso->Monedas, 4);
    EXPECT_EQ(pu->puntos_power_up, 10);
}

TEST_F(MonedasTest, ACaughtCoinFliesToTheMagnetPointAtTenUnitsASecondOnce) {
    const Vec2 punto = w.find("Punto_iman")->position();
    // The coin starts 6 units above the point; 30 frames are half a second, which at 10 units a
    // second covers 5 and leaves 1.
    Object& m = moneda("dinero", punto + Vec2{0, 6});
    Moneda& c = m.component<Moneda>();
    // The field stands out by its name "Iman"; its tag is a neutral one.
    Object& campo = otro("Untagged", "Iman");
    c.on_trigger_begin(campo);
    EXPECT_TRUE(c.iman_activo);
    EXPECT_EQ(c.a, 1);
    ASSERT_TRUE(c.punto_iman_go);
    frames(30);
    // The point is looked up again because its position may have changed during the flight.
    EXPECT_NEAR(engine::distance(m.position(), w.find("Punto_iman")->position()), 1, 0.1f);
    EXPECT_EQ(c.speed, Moneda::velocidad_iman);
    c.on_trigger_begin(campo); // a second catch changes nothing
    EXPECT_EQ(c.a, 1);
}

// Coins laid in the zone ahead of the bear, above its head but within the magnet's reach, come
// to the bear with the world.
class MonedasEnCamino : public MonedasTest {
protected:
    int fila(int n) {
        // The coins become children of this zone, so they move with it towards the bear.
        Object& zona = *motor->Zona_anterior;
        const Vec2 oso_pos = oso->object().position();
        // The coins lie one unit apart, starting 6 units ahead of the bear: five of them cover 6
        // to 10.
        for (int i = 0; i < n; ++i)
            w.clone(*w.spawn_template("dinero"), oso_pos + Vec2{6.0f + i, 1.6f}, &zona);
        return n;
    }
};

TEST_F(MonedasEnCamino, TheMagnetTakesARowOfCoinsOnceEach) {
    pu->Accion_super_iman();
    const int n = fila(5);
    // Two seconds are enough for the whole row to arrive and be taken.
    frames(120);
    EXPECT_EQ(oso->Monedas, n);
    EXPECT_EQ(pu->monedas_iman, n);
    // Both tags must be gone: a coin left as "dinero" was missed, and one left as tag_no_vale was
    // counted but not removed.
    EXPECT_TRUE(w.find_all_with_tag("dinero").empty());
    EXPECT_TRUE(w.find_all_with_tag(Moneda::tag_no_vale).empty()) << "every caught coin is gone";
}

TEST_F(MonedasEnCamino, TheDoublerReachesFartherThanTheMagnetSoCaughtCoinsAreDoubled) {
    pu->Accion_super_iman();
    pu->Accion_super_duplicador();
    // One frame lets the magnet and the doubler take effect before there are coins to meet.
    frames(1);
    const int n = fila(5);
    frames(120);
    // Each coin is retagged as worth 2 before the magnet counts it, so five coins give 10. In the
    // other order they would have lost their value first and given 5.
    EXPECT_EQ(oso->Monedas, 2 * n);
    EXPECT_EQ(pu->monedas_iman, 2 * n);
}

} // namespace
