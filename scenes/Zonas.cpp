// The zones of the play scene: the opening zone "Zona0" and the templates the conveyor draws
// from. A zone is laid out from a short recipe, left to right: a calm entrance with its marker,
// then spawn points, pits and platform sections, each kept clear of the next by the room a jump
// needs, with a coin spawn point in every stretch of breathing space. Its origin is its left end,
// as the conveyor chains them.
//
// Ground pieces carry `Pieza`, a sprite and a solid box tagged "suelo"; a pit is a piece too (the
// conveyor measures a zone by its pieces), lowered, with a floor the bear is carried out of by a
// ramp on the far bank and a deadly bottom. Each zone has an end-of-zone trigger at its left end
// (walking hazards that have passed the bear go no further) and a clean-up volume under the whole
// zone (what falls through the ground, such as a crumbled platform, goes).
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/Sprite.h"
#include "game/core/Etiquetas.h"
#include "game/world/Monedas_random.h"
#include "game/world/Motor_enemigo.h"
#include "game/world/Motor_monedas.h"
#include "game/world/Motor_random.h"
#include "game/world/Motor_rocas_est.h"
#include "game/world/Motor_zonas.h"
#include "game/world/Pieza.h"
#include "scenes/Juego.h"
#include "scenes/Mundo.h"
#include "scenes/Tablas.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

namespace juego {
namespace {

using engine::Object;
using engine::Vec2;
using Plantilla = engine::Ref<Object> Motor_zonas::*;

// ---- every number of this file

constexpr float entrada = 22;     // a zone's calm start, with its marker at the very beginning
constexpr float cierre = 6;       // after a zone's last element
constexpr float largo_pieza = 14; // ground pieces are at most this long
constexpr float anchos_fondo[] = {12.5f, 16.5f, 10.5f, 14.5f}; // backdrop tiles, in turn
constexpr float alto_trigger = 14;  // spawn points' triggers span every height the bear reaches
constexpr float inicio_monedas = 4; // a zone's first coins come just after its marker

// Pits: the floor lies `hondo` below the ground, the ramp up the far bank rises over `rampa`; the
// deadly layer covers the floor short of the ramp.
constexpr float hondo = 1.5f;
constexpr float rampa = 1.4f;
constexpr float alto_mortal = 0.5f;
constexpr engine::Color sombra_hueco{0.22f, 0.2f, 0.24f, 1};
constexpr engine::Color fondo_hueco{0.55f, 0.55f, 0.6f, 1};
constexpr float hundido_agua = 0.35f; // the water's surface below the ground's edge
constexpr engine::Color lava{1, 0.45f, 0.15f, 1};
constexpr engine::Color agua_helada{0.8f, 0.95f, 1, 1};
constexpr engine::Color agua_oscura{0.5f, 0.5f, 0.75f, 1};
constexpr int orden_sombra = -3; // behind the water, which is behind the pieces
constexpr int orden_agua_hueco = -2;

// Platform sections, relative to the section's start and the ground: two steps (the second
// higher by a share of the first), a lift going between two heights, or a rising row of
// crumbling stones; the coins of each wait above it.
constexpr float largo_plataformas = 10;
constexpr float ancho_plataforma = 2.6f;
constexpr float alto_escalon = 1.4f; // a single jump lands on it with room to spare
constexpr float segundo_escalon = 0.7f;
constexpr float monedas_escalones = 0.4f;
constexpr float x_ascensor = 3;
constexpr float ascensor_bajo = -0.4f; // its two heights, as shares of a step
constexpr float ascensor_alto = 0.6f;
constexpr float velocidad_plataforma = 1.5f;
constexpr float monedas_ascensor = 1.2f;
constexpr float paso_piedras = 3.6f;
constexpr float sube_piedras = 0.3f;
constexpr float ancho_piedras = 0.8f; // as a share of a platform
constexpr float monedas_piedras = 0.5f;

// Ground pieces are drawn this much longer than they are (half past each end), so the joins
// between pieces and zones never show a pixel of sky.
constexpr float solape_suelo = 0.06f;

// The clean-up volume under a zone, and the beach's sea behind the sand.
constexpr float bajo_suelo = 1.5f;
constexpr float alto_limpieza = 1;
constexpr float mar_sobre_suelo = 0.75f;

// The opening zone: flat, a little left of the screen, with its marker where the bear meets it
// three seconds in, and its coins once the run has got going (the first stretch stays empty:
// nothing to take or dodge while the player finds the controls).
constexpr float largo_zona0 = 48;
constexpr float marcador_zona0 = 25.3f;
struct Modelo_zona0 {
    float x;         // where its coin spawn point stands
    bool plataforma; // the coins wait on a platform
};
constexpr Modelo_zona0 modelos_zona0[] = {{36, false}, {39, false}, {37, true}};

// Draw numbers of the ground, backdrop and platform looks.
enum Aspecto {
    primavera = 1,
    otono = 2,
    montana = 3,
    desierto = 4,
    nieve = 5,
    oscuro = 6,
    seco = 7,
    morado = 8,
    azul = 9,
    volcan = 10,
    playa = 11,
};

// A zone's recipe, one letter an element, left to right:
//   E enemy group, R rock set, X random object (spawn points), G pit, P platform section.
// A coin spawn point goes into every stretch between two elements.
struct Zona {
    const char* nombre;
    Aspecto aspecto;
    const char* marcador; // the zone-marker tag the bear reads
    const char* receta;
    Plantilla campo; // the conveyor's field for a gated template
};

// The recipes make zones of 160 to 200 units, fifteen to eighteen seconds at the top speed: long
// enough that the sky and the zone's look do not flicker past, short enough that a level-0 run
// (the three spring templates) has left its first zone behind within the first minute.
const Zona zonas[] = {
    // Always in the pool.
    {"bosque_1", primavera, "Bosque", "EXRGE", nullptr},
    {"bosque_2", primavera, "Bosque", "RXEPGX", nullptr},
    {"bosque_3", primavera, "Bosque", "XEGRPE", nullptr},
    // Gated by the player level or a bought map, in the conveyor's order.
    {"bosque_azul_1", azul, "Bosque_azul_2", "EPXRGE", &Motor_zonas::bosque_azul_1_go},
    {"bosque_azul_2", azul, "Bosque_azul_2", "RGEXEP", &Motor_zonas::bosque_azul_2_go},
    {"bosque_morado_1", morado, "Bosque_morado_2", "XEGEPR", &Motor_zonas::bosque_morado_1_go},
    {"bosque_morado_2", morado, "Bosque_morado_2", "EGXRPE", &Motor_zonas::bosque_morado_2_go},
    {"bosque_seco_1", otono, "Bosque_2", "EXGRXE", &Motor_zonas::bosque_seco_1_go},
    {"bosque_seco_2", seco, "Bosque_seco_2", "REXGPE", &Motor_zonas::bosque_seco_2_go},
    {"bosque_oscuro_1", oscuro, "Bosque_oscuro", "EGERXG", &Motor_zonas::bosque_oscuro_1_go},
    {"desierto_1", desierto, "Desierto", "EXRPGE", &Motor_zonas::desierto_1_go},
    {"montana_1", montana, "Montana", "RERGXE", &Motor_zonas::montana_1_go},
    {"hielo_1", nieve, "Nieve", "EGXERP", &Motor_zonas::hielo_1_go},
    {"volcan_1", volcan, "Volcan", "EGRXGE", &Motor_zonas::volcan_1_go},
    {"playa_1", playa, "Playa", "XEPGRE", &Motor_zonas::playa_1_go},
};

// Pit widths, taken in turn: each is cleared by a jump at the starting speed with time to spare.
constexpr float anchos_hueco[] = {2.2f, 1.8f, 2.6f, 2.0f};

std::string con_numero(const char* look, int n) {
    return std::string(look) + "_" + std::to_string(n);
}

// The bear's named spawn slots are found by these names; every zone numbers its points of a kind
// on from where the previous zone left off, so the names all occur, a few times over.
struct Nombres {
    int enemigos = 0, rocas = 0, random = 0, monedas = 0;
    static std::string siguiente(int& n, int ciclo, const char* prefijo) {
        n = n % ciclo + 1;
        return prefijo + std::to_string(n);
    }
    std::string enemigo() { return siguiente(enemigos, 7, "enemigo_n"); }
    std::string roca() { return siguiente(rocas, 9, "rocas_n_"); }
    std::string objeto() { return siguiente(random, 10, "objeto_r_"); }
    std::string moneda() { return siguiente(monedas, 10, "monedas_"); }
};

// What a zone is made of, as the recipe is read.
struct Elemento {
    char tipo;
    float x;     // its start, from the zone's origin
    float largo; // how much of the path it takes
};

float largo_de(char tipo, int& huecos) {
    switch (tipo) {
    case 'E':
        return tablas::largo_enemigos;
    case 'R':
        return tablas::largo_rocas;
    case 'X':
        return tablas::largo_random;
    case 'G':
        return anchos_hueco[huecos++ % std::size(anchos_hueco)];
    default:
        return largo_plataformas;
    }
}

// Positions along the zone: every element is kept `separacion` clear of the one before (more
// before an enemy group, which may open with a moving hazard); the entrance is that room for the
// first one, whatever the zone before ended with.
std::vector<Elemento> disponer(const char* receta, float& largo_total) {
    std::vector<Elemento> out;
    int huecos = 0;
    float x = entrada;
    for (const char* c = receta; *c; ++c) {
        if (*c == ' ') continue;
        if (!out.empty()) {
            x += tablas::separacion;
            if (*c == 'E') x += tablas::margen_movil;
        }
        const float largo = largo_de(*c, huecos);
        out.push_back({*c, x, largo});
        x += largo;
    }
    largo_total = x + cierre;
    return out;
}

struct Constructor {
    engine::World& w;
    Object& zona;
    Aspecto aspecto;
    Nombres& nombres;
    const Tuning& t = tuning;

    Object& hijo(std::string nombre, Vec2 pos, Object* padre = nullptr) {
        Object& o = w.create(std::move(nombre), padre ? padre : &zona);
        o.set_local_position(pos);
        return o;
    }

    Object& fondo(float x0, float ancho) {
        Object& f = hijo("fondo", {x0 + ancho / 2, t.suelo_y + t.alto_fondo / 2 - 0.1f});
        auto& s = f.add<engine::Sprite>();
        s.look = con_numero("backdrop", aspecto);
        // A touch wider than its piece, so neighbouring tiles (and the next zone) overlap.
        s.size = {ancho + 0.2f, t.alto_fondo};
        s.order = -50;
        return f;
    }

    void pieza(float x0, float ancho) {
        Object& p = hijo("suelo", {x0 + ancho / 2, t.suelo_y - t.grosor_suelo / 2});
        p.set_tag(std::string(core::tag_suelo));
        p.add<Pieza>();
        auto& s = p.add<engine::Sprite>();
        s.look = con_numero("ground", aspecto);
        s.size = {ancho, t.grosor_suelo}; // the zone's length is measured from these
        s.overdraw_x = solape_suelo;
        p.add<engine::BoxCollider>(Vec2{ancho, t.grosor_suelo});
    }

    // The backdrop along the whole zone, in tiles of unequal widths so that no two neighbours
    // draw the same scenery.
    void fondos(float largo) {
        float x = 0;
        for (int i = 0; x < largo; ++i) {
            float ancho = anchos_fondo[i % std::size(anchos_fondo)];
            if (largo - x - ancho < anchos_fondo[2] / 2) ancho = largo - x; // no sliver at the end
            fondo(x, ancho);
            x += ancho;
        }
    }

    // Solid ground from x0 to x1, in pieces of equal length.
    void tramo(float x0, float x1) {
        const float largo = x1 - x0;
        if (largo <= 0) return;
        const int n = std::max(1, static_cast<int>(std::ceil(largo / largo_pieza)));
        const float ancho = largo / static_cast<float>(n);
        for (int i = 0; i < n; ++i)
            pieza(x0 + ancho * static_cast<float>(i), ancho);
    }

    // A pit from x0 to x1: a lowered, darker floor that counts as a piece; a ramp up the far
    // bank that carries out a bear standing in it; the deadly layer on the floor; what fills it
    // (water, ice-cold water, lava, or bare rock in the mountain and the desert).
    void hueco(float x0, float x1) {
        const float ancho = x1 - x0;
        Object& p = hijo("hueco", {x0 + ancho / 2, t.suelo_y - hondo - t.grosor_suelo / 2});
        p.set_tag(std::string(core::tag_suelo));
        p.add<Pieza>();
        auto& s = p.add<engine::Sprite>();
        s.look = con_numero("ground", aspecto);
        s.size = {ancho, t.grosor_suelo};
        s.overdraw_x = solape_suelo;
        s.color = fondo_hueco;
        // In the piece's own units: its top edge is the pit's floor.
        const float suelo = t.grosor_suelo / 2;
        p.add<engine::EdgeCollider>(std::vector<Vec2>{
            {-ancho / 2, suelo}, {ancho / 2 - rampa, suelo}, {ancho / 2, suelo + hondo}});
        // The ramp is solid all through as well: the pieces move by jumps of a frame's travel,
        // and at speed the ramp would otherwise slide past a bear sinking into its thin line.
        p.add<engine::PolygonCollider>(std::vector<Vec2>{
            {ancho / 2 - rampa, suelo}, {ancho / 2, suelo}, {ancho / 2, suelo + hondo}});

        Object& sombra = hijo("sombra", {x0 + ancho / 2, t.suelo_y - hondo / 2});
        auto& ss = sombra.add<engine::Sprite>();
        ss.look = con_numero("ground", aspecto);
        ss.size = {ancho, hondo};
        ss.color = sombra_hueco;
        ss.order = orden_sombra;

        Object& mortal =
            hijo("hueco_mortal", {x0 + (ancho - rampa) / 2, t.suelo_y - hondo + alto_mortal / 2});
        mortal.set_tag(std::string(core::tag_hielo)); // a fatal trigger that nothing breaks
        mortal.add<engine::BoxCollider>(Vec2{ancho - rampa, alto_mortal}).is_trigger = true;

        const float superficie = t.suelo_y - hundido_agua;
        const float alto_agua = hondo - hundido_agua;
        switch (aspecto) {
        case montana:
        case desierto:
            break;
        case playa: {
            Object& mar = construir_agua(w, zona, {x0 + ancho / 2, superficie}, ancho);
            mar.component<engine::Sprite>().order = orden_agua_hueco;
            break;
        }
        default: {
            Object& a = hijo("agua", {x0 + ancho / 2, superficie - alto_agua / 2});
            auto& sa = a.add<engine::Sprite>();
            sa.look = "water";
            sa.size = {ancho, alto_agua};
            sa.order = orden_agua_hueco;
            sa.color = aspecto == volcan   ? lava
                       : aspecto == nieve  ? agua_helada
                       : aspecto == oscuro ? agua_oscura
                                           : engine::Color{};
            break;
        }
        }
    }

    // A spawn point standing at x (its content starts there), firing well before the bear sees
    // it. Its table is filled by the tables' builder.
    template <class M>
    Object& punto(std::string nombre, float x, float y = 0, Object* padre = nullptr) {
        Object& o = hijo(std::move(nombre), {x, t.suelo_y + y}, padre);
        o.add<engine::BoxCollider>(Vec2{t.ancho_marcador, alto_trigger},
                                   Vec2{-tablas::adelanto, alto_trigger / 2 + 0.1f - y})
            .is_trigger = true;
        o.add<M>();
        return o;
    }

    // Coins in the middle of a stretch of breathing space.
    void monedas_en(float x0, float x1) {
        if (x1 - x0 < tablas::largo_monedas + 2) return;
        punto<Monedas_random>(nombres.moneda(), (x0 + x1 - tablas::largo_monedas) / 2);
    }

    // Platforms over the ground, with coins on them; the kind turns with each section.
    void plataformas(float x0, int turno) {
        const float y = t.suelo_y + alto_escalon;
        const Vec2 a{x0 + ancho_plataforma / 2, y};
        switch (turno % 3) {
        case 0: // two steps, the second higher: the first crumbles, the second holds
            poner_plataforma(w, Plataforma::temporal, zona, a, ancho_plataforma, aspecto);
            poner_plataforma(
                w, Plataforma::fija, zona,
                a + Vec2{largo_plataformas - ancho_plataforma, alto_escalon * segundo_escalon},
                ancho_plataforma, aspecto);
            punto<Monedas_random>(nombres.moneda(), x0 + 1, alto_escalon + monedas_escalones);
            break;
        case 1: // a lift going up and down
            poner_plataforma(w, Plataforma::movil, zona,
                             a + Vec2{x_ascensor, alto_escalon * ascensor_bajo}, ancho_plataforma,
                             aspecto, a + Vec2{x_ascensor, alto_escalon * ascensor_alto},
                             velocidad_plataforma);
            punto<Monedas_random>(nombres.moneda(), x0, alto_escalon + monedas_ascensor);
            break;
        default: // crumbling stones in a rising row
            for (int i = 0; i < 3; ++i)
                poner_plataforma(w, Plataforma::temporal, zona,
                                 a + Vec2{paso_piedras, sube_piedras} * static_cast<float>(i),
                                 ancho_plataforma * ancho_piedras, aspecto);
            punto<Monedas_random>(nombres.moneda(), x0, alto_escalon + monedas_piedras);
            break;
        }
    }

    // The zone's own pieces: the marker and the end-of-zone trigger at its left end, the
    // clean-up volume under it all.
    void bordes(const char* marcador_tag, float marcador_x, float largo) {
        Object& marcador = hijo("marcador", {marcador_x, t.suelo_y + 0.1f + t.alto_marcador / 2});
        marcador.set_tag(marcador_tag);
        marcador.add<engine::BoxCollider>(Vec2{t.ancho_marcador, t.alto_marcador}).is_trigger =
            true;
        poner_fin_de_zona(w, zona, {0.1f, t.suelo_y + 0.1f + t.alto_marcador / 2},
                          {t.ancho_marcador, t.alto_marcador});
        poner_limpieza(w, zona, {largo / 2, t.suelo_y - t.grosor_suelo - bajo_suelo},
                       {largo, alto_limpieza});
    }
};

void construir_zona(engine::World& w, Object& zona, const Zona& z, Nombres& nombres, int indice) {
    Constructor c{w, zona, z.aspecto, nombres};
    float largo = 0;
    const std::vector<Elemento> elementos = disponer(z.receta, largo);

    // The ground, broken by the pits.
    float x = 0;
    for (const Elemento& e : elementos) {
        if (e.tipo != 'G') continue;
        c.tramo(x, e.x);
        c.hueco(e.x, e.x + e.largo);
        x = e.x + e.largo;
    }
    c.tramo(x, largo);
    c.fondos(largo);
    // The beach's sea behind the sand, over the backdrop's own: its waves take the sky's phase.
    if (z.aspecto == playa)
        construir_agua(w, zona, {largo / 2, tuning.suelo_y + mar_sobre_suelo}, largo + 0.2f);

    // What stands on it.
    int plataformas = indice;
    float libre = inicio_monedas; // where the last stretch of breathing space began
    for (const Elemento& e : elementos) {
        c.monedas_en(libre, e.x);
        switch (e.tipo) {
        case 'E':
            c.punto<Motor_enemigo>(nombres.enemigo(), e.x);
            break;
        case 'R':
            c.punto<Motor_rocas_est>(nombres.roca(), e.x);
            break;
        case 'X':
            c.punto<Motor_random>(nombres.objeto(), e.x);
            break;
        case 'P':
            c.plataformas(e.x, plataformas++);
            break;
        default:
            break;
        }
        libre = e.x + e.largo;
    }
    c.bordes(z.marcador, tuning.ancho_marcador, largo);
}

} // namespace

void construir_zonas(engine::World& w, Motor_zonas& motor) {
    const Tuning& t = tuning;
    Nombres nombres;

    // The opening zone: laid out like a template, under the conveyor, not tagged "Zona". The
    // bear starts on it; its coins come from one coin model, drawn once for the run.
    Object& zona0 = w.create("Zona0", &motor.object());
    zona0.set_local_position({t.inicio_zona0, 0});
    Constructor c{w, zona0, primavera, nombres};
    c.tramo(0, largo_zona0);
    c.fondos(largo_zona0);
    c.bordes("Bosque", marcador_zona0, largo_zona0);
    Object& picker = c.hijo("Motor_monedas", {0, 0});
    picker.add<Motor_monedas>();
    c.hijo("Contenedor_monedas", {0, 0});
    for (size_t i = 0; i < std::size(modelos_zona0); ++i) {
        const Modelo_zona0& m = modelos_zona0[i];
        Object& modelo = c.hijo("Modelo_monedas_" + std::to_string(i + 1), {0, 0});
        modelo.set_tag(std::string(core::tag_modelo_monedas));
        const float y = m.plataforma ? alto_escalon + 0.4f : 0;
        c.punto<Monedas_random>(nombres.moneda(), m.x, y, &modelo);
        if (m.plataforma)
            poner_plataforma(w, Plataforma::fija, modelo,
                             {m.x + ancho_plataforma, t.suelo_y + alto_escalon},
                             2 * ancho_plataforma, primavera);
    }

    int indice = 0;
    for (const Zona& z : zonas) {
        Object& zona = w.create(z.nombre);
        zona.set_tag(std::string(core::tag_zona));
        zona.set_position({0, t.plantillas_y});
        construir_zona(w, zona, z, nombres, indice++);
        if (z.campo) motor.*z.campo = zona;
    }
}

} // namespace juego
