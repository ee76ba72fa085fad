#pragma once
// The shared player of the in-run effect sounds (scene object "Efectos_audio"). One source, so a
// new effect cuts off the one before; each plays at the effects volume.
#include "engine/audio/Audio.h"
#include "engine/core/Object.h"

#include <string>
#include <vector>

class Control_sonido;

class Efectos_audio final : public engine::Behaviour<Efectos_audio> {
public:
    // Clip slots: 0 crash, 1 coin, 2 bomb, 3 fatal hit.
    std::vector<std::string> Clips;
    engine::Ref<engine::AudioSource> clip; // its own source, taken when it starts
    engine::Ref<Control_sonido> control_sonido;

    void on_start() override;

    void sonido_piedra();  // a hazard broken by a shield or the cloak
    void sonidos_moneda(); // a coin or meat taken
    void sonido_bomba();   // a bomb blast
    void sonido_muerte();  // the bear's fatal hit
    void sonidos_choque();

private:
    void tocar(size_t slot);
};
