#pragma once
// The full-screen fader of every scene but the splash: it fades in when its scene starts, fades
// out and loads another scene when a navigation button is pressed (by index into `escenas`), and
// gives the store a brief dark cover. Fades and waits count game time, so they stand still while
// the game is paused.
//
// Buttons pass their index through the actions "Fundido.Fade_out_0" .. "Fundido.Fade_out_9".
#include "engine/audio/Audio.h"
#include "engine/core/Object.h"
#include "engine/time/Sequence.h"
#include "engine/ui/Widgets.h"

#include <string>
#include <vector>

class Control_sonido;

class Fundido final : public engine::Behaviour<Fundido> {
public:
    engine::Ref<engine::Image> fundido; // full screen; its alpha goes 0 (clear) .. 1 (opaque)
    std::vector<std::string> escenas;   // scene names, indexed by the navigation buttons
    engine::Ref<engine::Object> sonido_efecto_click;
    engine::Ref<engine::AudioSource> efecto_click;
    engine::Ref<engine::Object> control_sonido_go;
    engine::Ref<Control_sonido> control_sonido_script;

    static constexpr float duracion_fundido = 0.1f; // every cross-fade
    static constexpr float espera_cambio = 0.1f;    // from the button to the load
    static constexpr float espera_aclarar = 0.3f;   // the store's dark cover holds this long
    static constexpr int botones_navegacion = 10;   // actions Fade_out_0 .. Fade_out_9

    void on_start() override;
    void on_frame() override; // every screen but the splash has one: it tells of failed saves

    void Fade_out(int S); // navigation buttons
    void Oscurecer();     // the store's dark cover

private:
    engine::Sequence Cambio_escena(std::string escena);
    engine::Sequence Aclarar();
    engine::Sequence Volver_a_aclarar();
    engine::Sequence Fundir(float alfa, int turno);
    // A new cross-fade takes over from the one under way, from the alpha it reached.
    void fundir(float alfa);
    int turno_ = 0;
};
