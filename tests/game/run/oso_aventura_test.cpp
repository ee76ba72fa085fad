// The keyboard test bear: its jump budget, walking speed, facing, return to its start point when
// it leaves the view, and its ground sensor. Driven one physics step per frame in a small world
// without gravity, where nothing touches: the tests set the ground flag themselves.
#include "game/run/Oso_Aventura.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "game/run/Crontrolador_toca_suelo.h"
#include "tests/game/escena_prueba.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using engine::Object;
using engine::Vec2;

constexpr double paso = 0.02; // one frame = one physics step

class OsoAventuraTest : public escena_prueba::Escena {
protected:
    void SetUp() override {
        Escena::SetUp();
        engine::log_sink().clear();
        cargar(
            [this] {
                w.physics().set_gravity({0, 0});
                crear<engine::Camera>("Camara").size = 5;
                oso_go = &crear("Oso");
                oso_go->set_local_scale(Oso_Aventura::escala);
                body = &oso_go->add<engine::RigidBody>();
                anim = &oso_go->add<engine::Animator>();
                oso_go->add<engine::Sprite>();
                oso = &oso_go->add<Oso_Aventura>();
                pie_go = &crear("pie", oso_go);
                pie = &pie_go->add<Crontrolador_toca_suelo>();
                suelo = &crear("suelo");
                suelo->set_tag("suelo");
                plataforma = &crear("plataforma");
                plataforma->set_tag("Plataforma");
            },
            0);
        frame(); // creation calls and the bodies
    }

    void frame() { w.frame(paso); }
    // Presses the keys for one frame.
    void press(const std::vector<const char*>& keys) {
        for (const char* k : keys)
            w.input().press_key(k);
        frame();
        for (const char* k : keys)
            w.input().release_key(k);
        frame();
    }
    long saltos() const {
        const auto& l = engine::log_sink().lines();
        return std::count(l.begin(), l.end(), std::string("poder saltar"));
    }

    Object* oso_go = nullptr;
    engine::RigidBody* body = nullptr;
    engine::Animator* anim = nullptr;
    Oso_Aventura* oso = nullptr;
    Object* pie_go = nullptr;
    Crontrolador_toca_suelo* pie = nullptr;
    Object* suelo = nullptr;
    Object* plataforma = nullptr;
};

TEST_F(OsoAventuraTest, ReadyBeforeItsFirstFrame) {
    EXPECT_EQ(oso->Poder_salto, 7.5f);
    EXPECT_EQ(oso->rd2d.get(), body);
    EXPECT_EQ(oso->anim.get(), anim);
    EXPECT_EQ(pie->Player.get(), oso);
    EXPECT_EQ(pie->rd2d.get(), body);
}

TEST_F(OsoAventuraTest, AGroundJumpAndOneAirJumpThenNothingUntilTheGround) {
    oso->Toca_suelo = true;
    press({"Up"});
    EXPECT_EQ(saltos(), 1);
    EXPECT_FALSE(oso->poder_saltar_1);
    EXPECT_NEAR(body->velocity().y, oso->Poder_salto / body->mass, 1e-4f);

    oso->Toca_suelo = false;
    body->set_velocity({0, -3}); // falling: the air jump starts from a standstill vertically
    press({"Up"});
    EXPECT_EQ(saltos(), 2);
    EXPECT_FALSE(oso->poder_saltar_2);
    EXPECT_NEAR(body->velocity().y, oso->Poder_salto / body->mass, 1e-4f);
    press({"Up"});
    EXPECT_EQ(saltos(), 2) << "a third press in the air does nothing";

    oso->Toca_suelo = true;
    frame();
    EXPECT_TRUE(oso->poder_saltar_2) << "touching the ground gives the air jump back";
    EXPECT_TRUE(anim->get_bool("Toca_suelo"));
}

struct CasoPaso {
    const char* nombre;
    bool toca_suelo;
    float vx;        // horizontal velocity before the step
    const char* key; // held during the step, or nullptr
    float vx_final;
};

// The ground brakes first, the walking force acts in the step, and the clamp comes between the
// two, so it limits what the bear had, not the force of this step.
TEST_F(OsoAventuraTest, OnePhysicsStepOfWalking) {
    const CasoPaso casos[] = {
        {"the ground brakes a quarter", true, 4, nullptr, 3},
        {"the air keeps the speed", false, 4, nullptr, 4},
        {"too fast to the right is clamped", false, 9, nullptr, 5},
        {"too fast to the left is clamped", false, -9, nullptr, -5},
        {"the clamp comes after the brake", true, 9, nullptr, 5},
        {"a step of walking force", false, 0, "Right", 0.4f},
        {"the force adds to a clamped speed", false, 9, "Left", 4.6f},
    };
    for (const CasoPaso& c : casos) {
        SCOPED_TRACE(c.nombre);
        oso->Toca_suelo = c.toca_suelo;
        body->set_velocity({c.vx, 0});
        if (c.key) w.input().press_key(c.key);
        frame();
        if (c.key) w.input().release_key(c.key);
        EXPECT_NEAR(body->velocity().x, c.vx_final, 1e-4f);
        EXPECT_NEAR(anim->get_float("Velocidad_oso"), std::fabs(c.vx_final), 1e-4f);
    }
}

TEST_F(OsoAventuraTest, FacesTheWayItWalksAndKeepsItWithoutInput) {
    const Vec2 derecha = Oso_Aventura::escala, izquierda{-derecha.x, derecha.y};
    struct Caso {
        std::vector<const char*> keys;
        Vec2 escala;
    };
    const Caso casos[] = {
        {{"Left"}, izquierda},          // walking left mirrors the drawing
        {{}, izquierda},                // no input keeps it
        {{"Left", "Right"}, izquierda}, // nor do both arrows, which cancel out
        {{"D"}, derecha},               // the letter keys walk too
        {{"Left", "Right"}, derecha},
        {{"A"}, izquierda},
    };
    for (const Caso& c : casos) {
        press(c.keys);
        EXPECT_EQ(oso_go->local_scale(), c.escala);
    }
}

TEST_F(OsoAventuraTest, LeavingTheViewPutsTheBearBackAtItsStartPoint) {
    oso_go->set_position({3, 2});
    frame();
    EXPECT_EQ(oso_go->position(), (Vec2{3, 2})) << "still in view";
    oso_go->set_position({0, -40});
    frame();
    EXPECT_EQ(oso_go->position(), Oso_Aventura::punto_regreso);
}

TEST_F(OsoAventuraTest, TheSensorByTheOtherSidesTag) {
    pie->on_collision_begin(*suelo);
    EXPECT_FALSE(oso->Toca_suelo) << "landing on the ground waits for the next step";
    pie->on_collision_stay(*suelo);
    EXPECT_TRUE(oso->Toca_suelo);
    pie->on_collision_end(*suelo);
    EXPECT_FALSE(oso->Toca_suelo);

    Object& piedra = w.create("piedra");
    piedra.set_tag("piedra");
    pie->on_collision_begin(piedra);
    pie->on_collision_stay(piedra);
    EXPECT_FALSE(oso->Toca_suelo);
    EXPECT_EQ(oso_go->parent(), nullptr);
}

TEST_F(OsoAventuraTest, APlatformCarriesTheBearAndLeavingItDetachesIt) {
    body->set_velocity({3, -4});
    pie->on_collision_begin(*plataforma);
    EXPECT_EQ(oso_go->parent(), plataforma);
    EXPECT_EQ(pie_go->parent(), oso_go) << "the sensor stays on the bear";
    EXPECT_TRUE(oso->Toca_suelo);
    EXPECT_EQ(body->velocity(), (Vec2{0, 0}));

    oso_go->set_parent(nullptr);
    oso->Toca_suelo = false;
    pie->on_collision_stay(*plataforma);
    EXPECT_EQ(oso_go->parent(), plataforma);
    EXPECT_TRUE(oso->Toca_suelo);

    pie->on_collision_end(*plataforma);
    EXPECT_EQ(oso_go->parent(), nullptr);
    EXPECT_FALSE(oso->Toca_suelo);
}

} // namespace
