#pragma once
// The menu music: starts with the scene, at the music volume.
#include "engine/audio/Audio.h"
#include "engine/core/Object.h"

class Control_sonido;

class Sonido_fondo1 final : public engine::Behaviour<Sonido_fondo1> {
public:
    engine::Ref<engine::AudioSource> musica_fondo;
    engine::Ref<Control_sonido> control_sonido_script;

    void on_start() override;
};
