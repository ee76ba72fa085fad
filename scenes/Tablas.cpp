// The spawn tables of the play scene, generated from a few rules as a level designer would lay
// them out by hand: the enemy groups `Emeigos_1`..`Emeigos_227` (one set for each zone family,
// filled with the hazards that belong there), the random objects `Random_1`..`Random_200`, the
// rock sets `M_roca_1`..`M_roca_76` and the coin patterns `Modelo_1`..`Modelo_101`.
//
// A table's numbers fall into the spawner's run-time bands (Bandas.h); a number's content grows
// harder from the first number of its band to the last, and each band is harder than the one
// before. What a number holds is made of clusters: hazards close enough to be cleared by one
// jump. Every cluster fits one jump at the slowest speed its band can meet, with a good player's
// timing either side; clusters are spaced so that the bear, jumping one at the top speed, is
// down again in time to jump the next. The open-ended late band draws almost any number at the
// top speed, which those two rules cover too.
#include "scenes/Tablas.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/Animator.h"
#include "engine/render/Sprite.h"
#include "game/core/Etiquetas.h"
#include "game/powerups/Moneda.h"
#include "game/run/Oso.h"
#include "game/world/Bandas.h"
#include "game/world/Monedas_random.h"
#include "game/world/Motor_enemigo.h"
#include "game/world/Motor_random.h"
#include "game/world/Motor_rocas_est.h"
#include "scenes/Juego.h"
#include "scenes/Mundo.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace juego {

namespace tablas {

Familia familia_de_marcador(std::string_view tag) {
    if (tag == "Montana") return Familia::montana;
    if (tag == "Desierto") return Familia::desierto;
    if (tag == "Nieve") return Familia::nieve;
    if (tag == "Volcan") return Familia::volcan;
    if (tag == "Playa") return Familia::playa;
    return Familia::bosque; // the five forests, and a zone without a marker
}

} // namespace tablas

namespace {

using engine::Object;
using engine::Vec2;
using tablas::Familia;

// ---- every number of this file

// A good player's timing: a jump may come this many seconds before or after the perfect moment.
constexpr float holgura = 0.1f;
constexpr float velocidad_tope = 11; // the speed table's last row, from 150 s on
// A cluster's first hazard stands a little after the spawn point.
constexpr float margen_inicial = 0.5f;
// Two or three hazards side by side, cleared by one jump: the room between them.
constexpr float hueco_par_min = 0.15f;
constexpr float hueco_par_max = 1.2f;
// Extra room between two clusters, taken from a group's number, for a less regular rhythm
// while the bands are young.
constexpr float soltura_max = 1.5f;
// A spider hanging over the path: the standing bear runs under it (its head is 1.05 above its
// feet) but a jump there would hit it.
constexpr float alto_colgado = 1.35f;
// A bee flies with its centre this high: in the bear's way and jumped like a stone.
constexpr float alto_abeja = 0.65f;

// Coins: where the centre of a standing bear is (a coin at that height is run through), the room
// between coins in a row, and the highest a coin goes (a single jump takes it).
constexpr float alto_moneda = 0.65f;
constexpr float paso_moneda = 0.9f;
constexpr float moneda_mas_alta = 2.6f;
// The shapes the coins make, above that height: a column's step, a raised row (a jump takes
// it), a wave's height, the upper of two rows, a diamond's half width and half height.
constexpr float paso_torre = 0.8f;
constexpr float fila_alta = 1.4f;
constexpr float alto_onda = 0.8f;
constexpr float fila_superior = 1.5f;
constexpr Vec2 rombo{1.6f, 0.9f};
constexpr float margen_monedas = 0.3f; // a pattern's coins keep this far inside its room
constexpr float dos_pi = 6.2832f;

// How the hazards of an enemy group change across its band, from the band's first number to its
// last: how many clusters, and what share of clusters are pairs, tall hazards, hazards that walk,
// roll or fly at the bear (only ever the first of a group, so they walk away from the rest), and
// gaps with a spider hanging in them (forests).
struct Etapa {
    float racimos_desde;
    float racimos_hasta;
    float pares;
    float altos;
    float moviles;
    float colgantes;
};
constexpr std::array<Etapa, 4> etapas_enemigos{{
    {1, 2, 0.0f, 0.3f, 0.3f, 0.0f},
    {2, 3, 0.4f, 0.4f, 0.5f, 0.2f},
    {3, 3, 0.6f, 0.5f, 0.6f, 0.4f},
    {3, 3, 0.8f, 0.6f, 0.7f, 0.5f},
}};
// Rock sets: pairs and triples of stones, and the big mountain rock.
struct Etapa_rocas {
    float racimos_desde;
    float racimos_hasta;
    float pares;
    float triples;
    float grandes;
};
constexpr std::array<Etapa_rocas, 4> etapas_rocas{{
    {1, 1, 0.6f, 0.0f, 0.0f},
    {1, 2, 0.5f, 0.0f, 0.3f},
    {2, 2, 0.6f, 0.2f, 0.4f},
    {2, 2, 0.7f, 0.5f, 0.4f},
}};
// A share grows across a band from this part of itself to all of it.
constexpr float rampa_desde = 0.4f;

// Coin patterns: what they are worth and how many coins, by number, and the speed whose jump an
// arc of coins follows (the speed its numbers are mostly met at).
constexpr int monedas_bronce_hasta = 30; // then silver, with a bronze one in three
constexpr int monedas_plata_hasta = 60;  // then gold, with a silver one in three
constexpr int monedas_base = 4;
constexpr int monedas_cada = 14; // one coin more every this many numbers
constexpr int monedas_max = 11;
constexpr int arco_lento_hasta = 25;
constexpr float arco_lento = 6.5f;
constexpr int arco_medio_hasta = 45;
constexpr float arco_medio = 9;

// Random objects: coins alone in the first band (a column, an arc, a row in a doubling area, a
// raised row), then stones with an arc of coins over them; pairs come in the third band and
// triples in the fourth, more often towards a band's end.
constexpr int torre_monedas = 3;
constexpr float torre_x = 2;
constexpr int fila_monedas = 6;
constexpr float fila_x = 0.5f;
constexpr Vec2 area_doble{3.2f, 1.5f}; // centre of the doubling area over the row
constexpr int arco_monedas = 5;        // and one more a band
constexpr float pares_random_desde = 0.3f;
constexpr float pares_random_crecen = 0.4f;
constexpr float triples_random = 0.5f;

// The hazards of each zone family, by the part they play in a group.
struct Reparto {
    Familia familia;
    const char* nombre;
    std::array<Peligro, 3> bajos; // low obstacles, taken in turn
    Peligro alto;
    std::array<Peligro, 2> moviles;
    bool aranas; // spiders hang over the forest paths
};
const std::array<Reparto, 6> repartos{{
    {Familia::bosque,
     "bosque",
     {Peligro::piedra, Peligro::tronco, Peligro::spider},
     Peligro::telarana,
     {Peligro::golem, Peligro::abeja},
     true},
    {Familia::montana,
     "montana",
     {Peligro::piedra, Peligro::tronco, Peligro::piedra},
     Peligro::roca_montana,
     {Peligro::piedra_movil, Peligro::golem},
     false},
    {Familia::desierto,
     "desierto",
     {Peligro::cactus, Peligro::piedra, Peligro::cactus},
     Peligro::cactus,
     {Peligro::piedra_movil, Peligro::abeja},
     false},
    {Familia::nieve,
     "nieve",
     {Peligro::hielo, Peligro::piedra, Peligro::hielo},
     Peligro::roca_montana,
     {Peligro::golem, Peligro::piedra_movil},
     false},
    {Familia::volcan,
     "volcan",
     {Peligro::fuego, Peligro::piedra, Peligro::fuego},
     Peligro::roca_montana,
     {Peligro::golem, Peligro::piedra_movil},
     false},
    {Familia::playa,
     "playa",
     {Peligro::tronco, Peligro::piedra, Peligro::tronco},
     Peligro::roca_montana,
     {Peligro::pelota, Peligro::golem},
     false},
}};

constexpr std::array<Peligro, 12> todos{
    Peligro::piedra, Peligro::golem,        Peligro::spider, Peligro::telarana,
    Peligro::tronco, Peligro::fuego,        Peligro::hielo,  Peligro::cactus,
    Peligro::abeja,  Peligro::piedra_movil, Peligro::pelota, Peligro::roca_montana,
};

// ---- the jump

// What the bear's jump allows, from its take-off speed, the gravity and its two boxes.
struct Salto {
    float v0;
    float g;
    float pie;     // width of its foot
    float cuerpo;  // width of its body
    float elevado; // the body's bottom above the foot's

    float aire() const { return 2 * v0 / g; }
    // Seconds the foot stays above height h.
    float sobre(float h) const {
        const float d = v0 * v0 - 2 * g * h;
        return d > 0 ? 2 * std::sqrt(d) / g : 0;
    }
    // The widest cluster of height h cleared at speed v, whatever the timing within the margin.
    float ancho_max(float h, float v) const {
        float ancho = v * sobre(h) - pie;
        if (h > elevado) ancho = std::min(ancho, v * sobre(h - elevado) - cuerpo);
        return ancho - 2 * v * holgura;
    }
    // Between the centres of two clusters jumped one after the other at speed v: a jump's length
    // and both margins.
    float paso(float v) const { return v * (aire() + 2 * holgura); }
    // How far either side of a cluster's centre a jump at speed v reaches.
    float alcance(float v) const { return v * (aire() / 2 + holgura); }
};

Salto salto_del_oso(const Oso& oso) {
    const Tuning& t = tuning;
    return {oso.fuerza_salto / t.masa_oso, t.gravedad, t.pie_oso.x, t.cuerpo_oso.x,
            (t.cuerpo_oso_y - t.cuerpo_oso.y / 2) - (t.pie_oso_y - t.pie_oso.y / 2)};
}

// The slowest world speed of run times from t0 to t1 (the speed table keeps its last value at
// its exact bounds, so the value just before t0 counts as well).
float velocidad_minima_de_tabla(float t0, float t1) {
    constexpr float paso_t = 0.25f;
    float v = velocidad_tope;
    float ultima = 6;
    for (float t = std::max(0.0f, t0 - 15); t <= t1; t += paso_t) {
        if (auto x = Oso::velocidad_de_tabla(t)) ultima = *x;
        if (t >= t0) v = std::min(v, ultima);
    }
    return v;
}

// The same few spans come up for every number of a table: each is walked once.
float velocidad_minima(float t0, float t1) {
    thread_local std::map<std::pair<float, float>, float> hechas;
    auto [it, nueva] = hechas.try_emplace({t0, t1}, 0.0f);
    if (nueva) it->second = velocidad_minima_de_tabla(t0, t1);
    return it->second;
}

// ---- deterministic choices

float azar(int numero, int sal, int familia = 0) {
    uint32_t h = static_cast<uint32_t>(numero) * 2654435761u ^ static_cast<uint32_t>(sal) * 40503u ^
                 static_cast<uint32_t>(familia + 1) * 2246822519u;
    h ^= h >> 15;
    h *= 2246822519u;
    h ^= h >> 13;
    return static_cast<float>(h & 0xffffff) / static_cast<float>(0x1000000);
}

// ---- bands

struct Banda_de {
    int banda;   // 0 the first band, then the timed ones
    float parte; // 0 at the band's first number, 1 at its last
};

Banda_de banda_de(const mundo::Tabla_bandas& t, int k) {
    auto en = [&](mundo::Rango r) { return k >= r.desde && k <= r.hasta; };
    auto parte = [&](mundo::Rango r) {
        return r.hasta > r.desde
                   ? static_cast<float>(k - r.desde) / static_cast<float>(r.hasta - r.desde)
                   : 0.0f;
    };
    // The last band holding the number decides (the coin bands overlap).
    for (int i = t.n_medias - 1; i >= 0; --i)
        if (en(t.medias[static_cast<size_t>(i)].numeros))
            return {i + 1, parte(t.medias[static_cast<size_t>(i)].numeros)};
    return {0, parte(t.primera)};
}

// The slowest speed a number can meet: its band's, and the late band's top speed.
float velocidad_de_banda(const mundo::Tabla_bandas& t, int banda) {
    if (banda == 0) return velocidad_minima(0, t.primera_hasta);
    const mundo::Banda& b = t.medias[static_cast<size_t>(banda - 1)];
    return velocidad_minima(b.desde, b.hasta);
}

// ---- hazards as the scene builds them

struct Medida {
    float cx;     // centre of what hurts, from the hazard's origin
    float ancho;  // its width
    float abajo;  // its bottom, from the origin
    float arriba; // its top
    float pie;    // the lowest drawn point, from the origin: what stands on the ground
};

// What hurts on a hazard: its solid colliders, or its triggers when it has none (the wake-up
// triggers of the moving hazards are only ever beside a solid body).
Medida medir(const Object& o) {
    float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
    for (int pasada = 0; pasada < 2 && x0 > x1; ++pasada) {
        for (const auto& c : o.components()) {
            auto* col = dynamic_cast<const engine::ColliderBase*>(c.get());
            if (!col || col->is_trigger != (pasada == 1)) continue;
            Vec2 mitad;
            Vec2 centro = col->offset;
            if (auto* b = dynamic_cast<const engine::BoxCollider*>(col))
                mitad = b->size * 0.5f;
            else if (auto* r = dynamic_cast<const engine::CircleCollider*>(col))
                mitad = {r->radius, r->radius};
            else
                continue;
            x0 = std::min(x0, centro.x - mitad.x);
            x1 = std::max(x1, centro.x + mitad.x);
            y0 = std::min(y0, centro.y - mitad.y);
            y1 = std::max(y1, centro.y + mitad.y);
        }
    }
    float pie = y0;
    if (auto* s = o.find_component<engine::Sprite>()) pie = std::min(pie, -s->size.y / 2);
    return {(x0 + x1) / 2, x1 - x0, y0, y1, pie};
}

// ---- what a number holds, before it is built

struct Obstaculo {
    Peligro p;
    float x; // centre of what hurts, along the path from the spawn point
    float y; // the hazard's origin above the ground
};

struct Racimo {
    std::vector<Obstaculo> obstaculos;
    float x0 = 0, x1 = 0; // what hurts, along the path
};

struct Moneda_puesta {
    const char* valor; // the coin template: "dinero", "dinero_doble", "dinero_4"
    Vec2 pos;          // centre, from the spawn point and the ground
};

struct Contenido {
    std::vector<Obstaculo> obstaculos;
    std::vector<Moneda_puesta> monedas;
    std::vector<Vec2> areas_dobles; // "Duplicar_monedas" areas: the coins in them are worth 2
};

class Generador {
public:
    // Measures each kind of hazard on a copy the hazards' builder makes in a template of its own.
    Generador(engine::World& w, const Salto& s) : s_(s) {
        Object& banco = w.create_template("medidas_peligros");
        for (Peligro p : todos)
            medidas_[p] = medir(poner_peligro(w, p, banco, {}));
    }

    const Medida& medida(Peligro p) const { return medidas_.at(p); }

    // A hazard standing on the ground (a spider dangling down to it; a bee flying at its height)
    // with what hurts centred at x.
    Obstaculo en(Peligro p, float x) const {
        const Medida& m = medida(p);
        float y = -m.pie;
        if (p == Peligro::abeja) y = alto_abeja;
        return {p, x, y};
    }
    Obstaculo colgado(float x) const {
        const Medida& m = medida(Peligro::spider);
        return {Peligro::spider, x, alto_colgado - m.abajo};
    }

    // Where an obstacle's danger ends along the path.
    float derecha(const Obstaculo& o) const { return o.x + medida(o.p).ancho / 2; }

    // A cluster of hazards side by side, its left edge at x0, with the room between them as
    // wide as `soltura` (0..1) asks within what one jump at speed v clears. Drops hazards from
    // the right until what is left fits.
    Racimo racimo(std::vector<Peligro> ps, float x0, float soltura, float v) const {
        while (!ps.empty()) {
            float ancho = 0, alto = 0;
            for (Peligro p : ps) {
                ancho += medida(p).ancho;
                alto = std::max(alto, en(p, 0).y + medida(p).arriba);
            }
            const int huecos = static_cast<int>(ps.size()) - 1;
            const float cabe = s_.ancho_max(alto, v) - ancho;
            const float hueco_max =
                huecos ? std::min(hueco_par_max, cabe / static_cast<float>(huecos)) : 0;
            if (cabe >= 0 && (huecos == 0 || hueco_max >= hueco_par_min)) {
                const float hueco =
                    huecos ? hueco_par_min + (hueco_max - hueco_par_min) * soltura : 0;
                Racimo r;
                float x = x0;
                for (Peligro p : ps) {
                    const float a = medida(p).ancho;
                    r.obstaculos.push_back(en(p, x + a / 2));
                    x += a + hueco;
                }
                r.x0 = x0;
                r.x1 = x - hueco;
                return r;
            }
            ps.pop_back();
        }
        return {};
    }

    bool cabe(Peligro p, float v) const {
        return medida(p).ancho <= s_.ancho_max(en(p, 0).y + medida(p).arriba, v);
    }

    // ---- the four tables

    Contenido enemigos(int k, const Reparto& r) const {
        const Banda_de b = banda_de(mundo::bandas_enemigos, k);
        const Etapa& e = etapas_enemigos[static_cast<size_t>(b.banda)];
        const float v = velocidad_de_banda(mundo::bandas_enemigos, b.banda);
        const float rampa = rampa_desde + (1 - rampa_desde) * b.parte;
        const int fam = static_cast<int>(r.familia);
        const int n = static_cast<int>(
            std::lround(e.racimos_desde + (e.racimos_hasta - e.racimos_desde) * b.parte));

        // Fewer liberties until it fits its spawn point's room: first the loose rhythm, then the
        // hanging spiders, then the last cluster.
        for (int intento = 0; intento < 3 + n; ++intento) {
            const bool suelto = intento == 0 && b.banda <= 1;
            const bool aranas = intento <= 1 && r.aranas;
            const int racimos = std::max(1, n - std::max(0, intento - 2));
            Contenido c;
            float centro_prev = 0;
            float x = margen_inicial;
            for (int i = 0; i < racimos; ++i) {
                Racimo rc;
                if (i == 0 && azar(k, 1, fam) < e.moviles * rampa) {
                    const Peligro m = r.moviles[azar(k, 2, fam) < 0.5f ? 0 : 1];
                    if (cabe(m, v)) rc = racimo({m}, x, 0, v);
                }
                if (rc.obstaculos.empty() && azar(k, 10 + i, fam) < e.altos * rampa &&
                    cabe(r.alto, v))
                    rc = racimo({r.alto}, x, 0, v);
                if (rc.obstaculos.empty()) {
                    const Peligro a = r.bajos[static_cast<size_t>((k + i) % 3)];
                    std::vector<Peligro> ps{a};
                    if (azar(k, 20 + i, fam) < e.pares * rampa)
                        ps.push_back(r.bajos[static_cast<size_t>((k + i + 1) % 3)]);
                    rc = racimo(ps, x, azar(k, 30 + i, fam), v);
                }
                if (rc.obstaculos.empty()) break;
                const float centro = (rc.x0 + rc.x1) / 2;
                if (i > 0) {
                    // Move the cluster so its centre is a full step from the last one, with a
                    // spider hanging between them when the gap is made wide enough for it.
                    float paso = s_.paso(velocidad_tope);
                    const bool colgante = aranas && azar(k, 40 + i, fam) < e.colgantes * rampa;
                    if (colgante)
                        paso = std::max(paso, 2 * (s_.alcance(velocidad_tope) + colgante_medio()));
                    if (suelto) paso += soltura_max * azar(k, 50 + i, fam);
                    const float d = centro_prev + paso - centro;
                    for (Obstaculo& o : rc.obstaculos)
                        o.x += d;
                    rc.x0 += d;
                    rc.x1 += d;
                    if (colgante) c.obstaculos.push_back(colgado(centro_prev + paso / 2));
                }
                centro_prev = (rc.x0 + rc.x1) / 2;
                for (const Obstaculo& o : rc.obstaculos)
                    c.obstaculos.push_back(o);
                x = rc.x1;
            }
            if (largo(c) <= tablas::largo_enemigos) return c;
        }
        return {};
    }

    Contenido rocas(int k) const {
        const Banda_de b = banda_de(mundo::bandas_rocas, k);
        const Etapa_rocas& e = etapas_rocas[static_cast<size_t>(b.banda)];
        const float v = velocidad_de_banda(mundo::bandas_rocas, b.banda);
        const float rampa = rampa_desde + (1 - rampa_desde) * b.parte;
        const int n = static_cast<int>(
            std::lround(e.racimos_desde + (e.racimos_hasta - e.racimos_desde) * b.parte));
        Contenido c;
        float centro_prev = 0;
        for (int i = 0; i < n; ++i) {
            std::vector<Peligro> ps{Peligro::piedra};
            if (azar(k, 60 + i) < e.grandes * rampa && cabe(Peligro::roca_montana, v))
                ps = {Peligro::roca_montana};
            else if (azar(k, 70 + i) < e.triples * rampa)
                ps = {Peligro::piedra, Peligro::piedra, Peligro::piedra};
            else if (azar(k, 80 + i) < e.pares * rampa)
                ps = {Peligro::piedra, Peligro::piedra};
            Racimo rc = racimo(ps, margen_inicial, azar(k, 90 + i) * 0.5f, v);
            if (i > 0) {
                const float d = centro_prev + s_.paso(velocidad_tope) - (rc.x0 + rc.x1) / 2;
                for (Obstaculo& o : rc.obstaculos)
                    o.x += d;
                rc.x0 += d;
                rc.x1 += d;
            }
            centro_prev = (rc.x0 + rc.x1) / 2;
            for (const Obstaculo& o : rc.obstaculos)
                c.obstaculos.push_back(o);
        }
        return c;
    }

    // Random objects: coin treats while the run is young, then a small hazard or two with the
    // coins a jump over them takes.
    Contenido random(int k) const {
        const Banda_de b = banda_de(mundo::bandas_random, k);
        const float v = velocidad_de_banda(mundo::bandas_random, b.banda);
        Contenido c;
        const char* valor = b.banda == 0 ? "dinero" : b.banda == 1 ? "dinero_doble" : "dinero_4";
        const int forma = k % 4;
        if (b.banda == 0) {
            switch (forma) {
            case 0:
                torre(c, torre_monedas, torre_x, valor);
                break;
            case 1:
                arco(c, tablas::largo_random / 2, arco_lento, fila_monedas, valor,
                     tablas::largo_random);
                break;
            case 2: // silver for the coins in the doubling area
                fila(c, fila_x, fila_monedas, alto_moneda, valor);
                c.areas_dobles.push_back(area_doble);
                break;
            default:
                fila(c, fila_x, fila_monedas, alto_moneda + fila_alta, valor);
                break;
            }
            return c;
        }
        // One cluster, a pair or more as the bands go on, with an arc of coins over it.
        std::vector<Peligro> ps{Peligro::piedra};
        if (b.banda >= 2 && azar(k, 100) < pares_random_desde + pares_random_crecen * b.parte)
            ps.push_back(Peligro::piedra);
        if (b.banda >= 3 && azar(k, 101) < triples_random * b.parte) ps.push_back(Peligro::piedra);
        if (forma == 3 && cabe(Peligro::roca_montana, v)) ps = {Peligro::roca_montana};
        Racimo rc = racimo(ps, 0, azar(k, 102), v);
        const float centro = tablas::largo_random / 2;
        const float d = centro - (rc.x0 + rc.x1) / 2;
        for (Obstaculo& o : rc.obstaculos)
            c.obstaculos.push_back({o.p, o.x + d, o.y});
        arco(c, centro, v, arco_monedas + b.banda, valor,
             tablas::largo_random - 2 * margen_monedas);
        return c;
    }

    Contenido monedas(int k) const {
        Contenido c;
        const int n = std::min(monedas_base + (k - 1) / monedas_cada, monedas_max);
        auto valor = [&](int i) {
            if (k <= monedas_bronce_hasta) return "dinero";
            if (k <= monedas_plata_hasta) return i % 3 == 2 ? "dinero" : "dinero_doble";
            return i % 3 == 2 ? "dinero_doble" : "dinero_4";
        };
        const float v = k <= arco_lento_hasta   ? arco_lento
                        : k <= arco_medio_hasta ? arco_medio
                                                : velocidad_tope;
        const float m0 = margen_monedas;
        const float largo = tablas::largo_monedas - 2 * m0;
        switch ((k - 1) % 6) {
        case 0: // a row at the bear's height
            for (int i = 0; i < n; ++i)
                c.monedas.push_back(
                    {valor(i),
                     {m0 + largo * static_cast<float>(i) / static_cast<float>(n - 1),
                      alto_moneda}});
            break;
        case 1: // the arc of a jump at the band's speed
            arco(c, m0 + largo / 2, v, n, "", largo);
            for (size_t i = 0; i < c.monedas.size(); ++i)
                c.monedas[i].valor = valor(static_cast<int>(i));
            break;
        case 2: // a wave
            for (int i = 0; i < n; ++i) {
                const float u = static_cast<float>(i) / static_cast<float>(n - 1);
                c.monedas.push_back(
                    {valor(i),
                     {m0 + largo * u, alto_moneda + alto_onda * (1 - std::cos(dos_pi * u))}});
            }
            break;
        case 3: // stairs up
            for (int i = 0; i < n; ++i) {
                const float u = static_cast<float>(i) / static_cast<float>(n - 1);
                c.monedas.push_back(
                    {valor(i),
                     {m0 + largo * u, alto_moneda + (moneda_mas_alta - alto_moneda) * u}});
            }
            break;
        case 4: // two rows, the upper one for those who jump
            for (int i = 0; i < n; ++i) {
                const bool arriba = i % 2 == 1;
                const float u =
                    static_cast<float>(i / 2) / static_cast<float>(std::max(1, (n - 1) / 2));
                c.monedas.push_back(
                    {valor(i),
                     {m0 + largo * u, arriba ? alto_moneda + fila_superior : alto_moneda}});
            }
            break;
        default: { // a diamond
            const float cx = m0 + largo / 2;
            for (int i = 0; i < n; ++i) {
                const float ang = dos_pi * static_cast<float>(i) / static_cast<float>(n);
                c.monedas.push_back(
                    {valor(i),
                     {cx + rombo.x * std::cos(ang), alto_moneda + rombo.y * (1 + std::sin(ang))}});
            }
            break;
        }
        }
        return c;
    }

private:
    float colgante_medio() const { return medida(Peligro::spider).ancho / 2 + s_.cuerpo / 2; }

    float largo(const Contenido& c) const {
        float x = 0;
        for (const Obstaculo& o : c.obstaculos)
            x = std::max(x, derecha(o));
        return x;
    }

    void torre(Contenido& c, int n, float x, const char* valor) const {
        for (int i = 0; i < n; ++i)
            c.monedas.push_back({valor, {x, alto_moneda + paso_torre * static_cast<float>(i)}});
    }
    void fila(Contenido& c, float x, int n, float y, const char* valor) const {
        for (int i = 0; i < n; ++i)
            c.monedas.push_back({valor, {x + paso_moneda * static_cast<float>(i), y}});
    }
    // Coins along the jump at speed v whose top is over xc, as much of it as `largo` units
    // around xc hold: what the bear's middle passes through on that jump.
    void arco(Contenido& c, float xc, float v, int n, const char* valor, float largo) const {
        const float media = std::min(largo, v * s_.aire()) / 2;
        for (int i = 0; i < n; ++i) {
            const float x = -media + 2 * media * static_cast<float>(i) / static_cast<float>(n - 1);
            const float t = x / v + s_.aire() / 2;
            const float h = s_.v0 * t - s_.g * t * t / 2;
            c.monedas.push_back({valor, {xc + x, std::min(moneda_mas_alta, alto_moneda + h)}});
        }
    }

    Salto s_;
    std::map<Peligro, Medida> medidas_;
};

// ---- building the templates

// A copy of a registered one-object template (a coin, a value area) under `padre`, component by
// component: the engine copies trees only into the scene, and these go into templates.
template <class... T> Object* copia(engine::World& w, const char* spawn, Object& padre, Vec2 pos) {
    const Object* de = w.spawn_template(spawn);
    if (!de) return nullptr;
    Object& a = w.create(de->name(), &padre);
    a.set_tag(de->tag());
    a.set_local_position(pos);
    size_t copiados = 0;
    auto una = [&]<class C>(C*) {
        if (const C* c = de->find_component<C>()) {
            a.add<C>(*c);
            ++copiados;
        }
    };
    (una(static_cast<T*>(nullptr)), ...);
    if (copiados != de->components().size())
        engine::log("spawn tables: '" + std::string(spawn) +
                    "' has components the tables do not copy; its copies lack them");
    return &a;
}

Object* moneda(engine::World& w, const char* valor, Object& padre, Vec2 pos) {
    return copia<engine::Sprite, engine::CircleCollider, engine::BoxCollider, engine::Animator,
                 Moneda>(w, valor, padre, pos);
}

// A number's template: its coins and value areas (its hazards come from the hazards' builder).
Object& construir(engine::World& w, const std::string& nombre, const Contenido& c, bool* faltan) {
    Object& t = w.create_template(nombre);
    for (const Moneda_puesta& m : c.monedas)
        if (!moneda(w, m.valor, t, m.pos)) *faltan = true;
    for (Vec2 a : c.areas_dobles)
        if (!copia<engine::BoxCollider>(w, "Duplicar_monedas", t, a)) *faltan = true;
    return t;
}

struct Tablas {
    std::array<std::vector<engine::Ref<Object>>, 6> enemigos; // by family
    std::vector<engine::Ref<Object>> random, rocas, monedas;
};

// What a number holds, written out: numbers that hold the same share one template (about a third
// of the numbers repeat another one of their table or family).
std::string firma(const Contenido& c) {
    std::string f;
    auto n = [&](float x) { f += std::to_string(std::lround(x * 1000)) + ","; };
    for (const Obstaculo& o : c.obstaculos) {
        f += "p" + std::to_string(static_cast<int>(o.p)) + ":";
        n(o.x);
        n(o.y);
    }
    for (const Moneda_puesta& m : c.monedas) {
        f += std::string(m.valor) + ":";
        n(m.pos.x);
        n(m.pos.y);
    }
    for (Vec2 a : c.areas_dobles) {
        f += "a:";
        n(a.x);
        n(a.y);
    }
    return f;
}

Tablas generar(engine::World& w, const Oso& oso) {
    const Generador g(w, salto_del_oso(oso));
    Tablas t;
    bool faltan = false;
    std::map<std::string, Object*> hechas;
    // Number k of a table under `nombre`: its template (made the first time its content comes
    // up), also registered for the runner's `spawn` under the number's own name.
    auto hacer = [&](const std::string& nombre, const Contenido& c) -> Object& {
        Object*& tmpl = hechas[firma(c)];
        if (!tmpl) {
            tmpl = &construir(w, nombre, c, &faltan);
            for (const Obstaculo& o : c.obstaculos) {
                const Medida& m = g.medida(o.p);
                poner_peligro(w, o.p, *tmpl, {o.x - m.cx, o.y});
            }
        }
        w.register_spawn(nombre, *tmpl);
        return *tmpl;
    };
    for (const Reparto& r : repartos) {
        auto& tabla = t.enemigos[static_cast<size_t>(r.familia)];
        const std::string sufijo = r.familia == Familia::bosque ? "" : std::string("_") + r.nombre;
        for (int k = 1; k <= Motor_enemigo::plantillas; ++k)
            tabla.emplace_back(hacer("Emeigos_" + std::to_string(k) + sufijo, g.enemigos(k, r)));
    }
    for (int k = 1; k <= Motor_random::plantillas; ++k)
        t.random.emplace_back(hacer("Random_" + std::to_string(k), g.random(k)));
    for (int k = 1; k <= Motor_rocas_est::plantillas; ++k)
        t.rocas.emplace_back(hacer("M_roca_" + std::to_string(k), g.rocas(k)));
    for (int k = 1; k <= Monedas_random::plantillas; ++k)
        t.monedas.emplace_back(hacer("Modelo_" + std::to_string(k), g.monedas(k)));
    if (faltan)
        engine::log("spawn tables: the coin templates or the value area are not registered; the "
                    "tables hold no coins");
    return t;
}

// The family of the zone that holds a spawn point: its zone's marker says.
Familia familia_de(const Object& punto) {
    const Object* zona = &punto;
    while (zona->parent() && zona->tag() != core::tag_zona && zona->name() != "Zona0")
        zona = zona->parent();
    for (const Object* h : zona->children())
        if (h->name() == "marcador") return tablas::familia_de_marcador(h->tag());
    return Familia::bosque;
}

template <class M> void llenar(M& m, const std::vector<engine::Ref<Object>>& tabla, Oso& oso) {
    for (int k = 1; k <= M::plantillas; ++k)
        m.plantilla(k) = tabla[static_cast<size_t>(k - 1)];
    m.oso_script = oso;
}

} // namespace

void construir_tablas(engine::World& w, Oso& oso) {
    const Tablas t = generar(w, oso);
    for (const auto& o : w.objects()) {
        if (o->is_template()) continue; // the runner's own spawn points keep their small tables
        if (auto* m = o->find_component<Motor_enemigo>())
            llenar(*m, t.enemigos[static_cast<size_t>(familia_de(*o))], oso);
        if (auto* m = o->find_component<Motor_random>()) llenar(*m, t.random, oso);
        if (auto* m = o->find_component<Motor_rocas_est>()) llenar(*m, t.rocas, oso);
        if (auto* m = o->find_component<Monedas_random>()) llenar(*m, t.monedas, oso);
    }
}

} // namespace juego
