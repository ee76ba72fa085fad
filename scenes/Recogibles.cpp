// The pickups of the play scene: the three floating pickups that join the honey (meat and the two
// gift boxes), the bodies that let all four be pushed, the magnet's counting field, its point and
// its coin sink, the coins' own behaviour on the coin templates, the coin-value areas, the bomb
// thrower with its thrown bomb, and, for the runner's `spawn`, still copies of the pickups and a
// bomb object.
#include "engine/core/World.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Widgets.h"
#include "game/core/Etiquetas.h"
#include "game/powerups/Arrojar_bomba.h"
#include "game/powerups/Bomba.h"
#include "game/powerups/Carne.h"
#include "game/powerups/Iman.h"
#include "game/powerups/Iman_monedas.h"
#include "game/powerups/Moneda.h"
#include "game/powerups/Movimiento_bomba.h"
#include "game/powerups/Power_ups.h"
#include "game/powerups/Regalos.h"
#include "game/powerups/Regalos_super.h"
#include "game/run/Oso.h"
#include "scenes/Juego.h"

namespace juego {
namespace {

using engine::Object;
using engine::Vec2;

// ---- every number of this file
// The push of 1 N on 0.2 kg brings a pickup to its 4 or 5 units/s within a second, so it is well
// on its way by the time it comes into view.
constexpr float masa_flotante = 0.2f;
constexpr float tamano_flotante = 0.8f; // drawn size of meat and the gift boxes
constexpr int orden_recogibles = 9;     // just behind the bear
constexpr float radio_sumidero = 0.5f;  // the magnet's sink at the bear's centre
constexpr Vec2 area_valor{3, 4};        // a coin-value area covers a small coin pattern
constexpr float tamano_bomba = 0.6f;
// The thrown bomb leaves just in front of the bear, clear of its body, in a low arc that meets
// the ground some six units ahead, where the hazards come from, and rolls on until its time is up.
constexpr Vec2 punto_bomba{0.9f, 0.1f}; // from the bear's position
constexpr Vec2 velocidad_bomba{10, 1.5f};
constexpr float gravedad_bomba = 0.3f; // of the world's gravity
constexpr float vida_bomba = 1.5f;     // s

// The floating pickups made here (the honey is made with the bear).
struct Flotante {
    const char* nombre;
    std::string_view tag;
    const char* look;
    Vec2 parqueo;
};
const Flotante carne{"Carne", core::tag_carne, "meat", Carne::posicion_parqueo};
const Flotante regalo{"Regalos", core::tag_regalo, "gift", Regalos::posicion_parqueo};
const Flotante regalo_super{"Regalos_super", core::tag_regalo_super, "gift_super",
                            Regalos_super::posicion_parqueo};

// The look and the trigger of a pickup, without its own behaviour.
Object& cuerpo_recogible(Object& o, std::string_view tag, const char* look, float tamano) {
    o.set_tag(std::string(tag));
    auto& s = o.add<engine::Sprite>();
    s.look = look;
    s.size = {tamano, tamano};
    s.order = orden_recogibles;
    o.add<engine::CircleCollider>(tamano / 2).is_trigger = true;
    return o;
}

// A floating pickup drifts on its own body; gravity would pull it out of its lane.
void dar_cuerpo(Object& o) {
    auto& rb = o.add<engine::RigidBody>();
    rb.mass = masa_flotante;
    rb.set_gravity_scale(0);
}

template <class C> C& flotante(engine::World& w, const Flotante& f) {
    Object& o = w.create(f.nombre);
    o.set_position(f.parqueo);
    cuerpo_recogible(o, f.tag, f.look, tamano_flotante);
    dar_cuerpo(o);
    return o.add<C>();
}

// A trigger area that travels with the bear on a body of its own (what it meets is not the
// bear's business).
Object& area_del_oso(engine::World& w, Object& oso, const char* nombre, float radio) {
    Object& o = w.create(nombre, &oso);
    o.add<engine::RigidBody>(engine::BodyType::Kinematic);
    o.add<engine::CircleCollider>(radio).is_trigger = true;
    return o;
}

// Coin templates by value: their look follows the value the coin carries in its tag.
struct Valor {
    std::string_view tag;
    bool dobles; // worth 2 or more
    bool cuatro; // worth 4
};
const Valor valores[] = {
    {core::tag_dinero, false, false},
    {core::tag_dinero_doble, true, false},
    {core::tag_dinero_4, true, true},
};

void dar_moneda(engine::World& w) {
    for (const Valor& v : valores) {
        Object* t = w.spawn_template(v.tag);
        if (!t || t->find_component<Moneda>()) continue;
        if (auto* s = t->find_component<engine::Sprite>()) s->look = "coin";
        auto& anim = t->find_component<engine::Animator>() ? t->component<engine::Animator>()
                                                           : t->add<engine::Animator>();
        anim.set_bool("monedas_dobles", v.dobles);
        anim.set_bool("moneda_4", v.cuatro);
        t->add<Moneda>();
    }
}

void areas_de_valor(engine::World& w) {
    for (std::string_view tag : {core::tag_duplicar_monedas, core::tag_monedas_normales}) {
        Object& t = w.create_template(std::string(tag));
        t.set_tag(std::string(tag));
        t.add<engine::BoxCollider>(area_valor).is_trigger = true;
        w.register_spawn(std::string(tag), t);
    }
}

// Still copies for the runner: touching one is taking that pickup (the scene's own floating
// pickup is parked by the taking, as always). They stay where they are put.
void copias_quietas(engine::World& w) {
    struct Copia {
        const char* nombre;
        std::string_view tag;
        const char* look;
    };
    const Copia copias[] = {
        {"miel_quieta", core::tag_miel, "honey"},
        {"Carne_quieta", carne.tag, carne.look},
        {"Regalo_quieto", regalo.tag, regalo.look},
        {"Regalo_super_quieto", regalo_super.tag, regalo_super.look},
    };
    for (const Copia& c : copias) {
        Object& t = w.create_template(c.nombre);
        cuerpo_recogible(t, c.tag, c.look, tamano_flotante);
        w.register_spawn(std::string(c.tag), t);
    }
    // A bomb that stays where it is put: solid and on a body, so solid hazards collide with it
    // and trigger hazards (fire) take it in.
    Object& bomba = w.create_template("Bomba");
    bomba.set_tag(std::string(core::tag_bomba));
    auto& s = bomba.add<engine::Sprite>();
    s.look = "bomb";
    s.size = {tamano_bomba, tamano_bomba};
    s.order = orden_recogibles;
    bomba.add<engine::RigidBody>().set_gravity_scale(0);
    bomba.add<engine::CircleCollider>(tamano_bomba / 2);
    w.register_spawn("Bomba", bomba);
}

// The thrower on the bear, its throw point and the bomb it clones; the HUD's bomb-throw button
// (built with the HUD, shown while a bomb runs) throws.
void bombas(engine::World& w, Oso& oso, Power_ups& pu) {
    Object& plantilla = w.create_template("Bomba_1");
    plantilla.set_tag(std::string(core::tag_bomba));
    auto& s = plantilla.add<engine::Sprite>();
    s.look = "bomb";
    s.size = {tamano_bomba, tamano_bomba};
    s.order = orden_recogibles;
    plantilla.add<engine::RigidBody>().set_gravity_scale(gravedad_bomba);
    plantilla.add<engine::CircleCollider>(tamano_bomba / 2);
    auto& b = plantilla.add<Bomba>();
    b.vel_bomba = velocidad_bomba.x;
    b.vel_y = velocidad_bomba.y;
    b.tiempo_bomba = vida_bomba;
    plantilla.add<Movimiento_bomba>();

    Object& punto = w.create("punto_bomba", &oso.object());
    punto.set_position(oso.object().position() + punto_bomba);
    auto& arrojar = w.create("Arrojar_bomba", &oso.object()).add<Arrojar_bomba>();
    arrojar.Bomba_1 = plantilla;
    arrojar.punto_bomba_go = punto;
    arrojar.power_up_script = pu;
    if (Object* boton = pu.bomba_go.get())
        boton->component<engine::Button>().add_action("Arrojar_bomba.lanza_bomba",
                                                      arrojar.object());
}

} // namespace

void construir_recogibles(Componentes& c) {
    engine::World& w = c.w;
    Oso& oso = c.oso;
    Power_ups& pu = c.power_ups;
    Object& oso_go = oso.object();

    // ---- the floating pickups
    if (Object* miel = pu.Miel_go.get()) dar_cuerpo(*miel);
    auto& la_carne = flotante<Carne>(w, carne);
    la_carne.Oso_script = oso;
    oso.carne_script = la_carne;
    auto& el_regalo = flotante<Regalos>(w, regalo);
    el_regalo.oso_script = oso;
    oso.Regalo_script = el_regalo;
    auto& el_super = flotante<Regalos_super>(w, regalo_super);
    el_super.oso_script = oso;
    oso.regalos_super_script = el_super;

    // ---- the magnet: the field counts, the coins fly to the point and vanish at the sink, which
    // sits inside the bear so a flying coin is gone by the time it is through
    if (Object* campo = pu.iman_go.get()) {
        auto& iman = campo->add<Iman>();
        iman.power_up_script = pu;
        iman.Oso_script = oso;
        iman.audiofx_script = oso.audiofx_script;
        iman.power_up_go = oso_go;
    }
    w.create("Punto_iman", &oso_go);
    Object& sumidero = area_del_oso(w, oso_go, "Iman_monedas", radio_sumidero);
    sumidero.set_tag(std::string(core::tag_iman_monedas));
    sumidero.add<Iman_monedas>();

    // ---- coins and their values
    dar_moneda(w);
    areas_de_valor(w);
    copias_quietas(w);

    // ---- bombs
    bombas(w, oso, pu);
}

} // namespace juego
