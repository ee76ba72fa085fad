// The play scene as built, run through the engine at 60 frames per second: the tuning plays
// (a jump clears a one-unit hazard with room to spare, a two-unit one needs the double jump),
// the ground never shows a gap whatever the conveyor draws, every hazard template hits the way
// its tag says, and the camera keeps to its bounds.
#include "scenes/Juego.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "game/run/Oso.h"
#include "game/world/Motor_zonas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using engine::Object;
using engine::Vec2;

constexpr double dt = 1.0 / 60;

class JuegoTest : public ::testing::Test {
protected:
    void SetUp() override {
        w.make_current();
        engine::log_sink().set_echo(false);
    }
    void TearDown() override { engine::log_sink().set_echo(true); }

    void cargar() {
        w.load_scene_now("Juego");
        frames(1);
        oso = &w.find("Oso")->component<Oso>();
        motor = &w.find("Motor_zonas")->component<Motor_zonas>();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            w.frame(dt);
    }
    void saltar() {
        w.input().press_key("Up");
        frames(1);
        w.input().release_key("Up");
    }
    // Seconds of game time, in whole frames.
    void esperar(double s) { frames(static_cast<int>(s / dt + 0.5)); }

    // A stone of exactly one unit across and `alto` high, standing on the ground `distancia`
    // ahead of the bear and travelling with the zones.
    Object& peligro(float distancia, float alto) {
        const float x = oso->object().position().x + distancia;
        Object& p = w.clone(*w.spawn_template("piedra"), Vec2{x, juego::tuning.suelo_y + alto / 2},
                            &*motor->Zona_anterior);
        p.component<engine::BoxCollider>().size = {1, alto};
        p.component<engine::Sprite>().size = {1, alto};
        return p;
    }
    bool golpeado() const { return oso->tiempo_revivir_c || oso->object().tag() != "Oso"; }

    engine::World w;
    Oso* oso = nullptr;
    Motor_zonas* motor = nullptr;
};

TEST_F(JuegoTest, FreshRunStandsOnTheOpeningZone) {
    cargar();
    frames(30);
    EXPECT_TRUE(oso->toca_suelo);
    EXPECT_EQ(motor->Zona_anterior->name(), "Zona0");
    EXPECT_EQ(motor->velocidad, 6);
    // Standing still on the ground, where the scene put it.
    const Vec2 p = oso->object().position();
    EXPECT_NEAR(p.y, juego::tuning.casa_oso.y, 0.05f);
    EXPECT_NEAR(p.x, juego::tuning.casa_oso.x, 1e-4f);
}

TEST_F(JuegoTest, ThePushedBearDriftsBackToItsPlace) {
    cargar();
    frames(30);
    Object& o = oso->object();
    o.set_position(o.position() + Vec2{-1, 0});
    esperar(1 / juego::tuning.speed + 0.1); // one unit at the follow speed
    EXPECT_NEAR(o.position().x, juego::tuning.casa_oso.x, 1e-4f);
    EXPECT_NEAR(o.position().y, juego::tuning.casa_oso.y, 0.05f);
    EXPECT_TRUE(oso->toca_suelo);
}

// Hazard distance, when the jump is pressed relative to the perfect moment (its top over the
// hazard), whether the double jump is available and pressed at the top of the first.
struct Salto {
    const char* caso; // a test name: letters, digits and '_'

    float alto;
    float adelanto; // seconds: negative is early
    bool doble;
    bool sobrevive;
};

void PrintTo(const Salto& s, std::ostream* os) {
    *os << s.caso;
}

class JuegoSalto : public JuegoTest, public ::testing::WithParamInterface<Salto> {};

TEST_P(JuegoSalto, AtTheStartingSpeed) {
    const Salto s = GetParam();
    cargar();
    frames(30);
    ASSERT_EQ(motor->velocidad, 6);
    oso->doble_salto_oso = s.doble;
    constexpr float distancia = 8;
    peligro(distancia, s.alto);
    // A jump tops out when gravity has eaten its take-off speed; the double jump is pressed
    // there, and tops out as long again after it.
    const double subida = oso->fuerza_salto / juego::tuning.masa_oso / juego::tuning.gravedad;
    const double llegada = distancia / 6.0;
    const double cima = s.doble ? 2 * subida : subida;
    esperar(llegada - cima + s.adelanto);
    saltar();
    if (s.doble) {
        esperar(subida);
        saltar();
    }
    esperar(cima + 0.6); // past the hazard and back on the ground
    EXPECT_EQ(!golpeado(), s.sobrevive) << s.caso;
    if (s.sobrevive) {
        EXPECT_TRUE(oso->toca_suelo) << s.caso;
    }
}

INSTANTIATE_TEST_SUITE_P(Tuning, JuegoSalto,
                         ::testing::Values(Salto{"one_unit_on_time", 1, 0, false, true},
                                           Salto{"one_unit_early_0_12_s", 1, -0.12f, false, true},
                                           Salto{"one_unit_late_0_12_s", 1, 0.12f, false, true},
                                           Salto{"one_unit_early_0_3_s", 1, -0.3f, false, false},
                                           Salto{"one_unit_late_0_3_s", 1, 0.3f, false, false},
                                           Salto{"two_units_single_jump", 2, 0, false, false},
                                           Salto{"two_units_double_jump", 2, 0, true, true},
                                           Salto{"two_units_double_jump_early_0_2_s", 2, -0.2f,
                                                 true, true}),
                         [](const auto& info) { return std::string(info.param.caso); });

TEST_F(JuegoTest, AStandingBearIsHitByAOneUnitHazard) {
    cargar();
    frames(30);
    peligro(4, 1);
    esperar(1.5);
    EXPECT_TRUE(golpeado());
}

// Each hazard template, dropped onto the bear, makes the hit its tag calls for: the solid ones
// through the collision rule, the others through the trigger rule.
class JuegoPeligro : public JuegoTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(JuegoPeligro, HitsTheBear) {
    cargar();
    frames(30);
    Object* plantilla = w.spawn_template(GetParam());
    ASSERT_NE(plantilla, nullptr);
    w.clone(*plantilla, oso->object().position() + Vec2{0.6f, 0});
    frames(3);
    EXPECT_TRUE(oso->tiempo_revivir_c);
    EXPECT_EQ(oso->object().tag(), "Inmunidad");
    EXPECT_EQ(motor->velocidad, 0);
}

INSTANTIATE_TEST_SUITE_P(Tags, JuegoPeligro,
                         ::testing::Values("piedra", "Enemigo", "Spider", "Spiderweb", "Tronco",
                                           "Fuego", "Hielo", "Captus"));

TEST_F(JuegoTest, CoinTemplatesAreTakenAtTheirValue) {
    cargar();
    frames(30);
    float esperado = 0;
    for (const auto& [tag, valor] :
         {std::pair{"dinero", 1}, {"dinero_doble", 2}, {"dinero_4", 4}}) {
        w.clone(*w.spawn_template(tag), oso->object().position());
        frames(3);
        esperado += static_cast<float>(valor);
        EXPECT_EQ(oso->Monedas, esperado) << tag;
    }
}

// Every template in the pool (all unlocked) chained at the top speed: at every frame the live
// zones' ground (pits included) covers the camera's whole view, and the bear, under the super
// shield so that no spawn point puts anything in its way, keeps its place: the pits it does not
// jump only dip it, their far banks carry it out.
TEST_F(JuegoTest, GroundCoversTheViewWithEveryZoneAtTopSpeed) {
    w.prefs().set_int("nivel", 50);
    for (const char* mapa : {"bosque_azul_2_compra", "bosque_morado_2_compra",
                             "bosque_seco_2_compra", "volcan_compra"})
        w.prefs().set_int(mapa, 2);
    cargar();
    ASSERT_EQ(motor->contenedor_zonas_array.size(), 15u);
    w.input().press_key("A");
    frames(1);
    w.input().release_key("A");
    frames(30);
    ASSERT_EQ(oso->object().tag(), "Super_escudo");
    oso->tiempo_motor = 200; // the table's top speed
    const engine::Camera& cam = *w.camera();
    int creadas = 0;
    for (int f = 0; f < 60 * 60; ++f) {
        frames(1);
        ASSERT_EQ(motor->velocidad, 11);
        std::vector<std::pair<float, float>> tramos;
        for (Object* s : w.find_all_with_tag("suelo")) {
            const engine::Rect b = s->component<engine::Sprite>().bounds();
            tramos.emplace_back(b.min.x, b.max.x);
        }
        std::sort(tramos.begin(), tramos.end());
        const engine::Rect vista = cam.view();
        float cubierto = vista.min.x;
        for (const auto& [a, b] : tramos)
            if (a <= cubierto + 1e-3f) cubierto = std::max(cubierto, b);
        ASSERT_GE(cubierto, vista.max.x) << "a gap in the ground at frame " << f;
        const Vec2 p = oso->object().position();
        ASSERT_GT(p.x, juego::tuning.casa_oso.x - 1) << "left behind at frame " << f;
        ASSERT_GT(p.y, juego::tuning.casa_oso.y - 1) << "stuck in a pit at frame " << f;
        creadas = std::stoi(motor->Zona_nueva->name().substr(4));
    }
    EXPECT_GT(creadas, 4); // 660 units of zones chained and recycled on the way
    EXPECT_EQ(oso->object().tag(), "Super_escudo");
}

TEST_F(JuegoTest, CameraFollowsTheBearWithinItsBounds) {
    cargar();
    frames(30);
    Object& cam = *w.find("Main Camera");
    const auto& t = juego::tuning;
    EXPECT_EQ(cam.position().x, t.min_camara_pos.x); // the bear is left of the lowest x
    EXPECT_EQ(cam.position().y, t.min_camara_pos.y); // and below the lowest y
    oso->doble_salto_oso = true;
    float mas_alta = cam.position().y;
    saltar();
    esperar(0.4);
    saltar();
    for (int f = 0; f < 90; ++f) {
        frames(1);
        const Vec2 p = cam.position();
        EXPECT_EQ(p.x, t.min_camara_pos.x);
        EXPECT_GE(p.y, t.min_camara_pos.y);
        EXPECT_LE(p.y, t.max_camara_pos.y);
        mas_alta = std::max(mas_alta, p.y);
    }
    EXPECT_GT(mas_alta, t.min_camara_pos.y + 0.3f); // it rose with the bear
    esperar(2);
    EXPECT_EQ(cam.position().y, t.min_camara_pos.y); // and came back down
}

} // namespace
