// Hazard and coin templates of the play scene, registered under their tags for the runner's
// `spawn` (and, later, for the spawn points that place them in the zones). Each hazard carries
// the contact kind the bear's hit rules expect of its tag: the four met as bodies are solid, the
// four met as triggers are triggers. Their sizes are in world units, a hazard one unit high being
// what a single jump clears.
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/Sprite.h"
#include "scenes/Juego.h"

#include <string>

namespace juego {
namespace {

using engine::Object;
using engine::Vec2;

struct Peligro {
    const char* tag;
    const char* look;
    Vec2 sprite;
    Vec2 caja; // the collider, centred on the object unless `desplazamiento` says
    Vec2 desplazamiento;
    bool trigger;
};

const Peligro peligros[] = {
    {"piedra", "stone", {1, 1}, {0.9f, 0.9f}, {}, false},
    {"Enemigo", "golem", {1.3f, 1.6f}, {1.0f, 1.5f}, {}, false},
    {"Spider", "spider", {1, 1.4f}, {0.8f, 0.7f}, {0, -0.3f}, false},
    {"Spiderweb", "web", {1.4f, 1.4f}, {1.2f, 1.2f}, {}, false},
    {"Tronco", "log", {1.8f, 0.8f}, {1.7f, 0.7f}, {}, true},
    {"Fuego", "fire", {1, 1.2f}, {0.8f, 1.0f}, {0, -0.1f}, true},
    {"Hielo", "ice", {1, 1}, {0.9f, 0.9f}, {}, true},
    {"Captus", "cactus", {0.9f, 1.5f}, {0.7f, 1.4f}, {}, true},
};

struct Moneda {
    const char* tag;
    const char* look; // bronze 1, silver 2, gold 4
};

const Moneda monedas[] = {
    {"dinero", "coin_1"},
    {"dinero_doble", "coin_2"},
    {"dinero_4", "coin_4"},
};
constexpr float tamano_moneda = 0.6f;

constexpr int orden_peligros = 5; // above the ground, below the bear

} // namespace

void construir_peligros(engine::World& w) {
    for (const Peligro& p : peligros) {
        Object& t = w.create_template(p.tag);
        t.set_tag(p.tag);
        auto& s = t.add<engine::Sprite>();
        s.look = p.look;
        s.size = p.sprite;
        s.order = orden_peligros;
        auto& c = t.add<engine::BoxCollider>(p.caja, p.desplazamiento);
        c.is_trigger = p.trigger;
        w.register_spawn(p.tag, t);
    }
    for (const Moneda& m : monedas) {
        Object& t = w.create_template(m.tag);
        t.set_tag(m.tag);
        auto& s = t.add<engine::Sprite>();
        s.look = m.look;
        s.size = {tamano_moneda, tamano_moneda};
        s.order = orden_peligros;
        t.add<engine::CircleCollider>(tamano_moneda / 2).is_trigger = true;
        w.register_spawn(m.tag, t);
    }
}

} // namespace juego
