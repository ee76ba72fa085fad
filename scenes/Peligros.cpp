// The world's elements of the play scene: the hazards of every kind with their effects and the
// stones' debris, the spawn points, the platforms and the clean-up volumes, the bees' kill line,
// and the coin templates. Each element has a builder that makes it under any parent (a template,
// a parked group, a zone), so the spawn tables and the zones are put together from them; each
// also has a template registered for the runner's `spawn`.
//
// Hazards carry the contact kind the bear's hit rules expect of their tag: "piedra", "Enemigo",
// "Spider" and "Spiderweb" are met as bodies, "Tronco", "Fuego", "Hielo" and "Captus" as
// triggers. Those broken by the protected bear on a trigger ("piedra", the spiders) carry both:
// the solid body kills the unprotected bear, a slightly larger trigger breaks on a shield first.
// The moving hazards carry "Enemigo" and a wake-up trigger that the bear's trigger meets as it
// comes near. Sizes are world units; a hazard one unit high is what a single jump clears.
#include "engine/core/World.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/Animator.h"
#include "engine/render/Particles.h"
#include "engine/render/Sprite.h"
#include "game/core/Etiquetas.h"
#include "game/run/Oso.h"
#include "game/world/Abeja.h"
#include "game/world/Bandas.h"
#include "game/world/Destruccion_de_objetos.h"
#include "game/world/Efecto_temporal.h"
#include "game/world/Enemigo.h"
#include "game/world/Fin_de_zona.h"
#include "game/world/Fuego_contacto.h"
#include "game/world/Monedas_random.h"
#include "game/world/Motor_enemigo.h"
#include "game/world/Motor_random.h"
#include "game/world/Motor_rocas_est.h"
#include "game/world/Movimiento_plataforma.h"
#include "game/world/Piedra.h"
#include "game/world/Piedra_movil.h"
#include "game/world/Plataforma_temporal.h"
#include "game/world/Rocas_montana.h"
#include "game/world/Rodadura.h"
#include "game/world/Spiders.h"
#include "game/world/Tronco.h"
#include "game/world/pelota_playa.h"
#include "scenes/Juego.h"
#include "scenes/Mundo.h"

#include <algorithm>
#include <array>
#include <string>

namespace juego {
namespace {

using engine::Object;
using engine::Vec2;

// ---- every number of this file

constexpr int orden_peligros = 5; // above the ground, below the bear
// The trigger a shield breaks a solid hazard on reaches this far past its body.
constexpr float margen_trigger = 0.15f;
// A moving hazard wakes when the bear is this far off: well inside the view (its right edge is
// about 14 units ahead of the bear), so the player sees it start.
constexpr Vec2 despertar{12, 6};
// Pushes and speed limits of the moving hazards (units/s); friction would hold them (a push of a
// few newtons against a grip of 0.4 x mass x 26), so what touches the ground has none.
struct Movil {
    float masa;
    float speed;
    float maxspeed;
};
constexpr Movil golem{1, 8, 3};
constexpr Movil abeja{1, 6, 4};
constexpr Movil rodante{1, 6, 5};
constexpr Movil pelota{0.5f, 3, 4};
constexpr float rebote_pelota = 0.6f;

constexpr float tamano_moneda = 0.6f;

// Effects: each plays once where the hazard broke and removes itself.
struct Efecto {
    const char* nombre;
    const char* look;
    engine::Color color;
    float rate, lifetime, spread, duracion;
};
constexpr Efecto efecto_bomba{"efecto_bomba", "smoke", {1, 0.55f, 0.2f, 1}, 90, 0.5f, 1.2f, 0.6f};
constexpr Efecto efecto_escudo{"efecto_escudo", "spark", {0.55f, 0.8f, 1, 1}, 80, 0.4f, 0.9f, 0.5f};
constexpr Efecto efecto_capa{"efecto_capa", "sparkle", {1, 0.35f, 0.3f, 1}, 80, 0.5f, 1.0f, 0.6f};
constexpr float escombros_rate = 45, escombros_vida = 0.6f, escombros_spread = 0.7f;
constexpr float escombros_duracion = 0.7f;

// Debris templates, one a stone colouring in the look numbering 1..13 ("stone_debris_k").
constexpr std::array<const char*, 13> escombros{
    "piedra_cafe_1",    "piedra_verde_1",   "piedra_verde_2",  "piedra_verde_3", "piedra_original",
    "piedra_naranja_1", "piedra_naranja_2", "piedra_amarilla", "piedra_roja",    "piedra_gris",
    "piedra_azul_1",    "piedra_azul_2",    "piedra_azul_3",
};

// Platforms, clean-up volumes and the bees' kill line.
constexpr float alto_plataforma = 0.4f;
// Behind the bear, out of view; a bee's wake-up trigger, which reaches half its width ahead of
// the bee, meets the line first, so the line sits that much further left than the view's edge.
// It starts above the zones' clean-up volumes (their tops 4 units under the ground), which would
// otherwise take it away as the first zone slides past, and reaches far above the view.
constexpr Vec2 linea_fuera{-12, 4.5f};
constexpr Vec2 tamano_linea_fuera{1, 21};

// Spawn points: a small trigger the bear runs through.
constexpr Vec2 trigger_punto{0.5f, 14};

// What the runner's platforms and clean-up volumes measure.
constexpr Vec2 plataforma_runner{2, alto_plataforma};
constexpr Vec2 destino_runner{4, 0}; // the moving platform's marker, from the platform
constexpr float velocidad_runner = 2;
constexpr Vec2 limpieza_runner{1, 6};

struct Forma {
    std::string_view tag;
    const char* look;
    Vec2 sprite;
    Vec2 caja; // the collider, centred on the object unless `desplazamiento` says
    Vec2 desplazamiento;
};

const Forma formas[] = {
    // Peligro::piedra .. Peligro::roca_montana, in the enum's order.
    {core::tag_piedra, "stone", {1, 1}, {0.9f, 0.9f}, {}},
    {core::tag_enemigo, "golem", {1.3f, 1.6f}, {1.0f, 1.5f}, {}},
    {core::tag_spider, "spider", {1, 1.4f}, {0.8f, 0.7f}, {0, -0.3f}},
    {core::tag_spiderweb, "web", {1.4f, 1.4f}, {1.2f, 1.2f}, {}},
    {core::tag_tronco, "log", {1.8f, 0.8f}, {1.7f, 0.7f}, {}},
    {core::tag_fuego, "fire", {1, 1.2f}, {0.8f, 1.0f}, {0, -0.1f}},
    {core::tag_hielo, "ice", {1, 1}, {0.9f, 0.9f}, {}},
    {core::tag_cactus, "cactus", {0.9f, 1.5f}, {0.7f, 1.4f}, {}},
    {core::tag_enemigo, "bee", {0.8f, 0.8f}, {0.6f, 0.5f}, {}},
    {core::tag_enemigo, "rolling_stone", {1.2f, 1.2f}, {1.1f, 1.1f}, {}},
    {core::tag_enemigo, "beach_ball", {1, 1}, {0.95f, 0.95f}, {}},
    {core::tag_piedra, "stone_10", {1.8f, 1.6f}, {1.6f, 1.4f}, {}},
};

// The runner's names for the hazard templates: the tags for the original eight, then the kinds
// that share a tag.
constexpr std::array<const char*, 12> nombres_spawn{
    "piedra", "Enemigo", "Spider", "Spiderweb",    "Tronco",       "Fuego",
    "Hielo",  "Captus",  "Abeja",  "Piedra_movil", "pelota_playa", "Rocas_montana",
};

// ---- elements

Object& plantilla_efecto(engine::World& w, const char* nombre, const char* look, engine::Color c,
                         float rate, float lifetime, float spread, float duracion) {
    Object& t = w.create_template(nombre);
    auto& fx = t.add<engine::Particles>();
    fx.look = look;
    fx.color = c;
    fx.rate = rate;
    fx.lifetime = lifetime;
    fx.spread = spread;
    fx.play_on_create = true;
    t.add<Efecto_temporal>().duracion = duracion;
    return t;
}

Object& plantilla_efecto(engine::World& w, const Efecto& e) {
    return plantilla_efecto(w, e.nombre, e.look, e.color, e.rate, e.lifetime, e.spread, e.duracion);
}

void efectos_y_escombros(engine::World& w) {
    for (const Efecto* e : {&efecto_bomba, &efecto_escudo, &efecto_capa})
        plantilla_efecto(w, *e);
    for (size_t i = 0; i < escombros.size(); ++i)
        plantilla_efecto(w, escombros[i], ("stone_debris_" + std::to_string(i + 1)).c_str(), {},
                         escombros_rate, escombros_vida, escombros_spread, escombros_duracion);
}

engine::Ref<Object> plantilla(engine::World& w, const char* nombre) {
    return w.find_template(nombre);
}

template <class H> void efectos_de(engine::World& w, H& h) {
    h.destruccion_bomba = plantilla(w, efecto_bomba.nombre);
    h.escudo_piedra_movil = plantilla(w, efecto_escudo.nombre);
    h.capa_piedra_movil = plantilla(w, efecto_capa.nombre);
}

// The look and tag of a hazard, on an object made for it (named after its tag).
Object& cuerpo(const Forma& f, Object& o) {
    if (o.name().empty()) o.set_name(std::string(f.tag));
    o.set_tag(std::string(f.tag));
    auto& s = o.add<engine::Sprite>();
    s.look = f.look;
    s.size = f.sprite;
    s.order = orden_peligros;
    return o;
}

engine::ColliderBase& solido(Object& o, const Forma& f) {
    return o.add<engine::BoxCollider>(f.caja, f.desplazamiento);
}

void trigger(Object& o, Vec2 tamano, Vec2 desplazamiento = {}) {
    o.add<engine::BoxCollider>(tamano, desplazamiento).is_trigger = true;
}

void trigger_de_rotura(Object& o, const Forma& f) {
    trigger(o, f.caja + Vec2{2 * margen_trigger, 2 * margen_trigger}, f.desplazamiento);
}

engine::RigidBody& cuerpo_movil(Object& o, const Movil& m) {
    auto& rb = o.add<engine::RigidBody>();
    rb.mass = m.masa;
    return rb;
}

// A round hazard slides without friction and only its drawing turns, as it rolls.
engine::ColliderBase& rueda(Object& o, const Movil& m, float radio) {
    cuerpo_movil(o, m);
    auto& c = o.add<engine::CircleCollider>(radio);
    c.friction = 0;
    trigger(o, despertar);
    o.add<Rodadura>().radio = radio;
    return c;
}

template <class H> H& movil(engine::World& w, Object& o, const Movil& m) {
    auto& h = o.add<H>();
    h.speed = m.speed;
    h.maxspeed = m.maxspeed;
    efectos_de(w, h);
    return h;
}

// The components and colliders of a hazard of kind `p`, on an object that already has its
// look and tag.
void armar_peligro(engine::World& w, Peligro p, Object& o) {
    const Forma& f = formas[static_cast<int>(p)];
    switch (p) {
    case Peligro::piedra: {
        solido(o, f);
        trigger_de_rotura(o, f);
        o.add<engine::Animator>();
        auto& h = o.add<Piedra>();
        efectos_de(w, h);
        for (size_t i = 0; i < escombros.size(); ++i)
            *h.escombro(static_cast<int>(i) + 1) = plantilla(w, escombros[i]);
        break;
    }
    case Peligro::golem:
        cuerpo_movil(o, golem);
        solido(o, f).friction = 0;
        trigger(o, despertar);
        o.add<engine::Animator>();
        movil<Enemigo>(w, o, golem);
        break;
    case Peligro::spider:
    case Peligro::telarana:
        solido(o, f);
        trigger_de_rotura(o, f);
        efectos_de(w, o.add<Spiders>());
        break;
    case Peligro::tronco:
        trigger(o, f.caja, f.desplazamiento);
        efectos_de(w, o.add<Tronco>());
        break;
    case Peligro::fuego:
        trigger(o, f.caja, f.desplazamiento);
        efectos_de(w, o.add<Fuego_contacto>());
        break;
    case Peligro::hielo:
    case Peligro::cactus:
        // Never broken: they have no component of their own.
        trigger(o, f.caja, f.desplazamiento);
        break;
    case Peligro::abeja:
        cuerpo_movil(o, abeja).set_gravity_scale(0);
        o.add<engine::CircleCollider>(f.caja.x / 2);
        trigger(o, despertar);
        movil<Abeja>(w, o, abeja);
        break;
    case Peligro::piedra_movil:
        rueda(o, rodante, f.caja.x / 2);
        o.add<engine::Animator>();
        movil<Piedra_movil>(w, o, rodante);
        break;
    case Peligro::pelota:
        rueda(o, pelota, f.caja.x / 2).bounciness = rebote_pelota;
        movil<pelota_playa>(w, o, pelota);
        break;
    case Peligro::roca_montana:
        solido(o, f);
        trigger_de_rotura(o, f);
        efectos_de(w, o.add<Rocas_montaña>());
        break;
    }
}

void armar_punto(Punto p, Object& o, Oso* oso) {
    trigger(o, trigger_punto);
    switch (p) {
    case Punto::enemigos:
        o.add<Motor_enemigo>().oso_script = oso;
        break;
    case Punto::random:
        o.add<Motor_random>().oso_script = oso;
        break;
    case Punto::rocas:
        o.add<Motor_rocas_est>().oso_script = oso;
        break;
    case Punto::monedas:
        o.add<Monedas_random>().oso_script = oso;
        break;
    }
}

void armar_plataforma(engine::World& w, Plataforma p, Object& o, float ancho, int zona,
                      Vec2 destino, float velocidad) {
    o.set_tag(std::string(core::tag_plataforma));
    auto& s = o.add<engine::Sprite>();
    s.look = "platform_" + std::to_string(zona);
    s.size = {ancho, alto_plataforma};
    s.order = orden_peligros - 1;
    o.add<engine::RigidBody>(engine::BodyType::Kinematic);
    o.add<engine::BoxCollider>(Vec2{ancho, alto_plataforma});
    if (p == Plataforma::temporal) o.add<Plataforma_temporal>();
    if (p == Plataforma::movil) {
        Object& marca = w.create("destino", &o);
        marca.set_local_position(destino);
        auto& m = o.add<Movimiento_plataforma>();
        m.target = marca;
        m.speed = velocidad;
    }
}

Object& hijo(engine::World& w, std::string nombre, Object& padre, Vec2 pos) {
    Object& o = w.create(std::move(nombre), &padre);
    o.set_local_position(pos);
    return o;
}

} // namespace

Object& poner_peligro(engine::World& w, Peligro p, Object& padre, Vec2 pos) {
    Object& o = cuerpo(formas[static_cast<int>(p)], hijo(w, "", padre, pos));
    armar_peligro(w, p, o);
    return o;
}

Object& poner_punto(engine::World& w, Punto p, std::string nombre, Object& padre, Vec2 pos,
                    Oso& oso) {
    Object& o = hijo(w, std::move(nombre), padre, pos);
    armar_punto(p, o, &oso);
    return o;
}

Object& poner_plataforma(engine::World& w, Plataforma p, Object& padre, Vec2 pos, float ancho,
                         int zona, Vec2 destino, float velocidad) {
    Object& o = hijo(w, "plataforma", padre, pos);
    armar_plataforma(w, p, o, ancho, zona, destino - pos, velocidad);
    return o;
}

Object& poner_limpieza(engine::World& w, Object& padre, Vec2 pos, Vec2 tamano) {
    Object& o = hijo(w, "Destruccion_de_objetos", padre, pos);
    trigger(o, tamano);
    o.add<Destruccion_de_objetos>();
    return o;
}

Object& poner_fin_de_zona(engine::World& w, Object& padre, Vec2 pos, Vec2 tamano) {
    Object& o = hijo(w, "Fin_de_zona", padre, pos);
    trigger(o, tamano);
    o.add<Fin_de_zona>();
    return o;
}

namespace {

// Small working tables for the runner's spawn points, one group a band, so a scenario sees
// which band placed what; the game's own tables come with the zones.
Object& grupo(engine::World& w, const char* nombre, Peligro p) {
    Object& t = w.create_template(nombre);
    poner_peligro(w, p, t, {});
    return t;
}

// Template k takes the group of the first band that can draw it.
template <class M>
void llenar(M& m, const std::array<Object*, 5>& por_banda, const mundo::Tabla_bandas& tabla) {
    auto en = [](int k, mundo::Rango r) { return k >= r.desde && k <= r.hasta; };
    for (int k = 1; k <= M::plantillas; ++k) {
        int banda = en(k, tabla.primera) ? 0 : -1;
        for (int i = 0; i < tabla.n_medias && banda < 0; ++i)
            if (en(k, tabla.medias[static_cast<size_t>(i)].numeros)) banda = i + 1;
        m.plantilla(k) = *por_banda[static_cast<size_t>(std::clamp(banda, 0, 4))];
    }
}

void puntos_para_el_runner(engine::World& w, Oso* oso) {
    const std::array<Object*, 5> grupos{
        &grupo(w, "grupo_banda_1", Peligro::piedra), &grupo(w, "grupo_banda_2", Peligro::golem),
        &grupo(w, "grupo_banda_3", Peligro::spider), &grupo(w, "grupo_banda_4", Peligro::tronco),
        &grupo(w, "grupo_banda_5", Peligro::fuego)};

    struct Tipo {
        Punto punto;
        const char* spawn;
    };
    const Tipo tipos[] = {
        {Punto::enemigos, "punto_enemigos"},
        {Punto::random, "punto_random"},
        {Punto::rocas, "punto_rocas"},
        {Punto::monedas, "punto_monedas"},
    };
    for (const Tipo& t : tipos) {
        Object& punto = w.create_template(t.spawn);
        armar_punto(t.punto, punto, oso);
        switch (t.punto) {
        case Punto::enemigos:
            llenar(punto.component<Motor_enemigo>(), grupos, mundo::bandas_enemigos);
            break;
        case Punto::random:
            llenar(punto.component<Motor_random>(), grupos, mundo::bandas_random);
            break;
        case Punto::rocas:
            llenar(punto.component<Motor_rocas_est>(), grupos, mundo::bandas_rocas);
            break;
        case Punto::monedas:
            llenar(punto.component<Monedas_random>(), grupos, mundo::bandas_monedas);
            break;
        }
        w.register_spawn(t.spawn, punto);
    }
}

// Platforms and clean-up volumes for the runner, as a zone would hold them.
void elementos_para_el_runner(engine::World& w) {
    struct Elemento_runner {
        const char* nombre;
        Plataforma tipo;
    };
    for (const Elemento_runner& p : {Elemento_runner{"plataforma_temporal", Plataforma::temporal},
                                     Elemento_runner{"plataforma_movil", Plataforma::movil}}) {
        Object& t = w.create_template(p.nombre);
        armar_plataforma(w, p.tipo, t, plataforma_runner.x, 1, destino_runner, velocidad_runner);
        w.register_spawn(p.nombre, t);
    }
    Object& limpieza = w.create_template("Destruccion_de_objetos");
    trigger(limpieza, limpieza_runner);
    limpieza.add<Destruccion_de_objetos>();
    w.register_spawn("Destruccion_de_objetos", limpieza);
    Object& fin = w.create_template("Fin_de_zona");
    trigger(fin, limpieza_runner);
    fin.add<Fin_de_zona>();
    w.register_spawn("Fin_de_zona", fin);
}

} // namespace

void construir_peligros(engine::World& w) {
    efectos_y_escombros(w);
    for (size_t i = 0; i < nombres_spawn.size(); ++i) {
        const Peligro p = static_cast<Peligro>(i);
        Object& t = cuerpo(formas[i], w.create_template(nombres_spawn[i]));
        armar_peligro(w, p, t);
        w.register_spawn(nombres_spawn[i], t);
    }
    puntos_para_el_runner(w, w.find_component<Oso>());
    elementos_para_el_runner(w);

    struct Moneda {
        std::string_view tag;
        const char* look; // bronze 1, silver 2, gold 4
    };
    const Moneda monedas[] = {
        {core::tag_dinero, "coin_1"},
        {core::tag_dinero_doble, "coin_2"},
        {core::tag_dinero_4, "coin_4"},
    };
    for (const Moneda& m : monedas) {
        Object& t = w.create_template(std::string(m.tag));
        t.set_tag(std::string(m.tag));
        auto& s = t.add<engine::Sprite>();
        s.look = m.look;
        s.size = {tamano_moneda, tamano_moneda};
        s.order = orden_peligros;
        t.add<engine::CircleCollider>(tamano_moneda / 2).is_trigger = true;
        w.register_spawn(std::string(m.tag), t);
    }

    // The bees' kill line, behind the bear where nothing else is left to meet it.
    Object& fuera = w.create("Enemigo_fuera");
    fuera.set_tag(std::string(core::tag_enemigo_fuera));
    fuera.set_position(linea_fuera);
    trigger(fuera, tamano_linea_fuera);
}

} // namespace juego
