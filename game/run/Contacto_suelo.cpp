/*
 * Turns the foot collider's contacts into state on the bear, its body and its animator. on_start
 * finds the three references that the callbacks dereference. After that, begin, stay and end write
 * toca_suelo, which Oso reads to allow a ground jump, and poder_rodar, which gates its roll.
 */
#include "game/run/Contacto_suelo.h"

#include "engine/core/Inspect.h"
#include "game/run/Oso.h"

#include "game/core/Etiquetas.h"

namespace {
using core::tag_plataforma;
using core::tag_suelo;
} // namespace

void Contacto_suelo::on_start() {
    const engine::Object& pie = object();
    Player = pie.find_in_parents<Oso>();
    rd2d = pie.find_in_parents<engine::RigidBody>();
    anim = pie.find_in_parents<engine::Animator>();
}

// Only "suelo" ends a roll or forbids one: a platform reached from the ground leaves the bear
// free to roll down onto the ground.
void Contacto_suelo::on_collision_begin(engine::Object& other) {
    if (other.tag() == tag_suelo) {
        Player->toca_suelo = true;
        anim->set_bool("salto", true);
        Player->poder_rodar = false;
        // Undoes the gravity scale of 5 that Oso::rodar sets for the fast drop.
        rd2d->set_gravity_scale(1);
        Player->rodando = false;
    }
    if (other.tag() == tag_plataforma) {
        // A child of the platform travels with it.
        rd2d->set_velocity({0, 0});
        Player->object().set_parent(&other);
        Player->toca_suelo = true;
        anim->set_bool("salto", true);
    }
}

// Repeating the flags matters when the foot crosses between two ground colliders: the end of the
// first clears toca_suelo, and the next stay on the second sets it again.
void Contacto_suelo::on_collision_stay(engine::Object& other) {
    if (other.tag() == tag_suelo) {
        Player->toca_suelo = true;
        Player->poder_rodar = false;
        anim->set_bool("salto", true);
        anim->set_bool("rodar", false);
    }
    if (other.tag() == tag_plataforma) {
        Player->toca_suelo = true;
        Player->object().set_parent(&other);
    }
}

void Contacto_suelo::on_collision_end(engine::Object& other) {
    if (other.tag() == tag_suelo) {
        Player->toca_suelo = false;
        anim->set_bool("salto", false);
        Player->poder_rodar = true;
    }
    if (other.tag() == tag_plataforma) {
        Player->object().set_parent(nullptr);
        Player->toca_suelo = false;
        anim->set_bool("salto", false);
    }
}

ENGINE_INSPECT(Contacto_suelo, Player, rd2d, anim);
