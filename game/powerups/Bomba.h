#pragma once
// A thrown bomb: it flies off at its initial velocity, and removes itself with the blast sound
// when it hits a stone, an enemy or ice, or quietly at the end of its lifetime. The hazards react
// to its tag "Bomba" on their own.
#include "engine/core/Object.h"
#include "engine/physics/Body.h"

class Efectos_audio;

class Bomba final : public engine::Behaviour<Bomba> {
public:
    engine::Ref<engine::RigidBody> bomba; // its own, taken when it is created
    float vel_bomba = 0;                  // initial velocity x, set on the template
    float vel_y = 0;                      // initial velocity y, set on the template
    float tiempo_bomba = 0;               // lifetime in seconds, set on the template
    engine::Ref<engine::Object> audiofx_go;
    engine::Ref<Efectos_audio> audiofx_script;

    void on_create() override;
    void on_start() override;
    void on_frame() override;
    void on_collision_begin(engine::Object& other) override;

private:
    bool retiro_pedido_ = false; // the removal at the end of the lifetime is requested
};
