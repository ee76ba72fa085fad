#pragma once
// The power-up engine on the bear's object "Oso": the normal power-ups that honey grants (two HUD
// slots with their timers), the super power-ups of the start-of-run offer, the equipped skill and
// its bar, and the per-run and lifetime counters that the results, the missions and the
// statistics read.
//
// The operations are defined by section: Power_ups.cpp (tables, creation, frame step, counters,
// shared helpers), Power_ups_hud.cpp (the HUD slots), Power_ups_normales.cpp (the normal
// power-ups from honey), Power_ups_super.cpp (the offer and the super grants) and
// Power_ups_habilidad.cpp (the skill).
#include "engine/audio/Audio.h"
#include "engine/core/Object.h"
#include "engine/render/Animator.h"
#include "engine/render/Particles.h"
#include "engine/time/Sequence.h"
#include "engine/ui/Widgets.h"

#include <string_view>

class Oso;
class Store;
class Estadisticas_finales;
class Control_sonido;
class Miel;

class Power_ups final : public engine::Behaviour<Power_ups> {
public:
    // ---- references
    engine::Ref<Oso> Player; // taken just before the first frame from this object or a parent
    engine::Ref<Store> Store_script;
    engine::Ref<engine::Object> est_go;
    engine::Ref<Estadisticas_finales> est_script; // taken from est_go
    engine::Ref<engine::Object> Miel_go;
    engine::Ref<Miel> Miel_script; // taken from Miel_go
    engine::Ref<Control_sonido> control_sonido_script;
    engine::Ref<engine::AudioSource> efecto_power_up;
    engine::Ref<engine::Particles> destruccion_piedra;

    // ---- visuals on the bear
    engine::Ref<engine::Object> escudo_azul_go;
    engine::Ref<engine::Object> super_escudo_go;
    engine::Ref<engine::Object> escudo_naranja_go;
    engine::Ref<engine::Object> capa_go;
    engine::Ref<engine::Object> viento_capa_go;
    engine::Ref<engine::Object> viento_super_capa_go;
    engine::Ref<engine::Object> viento_naranja;
    engine::Ref<engine::Object> capa_naranja;
    engine::Ref<engine::Object> iman_go;
    engine::Ref<engine::Object> iman_img_go;
    engine::Ref<engine::Object> img_tesoro_go;
    engine::Ref<engine::Text> txt_monedas_tesoro;
    engine::Ref<engine::Object> bomba_go;
    engine::Ref<engine::Text> txt_n_bombas;
    engine::Ref<engine::Object> duplicador_colider;
    engine::Ref<engine::Object> estrella_go;
    engine::Ref<engine::Object> doble_salto_go;
    engine::Ref<engine::Object> moneda_go;

    // ---- normal power-ups: seconds left (-2 idle), HUD slot (0 none, 1, 2), running flag
    float t_escudo = -2;
    int b_escudo = 0;
    int a_escudo = 0;
    float t_tesoro = -2;
    int b_tesoro = 0;
    int a_tesoro = 0;
    float t_duplicador_m = -2;
    int b_duplicador_m = 0;
    int a_duplicador_m = 0;
    float t_capa = -2;
    int b_capa = 0;
    int a_capa = 0;
    float t_estrella = -2;
    int b_estrella = 0;
    int a_estrella = 0;
    float t_doble = -2;
    int b_doble = 0;
    int a_doble = 0;
    float t_iman = -2;
    int b_iman = 0;
    int a_iman = 0;
    float t_bomba = -2;
    int b_bomba = 0;
    int a_bomba = 0;

    int b_capa_e = 0; // slot of a normal cloak waiting for a super cloak to land
    int t_power = 0;
    bool Take_power_up = false;
    float tiempo_base = 10;
    int numero_selector_power_up = 0;
    bool contacto_miel = true;
    bool duplicador_normal = false;
    bool duplicadores_activos = false;
    bool capa_normal_activa = false;
    bool bomba_normal = false;
    bool bomba_normal_activa = false;

    // ---- HUD slot 1
    engine::Ref<engine::Object> marco_power_up;
    engine::Ref<engine::Object> img_power_up;
    engine::Ref<engine::Animator> img_power_up_a;
    engine::Ref<engine::Object> Barra;
    engine::Ref<engine::Slider> Barra_v;
    float barra_actual = 0;
    float barra_max = 0;
    bool barra_1 = false;
    // ---- HUD slot 2
    engine::Ref<engine::Object> marco_power_up_2;
    engine::Ref<engine::Object> img_power_up_2;
    engine::Ref<engine::Animator> img_power_up_a_2;
    engine::Ref<engine::Object> Barra_2;
    engine::Ref<engine::Slider> Barra_v_2;
    float barra_actual_2 = 0;
    float barra_max_2 = 0;
    bool barra_2 = false;

    // ---- super power-ups
    int super_escudo = 0; // 0 none, 1 on, 2 spent by a hit, 3 suspended under another shield
    bool super_tesoro = false;
    bool super_duplicador = false;
    bool super_capa = false; // start request of the super cloak flight, cleared by the bear
    bool super_capa_activa = false;
    bool super_estrella = false;
    bool super_doble_salto = false;
    bool super_iman = false;
    bool super_bomba = false;
    int super_bomba_cantidad = 0;
    int super_estrella_puntos = 2;
    int super_img = 0;
    float tiempo_btn = 11; // offer timer
    engine::Ref<engine::Object> btn_super_1;
    engine::Ref<engine::Object> btn_super_2;
    engine::Ref<engine::Object> btn_super_3;
    engine::Ref<engine::Object> btn_super_4;
    engine::Ref<engine::Object> btn_super_5;
    engine::Ref<engine::Object> btn_super_6;
    engine::Ref<engine::Object> btn_super_7;
    engine::Ref<engine::Object> btn_super_8;
    engine::Ref<engine::Animator> btn_super_1_a;
    engine::Ref<engine::Animator> btn_super_2_a;
    engine::Ref<engine::Animator> btn_super_3_a;
    engine::Ref<engine::Animator> btn_super_4_a;
    engine::Ref<engine::Animator> btn_super_5_a;
    engine::Ref<engine::Animator> btn_super_6_a;
    engine::Ref<engine::Animator> btn_super_7_a;
    engine::Ref<engine::Animator> btn_super_8_a;
    engine::Ref<engine::Text> txt_btn_1;
    engine::Ref<engine::Text> txt_btn_2;
    engine::Ref<engine::Text> txt_btn_3;
    engine::Ref<engine::Text> txt_btn_4;
    engine::Ref<engine::Text> txt_btn_5;
    engine::Ref<engine::Text> txt_btn_6;
    engine::Ref<engine::Text> txt_btn_7;
    engine::Ref<engine::Text> txt_btn_8;
    engine::Ref<engine::Object> img_dineero_total;
    engine::Ref<engine::Text> txt_monedas_totales;
    engine::Ref<engine::Object> fondo_super_power_up;
    engine::Ref<engine::Object> img_super_power_up_1;
    engine::Ref<engine::Object> img_super_power_up_2;
    engine::Ref<engine::Object> img_super_power_up_3;
    engine::Ref<engine::Object> img_super_power_up_4;
    engine::Ref<engine::Object> img_super_power_up_5;
    engine::Ref<engine::Object> img_super_power_up_6;
    engine::Ref<engine::Object> img_super_power_up_7;
    engine::Ref<engine::Object> img_super_power_up_8;
    engine::Ref<engine::Animator> img_super_power_up_a_1;
    engine::Ref<engine::Animator> img_super_power_up_a_2;
    engine::Ref<engine::Animator> img_super_power_up_a_3;
    engine::Ref<engine::Animator> img_super_power_up_a_4;
    engine::Ref<engine::Animator> img_super_power_up_a_5;
    engine::Ref<engine::Animator> img_super_power_up_a_6;
    engine::Ref<engine::Animator> img_super_power_up_a_7;
    engine::Ref<engine::Animator> img_super_power_up_a_8;

    // ---- skill and its bar
    float puntos_power_up = 0;
    float puntos_maximo = 0;
    float t_especial = 0;
    float barra_actual_especial = 0;
    float barra_max_especial = 0;
    engine::Ref<engine::Slider> Barra_especial_v;
    bool poder_especial_activo = false;
    int habilidad = 0; // kind of the running skill; 9 while the honey skill draws
    int nivel_habilidad = 0;
    bool h_miel = false;
    bool duplicador_especial = false;
    bool capa_especial = false;
    bool estrella_especial = false;
    bool bomba_especial = false;
    bool capa_especial_activada = false; // start request of the cloak-skill flight
    engine::Ref<engine::Button> btn_activar_habilidad;
    engine::Ref<engine::Animator> anim_img_especial_power_up;   // int "power_up"
    engine::Ref<engine::Animator> anim_barra_especial_power_up; // int "poder"

    // ---- per-run counters (nothing stores them)
    int power_ups_obtenidos = 0;
    int escudos_obtenidos = 0;
    int tesoros_obtenidos = 0;
    int duplicadoes_obtenidos = 0;
    int capa_obtenidas = 0;
    int estrella_obtenidas = 0;
    int doble_salto_obtenidos = 0;
    int iman_obtenidos = 0;
    int bombas_obtenidas = 0;
    int monedas_tesoro = 0;
    int monedas_iman = 0;
    int objetos_destruidos = 0;
    int objetos_destruisdos_escudo = 0;
    int objetos_destruisdos_capa = 0;
    int objetos_destruisdos_bomba = 0;
    int piedras_destruidas = 0;
    int escudo_mision = 0;
    int capa_mision = 0;
    int iman_mision = 0;
    int bomba_mision = 0;
    int super_power_up = 0;
    int super_escudo_usado = 0;
    int super_tesoro_usado = 0;
    int super_duplicador_usado = 0;
    int super_capa_usado = 0;
    int super_estrella_usado = 0;
    int super_doble_salto_usado = 0;
    int super_iman_usado = 0;
    int super_bomba_usado = 0;

    // ---- lifetime counters, each stored under the int key of its own name
    int all_power_ups = 0;
    int all_escudos = 0;
    int all_tesoros = 0;
    int all_duplicadores = 0;
    int all_capas = 0;
    int all_estrellas = 0;
    int all_doble_saltos = 0;
    int all_imanes = 0;
    int all_bombas = 0;
    int all_monedas_tesoros = 0;
    int all_monedas_iman = 0;
    int all_objetos_destruidos = 0;
    int all_objetos_destruidos_escudos = 0;
    int all_objetos_destruisdos_capa = 0;
    int all_objetos_destruisdos_bomba = 0;
    int all_piedras_destruidas = 0;

    int p = 0;              // first-run flag, key "p"
    float tiempo_total = 1; // 0 once the run is complete

    // ---- engine calls
    void on_create() override;
    void on_start() override;
    void on_frame() override;
    void on_trigger_begin(engine::Object& other) override;

    // ---- HUD buttons
    void btn_trigrer_false();
    void btn_trigrer_true();
    void escudo_piedra_play();
    void escudo_piedra_etop();

    // ---- called by the bear on a fatal hit: what still runs is cut to 2 seconds
    void Desactivar_power_up_muerte();
    // Per-run reset, just before the first frame.
    void Colocar_variables_en_cero();

    // ---- normal power-ups from honey
    void Power_up_miel();
    void Elegir_power_up();
    void Otro_power_up_1();
    void Otro_power_up_8();
    void Otro_power_up_7();
    void Otro_power_up_3();
    void Otro_power_up_6();
    void Otro_power_up_4();
    void Otro_power_up_5();
    void Accion_escudo_miel();
    void Accion_tesoro_miel();
    void Accion_duplicador_monedas_miel();
    void Accion_capa_miel();
    void Accion_estrella_miel();
    void Accion_doble_salto_miel();
    void Accion_iman_miel();
    void Accion_bomba_miel();

    // ---- super power-ups: the offer buttons, and the grants (also the video reward's)
    void Btn_super_escudo();
    void Btn_super_tesoro();
    void Btn_super_duplicador();
    void Btn_super_capa();
    void Btn_super_estrella();
    void Btn_super_doble_salto();
    void Btn_super_iman();
    void Btn_super_bomba();
    void Accion_super_escudo();
    void Accion_super_tesoro();
    void Accion_super_duplicador();
    void Accion_super_capa();
    void Accion_super_estrella();
    void Accion_super_doble_salto();
    void Accion_super_iman();
    void Accion_super_bomba();
    void Deshabilitar_btn(); // closes the offer

    // ---- skill
    void Accion_btn_habilidades();
    void Accion_escudo_especial();
    void Accion_tesoro_especial();
    void Accion_duplicador_especial();
    void Accion_capa_especial();
    void Accion_estrella_especial();
    void Accion_salto_especial();
    void Accion_iman_especial();
    void Accion_bomba_especial();
    void Accion_miel_especial();
    void Desactivar_capa_especial();

    // Kinds 1..8 as numbered by the game (shield .. bomb); what the shared implementations
    // below are driven by. Public so the tables can be checked on their own.
    static constexpr int kinds = 8;
    static int hud_icon(int kind);   // icon code in a HUD slot
    static int super_icon(int kind); // icon code in the super power-up row
    static int skill_icon(int kind); // icon code of the skill (9 = honey)
    // The timer rule: a normal power-up ends on the first frame its timer lies in [-1, 0].
    static bool normal_timer_ended(float t) { return t <= 0 && t >= -1; }
    static bool skill_timer_ended(float t) { return t <= -1; }
    // Bar size by skill level 0..7; any other level keeps `current`.
    static float bar_size(int level, float current);
    static float super_magnet_bar_size(int level, float current);

private:
    void developer_keys();
    void run_timers();
    void expire_timers();
    void grant_normal(int kind);
    void end_normal(int kind);
    void take_slot(int kind, bool with_slider, float duration);
    void release_slot(int slot);
    void count_grant(int kind, bool raise_kind_counters, bool raise_mission);
    void raise_lifetime(int& counter, const char* key, int by = 1);
    void grant_super(int kind);
    void buy_super(int kind);
    void open_offer();
    void set_up_skill();
    void skill_bar_step();
    void skill_timer_step();
    void end_skill(int kind);
    void start_skill(int kind);
    void redraw(int list);
    void shield_ended(bool another_shield_runs);
    void set_bear_tag(std::string_view tag);
    void play_power_up_sound();
    engine::Sequence Miel_true();
};
