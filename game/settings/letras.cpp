/*
 * Picks random colour numbers for the logo's background and two letter groups and keeps changing
 * them. Each of the three has a method that applies its number and starts a sequence, which waits,
 * draws again and calls the method back. on_create draws the first numbers and starts the three
 * loops.
 */
#include "game/settings/letras.h"

#include "engine/core/Inspect.h"
#include "engine/core/Random.h"

#include <initializer_list>

namespace {

int sortear(int colores) {
    // The upper bound is exclusive, hence the + 1: sortear(7) asks for range(1, 8) and gives 1..7.
    return engine::random().range(1, colores + 1);
}

// The number of the group, or a fresh one if it matches the other group's; one redraw only, so
// the second draw stands even when it matches again.
int sortear_distinto(int otro) {
    // With `otro` at 4, a first draw of 7 is returned as it is, while a 4 is drawn again and may
    // come out as 4 once more.
    const int n = sortear(letras::colores_letras);
    return n == otro ? sortear(letras::colores_letras) : n;
}

// Takes pointers so that building the list does not copy the Refs.
void pintar(std::initializer_list<const engine::Ref<engine::Animator>*> grupo, int color) {
    for (auto* anim : grupo)
        (*anim)->set_int("color", color);
}

} // namespace

void letras::on_create() {
    color_fondo = sortear(colores_fondo);
    letras_1 = sortear(colores_letras);
    letras_2 = sortear(colores_letras);
    if (letras_2 == letras_1) letras_1 = sortear(colores_letras);
    Cambiar_color_fondo();
    Cambiar_color_letras_1();
    Cambiar_color_letras_2();
}

void letras::Cambiar_color_fondo() {
    if (color_fondo >= 1 && color_fondo <= colores_fondo) anim_fondo->set_int("color", color_fondo);
    // This restarts the timer, so one call keeps the loop going. A further call from elsewhere
    // would add a second loop beside the first.
    start_sequence(Cambiar_color_fondo_co());
}

void letras::Cambiar_color_letras_1() {
    if (letras_1 >= 1 && letras_1 <= colores_letras)
        pintar({&anim_letra_1, &anim_letra_3, &anim_letra_5, &anim_letra_7}, letras_1);
    start_sequence(Cambiar_color_letras_1_co());
}

void letras::Cambiar_color_letras_2() {
    if (letras_2 >= 1 && letras_2 <= colores_letras)
        pintar({&anim_letra_2, &anim_letra_4, &anim_letra_6}, letras_2);
    start_sequence(Cambiar_color_letras_2_co());
}

engine::Sequence letras::Cambiar_color_fondo_co() {
    co_await engine::wait(espera_fondo);
    color_fondo = sortear(colores_fondo);
    Cambiar_color_fondo();
}

engine::Sequence letras::Cambiar_color_letras_1_co() {
    co_await engine::wait(espera_letras_1);
    // Compared with the number group 2 shows now. With waits of 6 and 6.1 seconds, the tenth
    // changes fall at about 60 and 61 seconds.
    letras_1 = sortear_distinto(letras_2);
    Cambiar_color_letras_1();
}

engine::Sequence letras::Cambiar_color_letras_2_co() {
    co_await engine::wait(espera_letras_2);
    letras_2 = sortear_distinto(letras_1);
    Cambiar_color_letras_2();
}

ENGINE_INSPECT(letras, anim_fondo, anim_letra_1, anim_letra_2, anim_letra_3, anim_letra_4,
               anim_letra_5, anim_letra_6, anim_letra_7, color_fondo, letras_1, letras_2);
