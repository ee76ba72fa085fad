/*
 * Moves a keyboard-driven bear in two halves that meet in shared flags. The frame step feeds the
 * animator and turns a key press into a pending jump, and the physics step applies friction,
 * walking force, the speed limit and facing, then spends the pending jump. Both halves use the
 * body found in on_start, so that must have run first.
 */
#include "game/run/Oso_Aventura.h"

#include "engine/core/Inspect.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float salto_inicial = 7.5f;
constexpr float friccion_suelo = 0.75f; // share of the walking speed kept per step on the ground
constexpr float zona_muerta = 0.1f;     // axis input this small keeps the current facing
} // namespace

void Oso_Aventura::on_start() {
    Poder_salto = salto_inicial;
    rd2d = object().find_component<engine::RigidBody>();
    anim = object().find_component<engine::Animator>();
}

void Oso_Aventura::on_frame() {
    anim->set_float("Velocidad_oso", std::fabs(rd2d->velocity().x));
    anim->set_bool("Toca_suelo", Toca_suelo);
    // Ground contact refills the air jump without any key press, so a bear that walks off a ledge
    // can still jump once while falling.
    if (Toca_suelo) poder_saltar_2 = true;
    if (engine::input().key_down("Up")) {
        if (Toca_suelo) {
            // Only a request: the impulse waits for the physics step, so a press between two steps
            // is not lost.
            poder_saltar_1 = true;
            poder_saltar_2 = true;
        } else if (poder_saltar_2) {
            poder_saltar_1 = true;
            poder_saltar_2 = false;
        }
    }
}

void Oso_Aventura::on_physics() {
    engine::RigidBody& body = *rd2d;
    if (Toca_suelo) {
        const engine::Vec2 v = body.velocity();
        // Friction comes before the new force: a speed of 4 drops to 3 in one step. Vertical speed
        // is left alone.
        body.set_velocity({v.x * friccion_suelo, v.y});
    }
    const float h = engine::input().axis("Horizontal");
    body.add_force({Velocidad_oso_aventura * h, 0});
    const engine::Vec2 v = body.velocity();
    // Only x is limited, so jumps and falls keep their full speed.
    body.set_velocity({std::clamp(v.x, -Velocidad_maxima, Velocidad_maxima), v.y});

    if (h > zona_muerta) object().set_local_scale(escala);
    if (h < -zona_muerta) object().set_local_scale({-escala.x, escala.y});

    if (poder_saltar_1) {
        // Clearing the vertical speed first gives an air jump the same lift whether the bear was
        // rising or falling.
        body.set_velocity({body.velocity().x, 0});
        body.add_impulse({0, Poder_salto});
        poder_saltar_1 = false;
        engine::log("poder saltar");
    }
}

void Oso_Aventura::on_invisible() {
    object().set_position(punto_regreso);
}

ENGINE_INSPECT(Oso_Aventura, Velocidad_maxima, Velocidad_oso_aventura, Toca_suelo, poder_saltar_1,
               poder_saltar_2, Poder_salto, rd2d, anim);
