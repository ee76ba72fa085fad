#pragma once
// The golem: it waits where it was placed until the bear comes near and wakes it, then walks
// left past the bear. Broken by a shield, the super shield or the cloak, and by a bomb (which
// it leaves to remove itself); it dresses for the zone the bear last passed.
#include "engine/core/Object.h"
#include "engine/physics/Body.h"
#include "engine/render/Animator.h"

class Power_ups;
class Efectos_audio;

class Enemigo final : public engine::Behaviour<Enemigo> {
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
    engine::Ref<engine::Animator> anim;
    bool enemigo_anim = false; // the look is chosen
    int anim_enemigo = 0;      // the variant drawn, 0 until chosen
    int n_animacion = 0;       // the zone number last read

    void on_start() override;
    void on_frame() override;
    void on_physics() override;
    void on_collision_begin(engine::Object& other) override;
};
