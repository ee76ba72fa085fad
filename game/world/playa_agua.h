#pragma once
// The beach water: it takes the sky's phase (day, sunset, night) while the sky's re-application
// window is open.
#include "engine/core/Object.h"
#include "engine/render/Animator.h"

class cielo;

class playa_agua final : public engine::Behaviour<playa_agua> {
public:
    engine::Ref<engine::Animator> anim; // its own: int "agua" is the phase shown
    int anim_agua = 0;                  // the phase last copied
    int act = 0;                        // 1 from just before its first frame; nothing reads it
    engine::Ref<cielo> cielo_script;    // the sky it follows

    void on_create() override;
    void on_start() override;
    void on_frame() override;

    void Cmbiar_animacion_agua();
};
