#pragma once
// The options screen's two selection highlights (behind the chosen colour button and the chosen
// language flag) and its credits panel. The colour and language buttons belong to Idioma.
#include "engine/audio/Audio.h"
#include "engine/core/Object.h"
#include "engine/render/Animator.h"

class Control_sonido;
class Idioma;

class Menu_opciones final : public engine::Behaviour<Menu_opciones> {
public:
    engine::Ref<engine::Object> fondo_color_go; // found as "fondo_seleccion_color"
    engine::Ref<engine::Animator> fondo_color_anim;
    engine::Ref<engine::Object> fondo_bandera_go; // found as "fondo_seleccion_bandera"
    engine::Ref<engine::Animator> fondo_bandera_anim;
    engine::Ref<engine::Object> Idioma_go; // found as "Idiomas"
    engine::Ref<Idioma> Idioma_script;
    engine::Ref<engine::Object> p_credits;
    engine::Ref<engine::Object> sonido_efecto_click;
    engine::Ref<engine::AudioSource> efecto_click;
    engine::Ref<engine::Object> control_sonido_go;
    engine::Ref<Control_sonido> control_sonido_script;

    void on_start() override;
    void on_frame() override;

    void btn_credit(); // opens the credits panel
    void btn_ok();     // closes it

    void Seleccionar_color();
    void Seleccionar_bandera();

private:
    void click();
};
