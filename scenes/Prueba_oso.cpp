// The keyboard test scene "Prueba_oso": a strip of ground, one platform and the free-roaming
// bear, for trying out how the bear moves. Arrows walk and jump; walking out of the view brings
// the bear back to where it starts.
//
// Names that stay stable (scenario files use them): objects "Main Camera", "Oso" (the bear),
// "Pie_oso" (its ground sensor), "suelo" (tag "suelo"), "Plataforma" (tag "Plataforma").
#include "engine/core/World.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "game/core/Etiquetas.h"
#include "game/run/Crontolador_personaje.h"
#include "game/run/Crontrolador_toca_suelo.h"
#include "game/run/Oso_Aventura.h"

#include <string>

namespace prueba_oso {
namespace {

using engine::Object;
using engine::Vec2;

// Every number the scene sets. The bear's walk and jump are its component's own (force 20 per
// unit of input, at most 5 units/s, impulse 7.5 on a 1 kg body): under gravity 9.81 a jump rises
// 7.5^2 / 19.6 = 2.9 units, enough to reach the platform from the ground. The bear is drawn at
// its component's facing scale (1.4555 x 1.291), so its sizes here are before that scale.
struct Tuning {
    float gravedad = 9.81f; // units/s², downwards

    // camera: 17.8 x 10 units around the origin
    float tamano_camara = 5;
    Vec2 camara{0, 0};
    engine::Color fondo_camara{0.55f, 0.78f, 0.95f, 1};
    Vec2 cielo{19, 11};

    // the ground: wider than the view (17.8 units), so it reaches both edges of the screen; the
    // bear walks out of the view at either side and comes back
    float suelo_y = -3; // top of the ground
    float ancho_suelo = 22;
    float grosor_suelo = 2;
    float alto_fondo = 5; // the backdrop above the ground
    int zona = 1;         // spring forest

    // a platform to jump onto, right of the start
    Vec2 plataforma{3, -0.9f}; // top centre
    Vec2 tamano_plataforma{2.5f, 0.4f};

    // the bear; it starts where it comes back to
    Vec2 inicio_oso = Oso_Aventura::punto_regreso;
    float masa_oso = 1; // kg
    Vec2 sprite_oso{1, 1};
    Vec2 cuerpo_oso{0.5f, 0.55f}; // solid body box, above the feet
    float cuerpo_oso_y = 0.05f;
    Vec2 pie_oso{0.35f, 0.15f}; // the ground sensor's box, the lowest part of the bear
    float pie_oso_y = -0.4f;
    float friccion_oso = 0; // the walk brakes itself on the ground; Box2D adds nothing
    int orden_oso = 10;
};
constexpr Tuning tuning{};

Object& camara(engine::World& w) {
    const Tuning& t = tuning;
    Object& cam = w.create("Main Camera");
    cam.set_position(t.camara);
    auto& c = cam.add<engine::Camera>();
    c.size = t.tamano_camara;
    c.background = t.fondo_camara;
    auto& cielo = w.create("cielo", &cam).add<engine::Sprite>();
    cielo.look = "sky_1";
    cielo.size = t.cielo;
    cielo.order = -100;
    return cam;
}

// A static block whose top edge is at `top`: drawn with `look`, solid, tagged.
Object& bloque(engine::World& w, std::string nombre, std::string tag, std::string look, Vec2 top,
               Vec2 tamano) {
    Object& o = w.create(std::move(nombre));
    o.set_tag(std::move(tag));
    o.set_position({top.x, top.y - tamano.y / 2});
    auto& s = o.add<engine::Sprite>();
    s.look = std::move(look);
    s.size = tamano;
    o.add<engine::BoxCollider>(tamano);
    return o;
}

void escenario(engine::World& w) {
    const Tuning& t = tuning;
    const std::string zona = "_" + std::to_string(t.zona);
    bloque(w, "suelo", std::string(core::tag_suelo), "ground" + zona, {0, t.suelo_y},
           {t.ancho_suelo, t.grosor_suelo});
    bloque(w, "Plataforma", std::string(core::tag_plataforma), "platform" + zona, t.plataforma,
           t.tamano_plataforma);

    Object& fondo = w.create("fondo");
    fondo.set_position({0, t.suelo_y + t.alto_fondo / 2 - 0.1f});
    auto& s = fondo.add<engine::Sprite>();
    s.look = "backdrop" + zona;
    s.size = {t.ancho_suelo, t.alto_fondo};
    s.order = -50;
}

void oso(engine::World& w) {
    const Tuning& t = tuning;
    Object& oso_go = w.create("Oso");
    oso_go.set_position(t.inicio_oso);
    oso_go.set_local_scale(Oso_Aventura::escala);
    auto& cuerpo = oso_go.add<engine::RigidBody>();
    cuerpo.mass = t.masa_oso;
    cuerpo.fixed_rotation = true;
    oso_go.add<engine::BoxCollider>(t.cuerpo_oso, Vec2{0, t.cuerpo_oso_y}).friction =
        t.friccion_oso;
    auto& spr = oso_go.add<engine::Sprite>();
    spr.look = "bear";
    spr.size = t.sprite_oso;
    spr.order = t.orden_oso;
    oso_go.add<engine::Animator>();
    oso_go.add<Oso_Aventura>();
    oso_go.add<Crontolador_personaje>();

    // Solid, not a trigger: the sensor listens to collisions, and the foot is what the bear
    // stands on.
    Object& pie = w.create("Pie_oso", &oso_go);
    pie.set_local_position({0, t.pie_oso_y});
    pie.add<engine::BoxCollider>(t.pie_oso).friction = t.friccion_oso;
    pie.add<Crontrolador_toca_suelo>();
}

void construir(engine::World& w) {
    w.set_time_scale(1);
    w.physics().set_gravity({0, -tuning.gravedad});
    camara(w);
    escenario(w);
    oso(w);
}

const bool registrada = [] {
    engine::register_scene("Prueba_oso", construir);
    return true;
}();

} // namespace
} // namespace prueba_oso
