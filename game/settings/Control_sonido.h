#pragma once
// The two volumes of the game (music and effects) and their mute buttons. Every click and effect
// sound plays at `volumen_efectos`; on the options screen two sliders edit both volumes.
#include "engine/audio/Audio.h"
#include "engine/core/Object.h"
#include "engine/render/Animator.h"
#include "engine/ui/Widgets.h"

class Pantalla_opciones;

class Control_sonido final : public engine::Behaviour<Control_sonido> {
public:
    engine::Ref<engine::Object> Barra_volumen_musica;
    engine::Ref<engine::Slider> Barra_volumen_musica_slider;
    engine::Ref<engine::Object> Barra_volumen_efectos;
    engine::Ref<engine::Slider> Barra_volumen_efectos_slider;
    float volumen_musica = 0.5f;
    float volumen_efectos = 0.7f;
    float musica_temporal = 0;
    float efectos_temporal = 0;
    engine::Ref<engine::Object> Musica_go;
    engine::Ref<engine::AudioSource> Musica_fondo;
    engine::Ref<engine::Object> Efecto_go;
    engine::Ref<engine::AudioSource> Efecto_musica;
    engine::Ref<engine::Object> pantalla_opciones_go;
    engine::Ref<Pantalla_opciones> pantalla_opciones_script;
    bool pantalla_op = false;
    engine::Ref<engine::Object> btn_musica;
    engine::Ref<engine::Object> btn_efectos;
    engine::Ref<engine::Animator> btn_musica_anim;
    engine::Ref<engine::Animator> btn_efectos_anim;
    int mute_musica = 0;
    int mute_efectos = 0;

    void on_start() override;
    void on_frame() override;

    // The two mute buttons.
    void btn_musica_accion();
    void btn_efectos_accion();

    void Cambiar_animacion_btn_musica();
    void Actualizar_barra_volumen_musica();
    void Actualizar_barra_volumen_efectos();
    void Actualizar_img_btn();
};
