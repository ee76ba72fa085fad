#include "game/run/Oso.h"

#include "engine/core/Inspect.h"
#include "engine/core/NumberText.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "game/ads/Ads_intersticial.h"
#include "game/core/Core.h"
#include "game/missions/Misiones.h"
#include "game/powerups/Power_ups.h"
#include "game/results/Estadisticas_finales.h"
#include "game/settings/Control_sonido.h"
#include "game/settings/Efectos_audio.h"
#include "game/settings/Idioma.h"
#include "game/settings/Sonido_fondo.h"
#include "game/store/Store.h"
#include "game/world/Motor_zonas.h"

#include <array>
#include <string_view>

namespace {

using engine::Object;

// The two colours of the immune blinks.
constexpr engine::Color gris{133 / 255.0f, 148 / 255.0f, 154 / 255.0f, 1};
constexpr engine::Color blanco{1, 1, 1, 1};

// Hazards met as solid bodies, and as triggers.
constexpr std::array<std::string_view, 4> peligros_solidos{"piedra", "Enemigo", "Spider",
                                                           "Spiderweb"};
constexpr std::array<std::string_view, 4> peligros_trigger{"Tronco", "Fuego", "Hielo", "Captus"};
constexpr std::string_view tag_piedra = "piedra";
constexpr std::string_view tag_cactus = "Captus"; // the one hazard the immune bear leaves alone

template <size_t N>
bool es_uno_de(const std::array<std::string_view, N>& tags, std::string_view t) {
    for (std::string_view x : tags)
        if (x == t) return true;
    return false;
}

void mostrar(const engine::Ref<Object>& o) {
    o->set_active(true);
}
void ocultar(const engine::Ref<Object>& o) {
    o->set_active(false);
}
void escribir(const engine::Ref<engine::Text>& t, std::string s) {
    t->text = std::move(s);
}
std::string entero(float v) {
    return std::to_string(engine::to_int(v));
}

// Labels of the bear's panels, one text per language.
constexpr core::Textos txt_misiones{"Missions", "Misiones", "Missions", "Missioni", "Missões"};
constexpr core::Textos txt_misiones_random{"Random missions", "Misiones random",
                                           "Missions aléatoires", "Missioni casuali",
                                           "Missões aleatórias"};
constexpr core::Textos txt_ver_video{"Watch Video", "Ver Video", "Regarder Vidéo", "Guarda Video",
                                     "Assistir Vídeo"};
constexpr core::Textos txt_siguiente{"Next", "Siguiente", "Prochain", "Il prossimo", "Seguinte"};
constexpr core::Textos txt_abrir{"Open", "Abrir", "Ouvert", "Aprire", "Abrir"};
constexpr core::Textos txt_duplicar{"Duplicate Prize", "Duplicar Premio", "Récompense en double",
                                    "Ricompensa duplicata", "Recompensa duplicada"};
constexpr core::Textos txt_saltar{"Skip", "Saltar", "Sauter", "Salta", "Pular"};
constexpr core::Textos txt_revivir_video{"Watch \nVideo", "Ver \nVideo", "Regarder \nVidéo",
                                         "Guarda \nVideo", "Assistir \nVídeo"};

} // namespace

// ---------------------------------------------------------------- creation

void Oso::on_create() {
    ocultar(estrellas_f_1);
    ocultar(estrellas_f_2);
    cambio_cielo = 0;
    Guardar_misiones = false;
    poder_rodar = false;
    rodando = false;
    final_de_la_partida = false;
    n_revivir = 0;
    moverse = true;
    // A fresh install reads 0 here, so the first run that ends shows an interstitial.
    animacion_cielo = engine::prefs().get_int("animacion_cielo");
    tiempo_ads = engine::prefs().get_float("tiempo_ads");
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
        Idioma_script->color_btn = engine::prefs().get_int("color_btn");
        Color_btn_pause();
    });
}

void Oso::on_start() {
    pause_2 = false;
    escribir(n_regalos, "");
    rd2d = object().find_component<engine::RigidBody>();
    anim = object().find_component<engine::Animator>();
    all_monedas = engine::prefs().get_float("all_monedas");
    all_distancia = engine::prefs().get_float("all_distancia");
    escribir(txt_monedas, "0");
    escribir(txt_score, "0");
    Game_over = false;
    tiempo_revivir = ventana_revivir;
    estrella_puntos = 0;
    tiempo_revivir_c = false;
    ocultar(bg_relive_go);
    ocultar(P_pause_go);
    ocultar(b_fondo_misiones_go);
    ocultar(P_misiones_go);
    ocultar(P_misiones_random_go);
    ocultar(P_fondo_misiones_go);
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
        regalos_normales = 1;
    }
    if (in.key_down("Down")) Accion_rodar();
    Touch_vertical();
    if (engine::world().time_scale() == 0) moverse = false;
    if (movimiento_capa)
        moverse = false;
    else if (!rodando)
        rd2d->set_gravity_scale(1);
    // The run time goes on through the revive window and stops once the run is lost.
    if (!Game_over) tiempo_motor += dt;
    if (!capa_en_uso && !tiempo_revivir_c) Cambiar_velocidad_motor();
    if (partida_completada) Color_btn_home_2();
    entrada_salto();
    if (motor_zonas_script->incio_juego && !motor_zonas_script->juego_terminado &&
        !tiempo_revivir_c && !detener_miel) {
        calcula_distancia_score();
        if (tiempo_ads >= -1) tiempo_ads -= dt;
    }
    // Before the countdown test, so the frame in which the window runs out only sets Game_over.
    if (Game_over && !motor_zonas_script->juego_terminado && !partida_completada) fin_de_partida();
    if (tiempo_revivir <= 1) {
        ocultar(bg_relive_go);
        tiempo_revivir = 0;
        Game_over = true;
        tiempo_revivir_c = false;
    } else if (tiempo_revivir_c) {
        Tiempo_revive_cronometro();
    }
    if (power_up_script->super_capa) {
        power_up_script->super_capa = false;
        start_sequence(Super_capa_oso());
    }
    if (capa_activa && capa_inicio) {
        capa_inicio = false;
        start_sequence(Capa_oso());
    }
    if (power_up_script->capa_especial_activada) start_sequence(Capa_especial_oso());
    estrella_puntos = estrella ? 2.0f : 0.0f;
}

void Oso::entrada_salto() {
    auto& in = engine::input();
    if (!(in.mouse_button_down(0) || in.key_down("Up")) || !moverse) return;
    if (toca_suelo) {
        // The air jump is armed at take-off, so a double jump gives one extra jump per flight.
        if (doble_salto_oso || power_up_script->super_doble_salto) jump2 = true;
        jump = true;
    } else if (jump2) {
        jump = true;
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
        jump = false;
    }
    if (target) {
        Object& yo = object();
        yo.set_position(engine::move_towards(yo.position(), target->position(), speed * dt));
    }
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

void Oso::rodar() {
    rd2d->set_gravity_scale(5);
    anim->set_bool("rodar", true);
    rodando = true;
}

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
        if (Posicion_inicial.y - t.position.y > Swipe_min_y && signo < 0) Accion_rodar();
    }
}

// ---------------------------------------------------------------- speed table and score

std::optional<float> Oso::velocidad_de_tabla(float t) {
    // Strict bounds: at exactly 15, 30, ... no row matches and the last value stays.
    if (t < 15) return 6.0f;
    if (t > 15 && t < 30) return 6.5f;
    if (t > 30 && t < 60) return 7.0f;
    if (t > 60 && t < 75) return 7.5f;
    if (t > 75 && t < 90) return 8.5f;
    if (t > 90 && t < 105) return 9.0f;
    if (t > 105 && t < 120) return 9.5f;
    if (t > 120 && t < 150) return 10.0f;
    if (t > 150) return 11.0f;
    return std::nullopt;
}

void Oso::Cambiar_velocidad_motor() {
    if (auto v = velocidad_de_tabla(tiempo_motor)) velocidd_juego = *v;
    motor_zonas_script->velocidad = velocidd_juego;
}

Oso::Tasa Oso::tasa_score(int n, int p, float e, bool S, bool E, bool X) {
    // The star skill counts as the super star's square, with or without the super star.
    if (X || (S && E)) return {static_cast<float>(n * p * p), "X " + std::to_string(p * p)};
    if (S) return {static_cast<float>(n * p), "X " + std::to_string(p)};
    if (E) return {e * static_cast<float>(n), "X " + engine::float_text(e)};
    return {static_cast<float>(n), ""};
}

void Oso::calcula_distancia_score() {
    if (pause || Game_over) return;
    const Power_ups& pu = *power_up_script;
    const Tasa tasa = tasa_score(Nivel_script->nivel, pu.super_estrella_puntos, estrella_puntos,
                                 pu.super_estrella, estrella, pu.estrella_especial);
    Distancia_score += engine::delta_time() * tasa.puntos_por_segundo;
    escribir(txt_multiplicador_puntos, tasa.texto);
    Score = Distancia_score + Monedas;
    const std::string s = entero(Score);
    escribir(txt_score, s);
    escribir(txt_score_final, s);
    escribir(txt_score_cel, s);
}

void Oso::Calcula_tiempo_velocidad_motor() {
    tiempo_motor += engine::delta_time();
}

// ---------------------------------------------------------------- hits and revive

void Oso::on_collision_begin(Object& other) {
    if (core::puede_morir(object().tag()) && es_uno_de(peligros_solidos, other.tag()))
        golpe_fatal(other, other.tag() == tag_piedra);
    // Right after a hit the bear is immune, and it clears whatever it touches.
    if (object().tag() == core::tag_inmunidad && es_uno_de(peligros_solidos, other.tag()))
        engine::destroy(other);
}

void Oso::on_trigger_begin(Object& other) {
    if (core::puede_morir(object().tag()) && es_uno_de(peligros_trigger, other.tag()))
        golpe_fatal(other, false);
    if (object().tag() == core::tag_inmunidad && es_uno_de(peligros_trigger, other.tag()) &&
        other.tag() != tag_cactus)
        engine::destroy(other);

    // Pickups, whatever the bear's tag.
    if (const int valor = core::valor_moneda(other.tag())) coger_moneda(other, valor);
    engine::prefs().set_int("all_monedas_iman", power_up_script->all_monedas_iman);
}

void Oso::coger_moneda(Object& moneda, int valor) {
    Monedas += static_cast<float>(valor);
    escribir(txt_monedas, entero(Monedas));
    escribir(txt_monedas_final, entero(Monedas));
    if (!power_up_script->poder_especial_activo) power_up_script->puntos_power_up += 1;
    audiofx_script->sonidos_moneda();
    engine::destroy(moneda);
}

void Oso::golpe_fatal(Object& peligro, bool es_piedra) {
    moverse = false;
    tiempo_revivir_c = true;
    rd2d->set_velocity({0, 0});
    motor_zonas_script->velocidad = 0;
    Cargar_datos_relive();
    anim->set_bool("relive", false);
    anim->set_bool("choque_pedra", true);
    if (es_piedra) muerte_piedra += 1;
    audiofx_script->sonido_muerte();
    engine::destroy(peligro);
    object().set_tag(std::string(core::tag_inmunidad));
    power_up_script->Desactivar_power_up_muerte();
}

void Oso::Cargar_datos_relive() {
    store_script->revive = engine::prefs().get_int("revive");
    if (store_script->revive <= 0) {
        mostrar(power_up_script->img_dineero_total);
        estadisticas_script->Monedas_totales = engine::prefs().get_float("Monedas_totales");
        escribir(power_up_script->txt_monedas_totales,
                 "$" + engine::float_text(estadisticas_script->Monedas_totales));
        escribir(txt_revivir, "$ 3000");
    } else {
        escribir(txt_revivir, std::to_string(store_script->revive));
    }
    mostrar(bg_relive_go);
    btn_revivir_int->interactable = n_revivir < revives_por_boton;
}

std::string Oso::texto_cuenta_atras(float segundos) {
    const int s = engine::to_int(segundos);
    const int resto = s % 60;
    return std::to_string(s / 60) + ":" + (resto < 10 ? "0" : "") + std::to_string(resto);
}

void Oso::Tiempo_revive_cronometro() {
    tiempo_revivir -= engine::delta_time();
    escribir(txt_Tiempo_revive, texto_cuenta_atras(tiempo_revivir));
}

void Oso::Revivir_btn() {
    sonido_click();
    // Outside the revive window the button must not spend a stored revive or coins for a
    // revive that would not happen.
    if (!tiempo_revivir_c) return;
    if (store_script->revive >= 1) {
        Accion_revivir();
        store_script->revive -= 1;
        engine::prefs().set_int("revive", store_script->revive);
        escribir(txt_revivir, std::to_string(store_script->revive));
    } else {
        estadisticas_script->Monedas_totales = engine::prefs().get_float("Monedas_totales");
        if (estadisticas_script->Monedas_totales < precio_revivir) return;
        // The wallet is always read again from its key before it is changed.
        estadisticas_script->Monedas_totales =
            engine::prefs().get_float("Monedas_totales") - precio_revivir;
        engine::prefs().set_float("Monedas_totales", estadisticas_script->Monedas_totales);
        Accion_revivir();
    }
    n_revivir += 1;
}

void Oso::Accion_revivir() {
    // A revive video that pays out after the window has closed revives nothing.
    if (!tiempo_revivir_c) return;
    start_sequence(Oso_Inmunidad());
    ocultar(power_up_script->img_dineero_total);
    escribir(power_up_script->txt_monedas_totales, "");
    anim->set_bool("relive", true);
    anim->set_bool("choque_pedra", false);
    tiempo_revivir = ventana_revivir;
    start_sequence(Moverse_revivir());
    tiempo_revivir_c = false;
    object().set_position({object().position().x, -2});
    motor_zonas_script->velocidad = 6;
    mostrar(oso_interno_go);
    ocultar(bg_relive_go);
}

engine::Sequence Oso::Oso_Inmunidad() {
    return parpadeo(false);
}

engine::Sequence Oso::parpadeo(bool tras_capa) {
    // 1.9 s of game time under "Inmunidad": four blinks of 0.3 s, then seven quick ones of 0.1 s.
    spr->color = gris;
    object().set_tag(std::string(core::tag_inmunidad));
    co_await engine::wait(0.3f);
    for (const engine::Color c : {blanco, gris, blanco}) {
        spr->color = c;
        co_await engine::wait(0.3f);
    }
    for (int i = 0; i < 7; ++i) {
        spr->color = i % 2 == 0 ? gris : blanco;
        co_await engine::wait(0.1f);
    }
    object().set_tag(std::string(tras_capa ? tag_tras_capa() : core::tag_oso));
    if (tras_capa && object().tag() == core::tag_super_escudo)
        mostrar(power_up_script->super_escudo_go);
    spr->color = blanco;
}

std::string_view Oso::tag_tras_capa() const {
    // After a revive the bear is vulnerable whatever ran; after a flight a shield comes back.
    const Power_ups& pu = *power_up_script;
    if (pu.b_escudo != 0 || pu.habilidad == core::escudo) return core::tag_escudo;
    if (pu.super_escudo == 1) return core::tag_super_escudo;
    return core::tag_oso;
}

engine::Sequence Oso::Moverse_revivir() {
    co_await engine::wait(0.4f);
    moverse = true;
}

void Oso::Cambiar_texto_revivir() {
    core::traducir(*txt_revivir_gratis, Idioma_script->idioma_n, txt_revivir_video);
}

// ---------------------------------------------------------------- zone markers

void Oso::Animar_cielo() {
    // 0 (a fresh install) stays until the first run has ended.
    if (animacion_cielo < 1 || animacion_cielo > 3) return;
    animacion_cielo = animacion_cielo % 3 + 1;
    engine::prefs().set_int("animacion_cielo", animacion_cielo);
}

engine::Sequence Oso::Cielo() {
    co_await engine::wait(2.0f);
    cambio_cielo = 0;
}

engine::Sequence Oso::Borrar_enemigo() {
    co_await engine::wait(1.5f);
    Enemigo_1 = nullptr;
    Enemigo_1_script = nullptr;
}

// ---------------------------------------------------------------- cloak flights
// The flights themselves (take-off, full speed, landing) are not flown yet: a request is taken
// and answered without lifting the bear.

void Oso::Tiempo_capa() {
    start_sequence(Capa_oso());
}

engine::Sequence Oso::Capa_oso() {
    co_return;
}

engine::Sequence Oso::Super_capa_oso() {
    co_return;
}

engine::Sequence Oso::Capa_especial_oso() {
    power_up_script->capa_especial_activada = false;
    co_return;
}

engine::Sequence Oso::Capa_Inmunidad() {
    return parpadeo(true);
}

// ---------------------------------------------------------------- end of run

void Oso::fin_de_partida() {
    const bool regalos_pendientes =
        regalos_normales == 1 || (regalos_super == 1 && regalos_activos);
    if (regalos_pendientes)
        panel_regalos();
    else
        final_partida();
}

void Oso::panel_regalos() {
    // The world stops and the score freezes while gifts wait; the gift panel's widgets are not
    // shown yet.
    pause_2 = true;
    power_up_script->tiempo_total = 0;
    motor_zonas_script->velocidad = 0;
    ocultar(bg_relive_go);
    detener_miel = true;
}

void Oso::final_partida() {
    if (tiempo_ads <= 0) {
        ads_intersticial_script->Mostrar_intersticial();
        engine::prefs().set_float("tiempo_ads", 480);
    } else {
        engine::prefs().set_float("tiempo_ads", tiempo_ads);
    }
    animacion_cielo = engine::random().range(1, 4);
    engine::prefs().set_int("animacion_cielo", animacion_cielo);
    pause_2 = true;
    partida_completada = true;
    final_de_la_partida = true;
    escribir(n_regalos, "");
    // The end panel with its missions panel is not shown yet; the flags above let the results
    // and the missions do their end-of-run work.
    Guardar_misiones = true;
    power_up_script->tiempo_total = 0;
    motor_zonas_script->juego_terminado = true;
    motor_zonas_script->Juego_terminado_estados();
}

// ---------------------------------------------------------------- pause and panels

void Oso::sonido_click() {
    efecto_click->play();
    efecto_click->set_volume(control_sonido_script->volumen_efectos);
}

void Oso::mostrar_panel_misiones(bool con_color) {
    if (mision_visible != 0) {
        mostrar(P_misiones_random_go);
        mostrar(b_misiones_go);
        mostrar(b_misiones_random_1_go);
        ocultar(P_misiones_go);
        ocultar(b_misiones_1_go);
        ocultar(b_misiones_random_go);
        if (con_color) Color_btn_play_misiones();
    } else {
        mostrar(P_misiones_go);
        mostrar(b_misiones_1_go);
        mostrar(b_misiones_random_go);
        ocultar(P_misiones_random_go);
        ocultar(b_misiones_go);
        ocultar(b_misiones_random_1_go);
        if (con_color) Color_btn_home_2();
    }
}

void Oso::Pause() {
    sonido_click();
    ocultar(btn_pause);
    moverse = false;
    pause = true;
    mostrar(P_pause_go);
    Color_btn_home();
    mostrar_panel_misiones(false);
    engine::world().set_time_scale(0);
}

void Oso::Continuar() {
    sonido_click();
    mostrar(btn_pause);
    moverse = true;
    pause = false;
    ocultar(P_pause_go);
    ocultar(P_misiones_go);
    ocultar(P_misiones_random_go);
    ocultar(b_misiones_go);
    ocultar(b_misiones_1_go);
    ocultar(b_misiones_random_go);
    ocultar(b_misiones_random_1_go);
    anim->set_bool("pause", false);
    engine::world().set_time_scale(1);
    Color_btn_pause();
}

void Oso::on_focus(bool has_focus) {
    // Regaining focus does not resume: the player presses continue.
    if (has_focus) {
        pause = false;
        return;
    }
    // The gift panel and the end screen do not pause.
    pause = !pause_2;
    if (!pause_2) Pause();
}

void Oso::btn_misiones() {
    sonido_click();
    mostrar(P_misiones_go);
    mostrar(b_misiones_1_go);
    mostrar(b_misiones_random_go);
    ocultar(b_misiones_go);
    ocultar(P_misiones_random_go);
    ocultar(b_misiones_random_1_go);
    mision_visible = 0;
}

void Oso::btn_misiones_random() {
    sonido_click();
    mostrar(P_misiones_random_go);
    mostrar(b_misiones_random_1_go);
    mostrar(b_misiones_go);
    ocultar(b_misiones_random_go);
    ocultar(P_misiones_go);
    ocultar(b_misiones_1_go);
    mision_visible = 1;
}

void Oso::Fondo_misiones() {
    sonido_click();
    ocultar(P_misiones_go);
    ocultar(P_misiones_random_go);
    ocultar(P_fondo_misiones_go);
    ocultar(b_misiones_go);
    ocultar(b_misiones_1_go);
    ocultar(b_misiones_random_go);
    ocultar(b_misiones_random_1_go);
    mision_visible = 3;
}

void Oso::Pause_trigrer() {
    moverse = false;
}

void Oso::boton_prueba() {
    cambiar_boton = !cambiar_boton;
    boton_anim->set_bool("presionar", cambiar_boton);
}

void Oso::Color_btn_pause() {
    Idioma_script->color_btn = engine::prefs().get_int("color_btn");
    btn_pause_p_anim->set_int("btn_pause", Idioma_script->color_btn);
}

void Oso::Color_btn_home() {
    const int color = Idioma_script->color_btn;
    btn_home_p_anim->set_int("btn_home", color);
    btn_play_p_anim->set_int("btn_play", color);
    btn_restart_p_anim->set_int("btn_restar", color);
}

void Oso::Color_btn_home_2() {
    const int color = Idioma_script->color_btn;
    btn_home_2_p_anim->set_int("btn_home", color);
    btn_restart_2_p_anim->set_int("btn_restar", color);
}

void Oso::Color_btn_play_misiones() {
    const int color = Idioma_script->color_btn;
    btn_play_m_p_anim->set_int("btn_play", color);
    btn_play_m_r_p_anim->set_int("btn_play", color);
}

void Oso::Cambiar_idioma_btn_misiones() {
    Idioma_script->idioma_n = engine::prefs().get_int("idioma_n");
    const int n = Idioma_script->idioma_n;
    core::traducir(*txt_mision_btn_1, n, txt_misiones);
    core::traducir(*txt_mision_btn_2, n, txt_misiones);
    core::traducir(*txt_mision_random_btn_1, n, txt_misiones_random);
    core::traducir(*txt_mision_random_btn_2, n, txt_misiones_random);
}

void Oso::Traducirbtn_text() {
    Idioma_script->idioma_n = engine::prefs().get_int("idioma_n");
    const int n = Idioma_script->idioma_n;
    for (const auto* t : {&txt_btn_1_ads, &txt_btn_2_ads, &txt_btn_3_ads, &txt_btn_4_ads,
                          &txt_btn_5_ads, &txt_btn_6_ads, &txt_btn_7_ads, &txt_btn_8_ads})
        core::traducir(**t, n, txt_ver_video);
}

void Oso::Traducir_btn_regalos() {
    Idioma_script->idioma_n = engine::prefs().get_int("idioma_n");
    const int n = Idioma_script->idioma_n;
    core::traducir(*txt_btn_regalo_1, n, txt_siguiente);
    core::traducir(*txt_btn_regalo_2, n, txt_siguiente);
    core::traducir(*txt_btn_abrir_1, n, txt_abrir);
    core::traducir(*txt_btn_abrir_2, n, txt_abrir);
    core::traducir(*txt_btn_duplicar, n, txt_duplicar);
}

void Oso::Traducir_btn_misiones() {
    Idioma_script->idioma_n = engine::prefs().get_int("idioma_n");
    const int n = Idioma_script->idioma_n;
    core::traducir(*txt_mision_1, n, txt_saltar);
    core::traducir(*txt_mision_2, n, txt_saltar);
    core::traducir(*txt_relive, n, txt_ver_video);
}

void Oso::Cargar_cosas_regalos() {
    Traducir_btn_regalos();
    ocultar(btn_siguiente);
    ocultar(btn_abrir_regalo);
    ocultar(p_regalos);
    ocultar(regalo_abrir_go);
    ocultar(btn_abrir_regalo_super);
    ocultar(btn_siguiente_super);
    ocultar(super_regalo_abrir_go);
    regalo_por_abrir = false;
    regalos_activos = false;
    detener_miel = false;
    habilitar_btn = 0;
    habilitar_btn_super = 0;
    super_regalos = 0;
    regalos_normales = 0;
    regalos_super = 0;
}

void Oso::Accion_duplicar_video() {
    Monedas *= 2;
    escribir(txt_monedas_final, entero(Monedas));
}

void Oso::Tiempo_ads_interticial() {
    tiempo_ads -= engine::delta_time();
}

// ---------------------------------------------------------------- named spawn slots
// The spawn points they fire are placed by the world's spawners, which do not exist yet.

void Oso::Invocar_numero_random_1() {}
void Oso::Invocar_numero_random_2() {}
void Oso::Invocar_numero_random_3() {}
void Oso::Invocar_numero_random_4() {}
void Oso::Invocar_numero_random_5() {}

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
               btn_home_2_p_anim, btn_restart_2_p_anim);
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
ENGINE_ACTIONS(Oso, Revivir_btn, Accion_revivir, Pause, Continuar, btn_misiones,
               btn_misiones_random, Fondo_misiones, Pause_trigrer, boton_prueba,
               Traducir_btn_misiones, Tiempo_ads_interticial, Calcula_tiempo_velocidad_motor,
               Accion_duplicar_video, Invocar_numero_random_1, Invocar_numero_random_2,
               Invocar_numero_random_3, Invocar_numero_random_4, Invocar_numero_random_5);
