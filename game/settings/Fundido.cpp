#include "game/settings/Fundido.h"

#include "engine/core/Inspect.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/settings/Aviso_guardado.h"
#include "game/settings/Control_sonido.h"

#include <algorithm>

void Fundido::on_start() {
    // The image is opaque in the scene, so every scene opens with a short fade-in.
    fundir(0);
}

void Fundido::on_frame() {
    Aviso_guardado::avisar_si_hace_falta(object().world());
}

void Fundido::Fade_out(int S) {
    efecto_click->play();
    efecto_click->set_volume(control_sonido_script->volumen_efectos);
    fundir(1);
    if (S < 0 || S >= static_cast<int>(escenas.size())) {
        // A button without a scene loads nothing: the player gets the screen back.
        engine::log("Fundido: no scene at index " + std::to_string(S) + " (the list has " +
                    std::to_string(escenas.size()) + ")");
        start_sequence(Volver_a_aclarar());
        return;
    }
    start_sequence(Cambio_escena(escenas[static_cast<size_t>(S)]));
}

void Fundido::Oscurecer() {
    fundir(1);
    start_sequence(Aclarar());
}

engine::Sequence Fundido::Cambio_escena(std::string escena) {
    co_await engine::wait(espera_cambio);
    if (engine::scene_exists(escena)) {
        engine::world().load_scene(escena);
    } else {
        // A misspelt name in the list would otherwise leave the screen dark for good.
        engine::log("Fundido: no scene named '" + escena + "'");
        fundir(0);
    }
}

engine::Sequence Fundido::Volver_a_aclarar() {
    co_await engine::wait(espera_cambio);
    fundir(0);
}

engine::Sequence Fundido::Aclarar() {
    co_await engine::wait(espera_aclarar);
    fundir(0);
}

void Fundido::fundir(float alfa) {
    start_sequence(Fundir(alfa, ++turno_));
}

engine::Sequence Fundido::Fundir(float alfa, int turno) {
    const float desde = fundido->color.a;
    float t = 0;
    while (t < duracion_fundido) {
        co_await engine::next_frame();
        if (turno != turno_) co_return; // a later fade took over
        t += engine::delta_time();
        const float f = std::min(t / duracion_fundido, 1.0f);
        fundido->color.a = desde + (alfa - desde) * f;
    }
}

ENGINE_INSPECT(Fundido, fundido, escenas, sonido_efecto_click, efecto_click, control_sonido_go,
               control_sonido_script);
ENGINE_ACTIONS(Fundido, Oscurecer);

namespace {
// One action per navigation index, so a scene's buttons can pass theirs by name.
const bool acciones_navegacion = [] {
    const engine::ClassInfo& ci = engine::register_class(typeid(Fundido), "Fundido");
    for (int s = 0; s < Fundido::botones_navegacion; ++s)
        engine::register_action(ci, "Fade_out_" + std::to_string(s), [s](engine::Component& c) {
            static_cast<Fundido&>(c).Fade_out(s);
        });
    return true;
}();
} // namespace
