// The spawn tables and the zone templates as the play scene builds them: every spawn point has a
// full table, every number places something, the content grows harder band by band, a good
// player can run through whatever a number holds at every speed it may meet, and the zones keep
// what neighbouring spawn points place, and their pits, a jump apart.
//
// Passing is worked out here from the built objects alone (their colliders and positions) and
// the bear's jump, independently of the rules that generated them.
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/prefs/Prefs.h"
#include "game/run/Oso.h"
#include "game/world/Abeja.h"
#include "game/world/Bandas.h"
#include "game/world/Enemigo.h"
#include "game/world/Monedas_random.h"
#include "game/world/Motor_enemigo.h"
#include "game/world/Motor_random.h"
#include "game/world/Motor_rocas_est.h"
#include "game/world/Motor_zonas.h"
#include "game/world/Piedra_movil.h"
#include "game/world/Pieza.h"
#include "game/world/pelota_playa.h"
#include "scenes/Juego.h"
#include "scenes/Tablas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using engine::Object;
using engine::Vec2;

// A good player's timing: a jump pressed this many seconds early or late.
constexpr float holgura = 0.08f;
constexpr float velocidad_tope = 11;
constexpr float paso_x = 0.02f; // the grid the runs are worked out on

const std::set<std::string> tags_peligro{"piedra", "Enemigo", "Spider", "Spiderweb",
                                         "Tronco", "Fuego",   "Hielo",  "Captus"};

// What hurts, in the coordinates of a placed group: along the path from its spawn point, and
// height above the ground (the spawn point stands on it).
struct Caja {
    float x0, x1, y0, y1;
    float movil = 0; // the most it walks, rolls or flies towards the bear, units/s
};

std::optional<Caja> caja(const Object& o, Vec2 origen) {
    std::optional<Caja> solida, trigger;
    for (const auto& c : o.components()) {
        auto* col = dynamic_cast<const engine::ColliderBase*>(c.get());
        if (!col) continue;
        Vec2 mitad;
        if (auto* b = dynamic_cast<const engine::BoxCollider*>(col))
            mitad = b->size * 0.5f;
        else if (auto* r = dynamic_cast<const engine::CircleCollider*>(col))
            mitad = {r->radius, r->radius};
        else
            continue;
        const Vec2 centro = origen + col->offset;
        std::optional<Caja>& en = col->is_trigger ? trigger : solida;
        const Caja k{centro.x - mitad.x, centro.x + mitad.x, centro.y - mitad.y,
                     centro.y + mitad.y};
        if (!en)
            en = k;
        else
            en = Caja{std::min(en->x0, k.x0), std::max(en->x1, k.x1), std::min(en->y0, k.y0),
                      std::max(en->y1, k.y1)};
    }
    // A body that hurts has its trigger only for the shields (or to wake it): the body counts.
    std::optional<Caja> k = solida ? solida : trigger;
    if (!k) return k;
    if (auto* m = o.find_component<Enemigo>()) k->movil = m->maxspeed;
    if (auto* m = o.find_component<Abeja>()) k->movil = m->maxspeed;
    if (auto* m = o.find_component<Piedra_movil>()) k->movil = m->maxspeed;
    if (auto* m = o.find_component<pelota_playa>()) k->movil = m->maxspeed;
    return k;
}

std::vector<Caja> peligros_de(const Object& grupo) {
    std::vector<Caja> out;
    for (const Object* h : grupo.children())
        if (tags_peligro.count(h->tag()))
            if (auto k = caja(*h, h->local_position())) out.push_back(*k);
    return out;
}

struct Moneda_vista {
    float valor;
    Vec2 pos;
};

std::vector<Moneda_vista> monedas_de(const Object& grupo) {
    const std::map<std::string, float> valores{{"dinero", 1}, {"dinero_doble", 2}, {"dinero_4", 4}};
    std::vector<Moneda_vista> out;
    for (const Object* h : grupo.children())
        if (auto it = valores.find(h->tag()); it != valores.end())
            out.push_back({it->second, h->local_position()});
    return out;
}

// ---- the bear's run, worked out on a grid along the path

struct Oso_medidas {
    float v0, g;
    float pie_ancho, pie_alto;                // the foot box, its bottom is the bear's lowest point
    float cuerpo_ancho, cuerpo_y0, cuerpo_y1; // the body box, above the foot's bottom
    float aire() const { return 2 * v0 / g; }
};

Oso_medidas medidas_del_oso(const Oso& oso) {
    const juego::Tuning& t = juego::tuning;
    const float pie_bajo = t.pie_oso_y - t.pie_oso.y / 2;
    return {oso.fuerza_salto / t.masa_oso,
            t.gravedad,
            t.pie_oso.x,
            t.pie_oso.y,
            t.cuerpo_oso.x,
            t.cuerpo_oso_y - t.cuerpo_oso.y / 2 - pie_bajo,
            t.cuerpo_oso_y + t.cuerpo_oso.y / 2 - pie_bajo};
}

// Whether the bear, its foot at height range [ya, yb] over the stretch of path where its centre
// goes from xa to xb, touches a box: the ranges of heights a box overlaps, for each of its boxes.
bool toca(const Oso_medidas& o, const Caja& k, float xa, float xb, float ya, float yb) {
    const bool pie = xb + o.pie_ancho / 2 > k.x0 && xa - o.pie_ancho / 2 < k.x1 &&
                     yb + o.pie_alto > k.y0 && ya < k.y1;
    const bool cuerpo = xb + o.cuerpo_ancho / 2 > k.x0 && xa - o.cuerpo_ancho / 2 < k.x1 &&
                        yb + o.cuerpo_y1 > k.y0 && ya + o.cuerpo_y0 < k.y1;
    return pie || cuerpo;
}

// Can a good player run through these hazards at speed v (relative to them)? The bear comes
// along the ground from well before them; on the ground it may go on or jump; a jump must clear
// everything whenever it is pressed within the timing margin, and a landing may come that much
// later, before the next take-off.
bool se_pasa(const std::vector<Caja>& peligros, const Oso_medidas& o, float v) {
    if (peligros.empty()) return true;
    float x0 = 1e9f, x1 = -1e9f;
    for (const Caja& k : peligros) {
        x0 = std::min(x0, k.x0);
        x1 = std::max(x1, k.x1);
    }
    const float salto = v * o.aire();
    const float margen = v * holgura;
    const float inicio = x0 - salto - 2 * margen - 1;
    const float fin = x1 + o.cuerpo_ancho;
    const int n = static_cast<int>((fin - inicio) / paso_x) + 2;
    auto x_de = [&](int i) { return inicio + paso_x * static_cast<float>(i); };
    const int m = static_cast<int>(std::ceil(margen / paso_x));
    const int d = static_cast<int>(std::lround(salto / paso_x));

    std::vector<char> suelo(static_cast<size_t>(n + d + 2 * m + 2), 1);
    for (int i = 0; i < static_cast<int>(suelo.size()); ++i)
        for (const Caja& k : peligros)
            if (toca(o, k, x_de(i), x_de(i), 0, 0)) suelo[static_cast<size_t>(i)] = 0;

    // The flight from take-off i, looked at where it passes a hazard: between two grid points
    // the foot is between their heights, and at the top within the arc's peak.
    const float alcance = o.cuerpo_ancho / 2;
    auto vuelo_libre = [&](int i) {
        for (const Caja& k : peligros) {
            const int j0 = std::max(0, static_cast<int>((k.x0 - alcance - x_de(i)) / paso_x) - 1);
            const int j1 = std::min(d, static_cast<int>((k.x1 + alcance - x_de(i)) / paso_x) + 1);
            for (int j = j0; j < j1; ++j) {
                const float ta = static_cast<float>(j) * paso_x / v;
                const float tb = static_cast<float>(j + 1) * paso_x / v;
                auto y = [&](float t) { return o.v0 * t - o.g * t * t / 2; };
                float ya = std::min(y(ta), y(tb)), yb = std::max(y(ta), y(tb));
                const float cima = o.v0 / o.g;
                if (ta < cima && tb > cima) yb = y(cima);
                ya = std::max(0.0f, ya);
                if (toca(o, k, x_de(i + j), x_de(i + j + 1), ya, yb)) return false;
            }
        }
        return true;
    };
    std::vector<char> libre(static_cast<size_t>(n), 0);
    for (int i = 0; i < n; ++i)
        libre[static_cast<size_t>(i)] = vuelo_libre(i);
    auto seguro = [&](int i) { // every take-off within the margin clears, and lands on free ground
        for (int j = i - m; j <= i + m; ++j) {
            if (j < 0 || j >= n || !libre[static_cast<size_t>(j)]) return false;
            if (!suelo[static_cast<size_t>(j)] || !suelo[static_cast<size_t>(j + d)]) return false;
        }
        return true;
    };

    std::vector<char> llega(static_cast<size_t>(n + d + 2 * m + 2), 0);
    llega[0] = suelo[0];
    for (int i = 0; i < n; ++i) {
        if (!llega[static_cast<size_t>(i)]) continue;
        if (x_de(i) >= fin) return true;
        if (suelo[static_cast<size_t>(i + 1)]) llega[static_cast<size_t>(i + 1)] = 1;
        // Jump with the take-off planned margin ahead, so an early press is still on the ground.
        const int p = i + m;
        if (p < n && seguro(p)) {
            const int aterriza = p + d + m;
            if (x_de(aterriza) >= fin) return true;
            llega[static_cast<size_t>(aterriza)] = 1;
        }
    }
    return false;
}

// ---- bands and speeds

struct Banda {
    int desde, hasta; // template numbers
    float t0, t1;     // run time
};

std::vector<Banda> bandas(const mundo::Tabla_bandas& t) {
    std::vector<Banda> out{{t.primera.desde, t.primera.hasta, 0, t.primera_hasta}};
    for (int i = 0; i < t.n_medias; ++i) {
        const mundo::Banda& b = t.medias[static_cast<size_t>(i)];
        out.push_back({b.numeros.desde, b.numeros.hasta, b.desde, b.hasta});
    }
    return out;
}

// Every world speed a spawn point drawing in this band can meet while its content comes by (the
// late band draws these numbers again at the top speed).
std::vector<float> velocidades(const Banda& b) {
    std::set<float> vs{velocidad_tope};
    float ultima = 6;
    for (float t = 0; t <= b.t1 + 3; t += 0.05f) {
        if (auto v = Oso::velocidad_de_tabla(t)) ultima = *v;
        if (t >= b.t0) vs.insert(ultima);
    }
    const float minima = *vs.begin();
    std::vector<float> out;
    for (float v : {6.0f, 6.5f, 7.0f, 7.5f, 8.5f, 9.0f, 9.5f, 10.0f, 11.0f})
        if (v >= minima) out.push_back(v);
    return out;
}

// Passing a group: at each speed with everything as placed (a moving hazard only ever opens its
// group, so walking towards the bear takes it away from the rest), and each moving hazard alone
// at the speed it closes in at.
bool grupo_se_pasa(const std::vector<Caja>& ps, const Oso_medidas& o, float v) {
    if (!se_pasa(ps, o, v)) return false;
    for (const Caja& k : ps)
        if (k.movil > 0 && !se_pasa({k}, o, v + k.movil)) return false;
    return true;
}

// Each hazard counts, and more when it comes at the bear, hangs where a jump would meet it or
// stands taller than a stone (the timing of its jump is tighter).
float dificultad(const std::vector<Caja>& ps) {
    float d = 0;
    for (const Caja& k : ps)
        d += 1 + (k.movil > 0 ? 1 : 0) + (k.y0 > 1 ? 0.5f : 0) + (k.y1 > 1.2f ? 0.5f : 0);
    return d;
}

// ---- the scene

class TablasTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        w = new engine::World;
        w->make_current();
        engine::log_sink().set_echo(false);
        w->prefs().set_int("nivel", 50);
        for (const char* mapa : {"bosque_azul_2_compra", "bosque_morado_2_compra",
                                 "bosque_seco_2_compra", "volcan_compra"})
            w->prefs().set_int(mapa, 2);
        w->load_scene_now("Juego");
        w->frame(1.0 / 60);
        oso = &w->find("Oso")->component<Oso>();
        motor = &w->find("Motor_zonas")->component<Motor_zonas>();
        for (const auto& z : motor->contenedor_zonas_array)
            zonas.push_back(z.get());
        zona0 = w->find("Zona0");
    }
    static void TearDownTestSuite() {
        zonas.clear();
        delete w;
        w = nullptr;
        engine::log_sink().set_echo(true);
    }
    void SetUp() override { w->make_current(); }

    // Every object below `o`, itself included.
    static void cada(Object& o, const std::function<void(Object&)>& f) {
        f(o);
        for (Object* h : o.children())
            cada(*h, f);
    }
    static std::vector<Object*> todas_las_zonas() {
        std::vector<Object*> out = zonas;
        out.push_back(zona0);
        return out;
    }

    static engine::World* w;
    static Oso* oso;
    static Motor_zonas* motor;
    static std::vector<Object*> zonas;
    static Object* zona0;
};

engine::World* TablasTest::w = nullptr;
Oso* TablasTest::oso = nullptr;
Motor_zonas* TablasTest::motor = nullptr;
std::vector<Object*> TablasTest::zonas;
Object* TablasTest::zona0 = nullptr;

// ---- the tables' shape

template <class M> void tabla_completa(M& m, const std::string& donde) {
    for (int k = 1; k <= M::plantillas; ++k) {
        const Object* t = m.plantilla(k).get();
        ASSERT_NE(t, nullptr) << donde << " template " << k << " is not set";
        EXPECT_TRUE(t->is_template()) << donde << " " << k;
        EXPECT_FALSE(t->children().empty()) << donde << " template " << k << " places nothing";
    }
    EXPECT_THROW(m.plantilla(M::plantillas + 1), std::out_of_range);
}

TEST_F(TablasTest, EveryZoneHasSpawnPointsWithFullTables) {
    EXPECT_EQ(Motor_enemigo::plantillas, 227);
    EXPECT_EQ(Motor_random::plantillas, 200);
    EXPECT_EQ(Motor_rocas_est::plantillas, 76);
    EXPECT_EQ(Monedas_random::plantillas, 101);
    ASSERT_EQ(zonas.size(), 15u);
    for (Object* z : todas_las_zonas()) {
        std::map<std::string, int> puntos;
        cada(*z, [&](Object& o) {
            const std::string donde = z->name() + "/" + o.name();
            if (auto* m = o.find_component<Motor_enemigo>()) {
                ++puntos["enemigos"];
                tabla_completa(*m, donde);
                EXPECT_EQ(m->oso_script.get(), oso) << donde;
            }
            if (auto* m = o.find_component<Motor_random>()) {
                ++puntos["random"];
                tabla_completa(*m, donde);
            }
            if (auto* m = o.find_component<Motor_rocas_est>()) {
                ++puntos["rocas"];
                tabla_completa(*m, donde);
            }
            if (auto* m = o.find_component<Monedas_random>()) {
                ++puntos["monedas"];
                tabla_completa(*m, donde);
            }
        });
        if (z == zona0) continue; // the opening zone holds only its coins
        EXPECT_GE(puntos["enemigos"], 1) << z->name();
        EXPECT_GE(puntos["monedas"], 3) << z->name();
        EXPECT_GE(puntos["rocas"] + puntos["random"], 2) << z->name();
    }
}

// The bear's named slots find their spawn points by name, whatever zone is live.
TEST_F(TablasTest, TheTwentyNamedSpawnPointsExist) {
    struct Ranura {
        const char* nombre;
        std::function<bool(const Object&)> tipo;
    };
    auto es = []<class M>(M*) {
        return [](const Object& o) { return o.find_component<M>() != nullptr; };
    };
    const auto enemigo = es(static_cast<Motor_enemigo*>(nullptr));
    const auto random = es(static_cast<Motor_random*>(nullptr));
    const auto rocas = es(static_cast<Motor_rocas_est*>(nullptr));
    const auto monedas = es(static_cast<Monedas_random*>(nullptr));
    const Ranura ranuras[] = {
        {"objeto_r_1", random},  {"monedas_1", monedas},  {"monedas_2", monedas},
        {"enemigo_n1", enemigo}, {"rocas_n_3", rocas},    {"objeto_r_3", random},
        {"enemigo_n3", enemigo}, {"monedas_3", monedas},  {"objeto_r_5", random},
        {"objeto_r_6", random},  {"enemigo_n5", enemigo}, {"rocas_n_5", rocas},
        {"monedas_7", monedas},  {"objeto_r_7", random},  {"enemigo_n7", enemigo},
        {"rocas_n_7", rocas},    {"objeto_r_9", random},  {"rocas_n_9", rocas},
        {"monedas_9", monedas},  {"objeto_r_10", random},
    };
    for (const Ranura& r : ranuras) {
        int hay = 0;
        for (Object* z : todas_las_zonas())
            cada(*z, [&](Object& o) {
                if (o.name() == r.nombre) {
                    EXPECT_TRUE(r.tipo(o)) << r.nombre << " in " << z->name() << " is another kind";
                    ++hay;
                }
            });
        EXPECT_GE(hay, 1) << r.nombre;
    }
}

// ---- difficulty and passing

struct Tabla_vista {
    std::string nombre;
    const mundo::Tabla_bandas* bandas;
    std::function<Object*(int)> plantilla;
};

// The first spawner of kind M in an object's tree.
template <class M> M* primero(Object& o) {
    if (auto* m = o.find_component<M>()) return m;
    for (Object* h : o.children())
        if (M* m = primero<M>(*h)) return m;
    return nullptr;
}

template <class M> Tabla_vista vista(std::string nombre, const mundo::Tabla_bandas& b, M* m) {
    return {std::move(nombre), &b, [m](int k) { return m->plantilla(k).get(); }};
}

TEST_F(TablasTest, HazardTablesGrowHarderBandByBandAndAlwaysLetAGoodPlayerThrough) {
    const Oso_medidas o = medidas_del_oso(*oso);
    // One zone of each family for the enemy groups (each family fills them with its own
    // hazards), and the shared random objects and rock sets.
    std::vector<Tabla_vista> tablas;
    std::set<std::string> marcadores;
    for (Object* z : zonas) {
        Object* marcador = z->child("marcador");
        ASSERT_NE(marcador, nullptr) << z->name();
        if (!marcadores.insert(marcador->tag()).second) continue;
        auto* m = primero<Motor_enemigo>(*z);
        ASSERT_NE(m, nullptr) << z->name();
        tablas.push_back(vista(marcador->tag() + " enemies", mundo::bandas_enemigos, m));
    }
    auto* random = primero<Motor_random>(*zonas.front());
    auto* rocas = primero<Motor_rocas_est>(*zonas.front());
    ASSERT_NE(random, nullptr);
    ASSERT_NE(rocas, nullptr);
    tablas.push_back(vista("random objects", mundo::bandas_random, random));
    tablas.push_back(vista("rock sets", mundo::bandas_rocas, rocas));

    for (const Tabla_vista& t : tablas) {
        float media_antes = 0;
        for (const Banda& b : bandas(*t.bandas)) {
            const std::vector<float> vs = velocidades(b);
            float suma = 0;
            for (int k = b.desde; k <= b.hasta; ++k) {
                const Object* g = t.plantilla(k);
                ASSERT_NE(g, nullptr);
                const std::vector<Caja> ps = peligros_de(*g);
                suma += dificultad(ps);
                for (float v : vs)
                    EXPECT_TRUE(grupo_se_pasa(ps, o, v))
                        << t.nombre << " " << k << " (" << g->name() << ") at speed " << v;
            }
            const float media = suma / static_cast<float>(b.hasta - b.desde + 1);
            EXPECT_GE(media + 1e-4f, media_antes)
                << t.nombre << ": the band from " << b.t0 << " s is easier than the one before";
            media_antes = media;
        }
    }
}

// Coin patterns: every coin within a jump's reach, and each band worth at least the one before.
TEST_F(TablasTest, CoinPatternsAreWithinReachAndPayMoreAsTheRunGoesOn) {
    const Oso_medidas o = medidas_del_oso(*oso);
    const float alcance = o.v0 * o.v0 / (2 * o.g) + o.cuerpo_y1; // the head at the top of a jump
    auto* m = primero<Monedas_random>(*zonas.front());
    ASSERT_NE(m, nullptr);
    float antes = 0;
    for (const Banda& b : bandas(mundo::bandas_monedas)) {
        float suma = 0;
        for (int k = b.desde; k <= b.hasta; ++k) {
            const auto ms = monedas_de(*m->plantilla(k));
            ASSERT_FALSE(ms.empty()) << "coin pattern " << k;
            for (const Moneda_vista& c : ms) {
                EXPECT_GT(c.pos.y, 0) << "coin pattern " << k;
                EXPECT_LT(c.pos.y, alcance) << "coin pattern " << k;
                EXPECT_GE(c.pos.x, 0) << "coin pattern " << k;
                EXPECT_LE(c.pos.x, juego::tablas::largo_monedas) << "coin pattern " << k;
                suma += c.valor;
            }
        }
        const float media = suma / static_cast<float>(b.hasta - b.desde + 1);
        EXPECT_GE(media, antes) << "coin band from " << b.t0 << " s";
        antes = media;
    }
}

// ---- the zones' layout

// What a zone holds along its path: the stretches where hazards may stand (the most any number
// of a spawn point's table reaches, a pit), in order.
struct Tramo {
    float x0, x1;
    std::string que;
};

TEST_F(TablasTest, ZonesKeepHazardsAJumpApartAndPlaceThemOutOfSight) {
    const Oso_medidas o = medidas_del_oso(*oso);
    const float aterrizaje = velocidad_tope * o.aire(); // the bear's landing distance at the top
    const juego::Tuning& t = juego::tuning;
    const float vista = t.camara_inicio.x + t.tamano_camara * 16 / 9 - t.casa_oso.x;
    float entrada_min = 1e9f, salida_min = 1e9f;
    for (Object* z : zonas) {
        const float base = z->position().x;
        float ancho = 0;
        std::vector<Tramo> tramos;
        for (Object* h : z->children()) {
            if (auto* s = h->find_component<engine::Sprite>(); s && h->find_component<Pieza>())
                ancho += s->size.x;
            if (h->name() == "hueco")
                tramos.push_back(
                    {h->position().x - base - h->component<engine::Sprite>().size.x / 2,
                     h->position().x - base + h->component<engine::Sprite>().size.x / 2, "pit"});
        }
        cada(*z, [&](Object& p) {
            std::function<Object*(int)> plantilla;
            int n = 0;
            auto de = [&]<class M>(M* m) {
                if (!m) return;
                plantilla = [m](int k) { return m->plantilla(k).get(); };
                n = M::plantillas;
            };
            de(p.find_component<Motor_enemigo>());
            de(p.find_component<Motor_random>());
            de(p.find_component<Motor_rocas_est>());
            if (!plantilla) return;
            // The trigger fires while the content is beyond the right edge of the view.
            const auto& trig = p.component<engine::BoxCollider>();
            EXPECT_TRUE(trig.is_trigger);
            EXPECT_LE(trig.offset.x + trig.size.x / 2, -vista) << z->name() << "/" << p.name();
            float x0 = 1e9f, x1 = -1e9f;
            for (int k = 1; k <= n; ++k)
                for (const Caja& c : peligros_de(*plantilla(k))) {
                    x0 = std::min(x0, c.x0);
                    x1 = std::max(x1, c.x1);
                }
            if (x0 > x1) return;
            const float px = p.position().x - base;
            tramos.push_back({px + x0, px + x1, p.name()});
        });
        std::sort(tramos.begin(), tramos.end(),
                  [](const Tramo& a, const Tramo& b) { return a.x0 < b.x0; });
        ASSERT_FALSE(tramos.empty()) << z->name();
        for (size_t i = 1; i < tramos.size(); ++i)
            EXPECT_GE(tramos[i].x0 - tramos[i - 1].x1, aterrizaje)
                << z->name() << ": " << tramos[i - 1].que << " then " << tramos[i].que;
        EXPECT_GE(tramos.front().x0, 0) << z->name();
        EXPECT_LE(tramos.back().x1, ancho) << z->name() << ": content past the zone's end";
        entrada_min = std::min(entrada_min, tramos.front().x0);
        salida_min = std::min(salida_min, ancho - tramos.back().x1);
    }
    // Whatever zone follows whatever zone.
    EXPECT_GE(entrada_min + salida_min, aterrizaje);
}

// A pit is jumped at the starting speed with a good player's timing; one that is not jumped is
// deadly to the unprotected bear and only a dip to a shielded one.
TEST_F(TablasTest, PitsAreJumpedAtTheStartingSpeedAndHaveAWayOut) {
    const Oso_medidas o = medidas_del_oso(*oso);
    int huecos = 0;
    for (Object* z : zonas)
        for (Object* h : z->children()) {
            if (h->name() != "hueco") continue;
            ++huecos;
            const float ancho = h->component<engine::Sprite>().size.x;
            // Landing short of the far bank is landing in it: a box the width of the pit, as
            // deep as the foot may go and still catch the edge.
            const Caja hueco{-ancho / 2 + o.pie_ancho / 2, ancho / 2 - o.pie_ancho / 2, -1, 0.001f};
            EXPECT_TRUE(se_pasa({hueco}, o, 6)) << z->name() << " pit of " << ancho;
            EXPECT_TRUE(h->find_component<engine::EdgeCollider>()) << z->name();
            EXPECT_EQ(h->tag(), "suelo");
        }
    EXPECT_GE(huecos, static_cast<int>(zonas.size()));
}

} // namespace
