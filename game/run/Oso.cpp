// The bear's creation, its frame and physics steps, its movement, the world-speed table and the
// score. The other sections of the class are in the Oso_*.cpp files beside this one.
#include "game/run/Oso.h"

#include "engine/core/Inspect.h"
#include "engine/core/NumberText.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "game/ads/Ads_intersticial.h"
#include "game/core/Claves.h"
#include "game/core/Core.h"
#include "game/missions/Misiones.h"
#include "game/powerups/Carne.h"
#include "game/powerups/Power_ups.h"
#include "game/powerups/Regalos.h"
#include "game/powerups/Regalos_super.h"
#include "game/results/Estadisticas_finales.h"
#include "game/run/Oso_comun.h"
#include "game/settings/Control_sonido.h"
#include "game/settings/Efectos_audio.h"
#include "game/settings/Idioma.h"
#include "game/settings/Sonido_fondo.h"
#include "game/store/Store.h"
#include "game/world/Abeja.h"
#include "game/world/Enemigo.h"
#include "game/world/Monedas_random.h"
#include "game/world/Motor_enemigo.h"
#include "game/world/Motor_random.h"
#include "game/world/Motor_rocas_est.h"
#include "game/world/Motor_zonas.h"
#include "game/world/Piedra_movil.h"
#include "game/world/pelota_playa.h"

#include <array>
#include <limits>

namespace {

using engine::Object;
using namespace oso_comun;

} // namespace

// ---------------------------------------------------------------- creation

void Oso::on_create() {
    ocultar(estrellas_f_1);
    ocultar(estrellas_f_2);
    cambio_cielo = 0;
    Guardar_misiones = false;
    // Rolling starts locked: Accion_rodar() does nothing, for key and swipe alike, until this flag
    // is raised.
    poder_rodar = false;
    rodando = false;
    final_de_la_partida = false;
    n_revivir = 0;
    // entrada_salto() ignores presses while this is false. on_frame() lowers it and never raises
    // it, so after a pause or a cape flight it has to be set again for the bear to jump.
    moverse = true;
    // A fresh install reads 0 here, so the first run that ends shows an interstitial.
    animacion_cielo = engine::prefs().get_int(clave::animacion_cielo);
    // The ad countdown goes on from the stored value instead of starting afresh with the scene;
    // on_frame() lowers it during play.
    tiempo_ads = engine::prefs().get_float(clave::tiempo_ads);
    // on_frame() calls fin_de_partida() in each frame with Game_over up while both this flag and
    // the world's juego_terminado are down, so one of the two must be raised to stop the calls.
    partida_completada = false;
    mision_visible = 0;
    muerte_piedra = 0;
    ocultar(b_misiones_1_go);
    ocultar(b_misiones_go);
    ocultar(b_misiones_random_1_go);
    ocultar(b_misiones_random_go);
    Cambiar_idioma_btn_misiones();
    Cargar_cosas_regalos();
    Traducirbtn_text();
    engine::guarded([&] {
        // The stored colour is put into the settings component first, so that Color_btn_pause()
        // runs with it in place.
        Idioma_script->color_btn = engine::prefs().get_int(clave::color_btn);
        Color_btn_pause();
    });
}

void Oso::on_start() {
    pause_2 = false;
    escribir(n_regalos, "");
    // Body and animator are taken from the bear's own object. on_frame(), on_physics() and rodar()
    // use them without a test, so both must be there before the first frame.
    rd2d = object().find_component<engine::RigidBody>();
    anim = object().find_component<engine::Animator>();
    all_monedas = engine::prefs().get_float(clave::all_monedas);
    all_distancia = engine::prefs().get_float(clave::all_distancia);
    escribir(txt_monedas, "0");
    escribir(txt_score, "0");
    Game_over = false;
    // Has to start above 1: on_frame() takes 1 or less as an expired window and would set
    // Game_over in the very first frame.
    tiempo_revivir = ventana_revivir;
    estrella_puntos = 0;
    tiempo_revivir_c = false;
    ocultar(bg_relive_go);
    ocultar(P_pause_go);
    ocultar(b_fondo_misiones_go);
    ocultar(P_misiones_go);
    ocultar(P_misiones_random_go);
    ocultar(P_fondo_misiones_go);
    // A starting value only. The first Cambiar_velocidad_motor() replaces it with 6, the table's
    // speed for run times below 15.
    velocidd_juego = 5;
    capa_en_uso = false;
    movimiento_capa = false;
    Cambiar_texto_revivir();
}

// ---------------------------------------------------------------- frame and physics

void Oso::on_frame() {
    auto& in = engine::input();
    const float dt = engine::delta_time();

    // Developer key: a gift is pending, so a lost run opens the gift panel.
    if (in.key_down("T")) {
        regalos_activos = true;
        regalo_por_abrir = true;
        // Set, not added: pressing the key again still leaves one normal gift.
        regalos_normales = 1;
    }
    // The keyboard's counterpart of the downward swipe. Both pass through Accion_rodar(), so the
    // same lock holds for both, and both come before the gravity step below.
    if (in.key_down("Down")) Accion_rodar();
    Touch_vertical();
    // Settled before entrada_salto() reads it further down, so a press made while time stands
    // still is not kept as a jump for later.
    if (engine::world().time_scale() == 0) moverse = false;
    // Three cases of gravity. Cape flight keeps the scale on_physics() gave it, a roll keeps the 5
    // from rodar(), and otherwise the scale is put back to 1 every frame. That is how normal
    // gravity returns once a roll or a flight is over; nothing else here restores it.
    if (movimiento_capa)
        moverse = false;
    else if (!rodando)
        rd2d->set_gravity_scale(1);
    // The run time goes on through the revive window and stops once the run is lost.
    if (!Game_over) tiempo_motor += dt;
    // During cape use and the revive window the table is left alone, but the run time still
    // advances. A cape worn from second 28 to second 33 is therefore followed by a step from 6.5
    // straight to 7.
    if (!capa_en_uso && !tiempo_revivir_c) Cambiar_velocidad_motor();
    if (partida_completada) Color_btn_home_2();
    entrada_salto();
    // Score and ad countdown share this gate, so the countdown measures time played: it stands
    // still before the start, after the end, in the revive window and while detener_miel is set.
    if (motor_zonas_script->incio_juego && !motor_zonas_script->juego_terminado &&
        !tiempo_revivir_c && !detener_miel) {
        calcula_distancia_score();
        // Stops just below -1, so the value does not sink further in long sessions: from -1 a
        // frame of 0.02 s gives -1.02, and there it stays.
        if (tiempo_ads >= -1) tiempo_ads -= dt;
    }
    // Before the countdown test, so the frame in which the window runs out only sets Game_over.
    if (Game_over && !motor_zonas_script->juego_terminado && !partida_completada) fin_de_partida();
    fuera_del_mundo();
    // The window closes at 1, not at 0. Since the value is then set to 0, this branch runs again
    // in every later frame; a revive has to lift tiempo_revivir above 1 as well as clear
    // Game_over, or the next frame ends the run again.
    if (tiempo_revivir <= 1) {
        ocultar(bg_relive_go);
        tiempo_revivir = 0;
        Game_over = true;
        tiempo_revivir_c = false;
    } else if (tiempo_revivir_c) {
        Tiempo_revive_cronometro();
    }
    if (power_up_script->super_capa) {
        // The request is taken down before the sequence starts, so one request gives one sequence
        // and not one per frame.
        power_up_script->super_capa = false;
        start_sequence(Super_capa_oso());
    }
    // capa_activa tells that the cape is on, capa_inicio that its sequence is still to be started.
    // Only the second is cleared here, so the cape stays active while its sequence starts once.
    if (capa_activa && capa_inicio) {
        capa_inicio = false;
        start_sequence(Capa_oso());
    }
    // Unlike the two requests above, this flag is not lowered at this point: a sequence starts in
    // each frame that finds it up.
    if (power_up_script->capa_especial_activada) start_sequence(Capa_especial_oso());
    // Derived again from estrella every frame, so a value written elsewhere does not last. It is
    // the factor tasa_score() uses for the plain star: 2 doubles the rate.
    estrella_puntos = estrella ? 2.0f : 0.0f;
}

// Only notes the wish to jump; on_physics() carries it out. Frames and physics steps do not run in
// pairs, and the flag keeps a press until the next step. With the double jump, the first press
// sets jump and arms jump2, a second in the air uses jump2 up, and a third does nothing.
void Oso::entrada_salto() {
    auto& in = engine::input();
    if (!(in.mouse_button_down(0) || in.key_down("Up")) || !moverse) return;
    if (toca_suelo) {
        // The air jump is armed at take-off, so a double jump gives one extra jump per flight.
        if (doble_salto_oso || power_up_script->super_doble_salto) jump2 = true;
        jump = true;
    } else if (jump2) {
        jump = true;
        // Spent at once, so no further air jump is possible until a take-off from the ground arms
        // it again.
        jump2 = false;
    }
}

void Oso::on_physics() {
    auto& in = engine::input();
    const float dt = engine::delta_time();
    if (jump) {
        // Zeroing the fall first makes an air jump as high as a ground jump.
        rd2d->set_velocity({rd2d->velocity().x, 0});
        rd2d->add_impulse({0, fuerza_salto});
        // Cleared in the same step, so one press gives one impulse even when several physics steps
        // fall into one frame.
        jump = false;
    }
    // With a target set, the bear's position is moved directly towards it, by speed units per
    // second: at speed 2 and a step of 0.02 s that is 0.04. Without a target the body alone
    // decides the position.
    if (target) {
        Object& yo = object();
        yo.set_position(engine::move_towards(yo.position(), target->position(), speed * dt));
    }
    // Cape flight: holding the button lifts the bear in every physics step. The vertical speed is
    // zeroed before each impulse, so the climb stays even; without that the impulses would add up
    // and the bear would shoot upwards. The lighter gravity stays after release, because
    // on_frame() does not reset it during the flight.
    if (movimiento_capa && (in.mouse_button_down(0) || in.key_down("Up") || in.mouse_button(0))) {
        rd2d->set_gravity_scale(0.5f);
        rd2d->set_velocity({rd2d->velocity().x, 0});
        rd2d->add_impulse({0, 5});
    }
}

// ---------------------------------------------------------------- movement

void Oso::Accion_rodar() {
    if (poder_rodar) rodar();
}

// Pulls the bear down with five times the normal gravity. rodando must be set along with it:
// on_frame() reaches its gravity step right after the key and swipe checks and would otherwise put
// the scale back to 1 in the same frame.
void Oso::rodar() {
    rd2d->set_gravity_scale(5);
    anim->set_bool("rodar", true);
    rodando = true;
}

// Follows the first finger only. The start height is kept in a field because a swipe begins and
// ends in different frames; a touch that ends in any phase other than Ended does not roll.
void Oso::Touch_vertical() {
    auto& in = engine::input();
    if (in.touch_count() == 0) return;
    const engine::Touch& t = in.touch(0);
    if (t.phase == engine::TouchPhase::Began) {
        Posicion_inicial = t.position;
    } else if (t.phase == engine::TouchPhase::Ended) {
        // Screen y grows upwards: a downward swipe ends lower than it began. The sign of 0 is
        // +1, so a touch that ends at its starting height never rolls.
        const int signo = (t.position.y - Posicion_inicial.y) < 0 ? -1 : 1;
        // The distance has to exceed the minimum: with Swipe_min_y at 50, a swipe from 300 down to
        // 240 covers 60 and rolls, while one down to 250 covers exactly 50 and does not.
        if (Posicion_inicial.y - t.position.y > Swipe_min_y && signo < 0) Accion_rodar();
    }
}

// ---------------------------------------------------------------- speed table and score

namespace {

// One row of the world-speed table: the speed while desde < t < hasta. Both bounds are strict,
// so at a bound itself no row holds and the last speed stays; the first row has no lower bound
// and the last no upper one.
struct Fila_velocidad {
    float desde;
    float hasta;
    float velocidad;
};

// Marks an open end of a row. en_fila() compares with it by equality, which is exact for
// infinities.
constexpr float sin_limite = std::numeric_limits<float>::infinity();

// No 8: from 7.5 straight to 8.5.
constexpr std::array<Fila_velocidad, 9> tabla_velocidad{{
    {-sin_limite, 15, 6.0f},
    {15, 30, 6.5f},
    {30, 60, 7.0f},
    {60, 75, 7.5f},
    {75, 90, 8.5f},
    {90, 105, 9.0f},
    {105, 120, 9.5f},
    {120, 150, 10.0f},
    {150, sin_limite, 11.0f},
}};

// An open end holds for every run time, -inf and +inf included; a NaN run time is in no row.
bool en_fila(const Fila_velocidad& f, float t) {
    // At t = 15 the first row fails on 15 < 15 and the second on 15 > 15, so neither holds; at
    // 15.01 the second does.
    return (f.desde == -sin_limite || t > f.desde) && (f.hasta == sin_limite || t < f.hasta);
}

} // namespace

// The rows do not overlap, so at most one fits and the first hit is the answer: 100 gives 9. New
// rows must keep this, or their order would begin to matter.
std::optional<float> Oso::velocidad_de_tabla(float t) {
    for (const Fila_velocidad& f : tabla_velocidad)
        if (en_fila(f, t)) return f.velocidad;
    // No row is a normal outcome, at 60 exactly for instance, and tells the caller to keep the
    // speed it has.
    return std::nullopt;
}

void Oso::Cambiar_velocidad_motor() {
    if (auto v = velocidad_de_tabla(tiempo_motor)) velocidd_juego = *v;
    // Written even when no row matched, so the world takes up velocidd_juego again after a phase
    // in which its speed was set by other means.
    motor_zonas_script->velocidad = velocidd_juego;
}

// Gives points per second and the label beside the score, from its arguments alone. With n = 4, p
// = 3 and e = 2: X, or S with E, gives 4 * 3 * 3 = 36 and "X 9"; S alone gives 12 and "X 3"; E
// alone gives 8; none gives 4. The combined case has to be tested first, since S and E would each
// match it too.
Oso::Tasa Oso::tasa_score(int n, int p, float e, bool S, bool E, bool X) {
    // The star skill counts as the super star's square, with or without the super star.
    if (X || (S && E)) return {static_cast<float>(n * p * p), "X " + std::to_string(p * p)};
    if (S) return {static_cast<float>(n * p), "X " + std::to_string(p)};
    if (E) return {e * static_cast<float>(n), "X " + engine::float_text(e)};
    // The empty text wipes the multiplier label once no star is active.
    return {static_cast<float>(n), ""};
}

void Oso::calcula_distancia_score() {
    // While paused or lost, both the points and the labels stay as they were.
    if (pause || Game_over) return;
    const Power_ups& pu = *power_up_script;
    const Tasa tasa = tasa_score(Nivel_script->nivel, pu.super_estrella_puntos, estrella_puntos,
                                 pu.super_estrella, estrella, pu.estrella_especial);
    // Scaled by the frame time, so the score does not depend on the frame rate: a rate of 4 over a
    // frame of 0.02 s adds 0.08.
    Distancia_score += engine::delta_time() * tasa.puntos_por_segundo;
    escribir(txt_multiplicador_puntos, tasa.texto);
    // Rebuilt from its two parts instead of being added to, so coins are not counted again each
    // frame: 120.5 from running and 30 coins make 150.5.
    Score = Distancia_score + Monedas;
    const std::string s = entero(Score);
    escribir(txt_score, s);
    escribir(txt_score_final, s);
    escribir(txt_score_cel, s);
}

// Advances the same clock as on_frame(), without looking at Game_over; a frame in which both run
// counts its time twice.
void Oso::Calcula_tiempo_velocidad_motor() {
    tiempo_motor += engine::delta_time();
}

// ---------------------------------------------------------------- inspector

ENGINE_INSPECT(Oso, spr, efecto_click, control_sonido_script, audiofx_script, fuerza_salto, Monedas,
               all_monedas, all_distancia, Distancia_score, Score, tiempo_revivir, estrella_puntos,
               tiempo_revivir_c, capa_inicio, doble_salto_oso, rd2d, anim, jump, jump2, moverse,
               toca_suelo, Game_over, capa_activa, estrella, txt_monedas, txt_score, txt_score_cel,
               txt_score_final, txt_monedas_final, txt_Tiempo_revive, txt_multiplicador_puntos,
               txt_revivir, motor_zonas_script, oso_interno_go, oso_interno_script, bg_relive_go,
               P_pause_go, P_misiones_go, P_misiones_random_go, P_fondo_misiones_go, target,
               b_misiones_go, b_misiones_random_go, b_misiones_1_go, b_misiones_random_1_go,
               mision_visible, muerte_piedra, b_fondo_misiones_go, Nivel_script, pause,
               partida_completada, speed, boton_anim, cambiar_boton, power_up_script, store_script,
               estadisticas_script, btn_pause_p_anim, btn_home_p_anim, btn_play_p_anim,
               btn_restart_p_anim, Idioma_script, btn_play_m_p_anim, btn_play_m_r_p_anim,
               btn_home_2_p_anim, btn_restart_2_p_anim, monedas_guardadas);
ENGINE_INSPECT(Oso, numero_selector_de_modelos, monedas_random_go, monedas_random_go_2,
               monedas_random_go_3, monedas_random_go_4, monedas_random_go_5, monedas_random_go_6,
               monedas_random_go_7, monedas_random_go_8, monedas_random_go_9, monedas_random_go_10,
               monedas_random_script, monedas_random_script_2, monedas_random_script_3,
               monedas_random_script_4, monedas_random_script_5, monedas_random_script_6,
               monedas_random_script_7, monedas_random_script_8, monedas_random_script_9,
               monedas_random_script_10, monedas_1, monedas_2, monedas_3, monedas_4, monedas_5,
               monedas_6, monedas_7, monedas_8, monedas_9, monedas_10, posicion_modelo,
               velocidd_juego, tiempo_motor, capa_en_uso, movimiento_capa, Enemigo_1,
               Enemigo_1_script, piedra_movil_1, piedra_movil_1_script);
ENGINE_INSPECT(Oso, enemigo_go_1, enemigo_go_2, enemigo_go_3, enemigo_go_4, enemigo_go_5,
               enemigo_go_6, enemigo_go_7, enemigo_go_8, enemigo_go_9, enemigo_go_10,
               motor_enemigo_script_1, motor_enemigo_script_2, motor_enemigo_script_3,
               motor_enemigo_script_4, motor_enemigo_script_5, motor_enemigo_script_6,
               motor_enemigo_script_7, motor_enemigo_script_8, motor_enemigo_script_9,
               motor_enemigo_script_10, enemigo_e_1, enemigo_e_2, enemigo_e_3, enemigo_e_4,
               enemigo_e_5, enemigo_e_6, enemigo_e_7, enemigo_e_8, enemigo_e_9, enemigo_e_10,
               posicion_modelo_enemigo, animacion_enemigo);
ENGINE_INSPECT(Oso, rocas_go_1, rocas_go_2, rocas_go_3, rocas_go_4, rocas_go_5, rocas_go_6,
               rocas_go_7, rocas_go_8, rocas_go_9, rocas_go_10, motor_rocas_script_1,
               motor_rocas_script_2, motor_rocas_script_3, motor_rocas_script_4,
               motor_rocas_script_5, motor_rocas_script_6, motor_rocas_script_7,
               motor_rocas_script_8, motor_rocas_script_9, motor_rocas_script_10, rocas_r_1,
               rocas_r_2, rocas_r_3, rocas_r_4, rocas_r_5, rocas_r_6, rocas_r_7, rocas_r_8,
               rocas_r_9, rocas_r_10, posicion_modelo_rocas);
ENGINE_INSPECT(Oso, random_go_1, random_go_2, random_go_3, random_go_4, random_go_5, random_go_6,
               random_go_7, random_go_8, random_go_9, random_go_10, motor_random_script_1,
               motor_random_script_2, motor_random_script_3, motor_random_script_4,
               motor_random_script_5, motor_random_script_6, motor_random_script_7,
               motor_random_script_8, motor_random_script_9, motor_random_script_10, random_x_1,
               random_x_2, random_x_3, random_x_4, random_x_5, random_x_6, random_x_7, random_x_8,
               random_x_9, random_x_10, posicion_modelo_random);
ENGINE_INSPECT(Oso, txt_mision_btn_1, txt_mision_btn_2, txt_mision_random_btn_1,
               txt_mision_random_btn_2, Posicion_inicial, Swipe_min_y, poder_rodar, rodando,
               txt_revivir_gratis, txt_btn_1_ads, txt_btn_2_ads, txt_btn_3_ads, txt_btn_4_ads,
               txt_btn_5_ads, txt_btn_6_ads, txt_btn_7_ads, txt_btn_8_ads, btn_revivir_int,
               n_revivir, regalos, habilitar_btn, habilitar_btn_super, super_regalos, p_regalos,
               regalos_activos, detener_miel, regalo_por_abrir, regalo_abrir_go,
               super_regalo_abrir_go, Regalo_script, regalos_super_script, caja_normal, caja_super,
               n_regalos, txt_btn_regalo_1, txt_btn_regalo_2, txt_btn_abrir_1, txt_btn_abrir_2,
               txt_btn_duplicar, btn_siguiente, btn_abrir_regalo, sonido_fondo_script,
               btn_siguiente_super, btn_abrir_regalo_super, btn_pause, img_score, img_monedas,
               regalos_normales, regalos_super, abeja_go, abeja_script, final_de_la_partida,
               pause_2, tiempo_ads, Guardar_misiones, barras_power_up, animacion_cielo,
               txt_mision_1, txt_mision_2, txt_relive, btn_m_1, btn_m_2, pelota_playa,
               pelota_playa_script, estrellas_f_1, estrellas_f_2, carne_script, cambio_cielo,
               ads_intersticial_script);
// These methods are handed over by name, so a search for direct calls does not show every use.
// Renaming one means changing this list as well.
ENGINE_ACTIONS(Oso, Revivir_btn, Accion_revivir, Pause, Continuar, btn_misiones,
               btn_misiones_random, Fondo_misiones, Pause_trigrer, boton_prueba,
               Traducir_btn_misiones, Tiempo_ads_interticial, Calcula_tiempo_velocidad_motor,
               Accion_duplicar_video, Salir_de_pausa, Invocar_numero_random_1,
               Invocar_numero_random_2, Invocar_numero_random_3, Invocar_numero_random_4,
               Invocar_numero_random_5);
