#pragma once
// The play scene's screen for the super gift boxes of a run, once the run is over and before the
// normal ones: one box at a time, opened on the gift panel with its prize drawn from the scene's
// Store.
//
// Button actions: "Abrir_regalo_super.Abrir_regalo_super_accion" (Open) and
// "Abrir_regalo_super.Siguiente_regalo" (Next).
#include "engine/audio/Audio.h"
#include "engine/core/Object.h"
#include "engine/render/Animator.h"
#include "engine/render/Particles.h"
#include "engine/time/Sequence.h"
#include "engine/ui/Widgets.h"

class Oso;
class Store;
class Control_sonido;

class Abrir_regalo_super final : public engine::Behaviour<Abrir_regalo_super> {
public:
    engine::Ref<Oso> oso_script;              // owner of the box count `super_regalos`
    engine::Ref<Store> store_script;          // prize draw and display
    bool regalo_super_en_espera = false;      // a box is being opened
    engine::Ref<engine::Animator> anim_super; // the closed box, int "abrir"
    engine::Ref<engine::Particles> particula_regalo_abrir;
    engine::Ref<engine::AudioSource> caja_sonido_super;
    engine::Ref<engine::AudioSource> objeto_ganado_super;
    engine::Ref<engine::AudioSource> efecto_click;
    engine::Ref<Control_sonido> control_sonido_script;
    engine::Ref<engine::Object> btn_duplicar_premio_go;
    engine::Ref<engine::Button> btn_duplicar_premio;

    void on_start() override;
    void on_frame() override;
    void Abrir_regalo_super_accion();
    void Siguiente_regalo();

private:
    engine::Sequence Activar_img_regalo();
    engine::Sequence Activar_boton_super();
    engine::Sequence Activar_boton_super_salir();
    engine::Sequence Cargar_regalo_super();
    engine::Sequence Activar_Salir();
};
