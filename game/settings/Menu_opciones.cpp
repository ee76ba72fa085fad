/*
 * Drives the options screen by polling: each frame it copies the colour and language numbers held
 * by Idioma into the two highlight animators. Idioma owns both numbers and its buttons change
 * them, so no notification passes between the two components. The credits panel is the only state
 * switched here. on_start must fill the handles before the first on_frame uses them.
 */
#include "game/settings/Menu_opciones.h"

#include "engine/core/Inspect.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "game/core/Claves.h"
#include "game/settings/Control_sonido.h"
#include "game/settings/Idioma.h"

void Menu_opciones::on_start() {
    // The screen always holds these three objects, so none of the lookups is guarded.
    engine::Object& idioma = engine::find_required("Idiomas");
    Idioma_go = idioma;
    Idioma_script = idioma.component<Idioma>();
    engine::Object& color = engine::find_required("fondo_seleccion_color");
    fondo_color_go = color;
    fondo_color_anim = color.component<engine::Animator>();
    engine::Object& bandera = engine::find_required("fondo_seleccion_bandera");
    fondo_bandera_go = bandera;
    fondo_bandera_anim = bandera.component<engine::Animator>();
    // Loaded here too, so the highlight is right from the first frame whichever starts first.
    Idioma_script->color_btn = engine::prefs().get_int(clave::color_btn);
    p_credits->set_active(false);
}

// Both numbers are pushed on each frame, changed or not, so a highlight follows a choice without
// remembering the previous one.
void Menu_opciones::on_frame() {
    Seleccionar_color();
    Seleccionar_bandera();
}

void Menu_opciones::Seleccionar_color() {
    fondo_color_anim->set_int("color_btn", Idioma_script->color_btn);
}

void Menu_opciones::Seleccionar_bandera() {
    fondo_bandera_anim->set_int("n_bandera", Idioma_script->idioma_n);
}

void Menu_opciones::click() {
    efecto_click->play();
    // The volume is read again at each press, so the click follows the current volumen_efectos.
    efecto_click->set_volume(control_sonido_script->volumen_efectos);
}

void Menu_opciones::btn_credit() {
    click();
    p_credits->set_active(true);
}

void Menu_opciones::btn_ok() {
    click();
    p_credits->set_active(false);
}

ENGINE_INSPECT(Menu_opciones, fondo_color_go, fondo_color_anim, fondo_bandera_go,
               fondo_bandera_anim, Idioma_go, Idioma_script, p_credits, sonido_efecto_click,
               efecto_click, control_sonido_go, control_sonido_script);
ENGINE_ACTIONS(Menu_opciones, btn_credit, btn_ok);
