// The two HUD slots a normal power-up takes while it runs.
#include "game/powerups/Power_ups.h"

#include "game/powerups/Power_ups_comun.h"
#include "game/powerups/Tipos_power_up.h"

namespace {

using namespace power_ups_comun;

} // namespace

// ---------------------------------------------------------------- HUD slots

void Power_ups::take_slot(int kind, bool with_slider, float duration) {
    // Slot 2 whenever slot 1 is taken, whether or not slot 2 is free.
    const int slot = barra_1 ? 2 : 1;
    (slot == 1 ? barra_1 : barra_2) = true;
    this->*tipo_power_up(kind).b = slot;
    mostrar(slot == 1 ? marco_power_up : marco_power_up_2, true);
    mostrar(slot == 1 ? img_power_up : img_power_up_2, true);
    mostrar_icono(slot == 1 ? img_power_up_a : img_power_up_a_2, hud_icon(kind));
    if (!with_slider) return;
    mostrar(slot == 1 ? Barra : Barra_2, true);
    (slot == 1 ? barra_max : barra_max_2) = duration;
    (slot == 1 ? barra_actual : barra_actual_2) = duration;
}

void Power_ups::release_slot(int slot) {
    if (slot == 2) {
        barra_2 = false;
        mostrar(marco_power_up_2, false);
        mostrar(img_power_up_2, false);
        mostrar(Barra_2, false);
    } else if (slot == 1) {
        barra_1 = false;
        mostrar(marco_power_up, false);
        mostrar(img_power_up, false);
        mostrar(Barra, false);
    }
}
