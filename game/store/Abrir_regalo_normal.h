#pragma once
// The play scene's screen for the normal gift boxes of a run, once the run is over: one box at a
// time, opened on the gift panel with its prize drawn from the scene's Store.
//
// Button actions: "Abrir_regalo_normal.Abrir_regalo_normal_accion" (Open) and
// "Abrir_regalo_normal.Siguiente_regalo" (Next).
#include "engine/audio/Audio.h"
#include "engine/core/Object.h"
#include "engine/render/Animator.h"
#include "engine/render/Particles.h"
#include "engine/time/Sequence.h"
#include "engine/ui/Widgets.h"

class Oso;
class Store;
class Control_sonido;

class Abrir_regalo_normal final : public engine::Behaviour<Abrir_regalo_normal> {
public:
    engine::Ref<Oso> oso_script;        // owner of the box count `regalos`
    engine::Ref<Store> store_script;    // prize draw and display
    bool regalo_en_espera = false;      // a box is being opened
    engine::Ref<engine::Animator> anim; // the closed box, int "abrir"
    engine::Ref<engine::Particles> particula_regalo_abrir;
    engine::Ref<engine::AudioSource> caja_sonido;
    engine::Ref<engine::AudioSource> objeto_ganado;
    engine::Ref<engine::AudioSource> efecto_click;
    engine::Ref<Control_sonido> control_sonido_script;
    engine::Ref<engine::Object> btn_duplicar_premio_go;
    engine::Ref<engine::Button> btn_duplicar_premio;

    void on_start() override;
    void on_frame() override;
    void Abrir_regalo_normal_accion();
    void Siguiente_regalo();

private:
    engine::Sequence Activar_img_regalo();
    engine::Sequence Activar_boton();
    engine::Sequence Cargar_regalo();
    engine::Sequence Activar_Salir();
};
