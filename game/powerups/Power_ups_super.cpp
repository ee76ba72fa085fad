// The super power-ups: the offer at the start of a run, its purchases and the super grants.
#include "game/powerups/Power_ups.h"

#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "game/core/Claves.h"
#include "game/core/Etiquetas.h"
#include "game/core/Tipos.h"
#include "game/powerups/Power_ups_comun.h"
#include "game/powerups/Tipos_power_up.h"
#include "game/results/Estadisticas_finales.h"
#include "game/run/Oso.h"
#include "game/store/Store.h"
#include "game/store/Store_mejoras.h"

#include <string>

namespace {

using namespace power_ups_comun;

} // namespace

// ---------------------------------------------------------------- super power-ups

void Power_ups::open_offer() {
    // Fills the Store from the saved values before any button is written, because the labels below
    // depend on the stock. The table is indexed from 1 up to and including kinds.
    Store& store = *Store_script;
    auto& prefs = engine::prefs();
    for (int k = 1; k <= kinds; ++k)
        store.*tipo_power_up(k).stock = prefs.get_int(tipo_power_up(k).stock_key);
    // These upgrades are not shown in the offer, but grant_normal adds them to the base duration
    // of the timed kinds.
    for (int k = 1; k <= kinds; ++k)
        store.*tipo_power_up(k).efecto = mejoras::efecto_guardado(tipo_power_up(k).efecto_key);

    est_script->Monedas_totales = prefs.get_float(clave::Monedas_totales);
    txt_monedas_totales->text = monedas_text(est_script->Monedas_totales);
    mostrar(img_dineero_total, true);

    for (int k = 1; k <= kinds; ++k) {
        const Tipo_power_up& t = tipo_power_up(k);
        // The label is a bare number with two meanings: the units owned if there are any,
        // otherwise the price. A stock of 2 shows "2", and a stock of 0 shows what one costs.
        const int stock = store.*t.stock;
        (this->*t.txt_btn)->text = std::to_string(stock >= 1 ? stock : t.precio);
        mostrar(this->*t.btn_super, true);
    }
}

// Closes the offer: clears the balance, hides the buttons of all kinds, bought or not, and sets
// the bear's moverse.
void Power_ups::Deshabilitar_btn() {
    tiempo_btn = 13;
    txt_monedas_totales->text = "";
    mostrar(img_dineero_total, false);
    for (int k = 1; k <= kinds; ++k)
        mostrar(this->*tipo_power_up(k).btn_super, false);
    Player->moverse = true;
}

// Uses up an owned unit before spending coins. With a stock of 1, the press saves 0 and costs
// nothing, and with a stock of 0 it costs the price. The bear's moverse is set first, so it is set
// even when the purchase is refused.
void Power_ups::buy_super(int kind) {
    const Tipo_power_up& t = tipo_power_up(kind);
    auto& prefs = engine::prefs();
    Player->moverse = true;
    Store& store = *Store_script;
    if (store.*t.stock > 0) {
        store.*t.stock -= 1;
        // Saved at once, before the grant, so the stored stock matches the one in the Store.
        prefs.set_int(t.stock_key, store.*t.stock);
        grant_super(kind);
        return;
    }
    Estadisticas_finales& est = *est_script;
    // A refused payment only sets the button's "no_money"; nothing is granted and the button stays
    // visible.
    if (!est.gastar_monedas(static_cast<float>(t.precio))) {
        (this->*t.btn_super_a)->set_int("no_money", 1);
        return;
    }
    // Only a coin purchase changes the balance, so the stock path does not rewrite this text.
    txt_monedas_totales->text = monedas_text(est.Monedas_totales);
    grant_super(kind);
}

void Power_ups::Btn_super_escudo() {
    buy_super(core::escudo);
}
void Power_ups::Btn_super_tesoro() {
    buy_super(core::tesoro);
}
void Power_ups::Btn_super_duplicador() {
    buy_super(core::duplicador);
}
void Power_ups::Btn_super_capa() {
    buy_super(core::capa);
}
void Power_ups::Btn_super_estrella() {
    buy_super(core::estrella);
}
void Power_ups::Btn_super_doble_salto() {
    buy_super(core::doble_salto);
}
void Power_ups::Btn_super_iman() {
    buy_super(core::iman);
}
void Power_ups::Btn_super_bomba() {
    buy_super(core::bomba);
}

// These grant a super directly, with no stock or coins taken.
void Power_ups::Accion_super_escudo() {
    grant_super(core::escudo);
}
void Power_ups::Accion_super_tesoro() {
    grant_super(core::tesoro);
}
void Power_ups::Accion_super_duplicador() {
    grant_super(core::duplicador);
}
void Power_ups::Accion_super_capa() {
    grant_super(core::capa);
}
void Power_ups::Accion_super_estrella() {
    grant_super(core::estrella);
}
void Power_ups::Accion_super_doble_salto() {
    grant_super(core::doble_salto);
}
void Power_ups::Accion_super_iman() {
    grant_super(core::iman);
}
void Power_ups::Accion_super_bomba() {
    grant_super(core::bomba);
}

// Switches a super on, whether bought or given: it hides the kind's button, updates the counters,
// applies the effect and adds an icon to the row of supers.
void Power_ups::grant_super(int kind) {
    const Tipo_power_up& t = tipo_power_up(kind);
    play_power_up_sound();
    mostrar(fondo_super_power_up, true);
    mostrar(this->*t.btn_super, false);

    ++super_power_up;
    ++(this->*t.usado);
    // The super treasure only doubles later treasures: it counts as no treasure of its own.
    count_grant(kind, kind != core::tesoro, false);

    switch (kind) {
    case core::escudo:
        // Recorded even during a cloak flight, but then the graphic and the tag are left for later
        // so that the cloak's tag is not replaced.
        super_escudo = 1;
        if (!super_capa_activa && !capa_normal_activa) {
            mostrar(super_escudo_go, true);
            set_bear_tag(core::tag_super_escudo);
        }
        break;
    case core::tesoro:
        super_tesoro = true;
        break;
    case core::duplicador:
        super_duplicador = true;
        duplicadores_activos = true;
        break;
    case core::capa:
        super_capa = true;
        mostrar(viento_super_capa_go, true);
        super_capa_activa = true;
        // Replaces whatever tag the bear had, including that of a super shield granted earlier.
        set_bear_tag(core::tag_capa);
        break;
    case core::estrella:
        super_estrella = true;
        break;
    case core::doble_salto:
        super_doble_salto = true;
        Player->doble_salto_oso = true;
        break;
    case core::iman:
        // The bar is resized from the skill level, so set_up_skill must have loaded it. The
        // slider's range is set to match, and the flag below also makes later normal magnets add
        // points.
        puntos_maximo = super_magnet_bar_size(nivel_habilidad, puntos_maximo);
        barra_max_especial = puntos_maximo;
        super_iman = true;
        mostrar(iman_go, true);
        mostrar(iman_img_go, true);
        break;
    case core::bomba:
        super_bomba = true;
        // The counter and the text are set separately and must agree.
        super_bomba_cantidad = 10;
        txt_n_bombas->text = "10";
        mostrar(bomba_go, true);
        break;
    }

    // The row is filled in the order of the grants, the first going to index 0. From the ninth on,
    // the super still takes effect but gets no icon, which keeps the index below 8.
    if (super_img < 8) {
        const Casilla_fila_super& c = fila_super()[static_cast<size_t>(super_img)];
        mostrar(this->*c.icono, true);
        mostrar_icono(this->*c.anim, t.icono_super);
    }
    ++super_img;
}
