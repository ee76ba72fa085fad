// The hazards' destruction rule by the other object's tag: which contact each hazard listens on,
// what it counts (per run, for life, under which key), its effect, the bomb's fate, the skill
// points, the super shield, and that a hazard is never counted twice.
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "game/powerups/Power_ups.h"
#include "game/world/Abeja.h"
#include "game/world/Enemigo.h"
#include "game/world/Fuego_contacto.h"
#include "game/world/Piedra.h"
#include "game/world/Piedra_movil.h"
#include "game/world/Rocas_montana.h"
#include "game/world/Spiders.h"
#include "game/world/Tronco.h"
#include "game/world/pelota_playa.h"
#include "tests/game/escena_prueba.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Every hazard built by poner() counts into the same Power_ups and shares the three effect
// templates. Counters therefore carry over between hazards within a test: a test that breaks
// several must either zero them on each pass or expect sums.
class Regla : public escena_prueba::Escena {
public:
    void SetUp() override {
        Escena::SetUp();
        // The power-up engine only holds the counters here: its own calls stay out of the way.
        Object& holder = crear("holder");
        // The holder goes off before the Power_ups is created beneath it, so the component is
        // never active, not even for a moment.
        holder.set_active(false);
        pu = &crear<Power_ups>("Oso", &holder);
        fx_bomba = &w.create_template("fx_bomba");
        fx_escudo = &w.create_template("fx_escudo");
        fx_capa = &w.create_template("fx_capa");
    }
    // A hazard of class H with its effects and the power-up engine it counts into.
    template <class H> Component& poner(Object& o) {
        // The fields are set by name, so a hazard type without one of these four does not compile.
        // The return type is Component& for every H, which gives all instantiations one signature
        // and lets Peligro hold them in a single member pointer type. A test that needs fields of
        // H casts the result back.
        H& h = o.add<H>();
        h.power_up_script = *pu;
        h.destruccion_bomba = *fx_bomba;
        h.escudo_piedra_movil = *fx_escudo;
        h.capa_piedra_movil = *fx_capa;
        return h;
    }

    // Live copies of an effect template, by name.
    std::vector<Object*> efectos(const std::string& nombre) const {
        std::vector<Object*> out;
        // A copy carries its template's name, and destroyed objects stay listed until a frame
        // clears them, so both templates and the dead have to be filtered out.
        for (auto& o : w.objects())
            if (o->alive() && !o->is_template() && o->name() == nombre) out.push_back(o.get());
        return out;
    }

    Power_ups* pu = nullptr;
    Object* fx_bomba = nullptr;
    Object* fx_escudo = nullptr;
    Object* fx_capa = nullptr;
};

// Names the callback a contact arrives by; tocar() turns it into the call.
enum class Via { trigger, colision };

// What is expected of one hazard type, whichever means breaks it.
struct Peligro {
    const char* nombre;
    Component& (Regla::*poner)(Object&);
    Via bomba;      // the contact a bomb is met on
    Via proteccion; // the contact the protected bear is met on
    // The bomb is destroyed by the contact; when false it survives and the hazard alone goes.
    bool quita_bomba;
    // A break also raises piedras_destruidas and the stored all_piedras_destruidas.
    bool piedra;
    // A break adds 2 to puntos_power_up; when false the points stay as they were.
    bool puntos;
    bool traga_bomba; // fire: the bomb goes, the fire stays
};

// Piedra and Rocas_montaña are the rows whose two contacts differ: a bomb breaks them on
// collision, a protected bear on trigger. Rocas_montaña is also the one row that gives no points.
const Peligro peligros[] = {
    {"Spiders", &Regla::poner<Spiders>, Via::trigger, Via::trigger, true, false, true, false},
    {"Tronco", &Regla::poner<Tronco>, Via::trigger, Via::trigger, true, false, true, false},
    {"Fuego_contacto", &Regla::poner<Fuego_contacto>, Via::trigger, Via::trigger, true, false, true,
     true},
    {"Abeja", &Regla::poner<Abeja>, Via::colision, Via::colision, true, false, true, false},
    {"Enemigo", &Regla::poner<Enemigo>, Via::colision, Via::colision, false, false, true, false},
    {"pelota_playa", &Regla::poner<pelota_playa>, Via::colision, Via::colision, false, false, true,
     false},
    {"Piedra_movil", &Regla::poner<Piedra_movil>, Via::colision, Via::colision, false, true, true,
     false},
    {"Piedra", &Regla::poner<Piedra>, Via::colision, Via::trigger, false, true, true, false},
    {"Rocas_montaña", &Regla::poner<Rocas_montaña>, Via::colision, Via::trigger, false, true, false,
     false},
};

// One means of breaking a hazard: the other object's tag, the effect it leaves, the counter of the
// run and the prefs key of its lifetime total.
struct Medio {
    const char* tag;
    const char* efecto;
    int Power_ups::*de_la_partida;
    const char* clave;
};
// Escudo and Super_escudo share effect, counter and key; what tells them apart is the super_escudo
// field, checked on its own. The keys are not spelled alike ("destruisdos" and "destruidos"), and
// each must match the stored name exactly.
const Medio medios[] = {
    {"Bomba", "fx_bomba", &Power_ups::objetos_destruisdos_bomba, "all_objetos_destruisdos_bomba"},
    {"Escudo", "fx_escudo", &Power_ups::objetos_destruisdos_escudo,
     "all_objetos_destruidos_escudos"},
    {"Super_escudo", "fx_escudo", &Power_ups::objetos_destruisdos_escudo,
     "all_objetos_destruidos_escudos"},
    {"Capa", "fx_capa", &Power_ups::objetos_destruisdos_capa, "all_objetos_destruisdos_capa"},
};

// Calls the callback directly, so no collider or physics step takes part in these tests.
void tocar(Component& c, Via via, Object& otro) {
    if (via == Via::trigger)
        c.on_trigger_begin(otro);
    else
        c.on_collision_begin(otro);
}
Via otra(Via v) {
    return v == Via::trigger ? Via::colision : Via::trigger;
}

TEST_F(Regla, EachHazardBreaksByItsRuleUnderEachMeans) {
    // Nine hazards by four means gives 36 passes in one world, so each pass resets the counters
    // and prefs and removes its objects at the end.
    for (const Peligro& p : peligros) {
        for (const Medio& m : medios) {
            SCOPED_TRACE(std::string(p.nombre) + " / " + m.tag);
            // The stored totals are checked as absolute values, such as 1 under the key of the
            // means, so nothing may remain from the previous pass.
            w.prefs().delete_all();
            for (int Power_ups::*c :
                 {&Power_ups::objetos_destruidos, &Power_ups::objetos_destruisdos_bomba,
                  &Power_ups::objetos_destruisdos_escudo, &Power_ups::objetos_destruisdos_capa,
                  &Power_ups::piedras_destruidas, &Power_ups::all_objetos_destruisdos_bomba,
                  &Power_ups::all_objetos_destruidos_escudos,
                  &Power_ups::all_objetos_destruisdos_capa, &Power_ups::all_piedras_destruidas,
                  &Power_ups::super_escudo})
                pu->*c = 0;
            pu->puntos_power_up = 0;
            // Prefs are empty here, so a stored result of 11 shows that the total grows from this
            // field and not from the saved number.
            pu->all_objetos_destruidos = 10; // lifetime counters go on from what was stored
            const bool bomba = std::string(m.tag) == "Bomba";

            Object& o = crear(p.nombre);
            o.set_position({3, 4});
            Component& h = (this->*p.poner)(o);
            Object& otro = crear("otro");
            otro.set_tag(m.tag);
            // For Piedra this gives collision with a bomb and trigger with a cape.
            const Via via = bomba ? p.bomba : p.proteccion;

            // The other kind of contact leaves the hazard alone.
            tocar(h, otra(via), otro);
            ASSERT_TRUE(o.alive());
            ASSERT_EQ(pu->objetos_destruidos, 0);

            // An effect placed where the hazard was set up would show at {3, 4} and fail the
            // position check.
            o.set_position({5, 6}); // the effect shows where the hazard is now
            tocar(h, via, otro);

            // Only a bomb on fire comes here. Nothing is counted and the lifetime key is not even
            // written, yet the effect still appears, so the checks after the branch hold for this
            // case too.
            if (bomba && p.traga_bomba) {
                EXPECT_TRUE(o.alive());
                EXPECT_FALSE(otro.alive());
                EXPECT_EQ(pu->objetos_destruidos, 0);
                EXPECT_EQ(pu->all_objetos_destruidos, 10);
                EXPECT_FALSE(w.prefs().has_key("all_objetos_destruidos"));
                EXPECT_EQ(pu->puntos_power_up, 0);
            } else {
                EXPECT_FALSE(o.alive());
                // Only a bomb can be used up; the bear survives every contact.
                EXPECT_EQ(otro.alive(), !(bomba && p.quita_bomba));
                EXPECT_EQ(pu->objetos_destruidos, 1);
                EXPECT_EQ(pu->*m.de_la_partida, 1);
                EXPECT_EQ(pu->all_objetos_destruidos, 11);
                EXPECT_EQ(w.prefs().get_int("all_objetos_destruidos"), 11);
                EXPECT_EQ(w.prefs().get_int(m.clave), 1);
                EXPECT_EQ(pu->piedras_destruidas, p.piedra ? 1 : 0);
                EXPECT_EQ(w.prefs().get_int("all_piedras_destruidas"), p.piedra ? 1 : 0);
                EXPECT_EQ(pu->puntos_power_up, p.puntos ? 2 : 0);
                // A super shield contact takes the field from 0 to 2; the other means leave it at
                // 0.
                EXPECT_EQ(pu->super_escudo, std::string(m.tag) == "Super_escudo" ? 2 : 0);
            }
            const auto fx = efectos(m.efecto);
            // Exactly one copy, and without a parent, so it does not depend on the hazard
            // destroyed by the same contact.
            ASSERT_EQ(fx.size(), 1u);
            EXPECT_EQ(fx[0]->position(), (Vec2{5, 6}));
            EXPECT_EQ(fx[0]->parent(), nullptr);

            // Escudo and Super_escudo passes follow each other and use the same effect, so a copy
            // left alive would make the next pass count two.
            for (Object* e : fx)
                w.destroy(*e);
            w.destroy(o);
            w.destroy(otro);
            w.frame(0); // clear the dead away
        }
    }
}

TEST_F(Regla, TheBearUnprotectedOrImmuneAndOtherTagsChangeNothing) {
    for (const Peligro& p : peligros) {
        Object& o = crear(p.nombre);
        Component& h = (this->*p.poner)(o);
        // Both callbacks are called, so a tag has to be ignored whichever contact the hazard
        // listens on. The hazard must survive, which lets one object serve all six tags.
        for (const char* tag : {"Oso", "Inmunidad", "dinero", "Bosque", "piedra", "Enemigo"}) {
            Object& otro = crear("otro");
            otro.set_tag(tag);
            h.on_trigger_begin(otro);
            h.on_collision_begin(otro);
            EXPECT_TRUE(o.alive()) << p.nombre << " / " << tag;
            EXPECT_TRUE(otro.alive()) << p.nombre << " / " << tag;
        }
    }
    EXPECT_EQ(pu->objetos_destruidos, 0);
    EXPECT_EQ(pu->puntos_power_up, 0);
    EXPECT_TRUE(efectos("fx_escudo").empty());
}

TEST_F(Regla, WhileASkillRunsTheBarStaysButEverythingIsCounted) {
    pu->poder_especial_activo = true;
    // A break normally adds 2, so a bar that still moved would read 9 here.
    pu->puntos_power_up = 7;
    Object& o = crear("Tronco");
    Component& h = poner<Tronco>(o);
    Object& oso = crear("bear");
    oso.set_tag("Capa");
    h.on_trigger_begin(oso);
    EXPECT_FALSE(o.alive());
    EXPECT_EQ(pu->puntos_power_up, 7);
    EXPECT_EQ(pu->objetos_destruisdos_capa, 1);
    EXPECT_EQ(w.prefs().get_int("all_objetos_destruisdos_capa"), 1);
}

TEST_F(Regla, ADestroyedHazardIsNeverCountedTwice) {
    // The bear's body and its foot can both report one hazard in the same physics step.
    Object& o = crear("Spider");
    Component& h = poner<Spiders>(o);
    Object& oso = crear("bear");
    oso.set_tag("Super_escudo");
    // No frame runs between the two calls, so the hazard is already destroyed but not yet cleared
    // away, and its callback can still be entered.
    h.on_trigger_begin(oso);
    h.on_trigger_begin(oso);
    EXPECT_EQ(pu->objetos_destruidos, 1);
    EXPECT_EQ(pu->all_objetos_destruidos_escudos, 1);
    EXPECT_EQ(efectos("fx_escudo").size(), 1u);
}

TEST_F(Regla, TwoHazardsOnOneSuperShieldTouchBothSpendIt) {
    Object& oso = crear("bear");
    oso.set_tag("Super_escudo");
    pu->super_escudo = 1;
    for (int i = 0; i < 2; ++i) {
        Object& o = crear("Tronco");
        poner<Tronco>(o).on_trigger_begin(oso);
        // The contact sets the value to 2 and does not add to it: adding one each time would give
        // 3 on the second pass.
        EXPECT_EQ(pu->super_escudo, 2);
    }
    EXPECT_EQ(pu->objetos_destruidos, 2);
}

TEST_F(Regla, AMissingEffectLosesOnlyTheEffect) {
    Object& o = crear("Tronco");
    // The cast is valid because poner<Tronco> has just added a Tronco and returned that same
    // component.
    Tronco& h = static_cast<Tronco&>(poner<Tronco>(o));
    h.escudo_piedra_movil = nullptr;
    Object& oso = crear("bear");
    oso.set_tag("Escudo");
    h.on_trigger_begin(oso);
    EXPECT_FALSE(o.alive());
    EXPECT_EQ(pu->objetos_destruidos, 1);
}

TEST_F(Regla, AStoneDropsTheDebrisOfItsVariantBeforeItsEffect) {
    struct Caso {
        int variante;
        const char* escombro; // nullptr: none
    };
    // Variants 4, 41 and 45 all have look 1, but 45 breaks into grey debris, so debris cannot be
    // derived from the look. Variants 46 and 50 are beach stones without debris, and 0 is a stone
    // with no variant yet.
    const Caso casos[] = {
        {1, "piedra_original"}, {4, "piedra_cafe_1"}, {41, "piedra_cafe_1"}, {45, "piedra_gris"},
        {20, "piedra_azul_3"},  {46, nullptr},        {50, nullptr},         {0, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.variante);
        Object& o = crear("piedra");
        o.set_position({2, 1});
        Piedra& p = static_cast<Piedra&>(poner<Piedra>(o));
        // Every one of the 13 slots gets a template, so a wrong colour shows up as a copy with the
        // wrong name instead of as no copy at all.
        for (int color = 1; color <= 13; ++color)
            *p.escombro(color) = w.create_template("debris_" + std::to_string(color));
        // Renaming through the named fields ties each colour number to its field: variant 45 has
        // to reach piedra_gris by number.
        p.piedra_cafe_1->set_name("piedra_cafe_1");
        p.piedra_original->set_name("piedra_original");
        p.piedra_gris->set_name("piedra_gris");
        p.piedra_azul_3->set_name("piedra_azul_3");
        p.anim_roca = c.variante;
        Object& bomba = crear("bomba");
        bomba.set_tag("Bomba");
        p.on_collision_begin(bomba);

        int copias = 0;
        for (auto& x : w.objects()) {
            // Debris is parentless. The stone itself is named "piedra" without an underscore, so
            // the prefix test passes over it.
            if (!x->alive() || x->is_template() || x->parent()) continue;
            const std::string& n = x->name();
            if (n.starts_with("debris_") || n.starts_with("piedra_")) {
                ++copias;
                // Has to be an ASSERT: comparing a string with a null pointer on the next line
                // would be undefined.
                ASSERT_NE(c.escombro, nullptr) << n;
                EXPECT_EQ(n, c.escombro);
                EXPECT_EQ(x->position(), (Vec2{2, 1}));
                w.destroy(*x);
            }
        }
        EXPECT_EQ(copias, c.escombro ? 1 : 0);
        // Clears the copies destroyed during the walk over objects(), so the next case starts from
        // none.
        w.frame(0);
    }
}

} // namespace
