#pragma once
// The beach ball: it waits where it was placed until the bear wakes it, or until the bear, under
// any protection, has passed through its trigger and left it; then it rolls left. Broken by a
// shield, the super shield or the cloak, and by a bomb (which it leaves to remove itself).
#include "engine/core/Object.h"
#include "engine/physics/Body.h"
#include "engine/render/Animator.h"

class Power_ups;
class Efectos_audio;

class pelota_playa final : public engine::Behaviour<pelota_playa> {
public:
    engine::Ref<engine::Object> oso_go;     // the bear "Oso"
    engine::Ref<Power_ups> power_up_script; // its power-up engine
    bool enemigo_estado = false; // awake: it moves; set once (by the bear) and never cleared
    float maxspeed = 6;          // largest horizontal speed either way
    float speed = 1;             // the leftward push of each physics step
    engine::Ref<engine::RigidBody> rd2d;
    engine::Ref<engine::Object> destruccion_bomba;   // effect: blast of a bomb
    engine::Ref<engine::Object> escudo_piedra_movil; // effect: broken by a shield
    engine::Ref<engine::Object> capa_piedra_movil;   // effect: broken by the cloak
    engine::Ref<engine::Object> posicion;            // its own object, where effects appear
    engine::Ref<engine::Object> audiofx_go;
    engine::Ref<Efectos_audio> audiofx_script;

    void on_start() override;
    void on_physics() override;
    void on_collision_begin(engine::Object& other) override;
    void on_trigger_end(engine::Object& other) override;
};
