#pragma once
// The pattern the four floating pickups share (honey, meat, the gift box and the super gift box):
// each waits parked off screen while its delay runs down, enters at the right edge at a random
// height, is pushed left for a limited window, and is parked again when the window ends or when
// it is taken. The components keep their own field names; `Estado` points at them and `Reglas`
// holds what differs between the four.
#include "engine/core/Object.h"
#include "engine/core/Vec2.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"

class Oso;

namespace flotante {

// A whole number of seconds drawn uniformly from `min` to `max`, both included.
struct Rango {
    int min;
    int max;
};

struct Reglas {
    engine::Vec2 parqueo;  // where the pickup waits
    float ventana;         // seconds one appearance lasts
    float ventana_inicial; // the window written just before the first frame
    float ventana_parqueo; // the window written by park-and-stop
    float altura_min;      // the entry height, a uniform float between these
    float altura_max;
    Rango primer_retardo;   // the first appearance
    Rango retardo;          // every later one, drawn at each appearance
    bool retardo_de_t_miel; // the delays come from the int key "t_miel" instead
    bool registra_altura;   // writes "altura_random" to the debug log at each appearance
    bool parqueo_completo;  // a parked frame runs the whole park-and-stop, not just the move
};

// Entry point at the right edge of the view.
inline constexpr float entrada_x = 16;

// The fields of one pickup component, by role.
struct Estado {
    engine::Object& objeto;
    float& retardo;
    float& altura;
    float& ventana;
    bool& mostrado;
    bool& ventana_corre;
    float& maxspeed;
    float& speed;
    engine::Ref<engine::ColliderBase>& colider;
    engine::Ref<engine::RigidBody>& rd2d;
    const engine::Ref<Oso>& oso;
};

void empezar(Estado e, const Reglas& r);  // just before the first frame
void parquear(Estado e, const Reglas& r); // park and stop
void cada_frame(Estado e, const Reglas& r);
void cada_paso(Estado e); // physics step

} // namespace flotante
