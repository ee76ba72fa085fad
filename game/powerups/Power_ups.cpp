#include "game/powerups/Power_ups.h"

#include "engine/core/Inspect.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "game/core/Claves.h"
#include "game/core/Etiquetas.h"
#include "game/core/Tipos.h"
#include "game/powerups/Miel.h"
#include "game/powerups/Tipos_power_up.h"
#include "game/results/Estadisticas_finales.h"
#include "game/run/Oso.h"
#include "game/settings/Control_sonido.h"
#include "game/store/Store.h"
#include "game/store/Store_mejoras.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <string>

namespace {

using P = Power_ups;
template <class T> using Ref = engine::Ref<T>;

// The lifetime counters that belong to no single kind, with the keys they are stored under (the
// same names); each kind's own counter is in the kinds' table.
struct Contador {
    int P::*campo;
    const char* key;
};
const std::array<Contador, 8> contadores_totales = {{
    {&P::all_power_ups, clave::all_power_ups},
    {&P::all_monedas_tesoros, clave::all_monedas_tesoros},
    {&P::all_monedas_iman, clave::all_monedas_iman},
    {&P::all_objetos_destruidos, clave::all_objetos_destruidos},
    {&P::all_objetos_destruidos_escudos, clave::all_objetos_destruidos_escudos},
    {&P::all_objetos_destruisdos_capa, clave::all_objetos_destruisdos_capa},
    {&P::all_objetos_destruisdos_bomba, clave::all_objetos_destruisdos_bomba},
    {&P::all_piedras_destruidas, clave::all_piedras_destruidas},
}};

// The per-run counters that belong to no single kind, zeroed when the run starts.
const std::array<int P::*, 8> contadores_partida = {&P::power_ups_obtenidos,
                                                    &P::monedas_tesoro,
                                                    &P::monedas_iman,
                                                    &P::objetos_destruidos,
                                                    &P::objetos_destruisdos_escudo,
                                                    &P::objetos_destruisdos_capa,
                                                    &P::objetos_destruisdos_bomba,
                                                    &P::piedras_destruidas};

std::string entero(float v) {
    return std::to_string(engine::to_int(v));
}

// A coin balance as a whole number, however large: never with an exponent.
std::string monedas_text(float v) {
    if (!std::isfinite(v)) return "0";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.0f", static_cast<double>(std::trunc(v)) + 0.0);
    return buf;
}

void mostrar(const Ref<engine::Object>& o, bool on) {
    o->set_active(on);
}

// An icon's code goes to its animator's "power_up"; the image beside it draws the code's look.
void mostrar_icono(const Ref<engine::Animator>& anim, int codigo) {
    anim->set_int("power_up", codigo);
    if (auto* imagen = anim->object().find_component<engine::Image>())
        if (const char* look = look_de_icono(codigo)) imagen->look = look;
}

} // namespace

// ---------------------------------------------------------------- tables

int Power_ups::hud_icon(int kind) {
    return core::es_power_up(kind) ? tipo_power_up(kind).icono_hud : 0;
}
int Power_ups::super_icon(int kind) {
    return core::es_power_up(kind) ? tipo_power_up(kind).icono_super : 0;
}
int Power_ups::skill_icon(int kind) {
    if (kind == core::miel) return icono_habilidad_miel;
    return core::es_power_up(kind) ? tipo_power_up(kind).icono_habilidad : 0;
}

float Power_ups::bar_size(int level, float current) {
    constexpr std::array<float, 8> size = {100, 100, 120, 140, 160, 200, 220, 230};
    return level >= 0 && level <= 7 ? size[level] : current;
}

float Power_ups::super_magnet_bar_size(int level, float current) {
    constexpr std::array<float, 8> size = {110, 120, 140, 160, 180, 210, 250, 300};
    return level >= 0 && level <= 7 ? size[level] : current;
}

// ---------------------------------------------------------------- creation

void Power_ups::on_create() {
    p = engine::prefs().get_int(clave::p);
    for (int k = 1; k <= kinds; ++k) {
        this->*tipo_power_up(k).t = -2;
        this->*tipo_power_up(k).b = 0;
        this->*tipo_power_up(k).a = 0;
    }
    b_capa_e = 0;
    t_power = 0;
    mostrar(fondo_super_power_up, false);
    contacto_miel = true;
    super_power_up = 0;
    tiempo_btn = 11;
    capa_normal_activa = false;
    if (p == 0) {
        // First play scene after install: the store writes the skill defaults; never again.
        Store_script->Checar_valor_primera_vez();
        engine::prefs().set_int(clave::p, 1);
    }
}

void Power_ups::on_start() {
    capa_especial_activada = false;
    btn_activar_habilidad->interactable = false;
    Colocar_variables_en_cero();

    Miel_script = Miel_go->find_component<Miel>();
    tiempo_total = 1;
    bomba_normal_activa = false;
    bomba_normal = false;
    duplicador_normal = false;

    for (auto o : {&Power_ups::img_power_up, &Power_ups::marco_power_up, &Power_ups::Barra,
                   &Power_ups::img_power_up_2, &Power_ups::marco_power_up_2, &Power_ups::Barra_2})
        mostrar(this->*o, false);

    Player = object().find_in_parents<Oso>();
    for (auto o :
         {&Power_ups::escudo_azul_go, &Power_ups::img_tesoro_go, &Power_ups::moneda_go,
          &Power_ups::capa_go, &Power_ups::viento_capa_go, &Power_ups::viento_super_capa_go,
          &Power_ups::estrella_go, &Power_ups::doble_salto_go, &Power_ups::bomba_go})
        mostrar(this->*o, false);
    est_script = est_go->find_component<Estadisticas_finales>();

    super_tesoro = super_duplicador = super_capa = super_estrella = false;
    super_doble_salto = super_iman = super_bomba = false;
    super_img = 0;
    super_estrella_puntos = 2;
    txt_n_bombas->text = "";
    mostrar(super_escudo_go, false);
    super_escudo = 0;
    for (const Casilla_fila_super& c : fila_super())
        mostrar(this->*c.icono, false);
    mostrar(iman_go, false);
    mostrar(iman_img_go, false);
    txt_monedas_tesoro->text = "";

    tiempo_base = 10;
    open_offer();
    set_up_skill();
}

void Power_ups::Colocar_variables_en_cero() {
    mostrar(duplicador_colider, false);
    duplicadores_activos = false;
    mostrar(escudo_naranja_go, false);
    mostrar(capa_naranja, false);
    mostrar(viento_naranja, false);
    capa_especial = false;
    bomba_especial = false;
    puntos_power_up = 0;
    poder_especial_activo = false;
    barra_actual_especial = 0;
    escudo_mision = capa_mision = iman_mision = bomba_mision = 0;
    for (const Contador& c : contadores_totales)
        this->*c.campo = engine::prefs().get_int(c.key);
    for (auto c : contadores_partida)
        this->*c = 0;
    for (int k = 1; k <= kinds; ++k) {
        const Tipo_power_up& t = tipo_power_up(k);
        this->*t.usado = 0;
        this->*t.all = engine::prefs().get_int(t.all_key);
        this->*t.obtenidos = 0;
    }
    super_bomba_cantidad = 0;
}

// ---------------------------------------------------------------- frame

void Power_ups::on_frame() {
    developer_keys();

    if (duplicadores_activos) {
        duplicador_colider->set_active(true);
        const int dobles =
            int(duplicador_normal) + int(duplicador_especial) + int(super_duplicador);
        duplicador_colider->set_tag(
            std::string(dobles >= 2 ? core::tag_duplicador_4 : core::tag_duplicador_2));
    } else {
        duplicador_colider->set_active(false);
    }

    if (super_escudo == 2) {
        mostrar(super_escudo_go, false);
        // A normal or skill shield that still runs keeps protecting once the super one is spent.
        set_bear_tag(b_escudo != 0 || habilidad == core::escudo ? core::tag_escudo : core::tag_oso);
        super_escudo = 0;
    }

    // The offer closes once the timer is at or below 2 (13 then keeps it closed for the run).
    if (tiempo_btn > 2 && tiempo_btn < 12)
        tiempo_btn -= engine::delta_time();
    else if (tiempo_btn <= 2)
        Deshabilitar_btn();

    if (Player->Game_over)
        for (const Casilla_fila_super& c : fila_super())
            mostrar(this->*c.icono, false);

    if (super_bomba_cantidad == 0 && !bomba_normal && !bomba_especial) {
        super_bomba = false;
        mostrar(bomba_go, false);
    }

    Barra_v->value = barra_actual / barra_max;
    Barra_v_2->value = barra_actual_2 / barra_max_2;

    skill_bar_step();
    if (poder_especial_activo) skill_timer_step();
    Barra_especial_v->value = barra_actual_especial / barra_max_especial;

    if (Player->partida_completada) tiempo_total = 0;

    if (!Take_power_up || Player->pause) return;
    run_timers();
    expire_timers();
    t_power = 0;
    for (int k = 1; k <= kinds; ++k)
        t_power += this->*tipo_power_up(k).a;
    if (t_power == 0) Take_power_up = false;
}

void Power_ups::developer_keys() {
    auto& in = engine::input();
    if (in.key_down("T")) puntos_power_up = 50;
    for (int k = 1; k <= kinds; ++k)
        if (in.key_down(tipo_power_up(k).tecla_super)) grant_super(k);
    for (int k = 1; k <= kinds; ++k)
        if (in.key_down(tipo_power_up(k).tecla_normal)) grant_normal(k);
}

void Power_ups::run_timers() {
    const float dt = engine::delta_time();
    for (int k = 1; k <= kinds; ++k) {
        const Tipo_power_up& t = tipo_power_up(k);
        const int slot = this->*t.b;
        if (slot == 0) continue;
        this->*t.t -= dt;
        if (slot == 1 && barra_1) barra_actual = this->*t.t;
        if (slot == 2 && barra_2) barra_actual_2 = this->*t.t;
    }
}

void Power_ups::expire_timers() {
    for (int k = 1; k <= kinds; ++k) {
        const Tipo_power_up& t = tipo_power_up(k);
        if (!normal_timer_ended(this->*t.t)) continue;
        this->*t.a = 0;
        this->*t.t = -2;
        end_normal(k);
        release_slot(this->*t.b);
        this->*t.b = 0;
    }
}

// ---------------------------------------------------------------- HUD slots

void Power_ups::take_slot(int kind, bool with_slider, float duration) {
    // Slot 2 whenever slot 1 is taken, whether or not slot 2 is free.
    const int slot = barra_1 ? 2 : 1;
    (slot == 1 ? barra_1 : barra_2) = true;
    this->*tipo_power_up(kind).b = slot;
    mostrar(slot == 1 ? marco_power_up : marco_power_up_2, true);
    mostrar(slot == 1 ? img_power_up : img_power_up_2, true);
    mostrar_icono(slot == 1 ? img_power_up_a : img_power_up_a_2, hud_icon(kind));
    if (!with_slider) return;
    mostrar(slot == 1 ? Barra : Barra_2, true);
    (slot == 1 ? barra_max : barra_max_2) = duration;
    (slot == 1 ? barra_actual : barra_actual_2) = duration;
}

void Power_ups::release_slot(int slot) {
    if (slot == 2) {
        barra_2 = false;
        mostrar(marco_power_up_2, false);
        mostrar(img_power_up_2, false);
        mostrar(Barra_2, false);
    } else if (slot == 1) {
        barra_1 = false;
        mostrar(marco_power_up, false);
        mostrar(img_power_up, false);
        mostrar(Barra, false);
    }
}

// ---------------------------------------------------------------- counters

void Power_ups::raise_lifetime(int& counter, const char* key, int by) {
    counter += by;
    engine::prefs().set_int(key, counter);
}

void Power_ups::count_grant(int kind, bool raise_kind_counters, bool raise_mission) {
    const Tipo_power_up& t = tipo_power_up(kind);
    raise_lifetime(all_power_ups, "all_power_ups");
    if (raise_kind_counters) raise_lifetime(this->*t.all, t.all_key);
    ++power_ups_obtenidos;
    if (raise_kind_counters) ++(this->*t.obtenidos);
    if (raise_mission && t.mision) ++(this->*t.mision);
}

// ---------------------------------------------------------------- shared helpers

void Power_ups::shield_ended(bool another_shield_runs) {
    // A held super shield protects again, whether it was held back by this shield (3) or taken
    // while this shield ran (1): it was paid for and is still shown.
    if (super_escudo == 3 || super_escudo == 1) {
        super_escudo = 1;
        mostrar(super_escudo_go, true);
        set_bear_tag(core::tag_super_escudo);
    } else {
        set_bear_tag(another_shield_runs ? core::tag_escudo : core::tag_oso);
    }
}

void Power_ups::set_bear_tag(std::string_view tag) {
    Player->object().set_tag(std::string(tag));
}

void Power_ups::play_power_up_sound() {
    efecto_power_up->play();
    efecto_power_up->set_volume(control_sonido_script->volumen_efectos);
}

void Power_ups::btn_trigrer_false() {
    Player->moverse = false;
}
void Power_ups::btn_trigrer_true() {
    Player->moverse = true;
}
void Power_ups::escudo_piedra_play() {
    destruccion_piedra->play();
}
void Power_ups::escudo_piedra_etop() {
    destruccion_piedra->stop();
}

void Power_ups::Desactivar_power_up_muerte() {
    // Shield, treasure and cloak are left to run out; the rest is cut to 2 seconds.
    for (int k : {core::duplicador, core::estrella, core::doble_salto, core::iman, core::bomba}) {
        if (this->*tipo_power_up(k).b != 0 || habilidad == k) {
            this->*tipo_power_up(k).t = 2;
            t_especial = 2;
        }
    }
}

// ---------------------------------------------------------------- normal power-ups

void Power_ups::on_trigger_begin(engine::Object& other) {
    if (other.tag() != core::tag_miel || object().name() == "Iman") return;
    Miel_script->Cambiar_posicion();
    engine::log("entro miel");
    Power_up_miel();
}

void Power_ups::Power_up_miel() {
    play_power_up_sound();
    if (core::recoge_monedas(Player->object().tag()) && contacto_miel) {
        contacto_miel = false;
        Elegir_power_up();
        start_sequence(Miel_true());
    }
}

engine::Sequence Power_ups::Miel_true() {
    co_await engine::wait(3);
    contacto_miel = true;
}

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

void Power_ups::redraw(int list) {
    numero_selector_power_up = engine::random().range(0, 70);
    grant_normal(otro_power_up(list, numero_selector_power_up));
}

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

void Power_ups::grant_normal(int kind) {
    const Tipo_power_up& t = tipo_power_up(kind);
    count_grant(kind, true, true);
    Oso& oso = *Player;
    // The timed kinds last the base plus the upgrade bought for the kind.
    auto timed = [&] {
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

void Power_ups::end_normal(int kind) {
    Oso& oso = *Player;
    switch (kind) {
    case core::escudo:
        mostrar(escudo_azul_go, false);
        if (capa_normal_activa || super_capa_activa || capa_especial) break;
        shield_ended(habilidad == core::escudo);
        break;
    case core::tesoro:
        txt_monedas_tesoro->text = "";
        mostrar(img_tesoro_go, false);
        break;
    case core::duplicador:
        duplicador_normal = false;
        if (!duplicador_especial && !super_duplicador) duplicadores_activos = false;
        break;
    case core::capa:
        break; // the flight lands on its own
    case core::estrella:
        oso.estrella = false;
        break;
    case core::doble_salto:
        if (habilidad != core::doble_salto) {
            oso.doble_salto_oso = false;
            oso.jump2 = false;
        }
        break;
    case core::iman:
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
            oso.moverse = true;
        }
        break;
    }
}

// ---------------------------------------------------------------- super power-ups

void Power_ups::open_offer() {
    Store& store = *Store_script;
    auto& prefs = engine::prefs();
    for (int k = 1; k <= kinds; ++k)
        store.*tipo_power_up(k).stock = prefs.get_int(tipo_power_up(k).stock_key);
    for (int k = 1; k <= kinds; ++k)
        store.*tipo_power_up(k).efecto = mejoras::efecto_guardado(tipo_power_up(k).efecto_key);

    est_script->Monedas_totales = prefs.get_float(clave::Monedas_totales);
    txt_monedas_totales->text = monedas_text(est_script->Monedas_totales);
    mostrar(img_dineero_total, true);

    for (int k = 1; k <= kinds; ++k) {
        const Tipo_power_up& t = tipo_power_up(k);
        const int stock = store.*t.stock;
        (this->*t.txt_btn)->text = std::to_string(stock >= 1 ? stock : t.precio);
        mostrar(this->*t.btn_super, true);
    }
}

void Power_ups::Deshabilitar_btn() {
    tiempo_btn = 13;
    txt_monedas_totales->text = "";
    mostrar(img_dineero_total, false);
    for (int k = 1; k <= kinds; ++k)
        mostrar(this->*tipo_power_up(k).btn_super, false);
    Player->moverse = true;
}

void Power_ups::buy_super(int kind) {
    const Tipo_power_up& t = tipo_power_up(kind);
    auto& prefs = engine::prefs();
    Player->moverse = true;
    Store& store = *Store_script;
    if (store.*t.stock > 0) {
        store.*t.stock -= 1;
        prefs.set_int(t.stock_key, store.*t.stock);
        grant_super(kind);
        return;
    }
    Estadisticas_finales& est = *est_script;
    if (!est.gastar_monedas(static_cast<float>(t.precio))) {
        (this->*t.btn_super_a)->set_int("no_money", 1);
        return;
    }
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
        puntos_maximo = super_magnet_bar_size(nivel_habilidad, puntos_maximo);
        barra_max_especial = puntos_maximo;
        super_iman = true;
        mostrar(iman_go, true);
        mostrar(iman_img_go, true);
        break;
    case core::bomba:
        super_bomba = true;
        super_bomba_cantidad = 10;
        txt_n_bombas->text = "10";
        mostrar(bomba_go, true);
        break;
    }

    if (super_img < 8) {
        const Casilla_fila_super& c = fila_super()[static_cast<size_t>(super_img)];
        mostrar(this->*c.icono, true);
        mostrar_icono(this->*c.anim, t.icono_super);
    }
    ++super_img;
}

// ---------------------------------------------------------------- skill

void Power_ups::set_up_skill() {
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
    barra_max_especial = puntos_maximo;
}

void Power_ups::skill_bar_step() {
    const bool lleno = puntos_power_up >= puntos_maximo;
    if (!poder_especial_activo && !lleno) {
        barra_actual_especial = puntos_power_up;
    } else if (lleno && habilidad == 0) {
        btn_activar_habilidad->interactable = true;
        barra_max_especial = barra_actual_especial; // the slider shows full
        anim_barra_especial_power_up->set_int("poder", 1);
    } else if (lleno) {
        btn_activar_habilidad->interactable = false;
    }
}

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

void Power_ups::Accion_miel_especial() {
    if (puntos_power_up < puntos_maximo) return;
    habilidad = core::miel;
    numero_selector_power_up = engine::random().range(0, 80);
    const int kind = sorteo_habilidad_miel(numero_selector_power_up);
    if (kind == core::capa)
        Accion_capa_especial();
    else
        start_skill(kind);
}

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
    if (store.n_habilidad == core::miel) {
        h_miel = true;
        mostrar_icono(anim_img_especial_power_up, skill_icon(kind));
        store.t_h_miel = prefs.get_int(duracion_miel_key);
        duracion = store.t_h_miel;
    } else if (t.duracion_h_key) {
        store.*t.duracion_h = prefs.get_int(t.duracion_h_key);
        duracion = store.*t.duracion_h;
    }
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
        if (!super_capa_activa && !capa_normal_activa) set_bear_tag(core::tag_escudo);
        break;
    case core::tesoro: {
        t_especial = barra_max_especial = 3; // the coins show for 3 seconds, whatever the skill
        mostrar(img_tesoro_go, true);
        store.t_h_tes = prefs.get_int("t_h_tes");
        int monedas = store.t_h_tes;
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

// ---------------------------------------------------------------- inspector

ENGINE_INSPECT(Power_ups, Player, Store_script, est_go, est_script, Miel_go, Miel_script,
               control_sonido_script, efecto_power_up, destruccion_piedra, escudo_azul_go,
               super_escudo_go, escudo_naranja_go, capa_go, viento_capa_go, viento_super_capa_go,
               viento_naranja, capa_naranja, iman_go, iman_img_go, img_tesoro_go,
               txt_monedas_tesoro, bomba_go, txt_n_bombas, duplicador_colider, estrella_go,
               doble_salto_go, moneda_go);
ENGINE_INSPECT(Power_ups, t_escudo, b_escudo, a_escudo, t_tesoro, b_tesoro, a_tesoro,
               t_duplicador_m, b_duplicador_m, a_duplicador_m, t_capa, b_capa, a_capa, t_estrella,
               b_estrella, a_estrella, t_doble, b_doble, a_doble, t_iman, b_iman, a_iman, t_bomba,
               b_bomba, a_bomba, b_capa_e, t_power, Take_power_up, tiempo_base,
               numero_selector_power_up, contacto_miel, duplicador_normal, duplicadores_activos,
               capa_normal_activa, bomba_normal, bomba_normal_activa);
ENGINE_INSPECT(Power_ups, marco_power_up, img_power_up, img_power_up_a, Barra, Barra_v,
               barra_actual, barra_max, barra_1, marco_power_up_2, img_power_up_2, img_power_up_a_2,
               Barra_2, Barra_v_2, barra_actual_2, barra_max_2, barra_2);
ENGINE_INSPECT(Power_ups, super_escudo, super_tesoro, super_duplicador, super_capa,
               super_capa_activa, super_estrella, super_doble_salto, super_iman, super_bomba,
               super_bomba_cantidad, super_estrella_puntos, super_img, tiempo_btn, btn_super_1,
               btn_super_2, btn_super_3, btn_super_4, btn_super_5, btn_super_6, btn_super_7,
               btn_super_8, btn_super_1_a, btn_super_2_a, btn_super_3_a, btn_super_4_a,
               btn_super_5_a, btn_super_6_a, btn_super_7_a, btn_super_8_a, txt_btn_1, txt_btn_2,
               txt_btn_3, txt_btn_4, txt_btn_5, txt_btn_6, txt_btn_7, txt_btn_8, img_dineero_total,
               txt_monedas_totales, fondo_super_power_up, img_super_power_up_1,
               img_super_power_up_2, img_super_power_up_3, img_super_power_up_4,
               img_super_power_up_5, img_super_power_up_6, img_super_power_up_7,
               img_super_power_up_8, img_super_power_up_a_1, img_super_power_up_a_2,
               img_super_power_up_a_3, img_super_power_up_a_4, img_super_power_up_a_5,
               img_super_power_up_a_6, img_super_power_up_a_7, img_super_power_up_a_8);
ENGINE_INSPECT(Power_ups, puntos_power_up, puntos_maximo, t_especial, barra_actual_especial,
               barra_max_especial, Barra_especial_v, poder_especial_activo, habilidad,
               nivel_habilidad, h_miel, duplicador_especial, capa_especial, estrella_especial,
               bomba_especial, capa_especial_activada, btn_activar_habilidad,
               anim_img_especial_power_up, anim_barra_especial_power_up);
ENGINE_INSPECT(Power_ups, power_ups_obtenidos, escudos_obtenidos, tesoros_obtenidos,
               duplicadoes_obtenidos, capa_obtenidas, estrella_obtenidas, doble_salto_obtenidos,
               iman_obtenidos, bombas_obtenidas, monedas_tesoro, monedas_iman, objetos_destruidos,
               objetos_destruisdos_escudo, objetos_destruisdos_capa, objetos_destruisdos_bomba,
               piedras_destruidas, escudo_mision, capa_mision, iman_mision, bomba_mision,
               super_power_up, super_escudo_usado, super_tesoro_usado, super_duplicador_usado,
               super_capa_usado, super_estrella_usado, super_doble_salto_usado, super_iman_usado,
               super_bomba_usado);
ENGINE_INSPECT(Power_ups, all_power_ups, all_escudos, all_tesoros, all_duplicadores, all_capas,
               all_estrellas, all_doble_saltos, all_imanes, all_bombas, all_monedas_tesoros,
               all_monedas_iman, all_objetos_destruidos, all_objetos_destruidos_escudos,
               all_objetos_destruisdos_capa, all_objetos_destruisdos_bomba, all_piedras_destruidas,
               p, tiempo_total);
ENGINE_ACTIONS(Power_ups, Btn_super_escudo, Btn_super_tesoro, Btn_super_duplicador, Btn_super_capa,
               Btn_super_estrella, Btn_super_doble_salto, Btn_super_iman, Btn_super_bomba,
               Accion_btn_habilidades, btn_trigrer_false, btn_trigrer_true, escudo_piedra_play,
               escudo_piedra_etop);
// Not buttons: grants that the video reward, the bear and the hazards call directly, open to the
// scenario runner as well.
ENGINE_ACTIONS(Power_ups, Accion_super_escudo, Accion_super_tesoro, Accion_super_duplicador,
               Accion_super_capa, Accion_super_estrella, Accion_super_doble_salto,
               Accion_super_iman, Accion_super_bomba, Accion_escudo_miel, Accion_tesoro_miel,
               Accion_duplicador_monedas_miel, Accion_capa_miel, Accion_estrella_miel,
               Accion_doble_salto_miel, Accion_iman_miel, Accion_bomba_miel, Power_up_miel,
               Desactivar_power_up_muerte, Accion_capa_especial, Desactivar_capa_especial);
