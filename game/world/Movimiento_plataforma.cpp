/*
 * Moves a platform back and forth between two points held in its parent's space. Once started, it
 * heads for the marker's current position each physics step; on arrival the marker jumps to the
 * other end, so the marker itself stores the direction of travel.
 */
#include "game/world/Movimiento_plataforma.h"

#include "engine/core/Inspect.h"
#include "engine/core/World.h"

namespace {
constexpr float llegada = 1e-10f; // squared distance at which the platform has arrived
} // namespace

// marca_propia is left out on purpose: copying it would make two platforms destroy the same
// marker.
Movimiento_plataforma::Movimiento_plataforma(const Movimiento_plataforma& o)
    : Behaviour(o), target(o.target), speed(o.speed), empieza(o.empieza), final(o.final) {}

Movimiento_plataforma::~Movimiento_plataforma() {
    if (engine::Object* marca = marca_propia.get()) marca->world().destroy(*marca);
}

void Movimiento_plataforma::on_start() {
    engine::Object* marca = target.get();
    if (!marca) return;
    engine::Object& yo = object();
    // Must precede the reading of the marker's local position, which would otherwise be relative
    // to its old parent.
    marca->set_parent(yo.parent(), true);
    marca_propia = *marca;
    empieza = yo.local_position();
    final = marca->local_position();
}

void Movimiento_plataforma::on_physics() {
    engine::Object* marca = target.get();
    if (!marca) return;
    engine::Object& yo = object();
    // The marker now shares the platform's parent, so local positions compare directly.
    const engine::Vec2 destino = marca->local_position();
    yo.set_local_position(
        engine::move_towards(yo.local_position(), destino, speed * engine::delta_time()));
    const engine::Vec2 d = yo.local_position() - destino;
    // With ends at x 0 and 4, arriving at 4 finds destino different from empieza, so the marker
    // goes to 0; arriving at 0 sends it back to 4.
    if (d.x * d.x + d.y * d.y < llegada)
        marca->set_local_position(destino == empieza ? final : empieza);
}

ENGINE_INSPECT(Movimiento_plataforma, target, speed);
