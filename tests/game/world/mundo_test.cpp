// The world's small components on their own: spawn points and the bear's named slots, the coin
// model picker, platforms, clean-up volumes, the star patterns, the beach ball's own wake-up and
// the moving hazards' names.
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "game/run/Oso.h"
#include "game/world/Destruccion_de_objetos.h"
#include "game/world/Fin_de_zona.h"
#include "game/world/Monedas_random.h"
#include "game/world/Motor_enemigo.h"
#include "game/world/Motor_monedas.h"
#include "game/world/Motor_random.h"
#include "game/world/Motor_rocas_est.h"
#include "game/world/Movimiento_plataforma.h"
#include "game/world/Peligros_comun.h"
#include "game/world/Plataforma_temporal.h"
#include "game/world/cielo.h"
#include "game/world/pelota_playa.h"
#include "tests/game/escena_prueba.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace engine;

namespace {

// Fixture for the tests below. A test builds its objects inside escena(), which hands the
// construction to the scene loader, then mostly calls the components' trigger, collision and timer
// methods directly instead of steering bodies into each other. Frames are run only where movement
// or delayed destruction matters.
class Mundo : public escena_prueba::Escena {
protected:
    // Builds a scene and runs its creation calls.
    void escena(std::function<void()> construir) {
        // The bear is created before construir() runs, so the test's own lambda can already wire
        // *oso into its spawners.
        cargar([this, construir] {
            Object& holder = crear("holder");
            holder.set_active(false); // the bear only holds the run time and the slot fields
            oso = &crear<Oso>("Oso", &holder);
            construir();
        });
    }
    void frame(int n = 1) { frames(n); }
    // Counts live children only, so one that is destroyed but still listed under its parent does
    // not inflate the result.
    size_t hijos(const Object& o) const {
        size_t n = 0;
        for (const Object* c : o.children())
            if (c->alive()) ++n;
        return n;
    }

    // Null until escena() has run its creation calls. The scene owns the object; this only points
    // at it.
    Oso* oso = nullptr;
};

// ---- spawn points

TEST_F(Mundo, ASpawnPointPlacesItsDrawAsItsOwnChildOnceThroughItsTrigger) {
    // Declared outside the lambda because the objects are made during loading but checked after
    // it.
    Object* punto = nullptr;
    Object* plantilla = nullptr;
    escena([&] {
        plantilla = &w.create_template("grupo");
        punto = &crear("punto");
        punto->set_position({7, 2});
        auto& motor = punto->add<Motor_enemigo>();
        motor.oso_script = *oso;
        // Template numbers start at 1. Every number gets the same template, so the result does not
        // depend on which one the random draw picks.
        for (int k = 1; k <= Motor_enemigo::plantillas; ++k)
            motor.plantilla(k) = *plantilla;
    });
    Motor_enemigo& motor = punto->component<Motor_enemigo>();
    Object& protegido = crear("bear");
    // A bear carrying any of these four tags must place nothing, and must not use up the single
    // firing either: the plain "Oso" further down still has to work.
    for (const char* tag : {"Capa", "Escudo", "Super_escudo", "Inmunidad"}) {
        protegido.set_tag(tag);
        motor.on_trigger_begin(protegido);
    }
    EXPECT_EQ(hijos(*punto), 0u);
    Object& oso_go = crear("bear");
    oso_go.set_tag("Oso");
    motor.on_trigger_begin(oso_go);
    // The same object enters twice, yet the count below must stay at one child.
    motor.on_trigger_begin(oso_go); // its second collider
    ASSERT_EQ(hijos(*punto), 1u);
    const Object& grupo = *punto->children().front();
    EXPECT_EQ(grupo.name(), "grupo");
    EXPECT_EQ(grupo.position(), (Vec2{7, 2}));
    // What is placed is a live copy; the template itself stays a template and can be drawn again.
    EXPECT_FALSE(grupo.is_template());
    // The accepted numbers run from 1 to Motor_enemigo::plantillas, so 0 falls just below the
    // range and 228 above it. Both must throw rather than return a slot.
    EXPECT_THROW(motor.plantilla(0), std::out_of_range);
    EXPECT_THROW(motor.plantilla(228), std::out_of_range);
}

TEST_F(Mundo, NothingToPlaceIsAFailureButTheEnemyGapIsNot) {
    Object* punto = nullptr;
    escena([&] {
        punto = &crear("punto");
        punto->add<Motor_enemigo>().oso_script = *oso;
    });
    Motor_enemigo& motor = punto->component<Motor_enemigo>();
    // No template is set in this test, so a true result at 330 shows that the gap is decided
    // before a template is looked up.
    oso->tiempo_motor = 330;
    EXPECT_TRUE(motor.Posicionar_enemigos()); // the gap, before any draw: nothing, no failure
    // At 10 the call does reach the draw, and the empty template turns it into a failure.
    oso->tiempo_motor = 10;
    EXPECT_FALSE(motor.Posicionar_enemigos()); // the template drawn is not set
    // With no bear to read the run time from, the call reports failure instead of dereferencing
    // null.
    motor.oso_script = nullptr;
    EXPECT_FALSE(motor.Posicionar_enemigos());
    EXPECT_EQ(hijos(*punto), 0u);
}

TEST_F(Mundo, ANamedSlotFiresOnceAndAFailureEndsTheCall) {
    Object* grupo = nullptr;
    Object* rocas = nullptr;
    escena([&] {
        grupo = &w.create_template("grupo");
        // "Invocar_numero_random_2" handles rocas_n_3, objeto_r_3, enemigo_n3, monedas_3; the
        // second has no spawner here, so the call ends there.
        rocas = &crear("rocas_n_3");
        auto& r = rocas->add<Motor_rocas_est>();
        r.oso_script = *oso;
        for (int k = 1; k <= Motor_rocas_est::plantillas; ++k)
            r.plantilla(k) = *grupo;
        // Deliberately left without a spawner component: this is the second slot of the four, and
        // the one that stops the sequence.
        crear("objeto_r_3");
        // This slot is fully equipped, with a bear and every template set. If it stays empty, that
        // is because the call ended earlier and not because it had nothing to place.
        Object& e = crear("enemigo_n3");
        auto& me = e.add<Motor_enemigo>();
        me.oso_script = *oso;
        for (int k = 1; k <= Motor_enemigo::plantillas; ++k)
            me.plantilla(k) = *grupo;
    });
    oso->Invocar_numero_random_2();
    // A slot flag reads 1 while unused and 2 once its object has been found. Here the first two
    // slots reach 2 and the last two keep 1.
    EXPECT_EQ(oso->rocas_r_3, 2);
    EXPECT_EQ(hijos(*rocas), 1u);
    EXPECT_EQ(oso->random_x_3, 2); // found without its spawner: marked, then the call ends
    EXPECT_EQ(oso->enemigo_e_3, 1);
    EXPECT_EQ(oso->monedas_3, 1);
    EXPECT_EQ(hijos(*w.find("enemigo_n3")), 0u);
    oso->Invocar_numero_random_2();
    // The flag is already 2, so the second call skips the slot and the child count does not grow
    // to 2.
    EXPECT_EQ(hijos(*rocas), 1u); // fired once for the life of the scene

    // A spawn point that is not in the scene ends the call before its flag changes.
    oso->Invocar_numero_random_1();
    // Compare random_x_3 above: an object that is found without a spawner is marked 2, while an
    // object that is not found leaves its flag at 1.
    EXPECT_EQ(oso->random_x_1, 1);
    EXPECT_EQ(oso->monedas_1, 1);
}

// ---- the coin model picker

TEST_F(Mundo, TheCoinPickerParksEveryModelAndBringsOneBack) {
    Object* picker = nullptr;
    escena([&] {
        crear("Contenedor_monedas");
        for (int i = 0; i < 3; ++i) {
            Object& modelo = crear("modelo");
            modelo.set_tag("Modelo_monedas");
            modelo.set_position({static_cast<float>(i), 1});
        }
        picker = &crear("Motor_monedas");
        picker->add<Motor_monedas>();
    });
    Object& contenedor = *w.find("Contenedor_monedas");
    // All three models are still parked after the pick, so the one under the picker is an
    // additional object and not one taken out of the container.
    ASSERT_EQ(hijos(contenedor), 3u);
    int n = 0;
    for (const Object* c : contenedor.children()) {
        // Parked models are numbered from 0 in child order: Modelo_off_0, Modelo_off_1,
        // Modelo_off_2.
        EXPECT_EQ(c->name(), "Modelo_off_" + std::to_string(n++));
        EXPECT_FALSE(c->active_self());
    }
    ASSERT_EQ(hijos(*picker), 1u);
    const Object& elegido = *picker->children().front();
    EXPECT_EQ(elegido.name(), "Modelo1");
    // Its source was switched off when parked, so the chosen model has to be switched on again.
    // Which of the three was drawn is left unchecked, as it is random.
    EXPECT_TRUE(elegido.active());
}

TEST_F(Mundo, WithoutItsParkingObjectTheCoinPickerLeavesTheModelsAlone) {
    escena([&] {
        crear("modelo").set_tag("Modelo_monedas");
        crear<Motor_monedas>("Motor_monedas");
    });
    Object* modelo = w.find("modelo");
    ASSERT_NE(modelo, nullptr);
    EXPECT_TRUE(modelo->active());
    // No "Modelo1" means the picker gave up before choosing, not just before parking.
    EXPECT_EQ(w.find("Modelo1"), nullptr);
}

TEST_F(Mundo, WithNoModelsTheCoinPickerPlacesNothing) {
    escena([&] {
        crear("Contenedor_monedas");
        crear<Motor_monedas>("Motor_monedas");
    });
    EXPECT_EQ(hijos(*w.find("Motor_monedas")), 0u);
}

// ---- platforms

TEST_F(Mundo, AMovingPlatformShuttlesInsideItsScrollingZone) {
    Object* zona = nullptr;
    Object* plataforma = nullptr;
    Object* marca = nullptr;
    escena([&] {
        zona = &crear("zona");
        plataforma = &crear("plataforma", zona);
        plataforma->set_local_position({1, 0});
        marca = &crear("destino", plataforma);
        // The marker starts as a child of the platform, so its zone position is 1 + 2 = 3.
        marca->set_local_position({2, 0}); // at zone x 3
        auto& mov = plataforma->add<Movimiento_plataforma>();
        mov.target = *marca;
        mov.speed = 5;
    });
    // If the marker stayed under the platform it would move along with it, and the platform could
    // never reach it.
    EXPECT_EQ(marca->parent(), zona); // left the platform, stays with the zone
    EXPECT_EQ(marca->position(), (Vec2{3, 0}));
    // The zone scrolls while the platform goes there and back: it stays between its two points
    // in the zone, and reaches both.
    bool llego_al_final = false, volvio = false;
    // Over 120 frames the zone scrolls 12 units to the left, far more than the 2-unit path. A
    // platform that kept its end points in world space would leave the range checked below.
    for (int i = 0; i < 120; ++i) {
        zona->translate({-0.1f, 0});
        frame();
        // Measured relative to the zone, so the scrolling cancels out and only the platform's own
        // movement remains.
        const float x = plataforma->local_position().x;
        ASSERT_GE(x, 1 - 1e-4f);
        ASSERT_LE(x, 3 + 1e-4f);
        if (x > 3 - 1e-4f) llego_al_final = true;
        // The platform starts at x 1, so being there counts as a return only after the far end has
        // been reached.
        if (llego_al_final && x < 1 + 1e-4f) volvio = true;
    }
    EXPECT_TRUE(llego_al_final);
    EXPECT_TRUE(volvio);
    // Its marker goes with it.
    w.destroy(*plataforma);
    // The marker is now a child of the zone, so destroying the platform does not take it along by
    // parentage; the frames give its removal time to happen.
    frame(2);
    EXPECT_EQ(w.find("destino"), nullptr);
}

TEST_F(Mundo, AMovingPlatformWithNoSpeedOrNoMarkerStays) {
    Object* quieta = nullptr;
    Object* sin_marca = nullptr;
    escena([&] {
        quieta = &crear("quieta");
        Object& marca = crear("destino", quieta);
        marca.set_local_position({4, 0});
        // The speed is left at its default, which must mean standing still even with a valid
        // marker 4 units away.
        quieta->add<Movimiento_plataforma>().target = marca;
        sin_marca = &crear("sin_marca");
        sin_marca->add<Movimiento_plataforma>().speed = 3;
    });
    frame(30);
    EXPECT_EQ(quieta->position(), (Vec2{0, 0}));
    EXPECT_EQ(sin_marca->position(), (Vec2{0, 0}));
}

TEST_F(Mundo, ACrumblingPlatformFallsThenComesBackToItsPlaceInTheZone) {
    Object* zona = nullptr;
    Object* plataforma = nullptr;
    escena([&] {
        zona = &crear("zona");
        plataforma = &crear("plataforma", zona);
        plataforma->set_local_position({2, 1});
        plataforma->add<RigidBody>(BodyType::Kinematic);
        plataforma->add<BoxCollider>(Vec2{2, 0.4f});
        plataforma->add<Plataforma_temporal>();
    });
    auto& p = plataforma->component<Plataforma_temporal>();
    auto& rb = plataforma->component<RigidBody>();
    auto& caja = plataforma->component<BoxCollider>();
    Object& protegido = crear("bear");
    protegido.set_tag("Escudo");
    // A bear tagged "Escudo" does not start the fall; contact from one tagged "Oso" does.
    p.on_collision_begin(protegido);
    EXPECT_FALSE(p.is_invoking("Caer"));
    Object& oso_go = crear("bear");
    oso_go.set_tag("Oso");
    p.on_collision_begin(oso_go);
    // One contact schedules both the fall and the return. The test then calls the two methods
    // itself instead of waiting for their delays.
    EXPECT_TRUE(p.is_invoking("Caer"));
    EXPECT_TRUE(p.is_invoking("Colocar"));

    p.Caer();
    // To fall, the body stops being kinematic so that physics moves it, and the collider becomes a
    // trigger so that it no longer blocks anything.
    EXPECT_FALSE(rb.kinematic());
    EXPECT_TRUE(caja.is_trigger);
    // Gives the body time to drop and pick up speed, so the return has a real displacement and
    // velocity to undo.
    frame(20);
    zona->translate({-5, 0});
    p.Colocar();
    EXPECT_TRUE(rb.kinematic());
    EXPECT_FALSE(caja.is_trigger);
    EXPECT_EQ(rb.velocity(), (Vec2{0, 0}));
    // The place is remembered relative to the zone. The zone moved by -5 meanwhile, so local x 2
    // is now world x 2 - 5 = -3.
    EXPECT_EQ(plataforma->local_position(), (Vec2{2, 1}));
    EXPECT_EQ(plataforma->position(), (Vec2{-3, 1}));
}

// ---- clean-up volumes

TEST_F(Mundo, CleanUpVolumesSpareWhatParksItselfAndEndOfZoneOnlyTakesEnemies) {
    escena([] {});
    Object& v = crear("volumen");
    // Both components sit on one object, but each handler is called by hand, so a result belongs
    // to exactly one of them.
    auto& limpieza = v.add<Destruccion_de_objetos>();
    auto& fin = v.add<Fin_de_zona>();
    struct Caso {
        const char* tag;
        bool por_trigger;  // gone when it enters the clean-up trigger
        bool por_colision; // gone when it collides with the clean-up volume
        bool fin_de_zona;  // gone at the end-of-zone trigger
    };
    // Gifts survive the trigger but not a collision, "miel" and "Plataforma" survive everything,
    // and "Enemigo" is the only tag here that the end of the zone removes.
    const Caso casos[] = {
        {"miel", false, false, false},        {"Regalo", false, true, false},
        {"Regalo_super", false, true, false}, {"dinero", true, true, false},
        {"Enemigo", true, true, true},        {"piedra", true, true, false},
        {"Oso", true, true, false},           {"Plataforma", false, false, false},
    };
    for (const Caso& c : casos) {
        // Each check gets a fresh object, since an earlier handler may have destroyed the last
        // one. The outcome is read before the clean-up destroy, which would otherwise make every
        // object look removed.
        auto probar = [&](auto&& tocar) {
            Object& o = crear(c.tag);
            o.set_tag(c.tag);
            tocar(o);
            const bool vivo = o.alive();
            w.destroy(o);
            return !vivo;
        };
        EXPECT_EQ(probar([&](Object& o) { limpieza.on_trigger_begin(o); }), c.por_trigger) << c.tag;
        EXPECT_EQ(probar([&](Object& o) { limpieza.on_collision_begin(o); }), c.por_colision)
            << c.tag;
        EXPECT_EQ(probar([&](Object& o) { fin.on_trigger_begin(o); }), c.fin_de_zona) << c.tag;
    }
}

// ---- sky, beach ball, names

TEST_F(Mundo, StarPatternsSwitchTheTwoSets) {
    escena([] {});
    Object& uno = crear("uno");
    Object& dos = crear("dos");
    struct Caso {
        bool uno_antes, dos_antes;
        int patron;
        bool uno_despues, dos_despues;
    };
    // Pattern 2 mirrors 1 and leaves the first set as it was, 3 turns both on and 4 turns both
    // off. Values outside 1 to 4, here 0 and 5, change nothing.
    const Caso casos[] = {
        {false, false, 1, true, false}, {false, true, 1, true, true}, // 1 leaves the second on
        {false, false, 2, false, true}, {true, false, 2, true, true},
        {false, false, 3, true, true},  {true, true, 4, false, false},
        {true, false, 0, true, false},  {false, true, 5, false, true},
    };
    for (const Caso& c : casos) {
        // Both sets are put into a known state for every row, because some patterns keep what was
        // there before.
        uno.set_active(c.uno_antes);
        dos.set_active(c.dos_antes);
        cielo::aplicar_estrellas(c.patron, &uno, &dos);
        EXPECT_EQ(uno.active_self(), c.uno_despues) << "pattern " << c.patron;
        EXPECT_EQ(dos.active_self(), c.dos_despues) << "pattern " << c.patron;
    }
}

TEST_F(Mundo, TheBeachBallWakesWhenTheBearUnderAnyTagLeavesItsTrigger) {
    escena([] {});
    Object& o = crear("pelota");
    auto& p = o.add<pelota_playa>();
    for (const char* tag : {"Oso", "Escudo", "Capa", "Super_escudo", "Inmunidad"}) {
        // Cleared on each pass, so every tag has to set the flag by itself.
        p.enemigo_estado = false;
        Object& otro = crear("bear");
        otro.set_tag(tag);
        p.on_trigger_end(otro);
        EXPECT_TRUE(p.enemigo_estado) << tag;
    }
    for (const char* tag : {"Untagged", "Enemigo", "dinero", "Bomba"}) {
        p.enemigo_estado = false;
        Object& otro = crear("x");
        otro.set_tag(tag);
        p.on_trigger_end(otro);
        EXPECT_FALSE(p.enemigo_estado) << tag;
    }
}

TEST_F(Mundo, AMovingHazardsNameIsItsOwnAmongTheLive) {
    escena([] {});
    engine::random().reseed(1);
    const Object& yo = crear("yo");
    const std::string primero = mundo::nombre_unico("Golem", yo);
    ASSERT_TRUE(primero.starts_with("Golem"));
    // Skips the five letters of "Golem"; the rest must be a number from 1 to 9999.
    const int n = std::stoi(primero.substr(5));
    EXPECT_GE(n, 1);
    EXPECT_LE(n, 9999);
    // Taken by a live object: the same draw gives another name.
    crear(primero);
    // Reseeding repeats the first draw exactly, so the name collides for certain and the different
    // result comes from the check against live objects, not from luck.
    engine::random().reseed(1);
    EXPECT_NE(mundo::nombre_unico("Golem", yo), primero);
    // Its own name does not count as taken.
    engine::random().reseed(1);
    // Two live objects now share the name. The one asking is ignored in the search, but the other
    // is not, so the name still counts as taken.
    Object& otro = crear("x");
    otro.set_name(primero);
    EXPECT_NE(mundo::nombre_unico("Golem", otro), primero); // the first still holds it
}

} // namespace
