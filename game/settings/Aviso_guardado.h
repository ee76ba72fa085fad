#pragma once
// The notice that progress cannot be saved (a full disk, a data folder gone): a banner across
// the top of whatever screen is up, in the player's language, shown once per launch for a few
// seconds while play goes on. The game keeps retrying each commit meanwhile. The fader of every
// screen asks for it each frame, so no screen needs one of its own.
#include "engine/core/Object.h"
#include "engine/time/Sequence.h"

#include <string>

namespace engine {
class World;
}

class Aviso_guardado final : public engine::Behaviour<Aviso_guardado> {
public:
    static constexpr float duracion = 6; // seconds on screen

    std::string texto; // what the banner says

    void on_start() override;

    // Puts the banner up in `w` if saving has just started failing (once per launch).
    static void avisar_si_hace_falta(engine::World& w);
    // The banner's text in language `idioma_n` (English before one is chosen).
    static std::string texto_de(int idioma_n);

private:
    engine::Sequence Ocultar();
};
