// The fatal hit, the bear falling out of the world, the revive window and its countdown, the
// revive itself and the immune blink that follows it (and a cloak flight).
#include "game/run/Oso.h"

#include "engine/core/NumberText.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "game/core/Claves.h"
#include "game/core/Core.h"
#include "game/powerups/Power_ups.h"
#include "game/results/Estadisticas_finales.h"
#include "game/run/Oso_comun.h"
#include "game/run/Textos_oso.h"
#include "game/settings/Efectos_audio.h"
#include "game/settings/Idioma.h"
#include "game/store/Store.h"
#include "game/world/Motor_zonas.h"

#include <string_view>

namespace {

using engine::Object;
using namespace oso_comun;
using namespace textos_oso;

// The two colours of the immune blinks.
constexpr engine::Color gris{133 / 255.0f, 148 / 255.0f, 154 / 255.0f, 1};
constexpr engine::Color blanco{1, 1, 1, 1};

} // namespace

// ---------------------------------------------------------------- hits and revive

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
