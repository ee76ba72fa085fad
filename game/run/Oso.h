#pragma once
// The bear "Oso": its body and controls, and the state of one run (run time, coins, score, the
// fatal hit and the revive window, the end-of-run flags, the gift hand-over, the HUD and panels).
// A new run is a new load of the play scene, so every field starts from its creation value.
//
// Other components read and write these fields directly; the order of the fields is the order
// of the game's data model.
//
// The operations are defined by section: Oso.cpp (creation, the frame and physics steps,
// movement, the speed table and the score), Oso_contactos.cpp (contacts, pickups and zone
// markers), Oso_revivir.cpp (the fatal hit and the revive), Oso_capa.cpp (cloak flights),
// Oso_fin_partida.cpp (the end of the run and the gift panel), Oso_paneles.cpp (pause and the
// run panels) and Oso_ranuras.cpp (the named spawn slots).
#include "engine/audio/Audio.h"
#include "engine/core/Object.h"
#include "engine/core/Vec2.h"
#include "engine/physics/Body.h"
#include "engine/render/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/time/Sequence.h"
#include "engine/ui/Widgets.h"

#include <optional>
#include <string>
#include <string_view>

class Control_sonido;
class Efectos_audio;
class Motor_zonas;
class Power_ups;
class Misiones;
class Store;
class Estadisticas_finales;
class Idioma;
class Sonido_fondo;
class Ads_intersticial;
class Carne;
class Regalos;
class Regalos_super;
class Enemigo;
class Piedra_movil;
class Abeja;
class pelota_playa;
class Motor_random;
class Monedas_random;
class Motor_enemigo;
class Motor_rocas_est;

class Oso final : public engine::Behaviour<Oso> {
public:
    engine::Ref<engine::Sprite> spr;
    engine::Ref<engine::AudioSource> efecto_click;
    engine::Ref<Control_sonido> control_sonido_script;
    engine::Ref<Efectos_audio> audiofx_script;
    float fuerza_salto = 180; // upward impulse of a jump
    float Monedas = 0;
    float all_monedas = 0;
    float monedas_guardadas = 0; // the run's coins the results save added to all_monedas
    float all_distancia = 0;
    float Distancia_score = 0;
    float Score = 0;
    float tiempo_revivir = 0; // revive countdown, seconds of game time
    float estrella_puntos = 0;
    bool tiempo_revivir_c = false; // the revive countdown runs
    bool capa_inicio = false;
    bool doble_salto_oso = false;
    engine::Ref<engine::RigidBody> rd2d;
    engine::Ref<engine::Animator> anim;
    bool jump = false;  // a jump impulse is due at the next physics step
    bool jump2 = false; // the air jump is armed
    bool moverse = false;
    bool toca_suelo = false; // written only by the foot sensor
    bool Game_over = false;
    bool capa_activa = false;
    bool estrella = false;
    engine::Ref<engine::Text> txt_monedas;
    engine::Ref<engine::Text> txt_score;
    engine::Ref<engine::Text> txt_score_cel;
    engine::Ref<engine::Text> txt_score_final;
    engine::Ref<engine::Text> txt_monedas_final;
    engine::Ref<engine::Text> txt_Tiempo_revive;
    engine::Ref<engine::Text> txt_multiplicador_puntos;
    engine::Ref<engine::Text> txt_revivir;
    engine::Ref<Motor_zonas> motor_zonas_script;
    engine::Ref<engine::Object> oso_interno_go;
    engine::Ref<Power_ups> oso_interno_script;
    engine::Ref<engine::Object> bg_relive_go;
    engine::Ref<engine::Object> P_pause_go;
    engine::Ref<engine::Object> P_misiones_go;
    engine::Ref<engine::Object> P_misiones_random_go;
    engine::Ref<engine::Object> P_fondo_misiones_go;
    engine::Ref<engine::Object> target; // the follow point
    engine::Ref<engine::Object> b_misiones_go;
    engine::Ref<engine::Object> b_misiones_random_go;
    engine::Ref<engine::Object> b_misiones_1_go;
    engine::Ref<engine::Object> b_misiones_random_1_go;
    int mision_visible = 0; // 0 fixed missions, 1 random missions, 3 closed
    int muerte_piedra = 0;
    engine::Ref<engine::Object> b_fondo_misiones_go;
    engine::Ref<Misiones> Nivel_script;
    bool pause = false;
    bool partida_completada = false;
    float speed = 0; // follow speed towards `target`
    engine::Ref<engine::Animator> boton_anim;
    bool cambiar_boton = false;
    engine::Ref<Power_ups> power_up_script;
    engine::Ref<Store> store_script;
    engine::Ref<Estadisticas_finales> estadisticas_script;
    engine::Ref<engine::Animator> btn_pause_p_anim;
    engine::Ref<engine::Animator> btn_home_p_anim;
    engine::Ref<engine::Animator> btn_play_p_anim;
    engine::Ref<engine::Animator> btn_restart_p_anim;
    engine::Ref<Idioma> Idioma_script;
    engine::Ref<engine::Animator> btn_play_m_p_anim;
    engine::Ref<engine::Animator> btn_play_m_r_p_anim;
    engine::Ref<engine::Animator> btn_home_2_p_anim;
    engine::Ref<engine::Animator> btn_restart_2_p_anim;

    // ---- named spawn slots: coin patterns (flag 1 = not placed yet, 2 = placed)
    int numero_selector_de_modelos = 0;
    engine::Ref<engine::Object> monedas_random_go;
    engine::Ref<engine::Object> monedas_random_go_2;
    engine::Ref<engine::Object> monedas_random_go_3;
    engine::Ref<engine::Object> monedas_random_go_4;
    engine::Ref<engine::Object> monedas_random_go_5;
    engine::Ref<engine::Object> monedas_random_go_6;
    engine::Ref<engine::Object> monedas_random_go_7;
    engine::Ref<engine::Object> monedas_random_go_8;
    engine::Ref<engine::Object> monedas_random_go_9;
    engine::Ref<engine::Object> monedas_random_go_10;
    engine::Ref<Monedas_random> monedas_random_script;
    engine::Ref<Monedas_random> monedas_random_script_2;
    engine::Ref<Monedas_random> monedas_random_script_3;
    engine::Ref<Monedas_random> monedas_random_script_4;
    engine::Ref<Monedas_random> monedas_random_script_5;
    engine::Ref<Monedas_random> monedas_random_script_6;
    engine::Ref<Monedas_random> monedas_random_script_7;
    engine::Ref<Monedas_random> monedas_random_script_8;
    engine::Ref<Monedas_random> monedas_random_script_9;
    engine::Ref<Monedas_random> monedas_random_script_10;
    int monedas_1 = 1;
    int monedas_2 = 1;
    int monedas_3 = 1;
    int monedas_4 = 1;
    int monedas_5 = 1;
    int monedas_6 = 1;
    int monedas_7 = 1;
    int monedas_8 = 1;
    int monedas_9 = 1;
    int monedas_10 = 1;
    engine::Vec2 posicion_modelo;

    float velocidd_juego = 0; // the world speed last chosen by the speed table
    float tiempo_motor = 0;   // run time, seconds of game time
    bool capa_en_uso = false;
    bool movimiento_capa = false;
    engine::Ref<engine::Object> Enemigo_1;
    engine::Ref<Enemigo> Enemigo_1_script;
    engine::Ref<engine::Object> piedra_movil_1;
    engine::Ref<Piedra_movil> piedra_movil_1_script;

    // ---- named spawn slots: enemy groups
    engine::Ref<engine::Object> enemigo_go_1;
    engine::Ref<engine::Object> enemigo_go_2;
    engine::Ref<engine::Object> enemigo_go_3;
    engine::Ref<engine::Object> enemigo_go_4;
    engine::Ref<engine::Object> enemigo_go_5;
    engine::Ref<engine::Object> enemigo_go_6;
    engine::Ref<engine::Object> enemigo_go_7;
    engine::Ref<engine::Object> enemigo_go_8;
    engine::Ref<engine::Object> enemigo_go_9;
    engine::Ref<engine::Object> enemigo_go_10;
    engine::Ref<Motor_enemigo> motor_enemigo_script_1;
    engine::Ref<Motor_enemigo> motor_enemigo_script_2;
    engine::Ref<Motor_enemigo> motor_enemigo_script_3;
    engine::Ref<Motor_enemigo> motor_enemigo_script_4;
    engine::Ref<Motor_enemigo> motor_enemigo_script_5;
    engine::Ref<Motor_enemigo> motor_enemigo_script_6;
    engine::Ref<Motor_enemigo> motor_enemigo_script_7;
    engine::Ref<Motor_enemigo> motor_enemigo_script_8;
    engine::Ref<Motor_enemigo> motor_enemigo_script_9;
    engine::Ref<Motor_enemigo> motor_enemigo_script_10;
    int enemigo_e_1 = 1;
    int enemigo_e_2 = 1;
    int enemigo_e_3 = 1;
    int enemigo_e_4 = 1;
    int enemigo_e_5 = 1;
    int enemigo_e_6 = 1;
    int enemigo_e_7 = 1;
    int enemigo_e_8 = 1;
    int enemigo_e_9 = 1;
    int enemigo_e_10 = 1;
    engine::Vec2 posicion_modelo_enemigo;

    int animacion_enemigo = 0; // zone number last written to "animacion_enemigo"

    // ---- named spawn slots: static rocks
    engine::Ref<engine::Object> rocas_go_1;
    engine::Ref<engine::Object> rocas_go_2;
    engine::Ref<engine::Object> rocas_go_3;
    engine::Ref<engine::Object> rocas_go_4;
    engine::Ref<engine::Object> rocas_go_5;
    engine::Ref<engine::Object> rocas_go_6;
    engine::Ref<engine::Object> rocas_go_7;
    engine::Ref<engine::Object> rocas_go_8;
    engine::Ref<engine::Object> rocas_go_9;
    engine::Ref<engine::Object> rocas_go_10;
    engine::Ref<Motor_rocas_est> motor_rocas_script_1;
    engine::Ref<Motor_rocas_est> motor_rocas_script_2;
    engine::Ref<Motor_rocas_est> motor_rocas_script_3;
    engine::Ref<Motor_rocas_est> motor_rocas_script_4;
    engine::Ref<Motor_rocas_est> motor_rocas_script_5;
    engine::Ref<Motor_rocas_est> motor_rocas_script_6;
    engine::Ref<Motor_rocas_est> motor_rocas_script_7;
    engine::Ref<Motor_rocas_est> motor_rocas_script_8;
    engine::Ref<Motor_rocas_est> motor_rocas_script_9;
    engine::Ref<Motor_rocas_est> motor_rocas_script_10;
    int rocas_r_1 = 1;
    int rocas_r_2 = 1;
    int rocas_r_3 = 1;
    int rocas_r_4 = 1;
    int rocas_r_5 = 1;
    int rocas_r_6 = 1;
    int rocas_r_7 = 1;
    int rocas_r_8 = 1;
    int rocas_r_9 = 1;
    int rocas_r_10 = 1;
    engine::Vec2 posicion_modelo_rocas;

    // ---- named spawn slots: random objects
    engine::Ref<engine::Object> random_go_1;
    engine::Ref<engine::Object> random_go_2;
    engine::Ref<engine::Object> random_go_3;
    engine::Ref<engine::Object> random_go_4;
    engine::Ref<engine::Object> random_go_5;
    engine::Ref<engine::Object> random_go_6;
    engine::Ref<engine::Object> random_go_7;
    engine::Ref<engine::Object> random_go_8;
    engine::Ref<engine::Object> random_go_9;
    engine::Ref<engine::Object> random_go_10;
    engine::Ref<Motor_random> motor_random_script_1;
    engine::Ref<Motor_random> motor_random_script_2;
    engine::Ref<Motor_random> motor_random_script_3;
    engine::Ref<Motor_random> motor_random_script_4;
    engine::Ref<Motor_random> motor_random_script_5;
    engine::Ref<Motor_random> motor_random_script_6;
    engine::Ref<Motor_random> motor_random_script_7;
    engine::Ref<Motor_random> motor_random_script_8;
    engine::Ref<Motor_random> motor_random_script_9;
    engine::Ref<Motor_random> motor_random_script_10;
    int random_x_1 = 1;
    int random_x_2 = 1;
    int random_x_3 = 1;
    int random_x_4 = 1;
    int random_x_5 = 1;
    int random_x_6 = 1;
    int random_x_7 = 1;
    int random_x_8 = 1;
    int random_x_9 = 1;
    int random_x_10 = 1;
    engine::Vec2 posicion_modelo_random;

    engine::Ref<engine::Text> txt_mision_btn_1;
    engine::Ref<engine::Text> txt_mision_btn_2;
    engine::Ref<engine::Text> txt_mision_random_btn_1;
    engine::Ref<engine::Text> txt_mision_random_btn_2;
    engine::Vec2 Posicion_inicial; // screen pixels where the current touch began
    float Swipe_min_y = 0;         // pixels a downward swipe must cover to roll
    bool poder_rodar = false;      // the bear has left the ground: a roll may start
    bool rodando = false;
    engine::Ref<engine::Text> txt_revivir_gratis;
    engine::Ref<engine::Text> txt_btn_1_ads;
    engine::Ref<engine::Text> txt_btn_2_ads;
    engine::Ref<engine::Text> txt_btn_3_ads;
    engine::Ref<engine::Text> txt_btn_4_ads;
    engine::Ref<engine::Text> txt_btn_5_ads;
    engine::Ref<engine::Text> txt_btn_6_ads;
    engine::Ref<engine::Text> txt_btn_7_ads;
    engine::Ref<engine::Text> txt_btn_8_ads;
    engine::Ref<engine::Button> btn_revivir_int;
    int n_revivir = 0; // revives taken with the revive button in this run

    // ---- gift hand-over
    int regalos = 0;
    int habilitar_btn = 0;
    int habilitar_btn_super = 0;
    int super_regalos = 0;
    engine::Ref<engine::Object> p_regalos;
    bool regalos_activos = false;
    bool detener_miel = false;
    bool regalo_por_abrir = false;
    engine::Ref<engine::Object> regalo_abrir_go;
    engine::Ref<engine::Object> super_regalo_abrir_go;
    engine::Ref<Regalos> Regalo_script;
    engine::Ref<Regalos_super> regalos_super_script;
    engine::Ref<engine::AudioSource> caja_normal;
    engine::Ref<engine::AudioSource> caja_super;
    engine::Ref<engine::Text> n_regalos;
    engine::Ref<engine::Text> txt_btn_regalo_1;
    engine::Ref<engine::Text> txt_btn_regalo_2;
    engine::Ref<engine::Text> txt_btn_abrir_1;
    engine::Ref<engine::Text> txt_btn_abrir_2;
    engine::Ref<engine::Text> txt_btn_duplicar;
    engine::Ref<engine::Object> btn_siguiente;
    engine::Ref<engine::Object> btn_abrir_regalo;
    engine::Ref<Sonido_fondo> sonido_fondo_script;
    engine::Ref<engine::Object> btn_siguiente_super;
    engine::Ref<engine::Object> btn_abrir_regalo_super;
    engine::Ref<engine::Object> btn_pause;
    engine::Ref<engine::Object> img_score;
    engine::Ref<engine::Object> img_monedas;
    int regalos_normales = 0; // 1: normal gifts pending
    int regalos_super = 0;    // 1: super gifts pending
    engine::Ref<engine::Object> abeja_go;
    engine::Ref<Abeja> abeja_script;
    bool final_de_la_partida = false;
    bool pause_2 = false;   // losing focus does not pause
    float tiempo_ads = 480; // seconds of live play left before the next interstitial
    bool Guardar_misiones = false;
    engine::Ref<engine::Object> barras_power_up;
    int animacion_cielo = 0; // sky variant 0..3
    engine::Ref<engine::Text> txt_mision_1;
    engine::Ref<engine::Text> txt_mision_2;
    engine::Ref<engine::Text> txt_relive;
    engine::Ref<engine::Object> btn_m_1;
    engine::Ref<engine::Object> btn_m_2;
    engine::Ref<engine::Object> pelota_playa;
    engine::Ref<::pelota_playa> pelota_playa_script; // the class, not the field above
    engine::Ref<engine::Object> estrellas_f_1;
    engine::Ref<engine::Object> estrellas_f_2;
    engine::Ref<Carne> carne_script;
    int cambio_cielo = 0; // sky-step arming: 0 armed, 1 disarmed
    engine::Ref<Ads_intersticial> ads_intersticial_script;

    // ---- engine calls
    void on_create() override;
    void on_start() override;
    void on_frame() override;
    void on_physics() override;
    void on_collision_begin(engine::Object& other) override;
    void on_trigger_begin(engine::Object& other) override;
    void on_focus(bool has_focus) override;

    // ---- movement
    void Accion_rodar();
    void Touch_vertical();

    // ---- speed table and score
    void Cambiar_velocidad_motor();
    void calcula_distancia_score();
    void Calcula_tiempo_velocidad_motor();

    // ---- hits and revive
    void Cargar_datos_relive();
    void Tiempo_revive_cronometro();
    void Revivir_btn();
    void Accion_revivir();
    void Cambiar_texto_revivir();

    // ---- zone markers and wake-ups
    void Animar_cielo();

    // ---- cloak flights
    void Tiempo_capa();

    // ---- end of run, pause and panels
    void Pause();
    void Continuar();
    void btn_misiones();
    void btn_misiones_random();
    void Fondo_misiones();
    void Pause_trigrer();
    void boton_prueba();
    void Color_btn_pause();
    void Color_btn_home();
    void Color_btn_home_2();
    void Color_btn_play_misiones();
    void Cambiar_idioma_btn_misiones();
    void Traducirbtn_text();
    void Traducir_btn_regalos();
    void Traducir_btn_misiones();
    void Cargar_cosas_regalos();
    void Accion_duplicar_video();
    void Tiempo_ads_interticial();
    void Salir_de_pausa(); // the pause panel's home and restart buttons, before their fade

    // ---- named spawn slots
    void Invocar_numero_random_1();
    void Invocar_numero_random_2();
    void Invocar_numero_random_3();
    void Invocar_numero_random_4();
    void Invocar_numero_random_5();

    // ---- the rules behind the frame step, on their own so they can be checked directly
    // World speed for run time t; none at the exact bounds, where the last value stays.
    static std::optional<float> velocidad_de_tabla(float t);
    struct Tasa {
        float puntos_por_segundo;
        std::string texto; // the multiplier label
    };
    // Score rate at player level n with the super-star factor p and the star value e, for the
    // super star S, the normal star E and the star skill X.
    static Tasa tasa_score(int n, int p, float e, bool S, bool E, bool X);
    // "M:SS" of the revive countdown, from whole seconds.
    static std::string texto_cuenta_atras(float segundos);
    static constexpr float precio_revivir = 3000; // coins, when no revive is stored
    static constexpr int revives_por_boton = 4;
    static constexpr float ventana_revivir = 7;
    // Every floor of the world is above this height; a bear whose centre is below it has left
    // the world.
    static constexpr float fondo_del_mundo = -6;

private:
    void golpe_fatal(engine::Object& peligro, bool es_piedra);
    void fuera_del_mundo();
    void rodar();
    void entrada_salto();
    void fin_de_partida();
    void panel_regalos();
    void final_partida();
    void mostrar_panel_misiones(bool con_color);
    void sonido_click();
    void coger_moneda(engine::Object& moneda, int valor);
    void coger_carne();
    void coger_regalo(bool super);
    void pasar_marcador(engine::Object& marcador, int zona);
    void despertar_peligro(engine::Object& disparador);
    bool toque_repetido(const engine::Object& o);

    engine::Sequence Oso_Inmunidad();
    engine::Sequence Moverse_revivir();
    engine::Sequence Cielo();
    engine::Sequence Borrar_enemigo();
    engine::Sequence Capa_oso();
    engine::Sequence Super_capa_oso();
    engine::Sequence Capa_especial_oso();
    engine::Sequence Capa_Inmunidad();
    enum class Capa { normal, super, especial };
    engine::Sequence vuelo(Capa capa);
    engine::Sequence parpadeo(bool tras_capa);
    std::string_view tag_tras_capa();

    engine::Ref<engine::Object> ultimo_marcador; // the zone marker passed last
    uint64_t ultimo_recogido = 0;                // object and frame of the last pickup taken
    uint64_t frame_recogido = 0;
};
