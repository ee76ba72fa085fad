#pragma once
// The start screen's notice after the saved progress was found damaged: what happened and where
// the damaged file was kept, in the player's language (English before one is chosen), shown
// once per launch over everything but the fader until the player presses OK. A player never
// sees the program's standard error, so this is how they hear of it.
#include "engine/core/Object.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Widgets.h"

#include <string>

class Aviso_preferencias final : public engine::Behaviour<Aviso_preferencias> {
public:
    engine::Ref<engine::Object> panel_aviso; // hidden unless there is something to tell
    engine::Ref<engine::Text> txt_titulo_aviso;
    engine::Ref<engine::Text> txt_aviso;
    engine::Ref<engine::Text> txt_cerrar_aviso;
    std::string texto; // what the notice says, title and body

    void on_create() override;
    void Cerrar(); // the OK button

    // The notice's title, body and button label in language `idioma_n`.
    struct Textos {
        std::string titulo, cuerpo, cerrar;
    };
    static Textos textos(int idioma_n, const engine::PrefsRecovery& r);
};
