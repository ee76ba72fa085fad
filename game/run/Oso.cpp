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
#include "game/run/Textos_oso.h"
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
#include <string_view>
#include <variant>

namespace {

using engine::Object;

// The two colours of the immune blinks.
constexpr engine::Color gris{133 / 255.0f, 148 / 255.0f, 154 / 255.0f, 1};
constexpr engine::Color blanco{1, 1, 1, 1};

// Hazards met as solid bodies, and as triggers.
constexpr std::array<std::string_view, 4> peligros_solidos{core::tag_piedra, core::tag_enemigo,
                                                           core::tag_spider, core::tag_spiderweb};
constexpr std::array<std::string_view, 4> peligros_trigger{core::tag_tronco, core::tag_fuego,
                                                           core::tag_hielo, core::tag_cactus};
using core::tag_cactus; // the one hazard the immune bear leaves alone
using core::tag_piedra;

// What else the bear's trigger meets: a moving hazard's wake-up trigger, and the pickups.
constexpr std::string_view tag_despertar = core::tag_enemigo;
using core::tag_carne;
using core::tag_regalo;
using core::tag_regalo_super;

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

using namespace textos_oso;

// An offer still open when the run is lost closes with it, or its buttons would show around the
// panels that follow; the bear keeps its stopped state. A scene without the offer's widgets
// skips it and goes on with the end of the run.
void cerrar_oferta(Power_ups& pu, bool& moverse) {
    if (pu.tiempo_btn == 13) return; // closed already
    const bool antes = moverse;
    engine::guarded([&] { pu.Deshabilitar_btn(); });
    moverse = antes;
}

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
    animacion_cielo = engine::prefs().get_int(clave::animacion_cielo);
    tiempo_ads = engine::prefs().get_float(clave::tiempo_ads);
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
        Idioma_script->color_btn = engine::prefs().get_int(clave::color_btn);
        Color_btn_pause();
    });
}

void Oso::on_start() {
    pause_2 = false;
    escribir(n_regalos, "");
    rd2d = object().find_component<engine::RigidBody>();
    anim = object().find_component<engine::Animator>();
    all_monedas = engine::prefs().get_float(clave::all_monedas);
    all_distancia = engine::prefs().get_float(clave::all_distancia);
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
    fuera_del_mundo();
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

    // Markers, wake-ups and pickups, whatever the bear's tag. A collider has one tag, so at most
    // one of them acts.
    const std::string& tag = other.tag();
    if (const int zona = core::numero_zona(tag)) {
        pasar_marcador(other, zona);
    } else if (tag == tag_despertar) {
        despertar_peligro(other);
    } else if (const int valor = core::valor_moneda(tag)) {
        coger_moneda(other, valor);
    } else if (tag == tag_carne) {
        if (!toque_repetido(other)) coger_carne();
    } else if (tag == tag_regalo) {
        if (!toque_repetido(other)) coger_regalo(false);
    } else if (tag == tag_regalo_super) {
        if (!toque_repetido(other)) coger_regalo(true);
    }
    engine::prefs().set_int(clave::all_monedas_iman, power_up_script->all_monedas_iman);
}

void Oso::pasar_marcador(Object& marcador, int zona) {
    // The bear's body and its foot each report the marker: one marker is passed once.
    if (ultimo_marcador.get() == &marcador) return;
    ultimo_marcador = marcador;
    engine::prefs().set_int(clave::animacion_enemigo, zona);
    animacion_enemigo = zona;
    // The dark forest always steps the sky and leaves the arming alone.
    if (zona == core::zona_bosque_oscuro) {
        Animar_cielo();
        return;
    }
    if (cambio_cielo == 0) {
        Animar_cielo();
        cambio_cielo += 1;
    }
    start_sequence(Cielo());
}

void Oso::despertar_peligro(Object& disparador) {
    // The moving hazards carry names of their own, so the trigger's name finds the hazard it
    // belongs to; only the block of its kind gets past the component lookup.
    const std::string nombre = disparador.name();
    engine::guarded([&] {
        Enemigo_1 = engine::find_required(nombre);
        Enemigo_1_script = Enemigo_1->find_component<Enemigo>();
        Enemigo_1_script->enemigo_estado = true;
        start_sequence(Borrar_enemigo());
    });
    engine::guarded([&] {
        piedra_movil_1 = engine::find_required(nombre);
        piedra_movil_1_script = piedra_movil_1->find_component<Piedra_movil>();
        piedra_movil_1_script->enemigo_estado = true;
    });
    engine::guarded([&] {
        abeja_go = engine::find_required(nombre);
        abeja_script = abeja_go->find_component<Abeja>();
        abeja_script->enemigo_estado = true;
    });
    engine::guarded([&] {
        pelota_playa = engine::find_required(nombre);
        pelota_playa_script = pelota_playa->find_component<::pelota_playa>();
        pelota_playa_script->enemigo_estado = true;
    });
}

bool Oso::toque_repetido(const Object& o) {
    // The bear's body and its foot may both report one pickup in the same frame; taken once, it
    // is parked before the next physics step, so a later report is a new appearance.
    const uint64_t frame = engine::world().frame_count();
    if (o.id() == ultimo_recogido && frame == frame_recogido) return true;
    ultimo_recogido = o.id();
    frame_recogido = frame;
    return false;
}

void Oso::coger_carne() {
    Power_ups& pu = *power_up_script;
    if (!pu.poder_especial_activo) pu.puntos_power_up += pu.puntos_maximo * 0.5f;
    audiofx_script->sonidos_moneda();
    carne_script->Cambiar_posicion();
}

void Oso::coger_regalo(bool super) {
    engine::AudioSource& caja = super ? *caja_super : *caja_normal;
    caja.play();
    caja.set_volume(control_sonido_script->volumen_efectos);
    if (super)
        regalos_super_script->Cambiar_posicion_regalo_super();
    else
        Regalo_script->Cambiar_posicion_regalo();
    regalos_activos = true;
    regalo_por_abrir = true;
    if (super) {
        super_regalos += 1;
        regalos_super = 1;
    } else {
        regalos += 1;
        regalos_normales = 1;
    }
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

void Oso::fuera_del_mundo() {
    // Nothing carries a bear back from below every floor, so the run is lost there whatever
    // protects the bear, and with no revive offered: the countdown closes at once.
    if (Game_over || object().position().y >= fondo_del_mundo) return;
    moverse = false;
    rd2d->set_velocity({0, 0});
    rd2d->set_kinematic(true); // it stays where it is instead of falling for ever
    motor_zonas_script->velocidad = 0;
    power_up_script->Desactivar_power_up_muerte();
    tiempo_revivir = 0;
}

void Oso::Cargar_datos_relive() {
    store_script->revive = engine::prefs().get_int(clave::revive);
    if (store_script->revive <= 0) {
        mostrar(power_up_script->img_dineero_total);
        estadisticas_script->Monedas_totales = engine::prefs().get_float(clave::Monedas_totales);
        escribir(power_up_script->txt_monedas_totales,
                 "$" + engine::float_text_plain(estadisticas_script->Monedas_totales));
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
        engine::prefs().set_int(clave::revive, store_script->revive);
        escribir(txt_revivir, std::to_string(store_script->revive));
    } else {
        if (!estadisticas_script->gastar_monedas(precio_revivir)) return;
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

std::string_view Oso::tag_tras_capa() {
    // After a revive the bear is vulnerable whatever ran; after a flight a shield comes back.
    Power_ups& pu = *power_up_script;
    if (pu.b_escudo != 0 || pu.habilidad == core::escudo) return core::tag_escudo;
    // A shield that ended during the flight could not hand the super shield back (a cloak was
    // in progress), so a super shield still held back (3) is on again now: it was paid for.
    if (pu.super_escudo == 3) pu.super_escudo = 1;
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
    engine::prefs().set_int(clave::animacion_cielo, animacion_cielo);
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

namespace {

// What the three flights do differently; everything else they share.
struct Vuelo {
    float velocidad;       // world speed at full flight
    float aterrizaje;      // seconds the world stands still for the landing
    bool etiqueta_inicial; // tagged "Capa" at once rather than at take-off
};
constexpr Vuelo vuelo_normal{25, 0.3f, false};
constexpr Vuelo vuelo_super{35, 0.1f, true};
constexpr Vuelo vuelo_especial{25, 0.2f, false};
constexpr float antes_de_despegar = 0.2f; // s, the bear still runs
constexpr float despegue = 0.1f;          // s, the world stopped for the take-off
constexpr float vuelo_super_segundos = 20;
constexpr float tras_aterrizar = 2; // s before a cloak waiting behind this one may fly
constexpr float velocidad_aterrizado = 5;

} // namespace

void Oso::Tiempo_capa() {
    start_sequence(Capa_oso());
}

engine::Sequence Oso::Capa_oso() {
    return vuelo(Capa::normal);
}

engine::Sequence Oso::Super_capa_oso() {
    return vuelo(Capa::super);
}

engine::Sequence Oso::Capa_especial_oso() {
    return vuelo(Capa::especial);
}

engine::Sequence Oso::vuelo(Capa capa) {
    const Vuelo& v = capa == Capa::normal  ? vuelo_normal
                     : capa == Capa::super ? vuelo_super
                                           : vuelo_especial;
    const bool especial = capa == Capa::especial;
    // Every reference is read again after each wait: the scene may lose one meanwhile.
    if (power_up_script->super_escudo == 1) ocultar(power_up_script->super_escudo_go);
    capa_en_uso = true; // the speed table stands aside until the landing
    movimiento_capa = true;
    if (v.etiqueta_inicial) object().set_tag(std::string(core::tag_capa));
    if (especial) power_up_script->capa_especial_activada = false;
    co_await engine::wait(antes_de_despegar);

    // Take-off: the world stops.
    if (!v.etiqueta_inicial) object().set_tag(std::string(core::tag_capa));
    if (especial) {
        mostrar(power_up_script->capa_naranja);
        mostrar(power_up_script->viento_naranja);
    } else {
        mostrar(power_up_script->capa_go);
    }
    motor_zonas_script->velocidad = 0;
    anim->set_bool("capa_inicio", true);
    anim->set_bool("capa", true); // the flying pose
    co_await engine::wait(despegue);

    // Full speed, for as long as the cloak still has: the normal cloak's timer and the skill's
    // timer keep running in the power-up engine meanwhile.
    anim->set_bool("capa_inicio", false);
    if (capa != Capa::super) capa_inicio = false;
    motor_zonas_script->velocidad = v.velocidad;
    const float duracion = capa == Capa::normal  ? oso_interno_script->t_capa
                           : capa == Capa::super ? vuelo_super_segundos
                                                 : power_up_script->t_especial;
    co_await engine::wait(duracion);

    // Landing: the world stops again.
    anim->set_bool("capa_final", true);
    motor_zonas_script->velocidad = 0;
    if (capa == Capa::super) ocultar(power_up_script->viento_super_capa_go);
    co_await engine::wait(v.aterrizaje);

    // Landed: the world runs slowly until the speed table takes over in the next frame.
    anim->set_bool("capa_final", false);
    anim->set_bool("capa", false);
    Power_ups& pu = *power_up_script;
    pu.super_capa_activa = false;
    motor_zonas_script->velocidad = velocidad_aterrizado;
    capa_en_uso = false;
    movimiento_capa = false;
    moverse = true;
    if (especial) {
        ocultar(pu.capa_naranja);
        ocultar(pu.viento_naranja);
        pu.poder_especial_activo = false;
        pu.habilidad = 0;
        pu.capa_especial = false;
    } else {
        ocultar(pu.capa_go);
        if (capa == Capa::normal) {
            ocultar(pu.viento_capa_go);
            pu.capa_normal_activa = false;
        }
    }
    start_sequence(Capa_Inmunidad());
    if (especial) {
        pu.Desactivar_capa_especial();
        co_return;
    }
    co_await engine::wait(tras_aterrizar);

    Power_ups& p = *power_up_script;
    if (capa == Capa::normal) {
        // The cloak skill taken during this flight flies now, if the bar is still full.
        if (p.capa_especial) p.Accion_capa_especial();
    } else if (p.capa_normal_activa) {
        // A normal cloak taken during the super flight waited with its slot full: it flies now,
        // and its timer runs from here.
        p.b_capa = p.b_capa_e;
        capa_inicio = true;
        capa_activa = true;
        mostrar(p.viento_capa_go);
    }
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
    // Every frame while gifts wait: the run's HUD goes, the world and the score stay stopped and
    // the gift panel shows the box to open next.
    Power_ups& pu = *power_up_script;
    cerrar_oferta(pu, moverse);
    ocultar(pu.bomba_go);
    ocultar(barras_power_up);
    ocultar(pu.fondo_super_power_up);
    escribir(txt_multiplicador_puntos, "");
    pause_2 = true;
    pu.tiempo_total = 0;
    ocultar(img_score);
    ocultar(img_monedas);
    escribir(txt_score, "");
    escribir(txt_score_cel, "");
    escribir(txt_monedas, "");
    ocultar(btn_pause);
    if (control_sonido_script->volumen_musica >= 0.5f) sonido_fondo_script->sonido_50();
    motor_zonas_script->velocidad = 0;
    ocultar(bg_relive_go);
    detener_miel = true;
    ocultar(pu.img_dineero_total);
    escribir(pu.txt_monedas_totales, "");
    mostrar(p_regalos);
    // Super boxes are opened before normal ones; each Open button is shown once per run here,
    // the gift screens show and hide it afterwards.
    engine::Ref<Object> caja;
    if (regalos_super == 1) {
        escribir(n_regalos, std::to_string(super_regalos));
        if (habilitar_btn_super == 0) {
            mostrar(btn_abrir_regalo_super);
            habilitar_btn_super = 1;
        }
        caja = super_regalo_abrir_go;
    } else {
        escribir(n_regalos, std::to_string(regalos));
        if (regalos_super == 0) {
            ocultar(super_regalo_abrir_go);
            mostrar(regalo_abrir_go);
        }
        if (habilitar_btn == 0) {
            mostrar(btn_abrir_regalo);
            habilitar_btn = 1;
        }
        caja = regalo_abrir_go;
    }
    if (regalo_por_abrir) mostrar(caja);
}

void Oso::final_partida() {
    if (tiempo_ads <= 0) {
        ads_intersticial_script->Mostrar_intersticial();
        engine::prefs().set_float(clave::tiempo_ads, 480);
    } else {
        engine::prefs().set_float(clave::tiempo_ads, tiempo_ads);
    }
    animacion_cielo = engine::random().range(1, 4);
    engine::prefs().set_int(clave::animacion_cielo, animacion_cielo);
    Power_ups& pu = *power_up_script;
    cerrar_oferta(pu, moverse);
    ocultar(pu.bomba_go);
    ocultar(btn_m_1);
    ocultar(btn_m_2);
    ocultar(barras_power_up);
    ocultar(pu.fondo_super_power_up);
    escribir(txt_multiplicador_puntos, "");
    pause_2 = true;
    partida_completada = true;
    final_de_la_partida = true;
    escribir(n_regalos, "");
    // The gift panel has done its work: the end panel and the missions panel show uncovered.
    ocultar(p_regalos);
    // The missions panel last chosen on the pause panel opens over the end panel, with its
    // continue button from the first frame (the level bar shows it every frame from then on), so
    // the first tap on it closes the panel and uncovers the results.
    mostrar_panel_misiones(true);
    engine::guarded([&] {
        mostrar(Nivel_script->boton_continuar);
        mostrar(Nivel_script->boton_continuar_random);
    });
    // A finished run cannot be paused.
    ocultar(btn_pause);
    Guardar_misiones = true;
    pu.tiempo_total = 0;
    mostrar(P_fondo_misiones_go);
    // The conveyor and the clock stop, and the end panel shows; the results and the missions
    // save on their own frames from the flags above.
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
    Idioma_script->color_btn = engine::prefs().get_int(clave::color_btn);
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
    Idioma_script->idioma_n = engine::prefs().get_int(clave::idioma_n);
    const int n = Idioma_script->idioma_n;
    core::traducir(*txt_mision_btn_1, n, txt_misiones);
    core::traducir(*txt_mision_btn_2, n, txt_misiones);
    core::traducir(*txt_mision_random_btn_1, n, txt_misiones_random);
    core::traducir(*txt_mision_random_btn_2, n, txt_misiones_random);
}

void Oso::Traducirbtn_text() {
    Idioma_script->idioma_n = engine::prefs().get_int(clave::idioma_n);
    const int n = Idioma_script->idioma_n;
    for (const auto* t : {&txt_btn_1_ads, &txt_btn_2_ads, &txt_btn_3_ads, &txt_btn_4_ads,
                          &txt_btn_5_ads, &txt_btn_6_ads, &txt_btn_7_ads, &txt_btn_8_ads})
        core::traducir(**t, n, txt_ver_video);
}

void Oso::Traducir_btn_regalos() {
    Idioma_script->idioma_n = engine::prefs().get_int(clave::idioma_n);
    const int n = Idioma_script->idioma_n;
    core::traducir(*txt_btn_regalo_1, n, txt_siguiente);
    core::traducir(*txt_btn_regalo_2, n, txt_siguiente);
    core::traducir(*txt_btn_abrir_1, n, txt_abrir);
    core::traducir(*txt_btn_abrir_2, n, txt_abrir);
    core::traducir(*txt_btn_duplicar, n, txt_duplicar);
}

void Oso::Traducir_btn_misiones() {
    Idioma_script->idioma_n = engine::prefs().get_int(clave::idioma_n);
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

void Oso::Salir_de_pausa() {
    // The fader counts game time, so a home or restart button of the pause panel lets time run
    // again for its fade; the panel stays up and the bear stays still until the scene changes.
    engine::world().set_time_scale(1);
}

// ---------------------------------------------------------------- named spawn slots
// Each call fires four spawn points found by name, each slot at most once for the life of the
// scene (flag 1: not fired, 2: fired). The spawner draws by the run time of this moment.

namespace {

template <class M> using Motor_de = engine::Ref<M> Oso::*;

struct Ranura {
    std::string_view nombre;
    int Oso::*bandera;
    engine::Ref<Object> Oso::*objeto;
    std::variant<Motor_de<Motor_random>, Motor_de<Monedas_random>, Motor_de<Motor_enemigo>,
                 Motor_de<Motor_rocas_est>>
        motor;
};

bool colocar(Motor_random& m) {
    return m.Posicionar_objeto_random();
}
bool colocar(Monedas_random& m) {
    return m.Posicionar_monedas();
}
bool colocar(Motor_enemigo& m) {
    return m.Posicionar_enemigos();
}
bool colocar(Motor_rocas_est& m) {
    return m.Posicionar_rocas();
}

using O = Oso;
const std::array<std::array<Ranura, 4>, 5> ranuras{{
    {{{"objeto_r_1", &O::random_x_1, &O::random_go_1, &O::motor_random_script_1},
      {"monedas_1", &O::monedas_1, &O::monedas_random_go, &O::monedas_random_script},
      {"monedas_2", &O::monedas_2, &O::monedas_random_go_2, &O::monedas_random_script_2},
      {"enemigo_n1", &O::enemigo_e_1, &O::enemigo_go_1, &O::motor_enemigo_script_1}}},
    {{{"rocas_n_3", &O::rocas_r_3, &O::rocas_go_3, &O::motor_rocas_script_3},
      {"objeto_r_3", &O::random_x_3, &O::random_go_3, &O::motor_random_script_3},
      {"enemigo_n3", &O::enemigo_e_3, &O::enemigo_go_3, &O::motor_enemigo_script_3},
      {"monedas_3", &O::monedas_3, &O::monedas_random_go_3, &O::monedas_random_script_3}}},
    {{{"objeto_r_5", &O::random_x_5, &O::random_go_5, &O::motor_random_script_5},
      {"objeto_r_6", &O::random_x_6, &O::random_go_6, &O::motor_random_script_6},
      {"enemigo_n5", &O::enemigo_e_5, &O::enemigo_go_5, &O::motor_enemigo_script_5},
      {"rocas_n_5", &O::rocas_r_5, &O::rocas_go_5, &O::motor_rocas_script_5}}},
    {{{"monedas_7", &O::monedas_7, &O::monedas_random_go_7, &O::monedas_random_script_7},
      {"objeto_r_7", &O::random_x_7, &O::random_go_7, &O::motor_random_script_7},
      {"enemigo_n7", &O::enemigo_e_7, &O::enemigo_go_7, &O::motor_enemigo_script_7},
      {"rocas_n_7", &O::rocas_r_7, &O::rocas_go_7, &O::motor_rocas_script_7}}},
    {{{"objeto_r_9", &O::random_x_9, &O::random_go_9, &O::motor_random_script_9},
      {"rocas_n_9", &O::rocas_r_9, &O::rocas_go_9, &O::motor_rocas_script_9},
      {"monedas_9", &O::monedas_9, &O::monedas_random_go_9, &O::monedas_random_script_9},
      {"objeto_r_10", &O::random_x_10, &O::random_go_10, &O::motor_random_script_10}}},
}};

// The lookups are made for a slot already fired too; only a slot still at 1 places. A spawn
// point found without its spawner is marked fired and then fails on the missing component.
template <class M> bool disparar(Oso& oso, Object& punto, int& bandera, Motor_de<M> campo) {
    oso.*campo = punto.find_component<M>();
    if (bandera != 1) return true;
    bandera = 2;
    return colocar(*(oso.*campo));
}

// Any failure (a spawn point not in the scene, one without its spawner, a placement that could
// not place) ends the call, and the slots after it are left alone.
void invocar(Oso& oso, int llamada) {
    engine::guarded_any([&] {
        for (const Ranura& r : ranuras[static_cast<size_t>(llamada - 1)]) {
            Object& punto = engine::find_required(r.nombre);
            oso.*r.objeto = punto;
            const bool seguir = std::visit(
                [&](auto campo) { return disparar(oso, punto, oso.*r.bandera, campo); }, r.motor);
            if (!seguir) return;
        }
    });
}

} // namespace

void Oso::Invocar_numero_random_1() {
    invocar(*this, 1);
}
void Oso::Invocar_numero_random_2() {
    invocar(*this, 2);
}
void Oso::Invocar_numero_random_3() {
    invocar(*this, 3);
}
void Oso::Invocar_numero_random_4() {
    invocar(*this, 4);
}
void Oso::Invocar_numero_random_5() {
    invocar(*this, 5);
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
ENGINE_ACTIONS(Oso, Revivir_btn, Accion_revivir, Pause, Continuar, btn_misiones,
               btn_misiones_random, Fondo_misiones, Pause_trigrer, boton_prueba,
               Traducir_btn_misiones, Tiempo_ads_interticial, Calcula_tiempo_velocidad_motor,
               Accion_duplicar_video, Salir_de_pausa, Invocar_numero_random_1,
               Invocar_numero_random_2, Invocar_numero_random_3, Invocar_numero_random_4,
               Invocar_numero_random_5);
