#pragma once
// The splash scene: a short pause, the logo sound, then the start screen.
#include "engine/audio/Audio.h"
#include "engine/core/Object.h"
#include "engine/time/Sequence.h"

class Cambiar_escena final : public engine::Behaviour<Cambiar_escena> {
public:
    engine::Ref<engine::Object> audio_1; // kept from the scene, not used
    engine::Ref<engine::AudioSource> audio_logo;

    static constexpr float espera_logo = 1;      // s before the logo sound
    static constexpr float espera_inicio = 1.5f; // s from the sound to the start screen

    void on_start() override;

private:
    engine::Sequence Cambio_escena();
};
