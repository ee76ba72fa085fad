// The zone conveyor: which templates join the pool, how zones chain, scroll and recycle, and what
// a scene without a pool or an opening zone does.
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "game/missions/Misiones.h"
#include "game/store/Store.h"
#include "game/world/Motor_zonas.h"
#include "game/world/Pieza.h"
#include "tests/game/escena_prueba.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

using namespace engine;

namespace {

using Plantilla = Ref<Object> Motor_zonas::*;

// A zone template that joins the pool on a condition, with the Motor_zonas field that refers to
// it.
struct Gated {
    const char* look;
    Plantilla field;
    int nivel; // 0: sold in the store instead
};
// load() builds the templates in this order and tests address them by index: 1, 3, 5 and 10 are
// the ones sold in the store. Moving a row means changing those indices.
const Gated gated[] = {
    {"bosque_azul_1", &Motor_zonas::bosque_azul_1_go, 12},
    {"bosque_azul_2", &Motor_zonas::bosque_azul_2_go, 0},
    {"bosque_morado_1", &Motor_zonas::bosque_morado_1_go, 7},
    {"bosque_morado_2", &Motor_zonas::bosque_morado_2_go, 0},
    {"bosque_seco_1", &Motor_zonas::bosque_seco_1_go, 3},
    {"bosque_seco_2", &Motor_zonas::bosque_seco_2_go, 0},
    {"bosque_oscuro_1", &Motor_zonas::bosque_oscuro_1_go, 50},
    {"desierto_1", &Motor_zonas::desierto_1_go, 30},
    {"montana_1", &Motor_zonas::montana_1_go, 25},
    {"hielo_1", &Motor_zonas::hielo_1_go, 40},
    {"volcan_1", &Motor_zonas::volcan_1_go, 0},
    {"playa_1", &Motor_zonas::playa_1_go, 20},
};
// Prefs keys of the four sold zones. The value 2 means bought.
const char* const map_keys[] = {"bosque_azul_2_compra", "bosque_morado_2_compra",
                                "bosque_seco_2_compra", "volcan_compra"};

// A zone of `blocks` ground blocks, each `width` wide; the first block's look names the zone, so
// a clone tells which template it came from.
Object& make_zone(World& w, const std::string& name, const std::string& look, int blocks,
                  float width, Object* parent = nullptr) {
    // The zone's origin is its left edge, because each block is centred half a width further on:
    // two blocks of 10 sit at 5 and 15 and cover 0 to 20. The tests' sums of position plus width
    // rely on this.
    Object& z = w.create(name, parent);
    for (int i = 0; i < blocks; ++i) {
        Object& p = w.create("suelo" + std::to_string(i), &z);
        p.set_local_position({width * i + width / 2, 0});
        p.add<Pieza>();
        p.add<Sprite>().size = {width, 1};
        p.component<Sprite>().look = look;
    }
    return z;
}

// Variations of the scene load() builds. Designated initialisers must follow the order of these
// fields.
struct Options {
    // False leaves the scene without an opening zone to chain from.
    bool zona0 = true;
    Vec2 zona0_pos{-10, -3};
    bool gated_templates = true;
    int ungated = 1;           // templates outside the twelve
    bool switched_off = false; // one more "Zona" template switched off in the scene
    // Width of each template's single block; small values make recycling frequent. Zona0 keeps its
    // two blocks of 10.
    float template_width = 16;
    // Runs once Zona0 is placed, to add children to it before the scene starts; it is not called
    // without a Zona0.
    std::function<void(Object& zona0)> extra = {};
};

// Builds a whole scene around one Motor_zonas and keeps pointers into it. They belong to the
// latest load() and are replaced by the next one.
class ConveyorTest : public escena_prueba::Escena {
protected:
    // Set prefs before calling this, since the level and the purchases are read and the pool is
    // built while loading. Set incio_juego, velocidad and the like afterwards, on the new mz.
    void load(const Options& o = {}) {
        // The options are captured by value, so the builder does not depend on the caller's
        // temporary.
        cargar([this, o] {
            Camera& cam = crear<Camera>("Main Camera");
            cam.size = 5;
            Object& holders = crear("holders");
            holders.set_active(false); // data holders only: their own calls stay out of the way
            misiones = &crear<Misiones>("Misiones", &holders);
            store = &crear<Store>("Store", &holders);
            Object& parking = crear("contenedor");
            Object& bg = crear("bg_final");

            mz = &crear<Motor_zonas>("Motor_zonas");
            motor_go = &mz->object();
            mz->micamara = cam;
            mz->contenedor_zonas_go = parking;
            mz->bg_final_go = bg;
            mz->Misiones_script = *misiones;
            mz->Store_script = *store;
            if (o.zona0) {
                Object& z0 = make_zone(w, "Zona0", "inicio", 2, 10, motor_go);
                z0.set_position(o.zona0_pos);
                if (o.extra) o.extra(z0);
            }
            // Some tests load several times, and pointers from the previous scene must not shift
            // the indices.
            templates.clear();
            if (o.gated_templates)
                for (const Gated& g : gated) {
                    Object& t = make_zone(w, g.look, g.look, 1, o.template_width);
                    t.set_tag("Zona");
                    // Links the template to its own field, by which the conveyor can tell that it
                    // is gated.
                    mz->*g.field = t;
                    templates.push_back(&t);
                }
            for (int i = 0; i < o.ungated; ++i) {
                Object& t = make_zone(w, "bosque_" + std::to_string(i),
                                      "libre_" + std::to_string(i), 1, o.template_width);
                // No field refers to an ungated template, so the tag is what brings it into the
                // pool.
                t.set_tag("Zona");
                templates.push_back(&t);
            }
            if (o.switched_off) {
                Object& t = make_zone(w, "apagada", "apagada", 1, o.template_width);
                t.set_tag("Zona");
                // Carries the tag like the others, but being switched off must keep it out of the
                // pool.
                t.set_active(false);
            }
        });
    }
    void frame() { frames(1); }

    // Compares identity, because the pool holds the scene's templates themselves and not copies of
    // them.
    bool in_pool(const Object* t) const {
        for (auto& r : mz->contenedor_zonas_array)
            if (r.get() == t) return true;
        return false;
    }
    // Clones are renamed to "Zona" plus a number, so the look of the first block is what still
    // tells their template. The zone must have a first child with a Sprite.
    static std::string look_of(const Object& zone) {
        return zone.children().front()->component<Sprite>().look;
    }
    std::vector<Object*> live_zones() const {
        std::vector<Object*> out;
        // A recycled zone may still be listed as a child after it is destroyed, so only live ones
        // are taken.
        for (Object* c : motor_go->children())
            if (c->alive()) out.push_back(c);
        return out;
    }

    Object* motor_go = nullptr;
    Motor_zonas* mz = nullptr;
    Misiones* misiones = nullptr;
    Store* store = nullptr;
    std::vector<Object*> templates; // the twelve gated first, then the ungated ones
};

} // namespace

TEST_F(ConveyorTest, PlayerLevelLetsEachGatedZoneInFromItsThreshold) {
    // Each threshold is tried together with the level just below it, such as 11 and 12, plus both
    // extremes. No purchase is stored, so the sold zones must stay out even at 300.
    for (int nivel : {0, 2, 3, 6, 7, 11, 12, 19, 20, 24, 25, 29, 30, 39, 40, 49, 50, 300}) {
        SCOPED_TRACE("nivel " + std::to_string(nivel));
        w.prefs().delete_all();
        w.prefs().set_int("nivel", nivel);
        load();
        EXPECT_EQ(misiones->nivel, nivel);
        for (size_t i = 0; i < std::size(gated); ++i) {
            const bool want = gated[i].nivel != 0 && nivel >= gated[i].nivel;
            EXPECT_EQ(in_pool(templates[i]), want) << gated[i].look;
        }
        // The ungated template is created last, hence back().
        EXPECT_TRUE(in_pool(templates.back())) << "an ungated zone is always in";
    }
}

TEST_F(ConveyorTest, OnlyABoughtMapFlagLetsTheSoldZoneInWhateverTheLevel) {
    for (int nivel : {0, 99})
        for (int flag : {0, 1, 2, 3, -2}) {
            SCOPED_TRACE("nivel " + std::to_string(nivel) + " flag " + std::to_string(flag));
            w.prefs().delete_all();
            w.prefs().set_int("nivel", nivel);
            for (const char* k : map_keys)
                w.prefs().set_int(k, flag);
            load();
            for (size_t i = 0; i < std::size(gated); ++i) {
                if (gated[i].nivel == 0) {
                    EXPECT_EQ(in_pool(templates[i]), flag == 2) << gated[i].look;
                }
            }
            // The store keeps the flag as it was saved, even a value that does not count as
            // bought.
            EXPECT_EQ(store->bosque_azul_2_compra, flag);
            EXPECT_EQ(store->bosque_morado_2_compra, flag);
            EXPECT_EQ(store->bosque_seco_2_compra, flag);
            EXPECT_EQ(store->volcan_compra, flag);
        }
}

TEST_F(ConveyorTest, OneMapBoughtLetsInThatMapAlone) {
    w.prefs().set_int("volcan_compra", 2);
    load();
    // Index 10 is volcan_1; 1, 3 and 5 are the other three sold zones.
    EXPECT_TRUE(in_pool(templates[10]));
    EXPECT_FALSE(in_pool(templates[1]));
    EXPECT_FALSE(in_pool(templates[3]));
    EXPECT_FALSE(in_pool(templates[5]));
}

TEST_F(ConveyorTest, PoolIsParkedSwitchedOffAndRenamedAndZoneOneIsChained) {
    load({.zona0_pos = {5, -3}});
    // An ASSERT because the next line reads the first entry. The single ungated template is all
    // that level 0 lets in.
    ASSERT_EQ(mz->contenedor_zonas_array.size(), 1u); // level 0, nothing bought
    const Object& t = *mz->contenedor_zonas_array[0];
    EXPECT_EQ(t.name(), "Zona_off_0");
    EXPECT_FALSE(t.active_self());
    EXPECT_EQ(t.parent()->name(), "contenedor");

    // Two blocks of 10 make 20; zone 1 starts 0.13 before Zona0's right end, at its height.
    EXPECT_FLOAT_EQ(mz->tamaño_zona, 20);
    Object* z1 = w.find("Zona1");
    ASSERT_NE(z1, nullptr);
    // Zona0 starts at 5 and is 20 wide, so its right end is at 25 and the new zone starts at 25 -
    // 0.13 = 24.87.
    EXPECT_NEAR(z1->position().x, 24.87f, 1e-4);
    EXPECT_FLOAT_EQ(z1->position().y, -3);
    EXPECT_EQ(z1->parent(), motor_go);
    EXPECT_EQ(mz->Zona_anterior.get(), w.find("Zona0"));
    EXPECT_EQ(mz->Zona_nueva.get(), z1);
    EXPECT_FLOAT_EQ(mz->velocidad, 8);
    EXPECT_FALSE(mz->salio_pantalla);
}

TEST_F(ConveyorTest, OnlyDirectChildrenCarryingPiezaCountTowardsTheWidth) {
    Options o;
    o.extra = [](Object& z0) {
        World& w = z0.world();
        Object& decor = w.create("arbol", &z0); // a sprite but no Pieza
        decor.add<Sprite>().size = {100, 1};
        Object& deep = w.create("roca", &decor); // Pieza, but not a direct child
        deep.add<Pieza>();
        deep.add<Sprite>().size = {100, 1};
        Object& scaled = w.create("suelo_doble", &z0); // a Pieza counts at its world scale
        scaled.set_local_scale({2, 1});
        scaled.add<Pieza>();
        scaled.add<Sprite>().size = {3, 1};
        w.create("sin_sprite", &z0).add<Pieza>(); // no sprite: adds nothing, breaks nothing
    };
    load(o);
    // The two blocks give 20 and the block of 3 at scale 2 gives 6. The tree and the rock, 100
    // wide each, would show at once if they were counted.
    EXPECT_FLOAT_EQ(mz->tamaño_zona, 26);
    ASSERT_NE(w.find("Zona1"), nullptr);
}

TEST_F(ConveyorTest, ScreenLimitIsHalfAUnitLeftOfTheCameraView) {
    load();
    const Rect view = w.find("Main Camera")->component<Camera>().view();
    EXPECT_FLOAT_EQ(mz->limite_pantalla.x, view.min.x - 0.5f);
    // find() does not return a switched-off object, so null here means hidden: load() did create
    // bg_final.
    EXPECT_FALSE(w.find("bg_final")) << "the end background is hidden at the start";
}

TEST_F(ConveyorTest, ZonesScrollAtTheWorldSpeedAndRecycleOneAtATime) {
    load({.zona0_pos = {-8, 0}});
    mz->incio_juego = true;
    const float width = 16;
    int recycled = 0;
    // 1200 frames of 1/60 second make 20 seconds, or 160 units at speed 8.
    for (int f = 0; f < 60 * 20; ++f) {
        const float before = motor_go->position().x;
        const Object* older = mz->Zona_anterior.get();
        frame();
        EXPECT_NEAR(motor_go->position().x, before - 8.0f / 60, 1e-3);
        // A recycle turns the newer zone into the previous one, so a changed Zona_anterior marks
        // exactly one recycle.
        if (mz->Zona_anterior.get() != older) ++recycled;

        // Always two live zones, the last two created, the newer chained after the older.
        const auto live = live_zones();
        ASSERT_EQ(live.size(), 2u);
        const Object& a = *mz->Zona_anterior;
        const Object& n = *mz->Zona_nueva;
        // tamaño_zona is the width of the older zone: 20 while that is Zona0, 16 afterwards. The
        // step between zones is that width less the 0.13 overlap.
        EXPECT_NEAR(n.position().x - a.position().x, mz->tamaño_zona - 0.13f, 1e-3);
        // The older zone's right end may pass the limit by no more than one frame of travel, about
        // 0.13, before it is recycled.
        EXPECT_GE(a.position().x + mz->tamaño_zona, mz->limite_pantalla.x - 8.0f / 60);
    }
    // 160 units scrolled: Zona0 (20 wide, from -8) and about eight zones of 16 have gone by.
    EXPECT_GE(recycled, 8);
    EXPECT_LE(recycled, 9);
    // Zona1 already exists after loading, so after n recycles the newest zone carries the number n
    // + 1.
    EXPECT_EQ(mz->Zona_nueva->name(), "Zona" + std::to_string(recycled + 1));
    EXPECT_EQ(w.find("Zona0"), nullptr);
    EXPECT_FLOAT_EQ(mz->tamaño_zona, width);
}

TEST_F(ConveyorTest, AtMostOneZoneIsRecycledPerFrame) {
    load({.zona0_pos = {-8, 0}, .template_width = 1});
    mz->incio_juego = true;
    mz->velocidad = 600; // ten units a frame, far more than a zone is wide
    int last = 1;
    for (int f = 0; f < 30; ++f) {
        frame();
        // Skips the four letters of "Zona" and reads the number, which goes up by one with each
        // recycle.
        const int n = std::stoi(mz->Zona_nueva->name().substr(4));
        EXPECT_LE(n - last, 1) << "frame " << f;
        last = n;
    }
    // The few frames short of 30 are those in which Zona0, 20 wide, is still leaving the screen.
    EXPECT_GE(last, 25) << "one recycle in every frame once Zona0 has gone";
}

TEST_F(ConveyorTest, StoppedRunNeitherMovesNorRecyclesEvenOffScreen) {
    struct Case {
        bool incio, terminado;
    };
    // The three combinations in which the run is not under way; only started and not ended lets
    // the chain move.
    for (const Case c : {Case{false, false}, Case{true, true}, Case{false, true}}) {
        SCOPED_TRACE(std::to_string(c.incio) + std::to_string(c.terminado));
        load({.zona0_pos = {-100, 0}}); // already far past the limit
        mz->incio_juego = c.incio;
        mz->juego_terminado = c.terminado;
        for (int f = 0; f < 30; ++f)
            frame();
        EXPECT_FLOAT_EQ(motor_go->position().x, 0);
        // Zona0 ends at -80, which a running chain would recycle in its first frame, so its
        // presence shows that the check itself is skipped.
        EXPECT_NE(w.find("Zona0"), nullptr);
        EXPECT_EQ(w.find("Zona2"), nullptr);
    }
}

TEST_F(ConveyorTest, SpeedZeroHoldsTheChainButStillRecyclesAZonePastTheLimit) {
    load({.zona0_pos = {-100, 0}});
    mz->incio_juego = true;
    mz->velocidad = 0;
    frame();
    EXPECT_FLOAT_EQ(motor_go->position().x, 0);
    EXPECT_EQ(w.find("Zona0"), nullptr);
    // Zona1 spans about -80.13 to -64.13 and is past the limit too, but one frame recycles only
    // Zona0. The check looks at position and not at movement, so it works at speed 0.
    EXPECT_EQ(mz->Zona_anterior.get(), w.find("Zona1"));
    EXPECT_EQ(mz->Zona_nueva.get(), w.find("Zona2"));
}

TEST_F(ConveyorTest, ClonesComeOnlyFromThePoolAndAllTemplatesStay) {
    w.prefs().set_int("nivel", 12);
    w.prefs().set_int("bosque_seco_2_compra", 2);
    load({.zona0_pos = {-8, 0}, .ungated = 2, .switched_off = true, .template_width = 2});
    // Level 12 reaches the thresholds 3, 7 and 12, the purchase adds bosque_seco_2, and two
    // templates are ungated: six in all. "apagada" must never turn up.
    const std::set<std::string> allowed{"bosque_seco_1", "bosque_morado_1", "bosque_azul_1",
                                        "bosque_seco_2", "libre_0",         "libre_1"};
    mz->incio_juego = true;
    mz->velocidad = 60; // one unit a frame: a recycle every couple of frames
    std::set<std::string> seen;
    // Zones follow each other every 1.87 units, so 600 units give some 300 draws from six
    // templates.
    for (int f = 0; f < 600; ++f) {
        frame();
        seen.insert(look_of(*mz->Zona_nueva));
    }
    EXPECT_EQ(seen, allowed) << "every pool template is drawn, nothing else";
    EXPECT_EQ(mz->contenedor_zonas_array.size(), allowed.size());
    for (const auto& t : mz->contenedor_zonas_array)
        EXPECT_TRUE(t.valid());
}

TEST_F(ConveyorTest, EmptyPoolCreatesNoZoneAndTheRunGoesOn) {
    load({.gated_templates = false, .ungated = 0});
    EXPECT_TRUE(mz->contenedor_zonas_array.empty());
    EXPECT_EQ(w.find("Zona1"), nullptr);
    // Zona_anterior is set when a zone is chained, so with nothing to clone it stays empty
    // although Zona0 exists.
    EXPECT_FALSE(mz->Zona_anterior.valid());
    mz->incio_juego = true;
    for (int f = 0; f < 600; ++f)
        frame();
    // Ten seconds at speed 8: the chain still scrolls the full 80 units.
    EXPECT_NEAR(motor_go->position().x, -80, 0.1);
    EXPECT_NE(w.find("Zona0"), nullptr) << "nothing to recycle without a previous zone";
}

TEST_F(ConveyorTest, MissingOpeningZoneLeavesZoneOneWhereItWasCloned) {
    load({.zona0 = false});
    Object* z1 = w.find("Zona1");
    ASSERT_NE(z1, nullptr);
    EXPECT_FALSE(mz->Zona_anterior.valid());
    const float x = z1->position().x;
    mz->incio_juego = true;
    for (int f = 0; f < 60; ++f)
        frame();
    EXPECT_NEAR(w.find("Zona1")->position().x, x - 8, 0.01) << "it scrolls with the chain";
    // Without a previous zone no recycle is triggered, so Zona1 is not followed by another.
    EXPECT_EQ(w.find("Zona2"), nullptr);
}

TEST_F(ConveyorTest, MissingSceneReferencesSkipOnlyTheirOwnStep) {
    w.prefs().set_int("nivel", 60);
    // Built by hand instead of through load(), to leave out the camera, parking, background,
    // Misiones and Store. The one template is ungated, so it joins the pool without them.
    cargar([this] {
        Object& m = crear<Motor_zonas>("Motor_zonas").object();
        make_zone(w, "Zona0", "inicio", 1, 10, &m).set_position({-5, 0});
        make_zone(w, "bosque", "bosque", 1, 10).set_tag("Zona");
    });
    auto& m = w.find("Motor_zonas")->component<Motor_zonas>();
    EXPECT_FLOAT_EQ(m.velocidad, 8);
    ASSERT_EQ(m.contenedor_zonas_array.size(), 1u) << "parked in place without a parking object";
    EXPECT_NE(w.find("Zona1"), nullptr);
    m.Juego_terminado_estados(); // no bear, music or background: nothing to stop or show
}

TEST_F(ConveyorTest, EndOfRunShowsTheBackgroundAndStopsTheBearSound) {
    load();
    auto& sonido = crear<AudioSource>("Oso");
    sonido.clip = "paso";
    // Looped so that the clip cannot end by itself; silence afterwards can only come from the
    // call.
    sonido.loop = true;
    sonido.play();
    mz->Oso_go = sonido.object();
    mz->Juego_terminado_estados();
    EXPECT_FALSE(sonido.is_playing());
    // find() returns the background now that it is switched on, the opposite of the check after
    // loading.
    EXPECT_NE(w.find("bg_final"), nullptr);
}

TEST_F(ConveyorTest, DeveloperResetMarksTheFourMapsNotBoughtInTheStoreOnly) {
    for (const char* k : map_keys)
        w.prefs().set_int(k, 2);
    load();
    mz->Borrar_mapas_compra();
    for (const char* k : map_keys)
        EXPECT_EQ(w.prefs().get_int(k), 1) << k;
    // The Store read its flag while loading and still holds 2; only the saved values went back to
    // 1.
    EXPECT_EQ(store->volcan_compra, 2);
}
