// The skill: its bar, its button, the nine skills and their ends.
#include "game/powerups/Power_ups.h"

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "game/core/Claves.h"
#include "game/core/Etiquetas.h"
#include "game/core/Tipos.h"
#include "game/powerups/Power_ups_comun.h"
#include "game/powerups/Tipos_power_up.h"
#include "game/run/Oso.h"
#include "game/store/Store.h"

#include <string>

namespace {

using namespace power_ups_comun;

} // namespace

// ---------------------------------------------------------------- skill

void Power_ups::set_up_skill() {
    // The skill level must be loaded before the bar is sized, because bar_size works from
    // nivel_habilidad. The Store's copy of the chosen skill also decides which saved level is
    // read, the honey skill having its own key.
    Store& store = *Store_script;
    store.n_habilidad = engine::prefs().get_int(clave::n_habilidad);
    if (store.n_habilidad == 0) store.n_habilidad = core::miel;
    anim_barra_especial_power_up->set_int("poder", 0);
    const int n = store.n_habilidad;
    if (n >= 1 && n <= core::miel) {
        mostrar_icono(anim_img_especial_power_up, skill_icon(n));
        nivel_habilidad = engine::prefs().get_int(n == core::miel ? nivel_miel_key
                                                                  : tipo_power_up(n).nivel_h_key);
    }
    puntos_maximo = bar_size(nivel_habilidad, puntos_maximo);
    // The slider's range follows the points needed, since outside a running skill it shows points
    // and not seconds.
    barra_max_especial = puntos_maximo;
}

// While the bar fills, the slider mirrors the points. Once it is full, the button is enabled only
// if habilidad is 0, so a skill that is running or waiting cannot be started over. A running skill
// with a bar that is not full matches no branch, because skill_timer_step then drives the slider.
void Power_ups::skill_bar_step() {
    const bool lleno = puntos_power_up >= puntos_maximo;
    if (!poder_especial_activo && !lleno) {
        barra_actual_especial = puntos_power_up;
    } else if (lleno && habilidad == 0) {
        btn_activar_habilidad->interactable = true;
        // The current value stops being updated once the points reach the maximum, so the range is
        // pulled down to it. With a maximum of 100 and points going from 90 to 110, the slider
        // stays at 90 and its range becomes 90.
        barra_max_especial = barra_actual_especial; // the slider shows full
        anim_barra_especial_power_up->set_int("poder", 1);
    } else if (lleno) {
        btn_activar_habilidad->interactable = false;
    }
}

// Counts down the running skill and shows the seconds left on the slider. The cloak ends through
// its own method, while the other kinds go through end_skill.
void Power_ups::skill_timer_step() {
    t_especial -= engine::delta_time();
    barra_actual_especial = t_especial;
    if (!skill_timer_ended(t_especial)) return;
    t_especial = 0;
    poder_especial_activo = false;
    if (habilidad == core::capa)
        Desactivar_capa_especial();
    else if (core::es_power_up(habilidad))
        end_skill(habilidad);
}

// Reloads the saved choice before dispatching, because start_skill and Accion_capa_especial
// compare n_habilidad with the honey skill to pick the duration and the icon. A number outside 1
// to 9 does nothing.
void Power_ups::Accion_btn_habilidades() {
    Store_script->n_habilidad = engine::prefs().get_int(clave::n_habilidad);
    switch (Store_script->n_habilidad) {
    case 1:
        Accion_escudo_especial();
        break;
    case 2:
        Accion_tesoro_especial();
        break;
    case 3:
        Accion_duplicador_especial();
        break;
    case 4:
        Accion_capa_especial();
        break;
    case 5:
        Accion_estrella_especial();
        break;
    case 6:
        Accion_salto_especial();
        break;
    case 7:
        Accion_iman_especial();
        break;
    case 8:
        Accion_bomba_especial();
        break;
    case 9:
        Accion_miel_especial();
        break;
    default:
        break;
    }
}

void Power_ups::Accion_escudo_especial() {
    start_skill(core::escudo);
}
void Power_ups::Accion_tesoro_especial() {
    start_skill(core::tesoro);
}
void Power_ups::Accion_duplicador_especial() {
    start_skill(core::duplicador);
}
void Power_ups::Accion_estrella_especial() {
    start_skill(core::estrella);
}
void Power_ups::Accion_salto_especial() {
    start_skill(core::doble_salto);
}
void Power_ups::Accion_iman_especial() {
    start_skill(core::iman);
}
void Power_ups::Accion_bomba_especial() {
    start_skill(core::bomba);
}

// Draws one of the other skills and starts it. The bar is tested first so that a refused press
// neither draws a number nor overwrites habilidad.
void Power_ups::Accion_miel_especial() {
    if (puntos_power_up < puntos_maximo) return;
    // Only a passing value, replaced by the drawn kind. It also keeps a drawn cloak from being
    // taken for one that was waiting, so that cloak is tested and counted as new.
    habilidad = core::miel;
    numero_selector_power_up = engine::random().range(0, 80);
    const int kind = sorteo_habilidad_miel(numero_selector_power_up);
    if (kind == core::capa)
        Accion_capa_especial();
    else
        start_skill(kind);
}

// Common start of every skill but the cloak: it requires a full bar, spends it, loads the duration
// and switches the effect on.
void Power_ups::start_skill(int kind) {
    if (puntos_power_up < puntos_maximo) return;
    const Tipo_power_up& t = tipo_power_up(kind);
    Store& store = *Store_script;
    auto& prefs = engine::prefs();
    btn_activar_habilidad->interactable = false;
    habilidad = kind;
    count_grant(kind, true, true);
    anim_barra_especial_power_up->set_int("poder", 2);

    int duracion = 0;
    // A skill drawn by the honey skill lasts the honey duration, whatever its kind. Otherwise the
    // kind's own saved duration is used, and a kind without a key keeps 0 unless its case below
    // sets a time.
    if (store.n_habilidad == core::miel) {
        // Remembers that the icon now shows the drawn skill, so that the end of the skill puts the
        // honey icon back.
        h_miel = true;
        mostrar_icono(anim_img_especial_power_up, skill_icon(kind));
        store.t_h_miel = prefs.get_int(duracion_miel_key);
        duracion = store.t_h_miel;
    } else if (t.duracion_h_key) {
        store.*t.duracion_h = prefs.get_int(t.duracion_h_key);
        duracion = store.*t.duracion_h;
    }
    // Timer and slider range start equal, so the slider begins full and drains to zero.
    t_especial = barra_max_especial = static_cast<float>(duracion);
    puntos_power_up = 0;

    Oso& oso = *Player;
    switch (kind) {
    case core::escudo:
        if (super_escudo == 1) {
            super_escudo = 3;
            mostrar(super_escudo_go, false);
        }
        mostrar(escudo_naranja_go, true);
        // A flying cloak keeps its own tag, so the shield's tag is set only when neither the super
        // nor the normal cloak is active.
        if (!super_capa_activa && !capa_normal_activa) set_bear_tag(core::tag_escudo);
        break;
    case core::tesoro: {
        t_especial = barra_max_especial = 3; // the coins show for 3 seconds, whatever the skill
        mostrar(img_tesoro_go, true);
        store.t_h_tes = prefs.get_int("t_h_tes");
        int monedas = store.t_h_tes;
        // With t_h_tes at 50, the super treasure makes this 100, and the doubled figure goes into
        // the run, treasure and lifetime totals alike.
        if (super_tesoro) monedas *= 2;
        monedas_tesoro += monedas;
        raise_lifetime(all_monedas_tesoros, "all_monedas_tesoros", monedas);
        oso.Monedas += static_cast<float>(monedas);
        txt_monedas_tesoro->text = std::to_string(monedas);
        oso.txt_monedas->text = entero(oso.Monedas);
        oso.txt_monedas_final->text = entero(oso.Monedas);
        break;
    }
    case core::duplicador:
        duplicador_especial = true;
        duplicadores_activos = true;
        break;
    case core::estrella:
        estrella_especial = true;
        break;
    case core::doble_salto:
        oso.doble_salto_oso = true;
        oso.jump2 = true;
        break;
    case core::iman:
        mostrar(iman_go, true);
        mostrar(iman_img_go, true);
        break;
    case core::bomba:
        bomba_especial = true;
        mostrar(bomba_go, true);
        break;
    }
    poder_especial_activo = true;
}

// Returns the slider from seconds to points and switches the effect off. Points gathered while the
// skill ran are dropped. An effect shared with a normal or super power-up stays on while one of
// those still holds it.
void Power_ups::end_skill(int kind) {
    barra_actual_especial = 0;
    puntos_power_up = 0;
    barra_max_especial = puntos_maximo;
    habilidad = 0;
    anim_barra_especial_power_up->set_int("poder", 0);

    Oso& oso = *Player;
    switch (kind) {
    case core::escudo:
        mostrar(escudo_naranja_go, false);
        if (capa_normal_activa || super_capa_activa) break;
        // Passes on whether a normal shield still occupies a HUD slot.
        shield_ended(b_escudo != 0);
        break;
    case core::tesoro:
        txt_monedas_tesoro->text = "";
        mostrar(img_tesoro_go, false);
        break;
    case core::duplicador:
        duplicador_especial = false;
        if (!duplicador_normal && !super_duplicador) duplicadores_activos = false;
        break;
    case core::estrella:
        estrella_especial = false;
        break;
    case core::doble_salto:
        if (b_doble == 0) {
            oso.doble_salto_oso = false;
            oso.jump2 = false;
        }
        break;
    case core::iman:
        if (!super_iman && b_iman == 0) {
            mostrar(iman_go, false);
            mostrar(iman_img_go, false);
        }
        break;
    case core::bomba:
        bomba_especial = false;
        if (!super_bomba && !bomba_normal_activa) {
            mostrar(bomba_go, false);
            oso.moverse = true;
        }
        break;
    }
    if (h_miel) {
        mostrar_icono(anim_img_especial_power_up, icono_habilidad_miel);
        h_miel = false;
    }
}

// Starts the cloak skill, or resumes one that was waiting. If a normal cloak is flying, the first
// call only sets habilidad and capa_especial and leaves the points unspent. The later call finds
// those marks, skips the bar test and the count, and spends the points when the flight starts.
void Power_ups::Accion_capa_especial() {
    // A cloak skill that waited for a normal cloak was paid for with a full bar and counted when
    // it was taken: when the normal flight hands over it continues, neither tested nor counted
    // again (a super magnet taken meanwhile may have made the bar larger).
    const bool esperaba = capa_especial && habilidad == core::capa && !poder_especial_activo;
    if (!esperaba && puntos_power_up < puntos_maximo) return;
    btn_activar_habilidad->interactable = false;
    habilidad = core::capa;
    if (!esperaba) count_grant(core::capa, true, true);
    capa_especial = true;

    Store& store = *Store_script;
    auto& prefs = engine::prefs();
    int duracion = 0;
    if (store.n_habilidad == core::miel) {
        h_miel = true;
        mostrar_icono(anim_img_especial_power_up, skill_icon(core::capa));
        store.t_h_miel = prefs.get_int(duracion_miel_key);
        duracion = store.t_h_miel;
    } else {
        store.t_h_cap = prefs.get_int(clave::t_h_cap);
        duracion = store.t_h_cap;
    }
    // Set on both calls, so a cloak that waited still gets its full duration.
    t_especial = barra_max_especial = static_cast<float>(duracion);

    if (!capa_normal_activa) {
        anim_barra_especial_power_up->set_int("poder", 2);
        puntos_power_up = 0;
        capa_especial_activada = true; // the bear starts the cloak-skill flight
        poder_especial_activo = true;
        set_bear_tag(core::tag_capa);
    } else {
        // Waits for the normal cloak: the bear calls again 2 seconds after that flight lands.
        poder_especial_activo = false;
    }
}

// Resets the bar and the icon as end_skill does, but leaves habilidad and capa_especial alone.
// While habilidad stays set, skill_bar_step keeps the button disabled even with a full bar.
void Power_ups::Desactivar_capa_especial() {
    barra_actual_especial = 0;
    puntos_power_up = 0;
    barra_max_especial = puntos_maximo;
    anim_barra_especial_power_up->set_int("poder", 0);
    if (h_miel) {
        mostrar_icono(anim_img_especial_power_up, icono_habilidad_miel);
        h_miel = false;
    }
}
