// What the bear meets: the hazards that hit it, the zone markers it passes, the moving hazards it
// wakes up and the pickups it takes.
#include "game/run/Oso.h"

#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "game/core/Claves.h"
#include "game/core/Core.h"
#include "game/powerups/Carne.h"
#include "game/powerups/Power_ups.h"
#include "game/powerups/Regalos.h"
#include "game/powerups/Regalos_super.h"
#include "game/run/Oso_comun.h"
#include "game/settings/Control_sonido.h"
#include "game/settings/Efectos_audio.h"
#include "game/world/Abeja.h"
#include "game/world/Enemigo.h"
#include "game/world/Piedra_movil.h"
#include "game/world/pelota_playa.h"

#include <array>
#include <string_view>

namespace {

using engine::Object;
using namespace oso_comun;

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

} // namespace

// ---------------------------------------------------------------- contacts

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
