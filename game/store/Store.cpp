// The store component: its two creation steps, the per-frame step of the store screen, the
// panels and tabs, and the duplicate prize grants.
#include "game/store/Store.h"

#include "engine/core/Inspect.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "game/core/Claves.h"
#include "game/core/Tipos.h"
#include "game/results/Estadisticas_finales.h"
#include "game/settings/Control_sonido.h"
#include "game/settings/Fundido.h"
#include "game/settings/Idioma.h"

#include <array>
#include <string>

namespace {

// The stock: each item's prize code, its stock field and the key that mirrors it.
struct Stock {
    int codigo;
    // A pointer to member, so one loop can load or raise a stock field of whichever Store it is
    // given.
    int Store::*campo;
    const char* clave;
};

// on_start loads the counts through this table and duplicar_stock finds its item in it. Box and
// coin prizes have no row because they are granted by methods of their own.
constexpr std::array<Stock, 9> stocks = {{
    {core::escudo, &Store::c_super_escudo, clave::c_super_escudo},
    {core::tesoro, &Store::c_super_tesoro, clave::c_super_tesoro},
    {core::duplicador, &Store::c_super_duplicador, clave::c_super_duplicador},
    {core::capa, &Store::c_super_capa, clave::c_super_capa},
    {core::estrella, &Store::c_super_estrella, clave::c_super_estrella},
    {core::doble_salto, &Store::c_super_doble_salto, clave::c_super_doble_salto},
    {core::iman, &Store::c_super_iman, clave::c_super_iman},
    {core::bomba, &Store::c_super_bomba, clave::c_super_bomba},
    {core::premio_corazon, &Store::revive, clave::revive},
}};

// Every upgrade level segment, hidden before the ladder's first step lights them.
constexpr std::array<engine::Ref<engine::Object> Store::*, 63> segmentos_mejoras = {
    &Store::nivel_1_1, &Store::nivel_1_2, &Store::nivel_1_3, &Store::nivel_1_4, &Store::nivel_1_5,
    &Store::nivel_1_6, &Store::nivel_1_7, &Store::nivel_1_8, &Store::nivel_1_9, &Store::nivel_2_1,
    &Store::nivel_2_2, &Store::nivel_2_3, &Store::nivel_2_4, &Store::nivel_2_5, &Store::nivel_2_6,
    &Store::nivel_2_7, &Store::nivel_2_8, &Store::nivel_2_9, &Store::nivel_3_1, &Store::nivel_3_2,
    &Store::nivel_3_3, &Store::nivel_3_4, &Store::nivel_3_5, &Store::nivel_3_6, &Store::nivel_3_7,
    &Store::nivel_3_8, &Store::nivel_3_9, &Store::nivel_4_1, &Store::nivel_4_2, &Store::nivel_4_3,
    &Store::nivel_4_4, &Store::nivel_4_5, &Store::nivel_4_6, &Store::nivel_4_7, &Store::nivel_4_8,
    &Store::nivel_4_9, &Store::nivel_5_1, &Store::nivel_5_2, &Store::nivel_5_3, &Store::nivel_5_4,
    &Store::nivel_5_5, &Store::nivel_5_6, &Store::nivel_5_7, &Store::nivel_5_8, &Store::nivel_5_9,
    &Store::nivel_6_1, &Store::nivel_6_2, &Store::nivel_6_3, &Store::nivel_6_4, &Store::nivel_6_5,
    &Store::nivel_6_6, &Store::nivel_6_7, &Store::nivel_6_8, &Store::nivel_6_9, &Store::nivel_7_1,
    &Store::nivel_7_2, &Store::nivel_7_3, &Store::nivel_7_4, &Store::nivel_7_5, &Store::nivel_7_6,
    &Store::nivel_7_7, &Store::nivel_7_8, &Store::nivel_7_9};

// A store panel: its object, scroll bar, tab animator (the skills panel has none) and what its
// open and close operations do beyond the common steps.
struct Panel {
    engine::Ref<engine::Object> Store::*panel;
    engine::Ref<engine::Object> Store::*scroll;
    engine::Ref<engine::Animator> Store::*pestana;
    // The three hooks may be null, and abrir_panel and cerrar_panel test each one before calling
    // it.
    void (*antes)(Store&);
    void (*despues_abrir)(Store&);
    void (*despues_cerrar)(Store&);
};

// Indices into `paneles`; the first four are the tabs 1..4 in order.
enum Indice_panel : int { mejoras, super_power_ups, packs, mapas, habilidades };
// Bounds the loops over tabs. The skills panel sits at index 4, just outside, so its null tab
// animator is never followed.
constexpr size_t pestanas = 4;

// Rows must keep the order of Indice_panel, because the enumerators and the tab numbers index
// straight into this array.
const std::array<Panel, 5> paneles = {{
    {&Store::panel_power_up, &Store::Scroll_bar_power_up, &Store::boton_store_anim, nullptr,
     nullptr,
     [](Store& s) {
         // Leaving the upgrades panel re-applies the home and play button colours.
         s.Idioma_script->Color_btn_menu();
         s.Idioma_script->Color_btn_play();
     }},
    {&Store::panel_super_power_up, &Store::Scroll_super_power_up, &Store::boton_store_2_anim,
     nullptr, [](Store& s) { s.Traducir_btn_caja_text(); },
     [](Store& s) { s.Traducir_btn_caja_text(); }},
    {&Store::p_super_packs_go, &Store::Scroll_bar_packs, &Store::boton_store_3_anim, nullptr,
     nullptr, nullptr},
    {&Store::p_mapas_go, &Store::Scroll_bar_mapas, &Store::boton_store_4_anim, nullptr, nullptr,
     nullptr},
    {&Store::p_habilidades, &Store::scroll_habilidades, nullptr,
     [](Store& s) {
         // Runs before the panel is activated, so the skill values are in place when it appears.
         s.Checar_valor_primera_vez();
         s.Colocar_valores_txt_habilidades();
     },
     [](Store& s) { s.Activar_habilidad_visual(); }, nullptr},
}};

// Finds a scene object by name; a name that no object has leaves the handle empty.
engine::Ref<engine::Object> buscar(std::string_view nombre) {
    return engine::find(nombre);
}

} // namespace

// Runs in two parts: the purchase flags, the map buttons and the cleared prize display are handled
// in any scene, and the rest only where the mystery-box label exists. The first part stays outside
// the guard so that the missing label cannot skip it.
void Store::on_create() {
    auto& prefs = engine::prefs();
    bosque_azul_2_compra = prefs.get_int(clave::bosque_azul_2_compra);
    bosque_morado_2_compra = prefs.get_int(clave::bosque_morado_2_compra);
    bosque_seco_2_compra = prefs.get_int(clave::bosque_seco_2_compra);
    volcan_compra = prefs.get_int(clave::volcan_compra);
    Btn_compra_bosque_azul_2 = buscar("btn_bosque_azul_2");
    Btn_compra_bosque_morado_2 = buscar("btn_bosque_morado_2");
    Btn_compra_bosque_seco_2 = buscar("btn_bosque_seco_2");
    Btn_compra_volcan_1 = buscar("btn_volcan");
    Regalos_caja();
    // The play scene's holder has no mystery-box label, so this block ends at once there.
    engine::guarded([&] {
        // Touching the label first makes it the test for the whole block: without it, neither the
        // counters below are reset nor the skill values loaded.
        txt_cajas_misteriosas->text = "";
        caja_misteriosa = 0;
        regalos_store = 0;
        Regalos_caja();
        engine::log("Mapas  Cargados 5454545");
        Ocultar_botones_compra();
        Cargar_valores_habilidades();
    });
}

// Turns this component into the store screen in order: texts, stock counts, then the
// pantalla_store flag that on_frame depends on. Stopping at a missing label leaves the flag unset,
// and the component then does no per-frame work.
void Store::on_start() {
    // Only a scene with every label below becomes the store screen; the play scene's holder
    // stops at its first missing label.
    engine::guarded([&] {
        Actualizar_texto_panel_power_up();
        Actualizar_texto_panel_super_power_up();
        Actualizar_texto_panel_packs();
        Actualizar_texto_compra_mapas();
        Traducir_btn_mapas();
        Actualizar_texto_panel_habilidad_power_up();
        Regalos_en_caja = 0;
        auto& prefs = engine::prefs();
        // Reached only after the texts above succeed. In the play scene the stock fields are
        // therefore not filled from here, which is why duplicar_stock reads the stored counts
        // itself.
        for (const Stock& s : stocks)
            this->*s.campo = prefs.get_int(s.clave);
        Texto_btn_power_ups();
        Texto_btn_packs();
        // Set once the texts and counts are ready, and before the upgrade segments and boxes are
        // handled. A failure in those later steps does not clear it.
        pantalla_store = true;
        Carga_store_power_up();
        Reanudar_cajas();
    });
    // Guarded separately, so a missing panel ends only this step and the statistics lookup below
    // still runs.
    if (pantalla_store) engine::guarded([&] { Desactivar_paneles(); });
    // Outside the store condition because the play scene needs the statistics component too:
    // Dinero_random_caja credits coins through it.
    engine::guarded_any([&] { Cargar_datos_estadistica_p_juego(); });
}

void Store::on_frame() {
    // Without this test the refreshes below would run in the play scene, where their labels are
    // missing.
    if (!pantalla_store) return;
    Traducir_btn_caja_text();
    Colocar_datos_panel_packs();
    Valor_botones();
    Colocar_datos_panel_power_ups();
}

// Clears the prize display. on_create calls it outside its guard as well, so the picture and its
// text must be bound in each scene that holds a Store.
void Store::Regalos_caja() {
    img_regalo_objeto->set_active(false);
    txt_img_objeto_regalo->text = "";
}

void Store::Cargar_datos_estadistica_p_juego() {
    Estadisticas_go = &engine::find_required("Estadisticas");
    Estadisticas_script = &Estadisticas_go->component<Estadisticas_finales>();
}

// Hides all seven groups of nine segments, nivel_1_1 to nivel_7_9, so that whatever lights them
// later starts from a dark ladder and no segment left on in the scene shows a false level.
void Store::Carga_store_power_up() {
    for (auto segmento : segmentos_mejoras)
        (this->*segmento)->set_active(false);
}

// ---- Panels and tabs.

void Store::abrir_panel(int indice) {
    // The index is not checked. The callers here pass Indice_panel constants, and a new caller
    // must do the same.
    const Panel& p = paneles[static_cast<size_t>(indice)];
    if (p.antes) p.antes(*this);
    Sonido_click();
    Reiniciar_mensajes();
    (this->*p.panel)->set_active(true);
    (this->*p.scroll)->set_active(true);
    // Runs with the panel and its scroll bar already active, unlike antes, which runs before
    // anything is shown.
    if (p.despues_abrir) p.despues_abrir(*this);
}

// Also closes the purchase and no-money dialogs, so neither stays open over a panel that is gone.
// It needs Estadisticas_script, so on_start must have found the statistics object first.
void Store::cerrar_panel(int indice) {
    const Panel& p = paneles[static_cast<size_t>(indice)];
    Estadisticas_script->p_compra_go->set_active(false);
    p_sin_dinero_go->set_active(false);
    Sonido_click();
    Reiniciar_mensajes();
    (this->*p.panel)->set_active(false);
    (this->*p.scroll)->set_active(false);
    if (p.despues_cerrar) p.despues_cerrar(*this);
}

void Store::Store_power_up() {
    abrir_panel(mejoras);
}
void Store::Cerrar_store_power_ups() {
    cerrar_panel(mejoras);
}
void Store::Store_super_power_ups() {
    abrir_panel(super_power_ups);
}
void Store::Cerrar_store_super_power_ups() {
    cerrar_panel(super_power_ups);
}
void Store::Store_mapas() {
    abrir_panel(mapas);
}
void Store::Cerrar_store_mapas() {
    cerrar_panel(mapas);
}
// The skills panel is reached only through this pair, as it has no tab. The packs panel is the
// reverse: it is shown through tab 3 and has no open and close pair.
void Store::Store_power_ups_especial() {
    abrir_panel(habilidades);
}
void Store::Cerrar_store_power_ups_especial() {
    cerrar_panel(habilidades);
}

// Only records the choice. The panels change when Botones_paneles next runs and reads
// presion_boton.
void Store::elegir_pestana(int pestana) {
    Sonido_click();
    Reiniciar_mensajes();
    presion_boton = pestana;
}

void Store::Boton_power_up() {
    elegir_pestana(1);
}
void Store::Boton_power_up_2() {
    elegir_pestana(2);
}
void Store::Boton_power_up_3() {
    elegir_pestana(3);
}
void Store::Boton_power_up_4() {
    elegir_pestana(4);
}

// Applies the recorded tab: with presion_boton at 3, index 2 is chosen, so the packs panel and its
// scroll bar are shown while the other three tabs are reset and their panels hidden. A value
// outside 1..4, such as 0 before any choice, leaves the screen as it is.
void Store::Botones_paneles() {
    if (presion_boton < 1 || presion_boton > static_cast<int>(pestanas)) return;
    const auto elegido = static_cast<size_t>(presion_boton - 1);
    const Panel& p = paneles[elegido];
    (this->*p.pestana)->set_int("btn_store_1", 2);
    (this->*p.panel)->set_active(true);
    (this->*p.scroll)->set_active(true);
    for (size_t i = 0; i < pestanas; ++i) {
        if (i == elegido) continue;
        (this->*paneles[i].pestana)->set_int("btn_store_1", 0);
        (this->*paneles[i].panel)->set_active(false);
        (this->*paneles[i].scroll)->set_active(false);
    }
    // Switching by tab does not run the Panel hooks, so the label refresh that abrir_panel gets
    // from despues_abrir is repeated here for the super power-ups.
    if (presion_boton == 2) Traducir_btn_caja_text();
}

// Covers the four tabs and the no-money dialog. The skills panel is left as it is.
void Store::Desactivar_paneles() {
    p_sin_dinero_go->set_active(false);
    for (size_t i = 0; i < pestanas; ++i) {
        (this->*paneles[i].panel)->set_active(false);
        (this->*paneles[i].scroll)->set_active(false);
    }
}

// Grants the last prize a second time. With 4 in store and a prize of 3, the field and its key
// both become 7 and the text reads "+ 6", the first grant and its copy together. A code without a
// row in the table changes nothing.
void Store::duplicar_stock(int codigo) {
    for (const Stock& s : stocks) {
        if (s.codigo != codigo) continue;
        img_regalo_num = codigo;
        // The stored count, not the field, is the base of the sum.
        auto& prefs = engine::prefs();
        // The field may still be unloaded in the play scene, and adding to it there would
        // overwrite the saved count with too small a number.
        this->*s.campo = prefs.get_int(s.clave) + premio_cantidad;
        prefs.set_int(s.clave, this->*s.campo);
        txt_img_objeto_regalo->text = "+ " + std::to_string(2 * premio_cantidad);
        return;
    }
}

// These wrappers take no argument, each fixing one prize code, so they can be listed as actions at
// the end of the file.
void Store::Escudo_premio_caja() {
    duplicar_stock(core::escudo);
}
void Store::Tesoro_premio_caja() {
    duplicar_stock(core::tesoro);
}
void Store::Duplicador_premio_caja() {
    duplicar_stock(core::duplicador);
}
void Store::Capa_premio_caja() {
    duplicar_stock(core::capa);
}
void Store::Estrella_premio_caja() {
    duplicar_stock(core::estrella);
}
void Store::Doble_salto_premio_caja() {
    duplicar_stock(core::doble_salto);
}
void Store::Iman_premio_caja() {
    duplicar_stock(core::iman);
}
void Store::Bomba_premio_caja() {
    duplicar_stock(core::bomba);
}
void Store::Corazon_premio_caja() {
    duplicar_stock(core::premio_corazon);
}

// Puts the copied boxes in Regalos_en_caja, replacing its value instead of adding to it, and saves
// nothing itself. A prize of 2 leaves 2 there and shows "+ 4".
void Store::Caja_normal_premio_caja() {
    img_regalo_num = core::premio_caja_normal;
    Regalos_en_caja = premio_cantidad;
    txt_img_objeto_regalo->text = "+ " + std::to_string(2 * premio_cantidad);
}

// The store screen's variant grants exactly one box. Abrir_regalo_store::on_frame looks for the
// value 1, moves the box into caja_misteriosa and clears the field, so the two sides must agree on
// that number. The field is set before Guardar_cajas so that the save runs with the box already
// pending.
void Store::Caja_normal_premio_caja_store() {
    img_regalo_num = core::premio_caja_normal;
    premio_cantidad = 1;
    Regalos_en_caja = 1;
    Guardar_cajas(); // in the frame of the grant
    txt_img_objeto_regalo->text = "+ 2";
}

// The copy is one super box whatever quantity was drawn, so premio_cantidad is set to 1 to match
// the text.
void Store::Caja_super_premio_caja() {
    img_regalo_num = core::premio_caja_super;
    regalos_en_caja_super = 1;
    premio_cantidad = 1;
    txt_img_objeto_regalo->text = "+ 2";
}

// Credits the amount of the first coin prize once more, so dinero_ganado must still hold that
// draw. For 150 coins it adds another 150 and shows "+ 300", the total of both grants.
void Store::Dinero_random_caja() {
    img_regalo_num = core::premio_dinero;
    Estadisticas_script->acreditar_monedas(static_cast<float>(dinero_ganado));
    txt_img_objeto_regalo->text = "+ " + std::to_string(2 * dinero_ganado);
}

ENGINE_INSPECT(Store, panel_power_up, Scroll_bar_power_up, panel_super_power_up,
               Scroll_super_power_up, p_super_packs_go, Scroll_bar_packs, p_mapas_go,
               Scroll_bar_mapas, p_habilidades, scroll_habilidades, boton_store_anim,
               boton_store_2_anim, boton_store_3_anim, boton_store_4_anim, Fundido_script);
ENGINE_INSPECT(Store, efecto_click, select_power_up, control_sonido_script, Idioma_script,
               Estadisticas_go, Estadisticas_script, pantalla_store, presion_boton, c_super_escudo,
               c_super_tesoro, c_super_duplicador, c_super_capa, c_super_estrella,
               c_super_doble_salto, c_super_iman, c_super_bomba, revive, n_escudo, n_tesoro,
               n_moneda_doble, n_capa, n_estrella, n_doble_salto, n_iman, n_bomba, n_miel, v_escudo,
               v_tesoro, v_moneda_doble, v_capa, v_estrella, v_doble_salto, v_iman, v_bomba, v_miel,
               t_escudo, t_tesoro, t_moneda_doble, t_capa, t_estrella, t_doble_salto, t_iman,
               t_bomba, t_miel);
ENGINE_INSPECT(Store, n_habilidad, n_escudo_h, n_tesoro_h, n_duplicador_h, n_capa_h, n_estrella_h,
               n_salto_h, n_iman_h, n_bomba_h, n_miel_h, t_h_esc, t_h_tes, t_h_dup, t_h_cap,
               t_h_est, t_h_sal, t_h_ima, t_h_bom, t_h_miel, v_escudo_h, v_tesoro_h, v_duplicador_h,
               v_capa_h, v_estrella_h, v_salto_h, v_iman_h, v_bomba_h, v_miel_h, nivel_requerido,
               nivel_habilidad, bosque_azul_2_compra, bosque_morado_2_compra, bosque_seco_2_compra,
               volcan_compra, Btn_compra_bosque_azul_2, Btn_compra_bosque_morado_2,
               Btn_compra_bosque_seco_2, Btn_compra_volcan_1, caja_misteriosa, regalos_store,
               txt_cajas_misteriosas, todo_canvas, txt_caja_gratis, img_regalo_objeto,
               img_anim_objeto, txt_img_objeto_regalo, img_regalo_num, cantidad_objeto,
               premio_cantidad, dinero_ganado, Regalos_en_caja, regalos_en_caja_super,
               btn_duplicar_premio);
// Buttons refer to actions by class and method name, so renaming a method listed here also means
// changing whatever is bound to it.
ENGINE_ACTIONS(Store, Store_power_up, Cerrar_store_power_ups, Store_super_power_ups,
               Cerrar_store_super_power_ups, Store_mapas, Cerrar_store_mapas,
               Store_power_ups_especial, Cerrar_store_power_ups_especial, Boton_power_up,
               Boton_power_up_2, Boton_power_up_3, Boton_power_up_4, Botones_paneles,
               Desactivar_paneles, Carga_store_power_up, Cargar_valores_fondos, Escudo_premio_caja,
               Tesoro_premio_caja, Duplicador_premio_caja, Capa_premio_caja, Estrella_premio_caja,
               Doble_salto_premio_caja, Iman_premio_caja, Bomba_premio_caja, Corazon_premio_caja,
               Caja_normal_premio_caja, Caja_normal_premio_caja_store, Caja_super_premio_caja,
               Dinero_random_caja);
