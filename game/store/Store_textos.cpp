#include "game/store/Store.h"

void Store::Traducir_btn_caja_text() {}
void Store::Actualizar_texto_panel_power_up() {}
void Store::Actualizar_texto_panel_super_power_up() {}
void Store::Actualizar_texto_panel_packs() {}
void Store::Actualizar_texto_compra_mapas() {}
void Store::Traducir_btn_mapas() {}
