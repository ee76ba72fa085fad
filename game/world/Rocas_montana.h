#pragma once
// A mountain rock: broken by a bomb hitting its solid collider, or by a shield, the super shield
// or the cloak on its trigger; counted as a stone, it never feeds the skill bar.
#include "engine/core/Object.h"

class Power_ups;
class Efectos_audio;

class Rocas_montaña final : public engine::Behaviour<Rocas_montaña> {
public:
    engine::Ref<Power_ups> power_up_script;    // the bear's power-up engine, found when it starts
    engine::Ref<engine::Object> power_up_iman; // the bear "Oso"
    engine::Ref<engine::Object> audiofx_go;
    engine::Ref<Efectos_audio> audiofx_script;
    engine::Ref<engine::Object> destruccion_bomba;   // effect: blast of a bomb
    engine::Ref<engine::Object> escudo_piedra_movil; // effect: broken by a shield
    engine::Ref<engine::Object> capa_piedra_movil;   // effect: broken by the cloak
    engine::Ref<engine::Object> posicion;            // its own object, where effects appear

    void on_start() override;
    void on_frame() override;
    void on_collision_begin(engine::Object& other) override;
    void on_trigger_begin(engine::Object& other) override;
};
