// The zones of the play scene: the opening zone "Zona0" and the templates the conveyor draws
// from. A zone is a row of ground pieces (each with `Pieza`, a sprite and a solid box tagged
// "suelo"), a backdrop behind them and, at its left end, the marker trigger that tells the bear
// which zone it has entered. Its origin is its left end, as the conveyor chains them.
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/Animator.h"
#include "engine/render/Sprite.h"
#include "game/world/Motor_zonas.h"
#include "game/world/Pieza.h"
#include "scenes/Juego.h"

#include <initializer_list>
#include <string>

namespace juego {
namespace {

using engine::Object;
using engine::Vec2;
using Plantilla = engine::Ref<Object> Motor_zonas::*;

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

struct Zona {
    const char* nombre;
    Aspecto aspecto;
    const char* marcador;                // the zone-marker tag the bear reads
    std::initializer_list<float> piezas; // widths of the ground pieces, left to right
    Plantilla campo;                     // the conveyor's field for a gated template
};

// Widths: every zone is wider than the view plus the recycle margin (18.3 units), so the next
// zone is always made off screen and no gap ever shows.
const Zona zonas[] = {
    // Always in the pool.
    {"bosque_1", primavera, "Bosque", {8, 8, 8}, nullptr},
    {"bosque_2", primavera, "Bosque", {6, 10, 6, 6}, nullptr},
    {"bosque_3", primavera, "Bosque", {12, 12}, nullptr},
    // Gated by the player level or a bought map, in the conveyor's order.
    {"bosque_azul_1", azul, "Bosque_azul_2", {8, 8, 8}, &Motor_zonas::bosque_azul_1_go},
    {"bosque_azul_2", azul, "Bosque_azul_2", {10, 10, 8}, &Motor_zonas::bosque_azul_2_go},
    {"bosque_morado_1", morado, "Bosque_morado_2", {8, 8, 8}, &Motor_zonas::bosque_morado_1_go},
    {"bosque_morado_2", morado, "Bosque_morado_2", {6, 8, 6, 8}, &Motor_zonas::bosque_morado_2_go},
    {"bosque_seco_1", otono, "Bosque_2", {8, 8, 8}, &Motor_zonas::bosque_seco_1_go},
    {"bosque_seco_2", seco, "Bosque_seco_2", {12, 8, 8}, &Motor_zonas::bosque_seco_2_go},
    {"bosque_oscuro_1", oscuro, "Bosque_oscuro", {8, 8, 8, 4}, &Motor_zonas::bosque_oscuro_1_go},
    {"desierto_1", desierto, "Desierto", {10, 10, 6}, &Motor_zonas::desierto_1_go},
    {"montana_1", montana, "Montana", {8, 8, 8}, &Motor_zonas::montana_1_go},
    {"hielo_1", nieve, "Nieve", {8, 8, 10}, &Motor_zonas::hielo_1_go},
    {"volcan_1", volcan, "Volcan", {8, 8, 8}, &Motor_zonas::volcan_1_go},
    {"playa_1", playa, "Playa", {12, 12, 4}, &Motor_zonas::playa_1_go},
};

std::string con_numero(const char* look, int n) {
    return std::string(look) + "_" + std::to_string(n);
}

// The ground pieces and the backdrop of a zone whose origin is `zona`.
void suelo(engine::World& w, Object& zona, Aspecto aspecto, std::initializer_list<float> piezas) {
    const Tuning& t = tuning;
    float x = 0;
    int i = 0;
    for (const float ancho : piezas) {
        Object& pieza = w.create("suelo_" + std::to_string(++i), &zona);
        pieza.set_tag("suelo");
        pieza.set_local_position({x + ancho / 2, t.suelo_y - t.grosor_suelo / 2});
        pieza.add<Pieza>();
        auto& s = pieza.add<engine::Sprite>();
        s.look = con_numero("ground", aspecto);
        s.size = {ancho, t.grosor_suelo};
        pieza.add<engine::BoxCollider>(Vec2{ancho, t.grosor_suelo});
        x += ancho;
    }
    // Not a piece: the backdrop does not count in the zone's width. It runs a touch past the
    // zone's right end to cover the overlap with the next zone.
    Object& fondo = w.create("fondo", &zona);
    fondo.set_local_position({x / 2, t.suelo_y + t.alto_fondo / 2 - 0.1f});
    auto& s = fondo.add<engine::Sprite>();
    s.look = con_numero("backdrop", aspecto);
    s.size = {x + 0.2f, t.alto_fondo};
    s.order = -50;
}

} // namespace

void construir_zonas(engine::World& w, Motor_zonas& motor) {
    const Tuning& t = tuning;
    Object& motor_go = motor.object();

    // The opening zone: laid out like a template, under the conveyor, not tagged "Zona". Its
    // marker would sit behind the bear, so it has none.
    Object& zona0 = w.create("Zona0", &motor_go);
    zona0.set_local_position({t.inicio_zona0, 0});
    suelo(w, zona0, primavera, {8, 8, 8});

    for (const Zona& z : zonas) {
        Object& zona = w.create(z.nombre);
        zona.set_tag("Zona");
        zona.set_position({0, t.plantillas_y});
        suelo(w, zona, z.aspecto, z.piezas);
        Object& marcador = w.create("marcador", &zona);
        marcador.set_tag(z.marcador);
        // Just clear of the ground, so the trigger only ever meets what moves above it.
        marcador.set_local_position({t.ancho_marcador, t.suelo_y + 0.1f + t.alto_marcador / 2});
        auto& caja = marcador.add<engine::BoxCollider>(Vec2{t.ancho_marcador, t.alto_marcador});
        caja.is_trigger = true;
        if (z.campo) motor.*z.campo = zona;
    }
}

} // namespace juego
