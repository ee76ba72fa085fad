// The four floating pickups (honey, meat, gift box, super gift box) in a small world of their own:
// where each waits, when it first comes and when again, where it enters, how it travels, how
// long it stays, and what taking it or the gift screen does.
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/prefs/Prefs.h"
#include "game/powerups/Carne.h"
#include "game/powerups/Miel.h"
#include "game/powerups/Regalos.h"
#include "game/powerups/Regalos_super.h"
#include "game/run/Oso.h"
#include "tests/game/escena_prueba.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using engine::Object;
using engine::Vec2;

// Length of one frame as the helpers below count it: `esperar` and `hasta_que_salga` turn seconds
// into frames with it, so 2 s is 120 frames.
constexpr double dt = 1.0 / 60;

// One pickup as the tests see it, whatever its class calls its fields.
struct Vista {
    // These point straight into the live component, so a write through them steers the pickup.
    // They hold only as long as that component does; `cargar` fills them again at each load.
    float* retardo = nullptr;
    float* altura = nullptr;
    bool* mostrado = nullptr;
    float* maxspeed = nullptr;
    // A callback, because each class has its own name for the method that parks it.
    std::function<void()> parquear;
};

// One row per pickup. The same tests run over every row, so whatever differs between the classes
// has to be told here. Times are in seconds.
struct Tipo {
    const char* nombre;
    Vec2 parqueo;
    float ventana;
    int primer_min, primer_max; // the first delay; both 0 for honey, which reads "t_miel"
    int luego_min, luego_max;   // later delays
    // Top of the range of entry heights. The bottom, -2.5, is the same for all four and stands in
    // the test itself.
    float altura_max;
    // Whether coming out writes "altura_random" to the log: the test expects one such line per
    // entry if true and none if false.
    bool registra_altura;
    std::function<Vista(Object&, Oso&)> crear;
};

// GoogleTest finds this by argument-dependent lookup and prints the name for a failing row instead
// of the raw bytes of the struct.
void PrintTo(const Tipo& t, std::ostream* os) {
    *os << t.nombre;
}

// Takes a pointer to member because the classes spell the field differently (`Oso_script`,
// `oso_script`). The bear is wired before any test frame reads it through the component.
template <class C> C& con_oso(Object& o, Oso& oso, engine::Ref<Oso> C::*campo) {
    C& c = o.add<C>();
    c.*campo = oso;
    return c;
}

const std::vector<Tipo> tipos = {
    {"Miel", Miel::posicion_parqueo, 12, 0, 0, 0, 0, 1.8f, false,
     [](Object& o, Oso& oso) {
         // `m` is a reference to the component, so the callback below captures the component
         // itself and stays usable after this lambda returns, for as long as the component lives.
         Miel& m = con_oso(o, oso, &Miel::Oso_script);
         return Vista{&m.tiempo_total, &m.altura_random, &m.miel_estado, &m.maxspeed,
                      [&m] { m.Cambiar_posicion(); }};
     }},
    {"Carne", Carne::posicion_parqueo, 12, 45, 179, 180, 269, 1.8f, false,
     [](Object& o, Oso& oso) {
         Carne& c = con_oso(o, oso, &Carne::Oso_script);
         return Vista{&c.tiempo_total, &c.altura_random, &c.carne_estado, &c.maxspeed,
                      [&c] { c.Cambiar_posicion(); }};
     }},
    {"Regalos", Regalos::posicion_parqueo, 10, 180, 299, 300, 539, 1.8f, true,
     [](Object& o, Oso& oso) {
         Regalos& r = con_oso(o, oso, &Regalos::oso_script);
         return Vista{&r.tiempo_total_regalo, &r.altura_random_regalo, &r.ragalo_estado,
                      &r.maxspeed, [&r] { r.Cambiar_posicion_regalo(); }};
     }},
    {"Regalos_super", Regalos_super::posicion_parqueo, 20, 420, 599, 420, 539, 2, true,
     [](Object& o, Oso& oso) {
         Regalos_super& r = con_oso(o, oso, &Regalos_super::oso_script);
         return Vista{&r.tiempo_total_regalo_super, &r.altura_random_regalo_super,
                      &r.ragalo_estado_super, &r.maxspeed,
                      [&r] { r.Cambiar_posicion_regalo_super(); }};
     }},
};

class FlotantesTest : public escena_prueba::Escena, public ::testing::WithParamInterface<Tipo> {
protected:
    void SetUp() override {
        Escena::SetUp();
        // Emptied per test, so the count of "altura_random" lines covers only this test's own
        // entries.
        engine::log_sink().clear();
    }

    // The seed is set before the scene is built, so the first delay, drawn while loading, depends
    // on nothing but `semilla`.
    void cargar(uint64_t semilla = 1) {
        engine::random().reseed(semilla);
        Escena::cargar([this] {
            oso = &crear<Oso>("Oso");
            oso->enabled = false; // a holder of `detener_miel` only
            pickup = &crear(GetParam().nombre);
            auto& rb = pickup->add<engine::RigidBody>();
            rb.mass = 0.2f;
            // Without gravity the height can only change through the pickup's own code, which the
            // "keeps its lane" check relies on.
            rb.set_gravity_scale(0);
            pickup->add<engine::CircleCollider>(0.4f).is_trigger = true;
            v = GetParam().crear(*pickup, *oso);
        });
    }
    // The added 0.5 rounds to the nearest frame. A quotient such as 713.9999 for 11.9 s would
    // otherwise be cut to 713 frames instead of 714.
    void esperar(double s) { frames(static_cast<int>(s / dt + 0.5)); }
    // Frames until the pickup is out, at most `limite` seconds; the seconds it took.
    double hasta_que_salga(double limite) {
        // If the pickup never comes, the loop ends at the limit and returns about `limite`. With a
        // limit of 5 the caller's check for 2 s then fails instead of hanging.
        int n = 0;
        while (!*v.mostrado && n < limite / dt) {
            frames(1);
            ++n;
        }
        return n * dt;
    }
    // 0.01 s is shorter than one frame (about 0.0167 s), so a single frame uses it up. A failing
    // ASSERT here leaves only this helper, not the test that called it.
    void traer_ya() {
        *v.retardo = 0.01f;
        frames(1);
        ASSERT_TRUE(*v.mostrado);
    }
    Vec2 pos() const { return pickup->position(); }
    void aparcado() const {
        EXPECT_FLOAT_EQ(pos().x, GetParam().parqueo.x);
        EXPECT_FLOAT_EQ(pos().y, GetParam().parqueo.y);
    }

    Oso* oso = nullptr;
    Object* pickup = nullptr;
    Vista v;
};

TEST_P(FlotantesTest, WaitsParkedForAFirstDelayInItsRange) {
    const Tipo& t = GetParam();
    w.prefs().set_int("t_miel", 37);
    for (uint64_t semilla : {1, 2, 3, 4, 5, 6, 7, 8}) {
        cargar(semilla);
        aparcado();
        EXPECT_FALSE(*v.mostrado);
        const float retardo = *v.retardo + static_cast<float>(dt); // one frame has run
        if (t.primer_max == 0) {
            EXPECT_FLOAT_EQ(retardo, 37);
        } else {
            EXPECT_GE(retardo, t.primer_min - 0.001f);
            EXPECT_LE(retardo, t.primer_max + 0.001f);
            // Adding 0.5 and truncating gives the nearest integer: 61.99999 becomes 62, and the
            // float comparison forgives the error left by adding the frame back.
            EXPECT_FLOAT_EQ(retardo, static_cast<float>(static_cast<int>(retardo + 0.5f)))
                << "a whole number of seconds";
        }
    }
}

TEST_P(FlotantesTest, EntersAtTheRightEdgeAndTravelsLeftWithinItsSpeed) {
    const Tipo& t = GetParam();
    w.prefs().set_int("t_miel", 2);
    cargar();
    *v.retardo = 2;
    EXPECT_NEAR(hasta_que_salga(5), 2, 0.05);
    EXPECT_FLOAT_EQ(pos().x, 16);
    EXPECT_GE(pos().y, -2.5f);
    EXPECT_LE(pos().y, t.altura_max);
    EXPECT_FLOAT_EQ(pos().y, *v.altura);
    EXPECT_TRUE(*v.maxspeed == 4 || *v.maxspeed == 5);
    const Vec2 entrada = pos();
    esperar(2);
    // Two seconds at a limit of 4 must bring it between 4 and 8.1 units left of 16, that is, to an
    // x from 7.9 up to just under 12.
    EXPECT_LT(pos().x, entrada.x - 4) << "pushed left";
    EXPECT_GE(pos().x, entrada.x - *v.maxspeed * 2 - 0.1f) << "never faster than maxspeed";
    EXPECT_NEAR(pos().y, entrada.y, 0.01f) << "it keeps its lane";
    const auto& log = engine::log_sink().lines();
    EXPECT_EQ(std::count(log.begin(), log.end(), "altura_random"), t.registra_altura ? 1 : 0);
}

TEST_P(FlotantesTest, StaysOutForItsWindowThenWaitsTheDelayDrawnAsItCame) {
    const Tipo& t = GetParam();
    w.prefs().set_int("t_miel", 200);
    cargar();
    traer_ya();
    // The frame that brought the pickup out has already replaced the 0.01 with the delay for its
    // next visit.
    const float siguiente = *v.retardo;
    if (t.primer_max == 0) {
        EXPECT_EQ(siguiente, 200) << "honey reads its key again";
    } else {
        EXPECT_GE(siguiente, t.luego_min);
        EXPECT_LE(siguiente, t.luego_max);
    }
    // Looks 0.1 s before and 0.1 s after the end of the window: for honey, still out at 11.9 s and
    // parked at 12.1 s.
    esperar(t.ventana - 0.1);
    EXPECT_TRUE(*v.mostrado);
    esperar(0.2);
    EXPECT_FALSE(*v.mostrado);
    aparcado();
    EXPECT_EQ(*v.maxspeed, 0);
    EXPECT_NEAR(*v.retardo, siguiente - 0.1f, 0.05f) << "the delay runs only while parked";
}

TEST_P(FlotantesTest, TakenItIsParkedAtOnceAndWaitsTheDelayDrawnAsItCame) {
    // Three seconds for honey leave about one after the 2 s wait below, so it is still parked at
    // the last checks. The others wait at least 180 s.
    w.prefs().set_int("t_miel", 3);
    cargar();
    traer_ya();
    esperar(1);
    const float siguiente = *v.retardo;
    v.parquear();
    EXPECT_FALSE(*v.mostrado);
    aparcado();
    EXPECT_EQ(*v.maxspeed, 0);
    EXPECT_EQ(*v.retardo, siguiente) << "no new draw when it is taken";
    esperar(2);
    EXPECT_FALSE(*v.mostrado);
    aparcado();
    EXPECT_NEAR(*v.retardo, siguiente - 2, 0.05f);
}

TEST_P(FlotantesTest, TheGiftScreenKeepsItParked) {
    w.prefs().set_int("t_miel", 100);
    cargar();
    traer_ya();
    oso->detener_miel = true;
    frames(1);
    EXPECT_FALSE(*v.mostrado);
    aparcado();
    esperar(1);
    aparcado();
}

// The names become part of the test names, so each `nombre` must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cuatro, FlotantesTest, ::testing::ValuesIn(tipos),
                         [](const auto& info) { return std::string(info.param.nombre); });

// A stored "t_miel" of 0 is a delay of 0: the honey is put back at the entry point every frame,
// so it never travels towards the bear; after its window it is parked for one frame and comes
// again. A key the store never wrote reads as the ladder's level 0 (55 s), as in every later run.
class MielSinTiempo : public escena_prueba::Escena {
protected:
    Miel* cargar_miel() {
        Miel* miel = nullptr;
        cargar(
            [&] {
                Oso& oso = crear<Oso>("Oso");
                oso.enabled = false;
                Object& o = crear("Miel");
                o.add<engine::RigidBody>().set_gravity_scale(0);
                o.add<engine::CircleCollider>(0.4f).is_trigger = true;
                miel = &o.add<Miel>();
                miel->Oso_script = oso;
            },
            0);
        return miel;
    }
};

TEST_F(MielSinTiempo, AStoredZeroNeverLeavesTheEntryPoint) {
    prefs().set_int("t_miel", 0);
    Miel* miel = cargar_miel();
    int aparcada = 0;
    // 13 s is one window of 12 s plus a second, long enough to reach the one parked frame between
    // two windows and too short to reach another.
    for (int i = 0; i < 60 * 13; ++i) {
        frames(1);
        if (!miel->miel_estado)
            ++aparcada;
        else
            ASSERT_FLOAT_EQ(miel->object().position().x, 16) << "frame " << i;
    }
    EXPECT_EQ(aparcada, 1);
}

TEST_F(MielSinTiempo, AKeyNeverWrittenWaitsTheLevelZeroDelay) {
    Miel* miel = cargar_miel();
    // 54 s is just short of the 55 s delay and the next 2 s lead past it, so the two checks
    // enclose the moment it comes.
    frames(60 * 54);
    EXPECT_FALSE(miel->miel_estado);
    frames(60 * 2);
    EXPECT_TRUE(miel->miel_estado);
}

} // namespace
