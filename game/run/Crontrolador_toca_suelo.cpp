/*
 * Tracks the foot contacts of Oso_Aventura in a single flag: on_start finds the bear and its body,
 * and the callbacks then keep Toca_suelo and the bear's parent in step with what the foot touches.
 */
#include "game/run/Crontrolador_toca_suelo.h"

#include "engine/core/Inspect.h"
#include "game/run/Oso_Aventura.h"

#include "game/core/Etiquetas.h"

namespace {
using core::tag_plataforma;
using core::tag_suelo;
} // namespace

void Crontrolador_toca_suelo::on_start() {
    Player = object().find_in_parents<Oso_Aventura>();
    rd2d = object().find_in_parents<engine::RigidBody>();
}

// The bear itself, not this sensor, becomes the platform's child: the sensor has to stay under
// the bear it reports to.
void Crontrolador_toca_suelo::on_collision_begin(engine::Object& other) {
    if (other.tag() == tag_plataforma) {
        // Drops the speed the bear lands with before it becomes the platform's child.
        rd2d->set_velocity({0, 0});
        Player->object().set_parent(&other);
        Player->Toca_suelo = true;
    }
}

// Ground is handled here and not in on_collision_begin, so Toca_suelo turns true with the first
// stay after landing.
void Crontrolador_toca_suelo::on_collision_stay(engine::Object& other) {
    if (other.tag() == tag_suelo) Player->Toca_suelo = true;
    if (other.tag() == tag_plataforma) {
        Player->object().set_parent(&other);
        Player->Toca_suelo = true;
    }
}

void Crontrolador_toca_suelo::on_collision_end(engine::Object& other) {
    if (other.tag() == tag_suelo) Player->Toca_suelo = false;
    if (other.tag() == tag_plataforma) {
        Player->object().set_parent(nullptr);
        Player->Toca_suelo = false;
    }
}

ENGINE_INSPECT(Crontrolador_toca_suelo, Player, rd2d);
