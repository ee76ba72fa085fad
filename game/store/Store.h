#pragma once
// The store. In the store scene it is the store screen; in the play scene it holds what a run
// reads and changes: the super power-up stock, the upgrade effect values, the equipped skill and
// the skill values, the stored revives (hearts), the map flags and the prize display of the gift
// screens. The stock, levels, values and map flags are mirrored in int keys of the same names.
#include "engine/audio/Audio.h"
#include "engine/core/Object.h"
#include "engine/render/Animator.h"
#include "engine/ui/Widgets.h"

class Control_sonido;
class Estadisticas_finales;
class Idioma;

class Store final : public engine::Behaviour<Store> {
public:
    // Services.
    engine::Ref<engine::AudioSource> efecto_click;
    engine::Ref<engine::AudioSource> select_power_up;
    engine::Ref<Control_sonido> control_sonido_script;
    engine::Ref<Idioma> Idioma_script;
    engine::Ref<engine::Object> Estadisticas_go;           // found at creation: "Estadisticas"
    engine::Ref<Estadisticas_finales> Estadisticas_script; // the coin balance

    // Screen state.
    bool pantalla_store = false; // this instance is the store screen
    int presion_boton = 1;       // tab last pressed: 1 upgrades, 2 super, 3 packs, 4 maps

    // Super power-up stock and hearts (stored revives).
    int c_super_escudo = 0;
    int c_super_tesoro = 0;
    int c_super_duplicador = 0;
    int c_super_capa = 0;
    int c_super_estrella = 0;
    int c_super_doble_salto = 0;
    int c_super_iman = 0;
    int c_super_bomba = 0;
    int revive = 0;

    // Upgrade ladder: levels, next prices and effect values of the nine lines.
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

    // Skills: the equipped one (1..9), levels, values and next prices.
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
    int nivel_requerido = 0;
    int nivel_habilidad = 0;

    // Maps: 1 not bought, 2 bought.
    int bosque_azul_2_compra = 1;
    int bosque_morado_2_compra = 1;
    int bosque_seco_2_compra = 1;
    int volcan_compra = 1;
    engine::Ref<engine::Object> Btn_compra_bosque_azul_2; // found by name at creation
    engine::Ref<engine::Object> Btn_compra_bosque_morado_2;
    engine::Ref<engine::Object> Btn_compra_bosque_seco_2;
    engine::Ref<engine::Object> Btn_compra_volcan_1;

    // Mystery box.
    int caja_misteriosa = 0;
    int regalos_store = 0;
    engine::Ref<engine::Text> txt_cajas_misteriosas;
    engine::Ref<engine::Object> todo_canvas;
    engine::Ref<engine::Text> txt_caja_gratis;

    // Prizes and the gift hand-over.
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

    void on_create() override;
    void on_start() override;

    void Regalos_caja();
    void Cargar_datos_estadistica_p_juego();
    void Cargar_valores_fondos() {}

    // First-run skill defaults: written whenever "t_h_esc" reads 0.
    void Checar_valor_primera_vez();

    // Grant the prize just shown a second time (the prize-doubling videos, by prize code).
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
};
