#include "game/store/Store.h"

void Store::Cambiar_valores_panel() {}
void Store::Sin_dinero() {}
void Store::Maximo_power_up() {}
void Store::Btn_okay() {}
void Store::Reiniciar_mensajes() {}
void Store::Sonido_click() {}
engine::Sequence Store::Ocultar_panel_sin_dinero() {
    co_return;
}
bool Store::Pedir_mensaje(int Store::*, bool) {
    return true;
}
