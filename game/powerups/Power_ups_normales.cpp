// The normal power-ups: honey taken, the draw of a kind, its grant and its end.
#include "game/powerups/Power_ups.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "game/core/Claves.h"
#include "game/core/Etiquetas.h"
#include "game/core/Tipos.h"
#include "game/powerups/Miel.h"
#include "game/powerups/Power_ups_comun.h"
#include "game/powerups/Tipos_power_up.h"
#include "game/run/Oso.h"
#include "game/store/Store.h"

#include <string>

namespace {

using namespace power_ups_comun;

} // namespace

// ---------------------------------------------------------------- normal power-ups

void Power_ups::on_trigger_begin(engine::Object& other) {
    // Contacts of an object named "Iman" are ignored here, as is anything without the honey tag.
    if (other.tag() != core::tag_miel || object().name() == "Iman") return;
    // The honey moves away on each accepted contact, even when Power_up_miel then grants nothing.
    Miel_script->Cambiar_posicion();
    engine::log("entro miel");
    Power_up_miel();
}

// Grants at most one power-up per three seconds. The sound comes before the test, so honey touched
// while contacto_miel is false is still heard but gives nothing. The bear's tag must also be one
// that collects coins.
void Power_ups::Power_up_miel() {
    play_power_up_sound();
    if (core::recoge_monedas(Player->object().tag()) && contacto_miel) {
        contacto_miel = false;
        Elegir_power_up();
        start_sequence(Miel_true());
    }
}

// Reopens the gate that Power_up_miel closed. Without it no further honey would grant anything.
engine::Sequence Power_ups::Miel_true() {
    co_await engine::wait(3);
    contacto_miel = true;
}

// Draws a kind and grants it, or draws again from the kind's list if it is already in use. For
// example, a shield drawn while b_escudo is 1 goes to redraw, and so does one drawn while the
// shield skill runs.
void Power_ups::Elegir_power_up() {
    numero_selector_power_up = engine::random().range(0, 80);
    const Sorteo_miel c = sorteo_miel(numero_selector_power_up);
    const Tipo_power_up& t = tipo_power_up(c.tipo);
    // The treasure is never busy; another kind is busy in a HUD slot or as the running skill.
    const bool ocupado = c.lista != 0 && (this->*t.b != 0 || habilidad == c.tipo);
    if (ocupado)
        redraw(c.lista);
    else
        grant_normal(c.tipo);
}

// Grants the second draw directly, without repeating the busy test of Elegir_power_up.
void Power_ups::redraw(int list) {
    numero_selector_power_up = engine::random().range(0, 70);
    grant_normal(otro_power_up(list, numero_selector_power_up));
}

// The number in each of these names is the list that is handed to redraw.
void Power_ups::Otro_power_up_1() {
    redraw(1);
}
void Power_ups::Otro_power_up_8() {
    redraw(8);
}
void Power_ups::Otro_power_up_7() {
    redraw(7);
}
void Power_ups::Otro_power_up_3() {
    redraw(3);
}
void Power_ups::Otro_power_up_6() {
    redraw(6);
}
void Power_ups::Otro_power_up_4() {
    redraw(4);
}
void Power_ups::Otro_power_up_5() {
    redraw(5);
}

// These grant a fixed kind at once, bypassing the draw, the busy test and the three-second gate.
void Power_ups::Accion_escudo_miel() {
    grant_normal(core::escudo);
}
void Power_ups::Accion_tesoro_miel() {
    grant_normal(core::tesoro);
}
void Power_ups::Accion_duplicador_monedas_miel() {
    grant_normal(core::duplicador);
}
void Power_ups::Accion_capa_miel() {
    grant_normal(core::capa);
}
void Power_ups::Accion_estrella_miel() {
    grant_normal(core::estrella);
}
void Power_ups::Accion_doble_salto_miel() {
    grant_normal(core::doble_salto);
}
void Power_ups::Accion_iman_miel() {
    grant_normal(core::iman);
}
void Power_ups::Accion_bomba_miel() {
    grant_normal(core::bomba);
}

// Counts the power-up, takes a HUD slot and switches the effect on. The treasure is the one kind
// that pays at once and takes its slot without a slider.
void Power_ups::grant_normal(int kind) {
    const Tipo_power_up& t = tipo_power_up(kind);
    count_grant(kind, true, true);
    Oso& oso = *Player;
    // The timed kinds last the base plus the upgrade bought for the kind.
    auto timed = [&] {
        // With a base of 10 and an upgrade of 5, both the slider and the kind's countdown start at
        // 15.
        const float duracion = tiempo_base + static_cast<float>((*Store_script).*t.efecto);
        take_slot(kind, true, duracion);
        this->*t.t = duracion;
    };
    switch (kind) {
    case core::escudo:
        if (super_escudo == 1) {
            super_escudo = 3;
            mostrar(super_escudo_go, false);
        }
        mostrar(escudo_azul_go, true);
        timed();
        // The tag stays with the cloak during a super or normal flight, although the shield itself
        // is shown and timed.
        if (!super_capa_activa && !capa_normal_activa) set_bear_tag(core::tag_escudo);
        break;
    case core::tesoro: {
        mostrar(img_tesoro_go, true);
        int monedas = Store_script->t_tesoro;
        if (super_tesoro) monedas *= 2;
        monedas_tesoro += monedas;
        all_monedas_tesoros += monedas;
        txt_monedas_tesoro->text = std::to_string(monedas);
        oso.Monedas += static_cast<float>(monedas);
        engine::prefs().set_int(clave::all_monedas_tesoros, all_monedas_tesoros);
        // The treasure does not use timed(), so its slot and its countdown are set by hand here.
        take_slot(kind, false, 0);
        t_tesoro = 3; // how long the coins are shown
        oso.txt_monedas->text = entero(oso.Monedas);
        oso.txt_monedas_final->text = entero(oso.Monedas);
        break;
    }
    case core::duplicador:
        duplicador_normal = true;
        duplicadores_activos = true;
        timed();
        break;
    case core::capa:
        capa_normal_activa = true;
        // Must run before the slot is moved below, because take_slot is what writes b_capa. If it
        // took slot 2, a waiting cloak ends up with b_capa_e at 2 and b_capa at 0.
        timed();
        if (super_capa_activa) {
            // Waits, slot shown and full, until the super cloak lands and hands the slot back.
            b_capa_e = b_capa;
            b_capa = 0;
        } else {
            oso.capa_inicio = true;
            oso.capa_activa = true;
            mostrar(viento_capa_go, true);
        }
        set_bear_tag(core::tag_capa);
        break;
    case core::estrella:
        oso.estrella = true;
        timed();
        break;
    case core::doble_salto:
        oso.doble_salto_oso = true;
        oso.jump2 = true;
        timed();
        // The super double jump adds 20 points to the skill bar with each normal one, but not
        // while a skill runs. The sum may pass the maximum, as in 90 plus 20 with a bar of 100,
        // and skill_bar_step treats that as full. The magnet below works the same way.
        if (!poder_especial_activo && super_doble_salto) puntos_power_up += 20;
        break;
    case core::iman:
        timed();
        if (!poder_especial_activo && super_iman) puntos_power_up += 20;
        mostrar(iman_go, true);
        mostrar(iman_img_go, true);
        break;
    case core::bomba:
        bomba_normal_activa = true;
        timed();
        bomba_normal = true;
        mostrar(bomba_go, true);
        break;
    }
    this->*t.a = 1;
    Take_power_up = true;
}

// Switches off the effect of a normal power-up but does not free its HUD slot, which is the work
// of release_slot. Shared effects are checked against the skill or super that may still need them.
void Power_ups::end_normal(int kind) {
    Oso& oso = *Player;
    switch (kind) {
    case core::escudo:
        mostrar(escudo_azul_go, false);
        // With a cloak flying, or a cloak skill taken, shield_ended is not called and only the
        // blue shield is hidden.
        if (capa_normal_activa || super_capa_activa || capa_especial) break;
        shield_ended(habilidad == core::escudo);
        break;
    case core::tesoro:
        txt_monedas_tesoro->text = "";
        mostrar(img_tesoro_go, false);
        break;
    case core::duplicador:
        duplicador_normal = false;
        // Three sources share duplicadores_activos, so it goes off only when the skill and the
        // super are off too.
        if (!duplicador_especial && !super_duplicador) duplicadores_activos = false;
        break;
    case core::capa:
        break; // the flight lands on its own
    case core::estrella:
        // Needs no check, since the skill and the super star keep flags of their own.
        oso.estrella = false;
        break;
    case core::doble_salto:
        if (habilidad != core::doble_salto) {
            oso.doble_salto_oso = false;
            oso.jump2 = false;
        }
        break;
    case core::iman:
        // The magnet's objects are shared, so they stay visible while the super magnet or the
        // magnet skill is on.
        if (!super_iman && habilidad != core::iman) {
            mostrar(iman_go, false);
            mostrar(iman_img_go, false);
        }
        break;
    case core::bomba:
        bomba_normal_activa = false;
        bomba_normal = false;
        if (!super_bomba && !bomba_especial) {
            mostrar(bomba_go, false);
            // Set only when no other bomb remains, together with hiding the bomb.
            oso.moverse = true;
        }
        break;
    }
}
