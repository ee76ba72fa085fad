// Stand-in definitions of the ladder and skill operations until their own files define them.
// This file is replaced, not edited: deleting it also drops the action registrations below.
#include "game/store/Store.h"

#include "engine/core/Inspect.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"

// Each body is empty, so a call, direct or through an action registered below, returns without
// changing a field or a pref. A second definition of one of these members in another linked file
// stops the build with a duplicate symbol.
void Store::Valor_botones() {}
void Store::Cargar_valores_habilidades() {}
void Store::Activar_habilidad() {}
void Store::Activar_habilidad_visual() {}
void Store::Activar_habilidad_escudo() {}
void Store::Activar_habilidad_tesoro() {}
void Store::Activar_habilidad_duplicador() {}
void Store::Activar_habilidad_capa() {}
void Store::Activar_habilidad_estrella() {}
void Store::Activar_habilidad_salto() {}
void Store::Activar_habilidad_iman() {}
void Store::Activar_habilidad_bomba() {}
void Store::Activar_habilidad_miel() {}
void Store::Escudo_habilidad_compra() {}
void Store::Tesoro_habilidad_compra() {}
void Store::Duplicador_habilidad_compra() {}
void Store::Capa_habilidad_compra() {}
void Store::Estrella_habilidad_compra() {}
void Store::Salto_habilidad_compra() {}
void Store::Iman_habilidad_compra() {}
void Store::Bomba_habilidad_compra() {}
void Store::Miel_habilidad_compra() {}
void Store::Mostrar_panel_escudo() {}
void Store::Mostrar_panel_tesoro() {}
void Store::Mostrar_panel_duplicador() {}
void Store::Mostrar_panel_capa() {}
void Store::Mostrar_panel_estrella() {}
void Store::Mostrar_panel_salto() {}
void Store::Mostrar_panel_iman() {}
void Store::Mostrar_panel_bomba() {}
void Store::Mostrar_panel_miel() {}
void Store::Habilidd_comprada() {}
void Store::Sin_nivel() {}
void Store::Habilidad_maximo_nivel() {}
void Store::Habilidad_info() {}
void Store::Activar_niveles_visual() {}
void Store::Colocar_valores_txt_habilidades() {}
void Store::Colocar_valores_txt_btn_especial() {}
void Store::Actualizar_valores_txt_habilidades() {}
void Store::Actualizar_texto_panel_habilidad_power_up() {}
void Store::Valores_en_cero() {}

// Seeds the skill prefs once, with t_h_esc serving both as a stored value and as the first-time
// marker. On the seeding call the field keeps the 0 it read; a later call reads the stored 10 into
// it and stops.
void Store::Checar_valor_primera_vez() {
    auto& prefs = engine::prefs();
    t_h_esc = prefs.get_int("t_h_esc");
    // Without this return, every call would put prefs that have changed since back to their
    // starting numbers.
    if (t_h_esc != 0) return;
    prefs.set_int("n_habilidad", 9);
    // t_h_esc is in this list, and storing its 10 is what closes the guard above for later calls.
    for (const char* clave :
         {"t_h_esc", "t_h_tes", "t_h_dup", "t_h_est", "t_h_sal", "t_h_ima", "t_h_bom", "t_h_miel"})
        prefs.set_int(clave, 10);
    // Kept out of the list above because it starts at 6, not 10.
    prefs.set_int("t_h_cap", 6);
    for (const char* clave : {"v_escudo_h", "v_tesoro_h", "v_duplicador_h", "v_capa_h",
                              "v_estrella_h", "v_salto_h", "v_iman_h", "v_bomba_h", "v_miel_h"})
        prefs.set_int(clave, 1000);
}

// Names only part of the members defined above: Escudo_habilidad_compra is listed, for example,
// while Mostrar_panel_escudo is not.
ENGINE_ACTIONS(Store, Checar_valor_primera_vez, Activar_habilidad_escudo, Activar_habilidad_tesoro,
               Activar_habilidad_duplicador, Activar_habilidad_capa, Activar_habilidad_estrella,
               Activar_habilidad_salto, Activar_habilidad_iman, Activar_habilidad_bomba,
               Activar_habilidad_miel, Escudo_habilidad_compra, Tesoro_habilidad_compra,
               Duplicador_habilidad_compra, Capa_habilidad_compra, Estrella_habilidad_compra,
               Salto_habilidad_compra, Iman_habilidad_compra, Bomba_habilidad_compra,
               Miel_habilidad_compra, Habilidad_info, Valores_en_cero);
