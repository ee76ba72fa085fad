/*
 * Wires a store component to freshly made objects so that its code can run without a real screen.
 * Tables of pointers to Store members, one for each widget type, drive the work: construir walks
 * them and points the listed fields at new objects carrying the matching component. A widget field
 * that is missing from its table stays unset unless construir assigns it by hand. Components that
 * others refer to are made first, so sound and click come before the results component and the
 * store. construir only creates and links; the caller runs the scene's creation calls afterwards
 * and uses the returned pointers.
 */
#pragma once
// A store screen built in code: the "Store" object with every widget of the store component,
// the results component with the upgrade dialog it finds by name, the settings and sound
// components and the four map buy buttons. Tests take out single widgets to see what a
// missing one does.
#include "game/results/Estadisticas_finales.h"
#include "game/settings/Control_sonido.h"
#include "game/settings/Idioma.h"
#include "game/store/Store.h"

#include "engine/audio/Audio.h"
#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "engine/ui/Widgets.h"

#include <functional>
#include <string>
#include <vector>

namespace tienda_prueba {

// Each entry names a Text field of Store without being tied to one store; it is applied with
// s.*campo. The order has no effect on construir, which treats the entries alike.
// txt_cajas_misteriosas is listed, so a screen built here has the label that the guarded part of
// the store's creation needs, unless the hook empties it.
inline const std::vector<engine::Ref<engine::Text> Store::*> campos_text = {
    &Store::txt_obtener_dinero,
    &Store::txt_c_escudo,
    &Store::txt_c_tesoro,
    &Store::txt_c_duplicador,
    &Store::txt_c_capa,
    &Store::txt_c_estrella,
    &Store::txt_c_doble_salto,
    &Store::txt_c_iman,
    &Store::txt_c_bomba,
    &Store::txt_c_revivir,
    &Store::txt_c_escudo_2,
    &Store::txt_c_tesoro_2,
    &Store::txt_c_duplicador_2,
    &Store::txt_c_capa_2,
    &Store::txt_c_estrella_2,
    &Store::txt_c_doble_salto_2,
    &Store::txt_c_iman_2,
    &Store::txt_c_bomba_2,
    &Store::txt_c_revivir_2,
    &Store::txt_boton_super_escudo,
    &Store::txt_boton_super_tesoro,
    &Store::txt_boton_super_duplicador,
    &Store::txt_boton_super_capa,
    &Store::txt_boton_super_estrella,
    &Store::txt_boton_super_doble_salto,
    &Store::txt_boton_super_iman,
    &Store::txt_boton_super_bomba,
    &Store::txt_btn_revivir,
    &Store::txt_btn_escudo_2,
    &Store::txt_btn_tesoro_2,
    &Store::txt_btn_duplicador_2,
    &Store::txt_btn_capa_2,
    &Store::txt_btn_estrella_2,
    &Store::txt_btn_doble_salto_2,
    &Store::txt_btn_iman_2,
    &Store::txt_btn_bomba_2,
    &Store::txt_btn_revivir_2,
    &Store::txt_boton_escudo,
    &Store::txt_boton_tesoro,
    &Store::txt_boton_moneda_dobles,
    &Store::txt_boton_capa,
    &Store::txt_boton_estrella,
    &Store::txt_boton_doble_salto,
    &Store::txt_boton_iman,
    &Store::txt_boton_bomba,
    &Store::txt_btn_miel,
    &Store::txt_t_escudo,
    &Store::txt_t_tesoro,
    &Store::txt_t_moneda_dobles,
    &Store::txt_t_capa,
    &Store::txt_t_estrella,
    &Store::txt_t_doble_salto,
    &Store::txt_t_iman,
    &Store::txt_t_bomba,
    &Store::txt_miel,
    &Store::txt_duracion_h_1,
    &Store::txt_duracion_h_2,
    &Store::txt_duracion_h_3,
    &Store::txt_duracion_h_4,
    &Store::txt_duracion_h_5,
    &Store::txt_duracion_h_6,
    &Store::txt_duracion_h_7,
    &Store::txt_duracion_h_8,
    &Store::txt_duracion_h_9,
    &Store::txt_btn_1,
    &Store::txt_btn_2,
    &Store::txt_btn_3,
    &Store::txt_btn_4,
    &Store::txt_btn_5,
    &Store::txt_btn_6,
    &Store::txt_btn_7,
    &Store::txt_btn_8,
    &Store::txt_btn_9,
    &Store::txt_equip_btn_1,
    &Store::txt_equip_btn_2,
    &Store::txt_equip_btn_3,
    &Store::txt_equip_btn_4,
    &Store::txt_equip_btn_5,
    &Store::txt_equip_btn_6,
    &Store::txt_equip_btn_7,
    &Store::txt_equip_btn_8,
    &Store::txt_equip_btn_9,
    &Store::txt_n_1,
    &Store::txt_n_2,
    &Store::txt_n_3,
    &Store::txt_n_4,
    &Store::txt_n_5,
    &Store::txt_n_6,
    &Store::txt_n_7,
    &Store::txt_n_8,
    &Store::txt_n_9,
    &Store::txt_l_1,
    &Store::txt_l_2,
    &Store::txt_l_3,
    &Store::txt_l_4,
    &Store::txt_l_5,
    &Store::txt_l_6,
    &Store::txt_l_7,
    &Store::txt_l_8,
    &Store::txt_l_9,
    &Store::txt_d_1,
    &Store::txt_d_2,
    &Store::txt_d_3,
    &Store::txt_d_4,
    &Store::txt_d_5,
    &Store::txt_d_6,
    &Store::txt_d_7,
    &Store::txt_d_8,
    &Store::txt_d_9,
    &Store::txt_habilidad_1,
    &Store::txt_habilidad_2,
    &Store::txt_escudo_1,
    &Store::txt_tesoro_1,
    &Store::txt_moneda_doble_1,
    &Store::txt_capa_1,
    &Store::txt_estrella_1,
    &Store::txt_iman_1,
    &Store::txt_doble_salto_1,
    &Store::txt_bomba_1,
    &Store::txt_nombre_miel,
    &Store::txt_duracion_1,
    &Store::txt_duracion_2,
    &Store::txt_duracion_3,
    &Store::txt_duracion_4,
    &Store::txt_duracion_5,
    &Store::txt_duracion_6,
    &Store::txt_duracion_7,
    &Store::txt_duracion_8,
    &Store::txt_duracion_9,
    &Store::txt_nivel_1,
    &Store::txt_nivel_2,
    &Store::txt_nivel_3,
    &Store::txt_nivel_4,
    &Store::txt_nivel_5,
    &Store::txt_nivel_6,
    &Store::txt_nivel_7,
    &Store::txt_nivel_8,
    &Store::txt_nivel_9,
    &Store::txt_escudo_2,
    &Store::txt_tesoro_2,
    &Store::txt_moneda_doble_2,
    &Store::txt_capa_2,
    &Store::txt_estrella_2,
    &Store::txt_iman_2,
    &Store::txt_doble_salto_2,
    &Store::txt_bomba_2,
    &Store::txt_corazon_n_1,
    &Store::txt_caja_normal,
    &Store::txt_escudo_3,
    &Store::txt_tesoro_3,
    &Store::txt_moneda_doble_3,
    &Store::txt_capa_3,
    &Store::txt_estrella_3,
    &Store::txt_iman_3,
    &Store::txt_doble_salto_3,
    &Store::txt_bomba_3,
    &Store::txt_corazon_n_2,
    &Store::txt_bosque_1,
    &Store::txt_bosque_seco_1,
    &Store::txt_bosque_seco_2,
    &Store::txt_bosque_azul_1,
    &Store::txt_bosque_azul_2,
    &Store::txt_bosque_morado_1,
    &Store::txt_bosque_morado_2,
    &Store::txt_bosque_oscuro_1,
    &Store::txt_montana,
    &Store::txt_desierto,
    &Store::txt_hielo,
    &Store::txt_volcan,
    &Store::txt_playa,
    &Store::txt_gratis,
    &Store::txt_compra_bosque_azul_2,
    &Store::txt_compra_bosque_morado_2,
    &Store::txt_compra_bosque_seco_2,
    &Store::txt_compra_volcan_1,
    &Store::txt_btn_mapas,
    &Store::txt_btn_mapas_panel,
    &Store::txt_cajas_misteriosas,
    &Store::txt_caja_gratis,
    &Store::txt_img_objeto_regalo};
inline const std::vector<engine::Ref<engine::Object> Store::*> campos_object = {
    &Store::panel_power_up,
    &Store::Scroll_bar_power_up,
    &Store::panel_super_power_up,
    &Store::Scroll_super_power_up,
    &Store::p_super_packs_go,
    &Store::Scroll_bar_packs,
    &Store::p_mapas_go,
    &Store::Scroll_bar_mapas,
    &Store::p_habilidades,
    &Store::scroll_habilidades,
    &Store::p_sin_dinero_go,
    &Store::nivel_1_1,
    &Store::nivel_1_2,
    &Store::nivel_1_3,
    &Store::nivel_1_4,
    &Store::nivel_1_5,
    &Store::nivel_1_6,
    &Store::nivel_1_7,
    &Store::nivel_1_8,
    &Store::nivel_1_9,
    &Store::nivel_2_1,
    &Store::nivel_2_2,
    &Store::nivel_2_3,
    &Store::nivel_2_4,
    &Store::nivel_2_5,
    &Store::nivel_2_6,
    &Store::nivel_2_7,
    &Store::nivel_2_8,
    &Store::nivel_2_9,
    &Store::nivel_3_1,
    &Store::nivel_3_2,
    &Store::nivel_3_3,
    &Store::nivel_3_4,
    &Store::nivel_3_5,
    &Store::nivel_3_6,
    &Store::nivel_3_7,
    &Store::nivel_3_8,
    &Store::nivel_3_9,
    &Store::nivel_4_1,
    &Store::nivel_4_2,
    &Store::nivel_4_3,
    &Store::nivel_4_4,
    &Store::nivel_4_5,
    &Store::nivel_4_6,
    &Store::nivel_4_7,
    &Store::nivel_4_8,
    &Store::nivel_4_9,
    &Store::nivel_5_1,
    &Store::nivel_5_2,
    &Store::nivel_5_3,
    &Store::nivel_5_4,
    &Store::nivel_5_5,
    &Store::nivel_5_6,
    &Store::nivel_5_7,
    &Store::nivel_5_8,
    &Store::nivel_5_9,
    &Store::nivel_6_1,
    &Store::nivel_6_2,
    &Store::nivel_6_3,
    &Store::nivel_6_4,
    &Store::nivel_6_5,
    &Store::nivel_6_6,
    &Store::nivel_6_7,
    &Store::nivel_6_8,
    &Store::nivel_6_9,
    &Store::nivel_7_1,
    &Store::nivel_7_2,
    &Store::nivel_7_3,
    &Store::nivel_7_4,
    &Store::nivel_7_5,
    &Store::nivel_7_6,
    &Store::nivel_7_7,
    &Store::nivel_7_8,
    &Store::nivel_7_9,
    &Store::n_1_esc,
    &Store::n_2_esc,
    &Store::n_3_esc,
    &Store::n_4_esc,
    &Store::n_5_esc,
    &Store::n_6_esc,
    &Store::n_7_esc,
    &Store::n_1_tes,
    &Store::n_2_tes,
    &Store::n_3_tes,
    &Store::n_4_tes,
    &Store::n_5_tes,
    &Store::n_6_tes,
    &Store::n_7_tes,
    &Store::n_1_dup,
    &Store::n_2_dup,
    &Store::n_3_dup,
    &Store::n_4_dup,
    &Store::n_5_dup,
    &Store::n_6_dup,
    &Store::n_7_dup,
    &Store::n_1_cap,
    &Store::n_2_cap,
    &Store::n_3_cap,
    &Store::n_4_cap,
    &Store::n_5_cap,
    &Store::n_6_cap,
    &Store::n_7_cap,
    &Store::n_1_est,
    &Store::n_2_est,
    &Store::n_3_est,
    &Store::n_4_est,
    &Store::n_5_est,
    &Store::n_6_est,
    &Store::n_7_est,
    &Store::n_1_sal,
    &Store::n_2_sal,
    &Store::n_3_sal,
    &Store::n_4_sal,
    &Store::n_5_sal,
    &Store::n_6_sal,
    &Store::n_7_sal,
    &Store::n_1_ima,
    &Store::n_2_ima,
    &Store::n_3_ima,
    &Store::n_4_ima,
    &Store::n_5_ima,
    &Store::n_6_ima,
    &Store::n_7_ima,
    &Store::n_1_bom,
    &Store::n_2_bom,
    &Store::n_3_bom,
    &Store::n_4_bom,
    &Store::n_5_bom,
    &Store::n_6_bom,
    &Store::n_7_bom,
    &Store::n_1_mel,
    &Store::n_2_mel,
    &Store::n_3_mel,
    &Store::n_4_mel,
    &Store::n_5_mel,
    &Store::n_6_mel,
    &Store::n_7_mel,
    &Store::todo_canvas,
    &Store::img_regalo_objeto};
// Fields that need an Animator on their object. A plain object would not do, because the field
// refers to the component and not to the object that carries it.
inline const std::vector<engine::Ref<engine::Animator> Store::*> campos_animator = {
    &Store::boton_store_anim,     &Store::boton_store_2_anim,   &Store::boton_store_3_anim,
    &Store::boton_store_4_anim,   &Store::p_sin_dinero_anim,    &Store::bosque_normal_anim,
    &Store::bosque_seco_1_anim,   &Store::bosque_seco_2_anim,   &Store::bosque_azul_1_anim,
    &Store::bosque_azul_2_anim,   &Store::bosque_morado_1_anim, &Store::bosque_morado_2_anim,
    &Store::bosque_oscuro_1_anim, &Store::Montana_1_anim,       &Store::Desierto_1_anim,
    &Store::Hielo_1_anim,         &Store::Volcan_1_anim,        &Store::Playa_1_anim,
    &Store::img_anim_objeto};
// Buttons held directly in Store fields. The four map buy buttons are not listed because the store
// finds those by object name.
inline const std::vector<engine::Ref<engine::Button> Store::*> campos_button = {
    &Store::btn_h_1, &Store::btn_h_2, &Store::btn_h_3, &Store::btn_h_4, &Store::btn_h_5,
    &Store::btn_h_6, &Store::btn_h_7, &Store::btn_h_8, &Store::btn_h_9};

// Plain pointers into the world given to construir. They own nothing and must not be used once
// that world or the objects behind them are gone. Copying the struct copies the pointers, so both
// copies reach the same components.
struct Tienda {
    Store* store = nullptr;
    Estadisticas_finales* est = nullptr;
    Idioma* idioma = nullptr;
    Control_sonido* sonido = nullptr;
    // One source shared by the results component's click and by both the click and the power-up
    // selection sound of the store. A sound played through any of these fields reaches this
    // source, so the source alone cannot tell which field was used.
    engine::AudioSource* click = nullptr;
};

// Builds the store screen into `world`. `antes_de_crear` runs on the store before the scene's
// creation calls (e.g. to empty a widget field).
inline Tienda construir(engine::World& world,
                        const std::function<void(Store&)>& antes_de_crear = {}) {
    Tienda t;
    // Made first because the language, results and store components are each given a reference to
    // it below.
    t.sonido = &world.create("Control_sonido").add<Control_sonido>();
    t.idioma = &world.create("Idioma").add<Idioma>();
    t.idioma->control_sonido_script = *t.sonido;
    t.click = &world.create("click").add<engine::AudioSource>();
    // No field in this function keeps these two objects, so code that wants their animators has to
    // find them by name.
    for (const char* nombre : {"btn_home", "btn_play"})
        world.create(nombre).add<engine::Animator>();

    // The upgrade dialog, found by name by the results component.
    for (const char* nombre : {"b_compra", "b_cancelar", "b_okay"})
        world.create(nombre);
    // The dialog panel carries an Animator, unlike its three buttons above, which are bare
    // objects. The names are the link to the results component, so renaming one breaks the lookup.
    world.create("p_confirmar_compra").add<engine::Animator>();
    t.est = &world.create("Estadisticas").add<Estadisticas_finales>();
    t.est->efecto_click = *t.click;
    t.est->control_sonido_script = *t.sonido;
    // Each field gets its own Text, but the objects share the name "est_texto". Tell them apart
    // through the fields, not by a name lookup.
    for (auto campo : {&Estadisticas_finales::txt_monedas_video, &Estadisticas_finales::txt_compra,
                       &Estadisticas_finales::txt_comprar, &Estadisticas_finales::txt_cancelar,
                       &Estadisticas_finales::txt_Monedas_totales_store})
        t.est->*campo = world.create("est_texto").add<engine::Text>();

    // No Store field is assigned for these. The store's creation looks them up by name and leaves
    // the matching Btn_compra field empty when an object is absent, so they have to exist under
    // these exact names before the creation calls run.
    for (const char* nombre :
         {"btn_bosque_azul_2", "btn_bosque_morado_2", "btn_bosque_seco_2", "btn_volcan"})
        world.create(nombre).add<engine::Button>();

    engine::Object& objeto = world.create("Store");
    Store& s = objeto.add<Store>();
    t.store = &s;
    // The click and the power-up selection sound deliberately point at the same source, so both
    // fields are set with a single object.
    s.efecto_click = *t.click;
    s.select_power_up = *t.click;
    s.control_sonido_script = *t.sonido;
    s.Idioma_script = *t.idioma;
    // These two get objects with names of their own, which lets a test find them in the world. The
    // object loop below must leave them alone.
    s.img_regalo_objeto = world.create("img_regalo_objeto").ref();
    s.todo_canvas = world.create("todo_canvas").ref();
    // Creates a separate object for each entry, so changing one label never alters another,
    // although they are all named "texto".
    for (auto campo : campos_text)
        s.*campo = world.create("texto").add<engine::Text>();
    for (auto campo : campos_object) {
        // Compares which member the entry names, not what the field holds. Without this skip the
        // loop would point both fields at new objects called "objeto", and the named ones made
        // above would no longer be linked to the store.
        if (campo == &Store::img_regalo_objeto || campo == &Store::todo_canvas) continue;
        s.*campo = world.create("objeto").ref();
    }
    for (auto campo : campos_animator)
        s.*campo = world.create("animador").add<engine::Animator>();
    // As with the other tables, the field refers to the component just added, and its object stays
    // reachable through it.
    for (auto campo : campos_button)
        s.*campo = world.create("boton").add<engine::Button>();
    // Runs after every field is filled, since a field emptied earlier would be filled again by the
    // loops. For example, a hook that empties txt_cajas_misteriosas leaves the store as if the
    // label did not exist, while the Text object itself remains in the world. The test for a set
    // function is needed because the default argument is empty and calling an empty std::function
    // throws.
    if (antes_de_crear) antes_de_crear(s);
    return t;
}

} // namespace tienda_prueba
