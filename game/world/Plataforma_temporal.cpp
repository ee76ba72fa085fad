#include "game/world/Plataforma_temporal.h"

#include "engine/core/Inspect.h"
#include "game/core/Etiquetas.h"

void Plataforma_temporal::on_start() {
    rb2d = object().find_component<engine::RigidBody>();
    pc2d = object().find_component<engine::ColliderBase>();
    posicion_inicial = object().local_position();
}

// Only the unprotected bear makes it crumble. Every landing schedules its own fall and return;
// nothing cancels a pair already waiting.
void Plataforma_temporal::on_collision_begin(engine::Object& other) {
    if (other.tag() != core::tag_oso) return;
    invoke("Caer", temporizador, [this] { Caer(); });
    invoke("Colocar", temporizador + Recolocacion, [this] { Colocar(); });
}

void Plataforma_temporal::Caer() {
    rb2d->set_kinematic(false);
    pc2d->set_trigger(true);
}

void Plataforma_temporal::Colocar() {
    object().set_local_position(posicion_inicial);
    rb2d->set_kinematic(true);
    rb2d->set_velocity({0, 0});
    pc2d->set_trigger(false);
}

ENGINE_INSPECT(Plataforma_temporal, temporizador, Recolocacion);
ENGINE_ACTIONS(Plataforma_temporal, Caer, Colocar);
