#pragma once
// The store. In the store scene it is the store screen; in the play scene it holds what a run
// reads and changes: the super power-up stock, the upgrade effect values, the equipped skill and
// the skill values, the stored revives (hearts), the map flags and the prize display of the gift
// screens. The stock, levels, values and map flags are mirrored in int keys of the same names.
//
// What the store scene must provide (the scene sets each widget field below directly):
// - the object "Store" with this component, and the object "Estadisticas" with an
//   Estadisticas_finales component (looked up by name before the first frame);
// - the four map buy buttons, looked up by name at creation: "btn_bosque_azul_2",
//   "btn_bosque_morado_2", "btn_bosque_seco_2", "btn_volcan";
// - every text, object, animator and button field of this class, each best named like its field
//   ("txt_c_escudo", "panel_power_up", ...). A store-scene instance that lacks one of the labels
//   filled just before the first frame stays a plain holder (`pantalla_store` false).
// - animators: the four tab animators (int "btn_store_1": 2 selected, 0 not), the message
//   panel's `p_sin_dinero_anim` (int "estado": 1 shown, 2 hidden), the thirteen map preview
//   animators (int "Cambio_anim": 1 playing, 0 at rest).
// Button actions ("Store.NAME"): the eight panel open/close operations, the four tabs
// Boton_power_up .. Boton_power_up_4 (each followed by Botones_paneles, which applies the tab),
// Btn_okay, the eighteen Comprar_super_* purchases, the four map purchases, the thirteen map
// previews, the 32 *_info buttons, and the skills panel's equip (Activar_habilidad_*), level
// purchase (*_habilidad_compra) and help (Habilidad_info) buttons. The upgrade line buttons
// call the dialog of Estadisticas_finales ("Estadisticas_finales.Compra_escudo" ...). The
// mystery-box, free-box video and coin video buttons get their actions from the store's gift
// screen builder (scenes/Tienda_regalos.cpp).
#include "engine/audio/Audio.h"
#include "engine/core/Object.h"
#include "engine/render/Animator.h"
#include "engine/time/Sequence.h"
#include "engine/ui/Widgets.h"
#include "game/core/Claves.h"

class Control_sonido;
class Estadisticas_finales;
class Fundido;
class Idioma;

class Store final : public engine::Behaviour<Store> {
public:
    // ---- Services.
    engine::Ref<engine::AudioSource> efecto_click;
    engine::Ref<engine::AudioSource> select_power_up; // equip sound of the skills
    engine::Ref<Control_sonido> control_sonido_script;
    engine::Ref<Idioma> Idioma_script;
    engine::Ref<Fundido> Fundido_script;
    engine::Ref<engine::Object> Estadisticas_go;           // found at creation: "Estadisticas"
    engine::Ref<Estadisticas_finales> Estadisticas_script; // the coin balance, upgrade dialog

    // ---- Screen state.
    bool pantalla_store = false; // this instance is the store screen
    int presion_boton = 1;       // tab last pressed: 1 upgrades, 2 super, 3 packs, 4 maps

    // ---- Panels, their scroll bars and the tab animators (int "btn_store_1").
    engine::Ref<engine::Object> panel_power_up, Scroll_bar_power_up;
    engine::Ref<engine::Object> panel_super_power_up, Scroll_super_power_up;
    engine::Ref<engine::Object> p_super_packs_go, Scroll_bar_packs;
    engine::Ref<engine::Object> p_mapas_go, Scroll_bar_mapas;
    engine::Ref<engine::Object> p_habilidades, scroll_habilidades;
    engine::Ref<engine::Animator> boton_store_anim, boton_store_2_anim, boton_store_3_anim,
        boton_store_4_anim;

    // ---- Message panel: one panel for every short message, and the per-item flags that decide
    // between showing it and making it blink (1: the item's message was the last requested for
    // it since the last reset, 2: reset).
    engine::Ref<engine::Object> p_sin_dinero_go;
    engine::Ref<engine::Animator> p_sin_dinero_anim; // int "estado": 1 shown, 2 hidden
    engine::Ref<engine::Text> txt_obtener_dinero;
    int cambiar_animacion_panel = 0; // 0 nothing asked yet, 1 a message is up, 2 dismissed
    int p_escudo = 0, p_tesoro = 0, p_duplicador = 0, p_capa = 0, p_estrella = 0;
    int p_doble_salto = 0, p_iman = 0, p_bomba = 0, p_revive = 0, p_miel = 0;
    int p_escudo_c = 0, p_tesoro_c = 0, p_duplicador_c = 0, p_capa_c = 0, p_estrella_c = 0;
    int p_doble_salto_c = 0, p_iman_c = 0, p_bomba_c = 0, p_revive_c = 0, p_miel_c = 0;
    int p_caja = 0;
    int p_c_bosque_azul_2 = 0, p_c_bosque_morado_2 = 0, p_c_bosque_seco_2 = 0, p_c_volcan_1 = 0;
    int p_bosque_1 = 0, p_bosque_seco_1 = 0, p_bosque_seco_2 = 0, p_bosque_azul_1 = 0;
    int p_bosque_azul_2 = 0, p_bosque_morado_1 = 0, p_bosque_morado_2 = 0, p_bosque_oscuro_1 = 0;
    int p_montana = 0, p_desierto = 0, p_hielo = 0, p_volcan_1 = 0;
    int p_playa_1 = 0;
    int p_esc_h = 0, p_tes_h = 0, p_dup_h = 0, p_cap_h = 0, p_est_h = 0;
    int p_sal_h = 0, p_ima_h = 0, p_bom_h = 0, p_miel_h = 0, p_h = 0;

    // ---- Super power-up stock and hearts (stored revives), with their labels.
    int c_super_escudo = 0;
    int c_super_tesoro = 0;
    int c_super_duplicador = 0;
    int c_super_capa = 0;
    int c_super_estrella = 0;
    int c_super_doble_salto = 0;
    int c_super_iman = 0;
    int c_super_bomba = 0;
    int revive = 0;
    // Stock labels of the super power-ups panel, then of the packs panel.
    engine::Ref<engine::Text> txt_c_escudo, txt_c_tesoro, txt_c_duplicador, txt_c_capa,
        txt_c_estrella;
    engine::Ref<engine::Text> txt_c_doble_salto, txt_c_iman, txt_c_bomba, txt_c_revivir;
    engine::Ref<engine::Text> txt_c_escudo_2, txt_c_tesoro_2, txt_c_duplicador_2, txt_c_capa_2,
        txt_c_estrella_2;
    engine::Ref<engine::Text> txt_c_doble_salto_2, txt_c_iman_2, txt_c_bomba_2, txt_c_revivir_2;
    // Price labels of the singles, then of the packs.
    engine::Ref<engine::Text> txt_boton_super_escudo, txt_boton_super_tesoro,
        txt_boton_super_duplicador, txt_boton_super_capa;
    engine::Ref<engine::Text> txt_boton_super_estrella, txt_boton_super_doble_salto,
        txt_boton_super_iman, txt_boton_super_bomba;
    engine::Ref<engine::Text> txt_btn_revivir;
    engine::Ref<engine::Text> txt_btn_escudo_2, txt_btn_tesoro_2, txt_btn_duplicador_2,
        txt_btn_capa_2, txt_btn_estrella_2;
    engine::Ref<engine::Text> txt_btn_doble_salto_2, txt_btn_iman_2, txt_btn_bomba_2,
        txt_btn_revivir_2;

    // ---- Upgrade ladder: levels, next prices and effect values of the nine lines.
    int n_escudo = 0;
    int n_tesoro = 0;
    int n_moneda_doble = 0;
    int n_capa = 0;
    int n_estrella = 0;
    int n_doble_salto = 0;
    int n_iman = 0;
    int n_bomba = 0;
    int n_miel = 0;
    int v_escudo = 0;
    int v_tesoro = 0;
    int v_moneda_doble = 0;
    int v_capa = 0;
    int v_estrella = 0;
    int v_doble_salto = 0;
    int v_iman = 0;
    int v_bomba = 0;
    int v_miel = 0;
    int t_escudo = 0;
    int t_tesoro = 0;
    int t_moneda_doble = 0;
    int t_capa = 0;
    int t_estrella = 0;
    int t_doble_salto = 0;
    int t_iman = 0;
    int t_bomba = 0;
    int t_miel = 0;
    // Price labels and value labels of the nine lines, in line order.
    engine::Ref<engine::Text> txt_boton_escudo, txt_boton_tesoro, txt_boton_moneda_dobles,
        txt_boton_capa;
    engine::Ref<engine::Text> txt_boton_estrella, txt_boton_doble_salto, txt_boton_iman,
        txt_boton_bomba;
    engine::Ref<engine::Text> txt_btn_miel;
    engine::Ref<engine::Text> txt_t_escudo, txt_t_tesoro, txt_t_moneda_dobles, txt_t_capa,
        txt_t_estrella;
    engine::Ref<engine::Text> txt_t_doble_salto, txt_t_iman, txt_t_bomba, txt_miel;
    // Upgrade level segments nivel_S_L: segment S (1..7) of line L (1..9); shown means lit.
    engine::Ref<engine::Object> nivel_1_1, nivel_1_2, nivel_1_3, nivel_1_4, nivel_1_5, nivel_1_6,
        nivel_1_7, nivel_1_8, nivel_1_9;
    engine::Ref<engine::Object> nivel_2_1, nivel_2_2, nivel_2_3, nivel_2_4, nivel_2_5, nivel_2_6,
        nivel_2_7, nivel_2_8, nivel_2_9;
    engine::Ref<engine::Object> nivel_3_1, nivel_3_2, nivel_3_3, nivel_3_4, nivel_3_5, nivel_3_6,
        nivel_3_7, nivel_3_8, nivel_3_9;
    engine::Ref<engine::Object> nivel_4_1, nivel_4_2, nivel_4_3, nivel_4_4, nivel_4_5, nivel_4_6,
        nivel_4_7, nivel_4_8, nivel_4_9;
    engine::Ref<engine::Object> nivel_5_1, nivel_5_2, nivel_5_3, nivel_5_4, nivel_5_5, nivel_5_6,
        nivel_5_7, nivel_5_8, nivel_5_9;
    engine::Ref<engine::Object> nivel_6_1, nivel_6_2, nivel_6_3, nivel_6_4, nivel_6_5, nivel_6_6,
        nivel_6_7, nivel_6_8, nivel_6_9;
    engine::Ref<engine::Object> nivel_7_1, nivel_7_2, nivel_7_3, nivel_7_4, nivel_7_5, nivel_7_6,
        nivel_7_7, nivel_7_8, nivel_7_9;

    // ---- Skills: the equipped one (1..9), levels, values and next prices.
    int n_habilidad = 0;
    int n_escudo_h = 0;
    int n_tesoro_h = 0;
    int n_duplicador_h = 0;
    int n_capa_h = 0;
    int n_estrella_h = 0;
    int n_salto_h = 0;
    int n_iman_h = 0;
    int n_bomba_h = 0;
    int n_miel_h = 0;
    int t_h_esc = 0;
    int t_h_tes = 0;
    int t_h_dup = 0;
    int t_h_cap = 0;
    int t_h_est = 0;
    int t_h_sal = 0;
    int t_h_ima = 0;
    int t_h_bom = 0;
    int t_h_miel = 0;
    int v_escudo_h = 0;
    int v_tesoro_h = 0;
    int v_duplicador_h = 0;
    int v_capa_h = 0;
    int v_estrella_h = 0;
    int v_salto_h = 0;
    int v_iman_h = 0;
    int v_bomba_h = 0;
    int v_miel_h = 0;
    int nivel_requerido = 0; // player level the refused skill level needs
    int nivel_habilidad = 0; // skill level just bought
    // Level segments n_S_KIND of each skill row (S 1..7); shown means lit.
    engine::Ref<engine::Object> n_1_esc, n_2_esc, n_3_esc, n_4_esc, n_5_esc, n_6_esc, n_7_esc;
    engine::Ref<engine::Object> n_1_tes, n_2_tes, n_3_tes, n_4_tes, n_5_tes, n_6_tes, n_7_tes;
    engine::Ref<engine::Object> n_1_dup, n_2_dup, n_3_dup, n_4_dup, n_5_dup, n_6_dup, n_7_dup;
    engine::Ref<engine::Object> n_1_cap, n_2_cap, n_3_cap, n_4_cap, n_5_cap, n_6_cap, n_7_cap;
    engine::Ref<engine::Object> n_1_est, n_2_est, n_3_est, n_4_est, n_5_est, n_6_est, n_7_est;
    engine::Ref<engine::Object> n_1_sal, n_2_sal, n_3_sal, n_4_sal, n_5_sal, n_6_sal, n_7_sal;
    engine::Ref<engine::Object> n_1_ima, n_2_ima, n_3_ima, n_4_ima, n_5_ima, n_6_ima, n_7_ima;
    engine::Ref<engine::Object> n_1_bom, n_2_bom, n_3_bom, n_4_bom, n_5_bom, n_6_bom, n_7_bom;
    engine::Ref<engine::Object> n_1_mel, n_2_mel, n_3_mel, n_4_mel, n_5_mel, n_6_mel, n_7_mel;
    // Row widgets of skill k (1..9), the panel titles and the equip buttons.
    engine::Ref<engine::Text> txt_duracion_h_1, txt_duracion_h_2, txt_duracion_h_3,
        txt_duracion_h_4, txt_duracion_h_5, txt_duracion_h_6, txt_duracion_h_7, txt_duracion_h_8,
        txt_duracion_h_9;
    engine::Ref<engine::Text> txt_btn_1, txt_btn_2, txt_btn_3, txt_btn_4, txt_btn_5, txt_btn_6,
        txt_btn_7, txt_btn_8, txt_btn_9;
    engine::Ref<engine::Text> txt_equip_btn_1, txt_equip_btn_2, txt_equip_btn_3, txt_equip_btn_4,
        txt_equip_btn_5, txt_equip_btn_6, txt_equip_btn_7, txt_equip_btn_8, txt_equip_btn_9;
    engine::Ref<engine::Text> txt_n_1, txt_n_2, txt_n_3, txt_n_4, txt_n_5, txt_n_6, txt_n_7,
        txt_n_8, txt_n_9;
    engine::Ref<engine::Text> txt_l_1, txt_l_2, txt_l_3, txt_l_4, txt_l_5, txt_l_6, txt_l_7,
        txt_l_8, txt_l_9;
    engine::Ref<engine::Text> txt_d_1, txt_d_2, txt_d_3, txt_d_4, txt_d_5, txt_d_6, txt_d_7,
        txt_d_8, txt_d_9;
    engine::Ref<engine::Button> btn_h_1, btn_h_2, btn_h_3, btn_h_4, btn_h_5, btn_h_6, btn_h_7,
        btn_h_8, btn_h_9;

    engine::Ref<engine::Text> txt_habilidad_1, txt_habilidad_2;

    // ---- Maps: 1 not bought (until the first load), 2 bought.
    int bosque_azul_2_compra = 1;
    int bosque_morado_2_compra = 1;
    int bosque_seco_2_compra = 1;
    int volcan_compra = 1;
    engine::Ref<engine::Object> Btn_compra_bosque_azul_2; // found by name at creation
    engine::Ref<engine::Object> Btn_compra_bosque_morado_2;
    engine::Ref<engine::Object> Btn_compra_bosque_seco_2;
    engine::Ref<engine::Object> Btn_compra_volcan_1;
    // Map preview animators (int "Cambio_anim").
    engine::Ref<engine::Animator> bosque_normal_anim, bosque_seco_1_anim, bosque_seco_2_anim,
        bosque_azul_1_anim;
    engine::Ref<engine::Animator> bosque_azul_2_anim, bosque_morado_1_anim, bosque_morado_2_anim,
        bosque_oscuro_1_anim;
    engine::Ref<engine::Animator> Montana_1_anim, Desierto_1_anim, Hielo_1_anim, Volcan_1_anim;
    engine::Ref<engine::Animator> Playa_1_anim;

    // ---- Fixed labels of the panels, written in the player's language at creation.
    // Upgrades panel: line names, then the column titles.
    engine::Ref<engine::Text> txt_escudo_1, txt_tesoro_1, txt_moneda_doble_1, txt_capa_1,
        txt_estrella_1;
    engine::Ref<engine::Text> txt_iman_1, txt_doble_salto_1, txt_bomba_1, txt_nombre_miel;
    engine::Ref<engine::Text> txt_duracion_1, txt_duracion_2, txt_duracion_3, txt_duracion_4,
        txt_duracion_5;
    engine::Ref<engine::Text> txt_duracion_6, txt_duracion_7, txt_duracion_8, txt_duracion_9;
    engine::Ref<engine::Text> txt_nivel_1, txt_nivel_2, txt_nivel_3, txt_nivel_4, txt_nivel_5;
    engine::Ref<engine::Text> txt_nivel_6, txt_nivel_7, txt_nivel_8, txt_nivel_9;
    // Super power-ups panel and packs panel.
    engine::Ref<engine::Text> txt_escudo_2, txt_tesoro_2, txt_moneda_doble_2, txt_capa_2,
        txt_estrella_2;
    engine::Ref<engine::Text> txt_iman_2, txt_doble_salto_2, txt_bomba_2, txt_corazon_n_1,
        txt_caja_normal;
    engine::Ref<engine::Text> txt_escudo_3, txt_tesoro_3, txt_moneda_doble_3, txt_capa_3,
        txt_estrella_3;
    engine::Ref<engine::Text> txt_iman_3, txt_doble_salto_3, txt_bomba_3, txt_corazon_n_2;
    // Maps panel: the thirteen map names and "free", the "sold" labels of the four sold maps.
    engine::Ref<engine::Text> txt_bosque_1, txt_bosque_seco_1, txt_bosque_seco_2, txt_bosque_azul_1,
        txt_bosque_azul_2;
    engine::Ref<engine::Text> txt_bosque_morado_1, txt_bosque_morado_2, txt_bosque_oscuro_1,
        txt_montana, txt_desierto;
    engine::Ref<engine::Text> txt_hielo, txt_volcan, txt_playa, txt_gratis;
    engine::Ref<engine::Text> txt_compra_bosque_azul_2, txt_compra_bosque_morado_2;
    engine::Ref<engine::Text> txt_compra_bosque_seco_2, txt_compra_volcan_1;
    engine::Ref<engine::Text> txt_btn_mapas, txt_btn_mapas_panel; // maps tab and panel title

    // ---- Mystery box.
    int caja_misteriosa = 0;
    int regalos_store = 0;
    engine::Ref<engine::Text> txt_cajas_misteriosas;
    engine::Ref<engine::Object> todo_canvas;
    engine::Ref<engine::Text> txt_caja_gratis;

    // ---- Prizes and the gift hand-over.
    engine::Ref<engine::Object> img_regalo_objeto;
    engine::Ref<engine::Animator> img_anim_objeto;
    engine::Ref<engine::Text> txt_img_objeto_regalo;
    int img_regalo_num = 0; // prize code, 0 until the first prize of the scene
    int cantidad_objeto = 0;
    int premio_cantidad = 0;
    int dinero_ganado = 0;
    int Regalos_en_caja = 0;
    int regalos_en_caja_super = 0;
    int btn_duplicar_premio = 0;

    // ==== Operations.

    // ---- Component, panels and tabs (Store.cpp).
    void on_create() override;
    void on_start() override;
    void on_frame() override;
    void Store_power_up();
    void Cerrar_store_power_ups();
    void Store_super_power_ups();
    void Cerrar_store_super_power_ups();
    void Store_mapas();
    void Cerrar_store_mapas();
    void Store_power_ups_especial();
    void Cerrar_store_power_ups_especial();
    // Tabs only record `presion_boton` (and dismiss the messages); Botones_paneles applies it.
    void Boton_power_up();
    void Boton_power_up_2();
    void Boton_power_up_3();
    void Boton_power_up_4();
    void Botones_paneles();
    void Desactivar_paneles();
    void Regalos_caja();
    void Carga_store_power_up(); // hides the 63 upgrade level segments
    void Cargar_datos_estadistica_p_juego();
    void Cargar_valores_fondos() {}

    // ---- Message panel (Store_mensajes.cpp).
    void Cambiar_valores_panel();                // every per-item flag to 2
    engine::Sequence Ocultar_panel_sin_dinero(); // the blink: hidden now, shown 0.2 s later
    void Sin_dinero();
    void Maximo_power_up();
    void Btn_okay();
    // The message request for one item's flag: shows the panel when nothing else is up (or the
    // item's own message is), otherwise blinks it and leaves only this flag at 1. With
    // `reiniciar_primero` the show branch first resets every flag. True when it showed at once.
    bool Pedir_mensaje(int Store::*bandera, bool reiniciar_primero = false);
    // Dismisses both panels (message panel and upgrade dialog) and resets every flag.
    void Reiniciar_mensajes();
    // The click sound at the effects volume.
    void Sonido_click();

    // ---- Super power-up stock, packs and hearts (Store_compras.cpp).
    void Comprar_super_escudo();
    void Comprar_super_tesoro();
    void Comprar_super_duplicador();
    void Comprar_super_capa();
    void Comprar_super_estrella();
    void Comprar_super_doble_salto();
    void Comprar_super_iman();
    void Comprar_super_bomba();
    void Comprar_super_revivir();
    void Comprar_super_pack_escudo();
    void Comprar_super_pack_tesoro();
    void Comprar_super_pack_duplicador();
    void Comprar_super_pack_capa();
    void Comprar_super_pack_estrella();
    void Comprar_super_pack_doble_salto();
    void Comprar_super_pack_iman();
    void Comprar_super_pack_bomba();
    void Comprar_super_pack_revivir();
    void Texto_btn_power_ups();
    void Texto_btn_packs();
    void Colocar_datos_panel_power_ups();
    void Colocar_datos_panel_packs();

    // ---- Maps and previews (Store_mapas.cpp).
    void Comprar_bosque_azul_2();
    void Comprar_bosque_morado_2();
    void Comprar_bosque_seco_2();
    void Comprar_volcan_1();
    void Ocultar_botones_compra();
    void Bosque_animado();
    void Bosque_seco_1_animado();
    void Bosque_seco_2_animado();
    void Bosque_azul_1_animado();
    void Bosque_azul_2_animado();
    void Bosque_morado_1_animado();
    void Bosque_morado_2_animado();
    void Bosque_oscuro_1_animado();
    void Montana_animada();
    void Desierto_animado();
    void Hielo_animado();
    void Volcan_animado();
    void Playa_animado();

    // ---- Mystery box: only the free-box label for now (Store_textos.cpp).
    void Traducir_btn_caja_text();

    // ---- Fixed labels (Store_textos.cpp).
    void Actualizar_texto_panel_power_up();
    void Actualizar_texto_panel_super_power_up();
    void Actualizar_texto_panel_packs();
    void Actualizar_texto_compra_mapas();
    void Traducir_btn_mapas();

    // ---- Info buttons (Store_info.cpp).
    void Bosque_info();
    void Bosque_seco_1_info();
    void Bosque_seco_2_info();
    void Bosque_azul_1_info();
    void Bosque_azul_2_info();
    void Bosque_morado_1_info();
    void Bosque_morado_2_info();
    void Bosque_oscuro_1_info();
    void Montana_1_info();
    void Desierto_1_info();
    void Hielo_1_info();
    void Volcan_1_info();
    void Playa_1_info();
    void Miel_info();
    void escudo_info();
    void super_escudo_info();
    void tesoro_info();
    void super_tesoro_info();
    void duplicador_info();
    void super_duplicador_info();
    void capa_info();
    void super_capa_info();
    void estrella_info();
    void super_estrella_info();
    void doble_salto_info();
    void super_doble_salto_info();
    void iman_info();
    void super_iman_info();
    void bomba_info();
    void super_bomba_info();
    void revive_info();
    void caja_normal_info();

    // ---- Upgrade ladder (Store_mejoras.cpp).
    void Valor_botones();

    // ---- Skills (Store_habilidades.cpp).
    void Cargar_valores_habilidades();
    void Checar_valor_primera_vez(); // first-run skill defaults: written whenever "t_h_esc" is 0
    void Activar_habilidad();        // every equip button interactable
    void Activar_habilidad_visual(); // marks the equipped skill
    void Activar_habilidad_escudo();
    void Activar_habilidad_tesoro();
    void Activar_habilidad_duplicador();
    void Activar_habilidad_capa();
    void Activar_habilidad_estrella();
    void Activar_habilidad_salto();
    void Activar_habilidad_iman();
    void Activar_habilidad_bomba();
    void Activar_habilidad_miel();
    void Escudo_habilidad_compra();
    void Tesoro_habilidad_compra();
    void Duplicador_habilidad_compra();
    void Capa_habilidad_compra();
    void Estrella_habilidad_compra();
    void Salto_habilidad_compra();
    void Iman_habilidad_compra();
    void Bomba_habilidad_compra();
    void Miel_habilidad_compra();
    void Mostrar_panel_escudo();
    void Mostrar_panel_tesoro();
    void Mostrar_panel_duplicador();
    void Mostrar_panel_capa();
    void Mostrar_panel_estrella();
    void Mostrar_panel_salto();
    void Mostrar_panel_iman();
    void Mostrar_panel_bomba();
    void Mostrar_panel_miel();
    void Habilidd_comprada();
    void Sin_nivel();
    void Habilidad_maximo_nivel();
    void Habilidad_info();
    void Activar_niveles_visual();
    void Colocar_valores_txt_habilidades();
    void Colocar_valores_txt_btn_especial();
    void Actualizar_valores_txt_habilidades();
    void Actualizar_texto_panel_habilidad_power_up();
    void Valores_en_cero();

    // ---- Prize grants: the prize just shown granted a second time (Store.cpp).
    void Escudo_premio_caja();
    void Tesoro_premio_caja();
    void Duplicador_premio_caja();
    void Capa_premio_caja();
    void Estrella_premio_caja();
    void Doble_salto_premio_caja();
    void Iman_premio_caja();
    void Bomba_premio_caja();
    void Corazon_premio_caja();
    void Caja_normal_premio_caja();
    void Caja_normal_premio_caja_store();
    void Caja_super_premio_caja();
    void Dinero_random_caja();

private:
    void duplicar_stock(int codigo);
    void abrir_panel(int indice);
    void elegir_pestana(int pestana);
    void cerrar_panel(int indice);
    void comprar_stock(int indice);
    void comprar_mapa(int indice);
    void iniciar_cajas(); // hides the store for the gift screen with `caja_misteriosa` boxes
    void mostrar_info(int indice);
    void vista_previa(int indice);
    engine::Sequence fin_vista_previa(engine::Ref<engine::Animator> anim);

public:
    // ==== Mystery box, prize draws and the prize on screen (Store_caja.cpp, Store_premios.cpp).
    // A box cycle runs from a purchase or a free-box video until the store's gift screen hands
    // the store back; while it runs a second box is refused.
    bool caja_en_curso = false;
    // The gift opening whose prize is on screen (0: none), counted per scene, and the last one
    // doubled: a prize is doubled only while it is shown, and once.
    int premio_en_pantalla = 0;
    int aperturas_regalo = 0;
    int premio_doblado = 0;
    // Coins of a box, the price the buy button charges.
    static constexpr float precio_caja_misteriosa = 600;
    // The boxes paid for or won and not opened yet. Written in the commit of the spend, the
    // video's grant or the opening that won one, so a box outlives a quit, a kill or a scene
    // change during the hand-over; the next visit of the store opens them.
    static constexpr const char* clave_cajas = clave::caja_misteriosa;

    void Comprar_caja_misteriosa();
    void caja_misteriosa_activada();
    // Opens the boxes left from an earlier visit (store screen only).
    void Reanudar_cajas();
    // Stores the boxes held, counting a box just won inside one (`Regalos_en_caja`) that the
    // gift screen adds to `caja_misteriosa` on its next frame.
    void Guardar_cajas();
    void Activar_canvas_store();
    engine::Sequence Ocultar_canvas();
    engine::Sequence Activar_canvas();

    // Draws: the normal one (run gifts, mystery boxes) and the super one (super run gifts).
    void Objeto_regalo_sorpresa_juego();
    void Dinero_random();
    void Objeto_super_regalo_sorpresa_juego();
    void Dinero_random_super();
    void Escudo_premio();
    void Tesoro_premio();
    void Duplicador_premio();
    void Capa_premio();
    void Estrella_premio();
    void Doble_salto_premio();
    void Iman_premio();
    void Bomba_premio();
    void Corazon_premio();
    void Caja_normal_premio();
    // The prize of draw number n (1..100); the super one reads its quantity from
    // `cantidad_objeto`.
    void Conceder_premio_normal(int n);
    void Conceder_premio_super(int n);

    // The gift screens count each opening, mark its prize when it shows and take it away on
    // Next; a doubling video asks for the opening it was shown for (`aperturas_regalo` when it
    // started). True when the prize was granted again.
    void Contar_apertura();
    void Mostrar_premio();
    void Retirar_premio();
    bool Duplicar_premio(int apertura);

private:
    void premio_de_stock(int codigo, int cantidad);
};
