#pragma once
// A music source of the play scene: the run start plays it, the gift panel ducks it.
#include "engine/audio/Audio.h"
#include "engine/core/Object.h"

#include <string>

class Sonido_fondo final : public engine::Behaviour<Sonido_fondo> {
public:
    std::string Audio_fondo;                // the music clip
    engine::Ref<engine::AudioSource> fondo; // its own source, taken when it starts

    void on_start() override;

    void Sonidos_fondo();   // the music from the start
    void sonido_50();       // ducked to 0.25
    void Sonidos_fondo_d(); // stopped
};
