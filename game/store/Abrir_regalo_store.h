#pragma once
// The store scene's screen for the mystery boxes: it opens each box bought or won in the store
// while the store's interface is hidden, then hands the store back (Store::Activar_canvas_store).
// It lives outside the store's interface object, so hiding that leaves this screen visible.
//
// Button actions: "Abrir_regalo_store.Abrir_regalo_normal_accion" (Open) and
// "Abrir_regalo_store.Siguiente_regalo" (Next).
#include "engine/audio/Audio.h"
#include "engine/core/Object.h"
#include "engine/render/Animator.h"
#include "engine/render/Particles.h"
#include "engine/time/Sequence.h"
#include "engine/ui/Widgets.h"

class Store;
class Idioma;

class Abrir_regalo_store final : public engine::Behaviour<Abrir_regalo_store> {
public:
    engine::Ref<Store> store_script;     // box count `caja_misteriosa`, prize draw and display
    bool regalo_en_espera_store = false; // a box is being opened
    engine::Ref<engine::Animator> anim;  // the closed box, int "abrir"
    engine::Ref<engine::Particles> particula_regalo_abrir;
    engine::Ref<engine::AudioSource> caja_sonido;
    engine::Ref<engine::AudioSource> objeto_ganado;
    engine::Ref<engine::Object> btn_duplicar_premio; // the duplicate-prize button's object
    engine::Ref<engine::Button> duplicar_regalo;     // and its button
    engine::Ref<engine::Object> btn_regalo_abrir;
    engine::Ref<engine::Object> btn_regalo_siguiente;
    engine::Ref<engine::Object> regalo_store; // the closed box
    engine::Ref<engine::Text> txt_regalo_abrir;
    engine::Ref<engine::Text> txt_regalo_siguiente;
    engine::Ref<engine::Text> txt_duplicar_premio;
    engine::Ref<Idioma> Idioma_script;

    void on_start() override;
    void on_frame() override;
    void Abrir_regalo_normal_accion();
    void Siguiente_regalo();
    void Traducir_btn_regalos();

private:
    engine::Sequence Activar_img_regalo();
    engine::Sequence Activar_boton();
    engine::Sequence Cargar_regalo();
    engine::Sequence Activar_Salir();
};
