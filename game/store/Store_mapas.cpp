#include "game/store/Store.h"

void Store::Comprar_bosque_azul_2() {}
void Store::Comprar_bosque_morado_2() {}
void Store::Comprar_bosque_seco_2() {}
void Store::Comprar_volcan_1() {}
void Store::Ocultar_botones_compra() {}
void Store::Bosque_animado() {}
void Store::Bosque_seco_1_animado() {}
void Store::Bosque_seco_2_animado() {}
void Store::Bosque_azul_1_animado() {}
void Store::Bosque_azul_2_animado() {}
void Store::Bosque_morado_1_animado() {}
void Store::Bosque_morado_2_animado() {}
void Store::Bosque_oscuro_1_animado() {}
void Store::Montana_animada() {}
void Store::Desierto_animado() {}
void Store::Hielo_animado() {}
void Store::Volcan_animado() {}
void Store::Playa_animado() {}
