/*
 * Builds the save-failure banner out of new objects, so no scene has to contain it. The static
 * entry point asks the preferences whether a notice is due, then creates a canvas with a tinted
 * strip and a text as its children. The component sits on the canvas object, where its start
 * launches the timer that hides the whole banner.
 */
#include "game/settings/Aviso_guardado.h"

#include "engine/core/Inspect.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Widgets.h"
#include "game/core/Claves.h"
#include "game/core/Idiomas.h"

#include <array>

namespace {

// In language-number order: English, Spanish, French, Italian, Portuguese.
constexpr std::array<const char*, 5> textos = {
    "Your progress cannot be saved (the disk may be full). Play goes on, but what you win now "
    "may be lost.",
    "Tu progreso no se puede guardar (puede que el disco est\u00e9 lleno). El juego sigue, pero "
    "lo que ganes ahora puede perderse.",
    "Ta progression ne peut pas \u00eatre sauvegard\u00e9e (le disque est peut-\u00eatre plein). "
    "Le jeu continue, mais ce que tu gagnes maintenant peut \u00eatre perdu.",
    "I tuoi progressi non possono essere salvati (il disco potrebbe essere pieno). Il gioco "
    "continua, ma ci\u00f2 che vinci ora potrebbe andare perso.",
    "Seu progresso n\u00e3o pode ser salvo (o disco pode estar cheio). O jogo continua, mas o "
    "que voc\u00ea ganhar agora pode ser perdido.",
};

// Over everything, the fader included: it must be read whatever the screen is doing.
constexpr int orden_aviso = 200;

} // namespace

// A number that is no language falls back to English. Languages count from 1 and the table from 0,
// so 2 picks textos[1], the Spanish text.
std::string Aviso_guardado::texto_de(int idioma_n) {
    const int n = core::es_idioma(idioma_n) ? idioma_n : core::ingles;
    return textos[static_cast<size_t>(n - 1)];
}

void Aviso_guardado::avisar_si_hace_falta(engine::World& w) {
    if (!w.prefs().take_unsaved_notice()) return;
    engine::Object& lienzo = w.create("Aviso_guardado");
    lienzo.set_position({640, 360});
    lienzo.add<engine::Canvas>().order = orden_aviso;
    auto& aviso = lienzo.add<Aviso_guardado>();
    aviso.texto = texto_de(w.prefs().get_int(clave::idioma_n));
    engine::Object& fondo = w.create("fondo_aviso_guardado", &lienzo);
    fondo.set_position({640, 670});
    auto& imagen = fondo.add<engine::Image>();
    imagen.look = "white";
    imagen.size = {1240, 84};
    imagen.color = {0.55f, 0.08f, 0.08f, 0.92f};
    engine::Object& letras = w.create("txt_aviso_guardado", &lienzo);
    letras.set_position({640, 670});
    auto& t = letras.add<engine::Text>();
    t.text = aviso.texto;
    t.font_size = 24;
    // The text box is 40 narrower and 8 lower than the strip, which leaves a margin of 20 at each
    // side and 4 above and below.
    t.size = {1200, 76};
}

void Aviso_guardado::on_start() {
    start_sequence(Ocultar());
}

engine::Sequence Aviso_guardado::Ocultar() {
    co_await engine::wait(duracion);
    // This is the canvas object, so the strip and the letters under it go too; it is switched off,
    // not destroyed.
    object().set_active(false);
}

ENGINE_INSPECT(Aviso_guardado, texto);
