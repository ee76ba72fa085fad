#pragma once
// The title logo on the start screen: its background and its seven letters change colour at
// random on three independent timers. The colourings are the animators' looks; this component
// only picks the numbers and when to apply them (int parameter "color" of each animator).
#include "engine/core/Object.h"
#include "engine/render/Animator.h"
#include "engine/time/Sequence.h"

class letras final : public engine::Behaviour<letras> {
public:
    engine::Ref<engine::Animator> anim_fondo;
    // The letters in title order: group 1 is the 1st, 3rd, 5th and 7th, group 2 the others.
    engine::Ref<engine::Animator> anim_letra_1;
    engine::Ref<engine::Animator> anim_letra_2;
    engine::Ref<engine::Animator> anim_letra_3;
    engine::Ref<engine::Animator> anim_letra_4;
    engine::Ref<engine::Animator> anim_letra_5;
    engine::Ref<engine::Animator> anim_letra_6;
    engine::Ref<engine::Animator> anim_letra_7;
    int color_fondo = 0; // 1..7
    int letras_1 = 0;    // group 1, 1..10
    int letras_2 = 0;    // group 2, 1..10

    static constexpr int colores_fondo = 7;
    static constexpr int colores_letras = 10;
    static constexpr float espera_fondo = 8;
    static constexpr float espera_letras_1 = 6;
    static constexpr float espera_letras_2 = 6.1f; // the two groups drift apart

    void on_create() override;

    void Cambiar_color_fondo();
    void Cambiar_color_letras_1();
    void Cambiar_color_letras_2();

private:
    engine::Sequence Cambiar_color_fondo_co();
    engine::Sequence Cambiar_color_letras_1_co();
    engine::Sequence Cambiar_color_letras_2_co();
};
