#pragma once
// A stone on the path: broken by a bomb hitting its solid collider, or by a shield, the super
// shield or the cloak on its trigger; counted as a stone. It dresses for the zone the bear last
// passed, and when broken it drops debris of its colour.
#include "engine/core/Object.h"
#include "engine/render/Animator.h"

class Oso;
class Power_ups;
class Efectos_audio;

class Piedra final : public engine::Behaviour<Piedra> {
public:
    engine::Ref<Power_ups> power_up_script;    // the bear's power-up engine, found when it starts
    engine::Ref<engine::Object> power_up_iman; // the bear "Oso"
    engine::Ref<engine::Object> audiofx_go;
    engine::Ref<Efectos_audio> audiofx_script;
    engine::Ref<engine::Object> destruccion_bomba;   // effect: blast of a bomb
    engine::Ref<engine::Object> escudo_piedra_movil; // effect: broken by a shield
    engine::Ref<engine::Object> capa_piedra_movil;   // effect: broken by the cloak
    engine::Ref<engine::Object> posicion;            // its own object, where effects appear
    engine::Ref<Oso> oso_script;                     // not used
    engine::Ref<engine::Animator> anim;
    bool roc_anim = false; // the look is chosen
    int anim_roca = 0;     // the variant 1..50, 0 until chosen
    int n_animacion = 0;   // the zone number last read
    // Debris templates, one a colour.
    engine::Ref<engine::Object> piedra_original;
    engine::Ref<engine::Object> piedra_cafe_1;
    engine::Ref<engine::Object> piedra_verde_1;
    engine::Ref<engine::Object> piedra_verde_2;
    engine::Ref<engine::Object> piedra_verde_3;
    engine::Ref<engine::Object> piedra_naranja_1;
    engine::Ref<engine::Object> piedra_naranja_2;
    engine::Ref<engine::Object> piedra_amarilla;
    engine::Ref<engine::Object> piedra_roja;
    engine::Ref<engine::Object> piedra_gris;
    engine::Ref<engine::Object> piedra_azul_1;
    engine::Ref<engine::Object> piedra_azul_2;
    engine::Ref<engine::Object> piedra_azul_3;

    void on_start() override;
    void on_frame() override;
    void on_collision_begin(engine::Object& other) override;
    void on_trigger_begin(engine::Object& other) override;

    // Drops the debris of its variant where it stands (none before its look is chosen, and
    // none for beach stones).
    void Bomba_piedra_play();

    // The debris template of a colour in the look numbering 1..13 (1 brown .. 13 third blue);
    // nullptr outside.
    engine::Ref<engine::Object>* escombro(int color);
};
