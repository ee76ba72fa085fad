// The sky of the play scene and the beach water that follows it. The sky is the camera's child
// "cielo" (made with the camera); here it gets its component, the night's two star sets and its
// trigger: a band around the running bear, which the bear leaves on every jump or flight, so a
// phase stepped at a zone marker shows at the bear's next jump.
#include "game/world/cielo.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/Animator.h"
#include "engine/render/Sprite.h"
#include "game/world/playa_agua.h"
#include "scenes/Juego.h"
#include "scenes/Mundo.h"

namespace juego {
namespace {

using engine::Object;
using engine::Vec2;

// ---- every number of this file
// The band holds the standing bear (feet 0.6 below its centre, head 0.45 above) with a little to
// spare; a jump (2.16 units) lifts the bear clear of it.
constexpr Vec2 banda_cielo{2.4f, 1.6f};
constexpr float alto_agua = 2.5f;
constexpr int orden_agua = -45; // over the backdrop, under the ground
constexpr float ancho_agua_runner = 12;

void seguir_al_cielo(playa_agua& agua, cielo* c) {
    if (c && agua.cielo_script.empty()) agua.cielo_script = *c;
}

// Water whose centre is the object's position.
void armar_agua(engine::World& w, Object& o, float ancho) {
    auto& s = o.add<engine::Sprite>();
    s.look = "water";
    s.size = {ancho, alto_agua};
    s.order = orden_agua;
    o.add<engine::Animator>();
    auto& agua = o.add<playa_agua>();
    if (Object* c = w.find("cielo")) seguir_al_cielo(agua, c->find_component<cielo>());
}

} // namespace

void construir_cielo(engine::World& w) {
    Object* cielo_go = w.find("cielo");
    if (!cielo_go) return; // no camera sky in this scene
    const Tuning& t = tuning;
    auto& c = cielo_go->add<cielo>();
    c.estrellas_1 = w.find("estrellas_f_1");
    c.estrellas_2 = w.find("estrellas_f_2");
    // The sky moves with the camera; the band is where the bear stands when the camera rests.
    const Vec2 centro = t.casa_oso - t.camara_inicio;
    cielo_go->add<engine::BoxCollider>(banda_cielo, centro).is_trigger = true;

    for (const auto& o : w.objects())
        if (auto* agua = o->find_component<playa_agua>()) seguir_al_cielo(*agua, &c);

    Object& agua = w.create_template("playa_agua");
    armar_agua(w, agua, ancho_agua_runner);
    w.register_spawn("playa_agua", agua);
}

Object& construir_agua(engine::World& w, Object& padre, Vec2 pos, float ancho) {
    Object& o = w.create("playa_agua", &padre);
    o.set_local_position(pos - Vec2{0, alto_agua / 2});
    armar_agua(w, o, ancho);
    return o;
}

} // namespace juego
