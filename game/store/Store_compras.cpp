#include "game/store/Store.h"

void Store::Comprar_super_escudo() {}
void Store::Comprar_super_tesoro() {}
void Store::Comprar_super_duplicador() {}
void Store::Comprar_super_capa() {}
void Store::Comprar_super_estrella() {}
void Store::Comprar_super_doble_salto() {}
void Store::Comprar_super_iman() {}
void Store::Comprar_super_bomba() {}
void Store::Comprar_super_revivir() {}
void Store::Comprar_super_pack_escudo() {}
void Store::Comprar_super_pack_tesoro() {}
void Store::Comprar_super_pack_duplicador() {}
void Store::Comprar_super_pack_capa() {}
void Store::Comprar_super_pack_estrella() {}
void Store::Comprar_super_pack_doble_salto() {}
void Store::Comprar_super_pack_iman() {}
void Store::Comprar_super_pack_bomba() {}
void Store::Comprar_super_pack_revivir() {}
void Store::Texto_btn_power_ups() {}
void Store::Texto_btn_packs() {}
void Store::Colocar_datos_panel_power_ups() {}
void Store::Colocar_datos_panel_packs() {}
