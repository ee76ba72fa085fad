// The power-up engine's tables, its creation, its frame step with the normal power-ups' timers,
// the counters and the helpers its sections share. The offer and super power-ups, the normal
// power-ups from honey, the skill and the HUD slots are in the Power_ups_*.cpp files beside this
// one.
#include "game/powerups/Power_ups.h"

#include "engine/core/Inspect.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "game/core/Claves.h"
#include "game/core/Etiquetas.h"
#include "game/core/Tipos.h"
#include "game/powerups/Miel.h"
#include "game/powerups/Power_ups_comun.h"
#include "game/powerups/Tipos_power_up.h"
#include "game/results/Estadisticas_finales.h"
#include "game/run/Oso.h"
#include "game/settings/Control_sonido.h"
#include "game/store/Store.h"

#include <array>
#include <string>

namespace {

using P = Power_ups;
using namespace power_ups_comun;

// The lifetime counters that belong to no single kind, with the keys they are stored under (the
// same names); each kind's own counter is in the kinds' table.
struct Contador {
    // A pointer to member names the field without tying it to an object; `this->*c.campo` in
    // Colocar_variables_en_cero applies it to the running component. The counters can stay plain
    // named fields and still be walked in one loop.
    int P::*campo;
    const char* key;
};
// The size is written by hand and has to match the rows. With fewer rows than 8 the compiler fills
// the rest with null members and null keys, and the loading loop would go through them.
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

} // namespace

// ---------------------------------------------------------------- tables

int Power_ups::hud_icon(int kind) {
    // The range test comes before the table lookup, so a kind that is no power-up gives icon 0
    // without touching the table.
    return core::es_power_up(kind) ? tipo_power_up(kind).icono_hud : 0;
}
int Power_ups::super_icon(int kind) {
    return core::es_power_up(kind) ? tipo_power_up(kind).icono_super : 0;
}
int Power_ups::skill_icon(int kind) {
    // Honey is a skill (9) but not one of the kinds 1..8, so it is answered before the test below,
    // which would otherwise turn it into 0.
    if (kind == core::miel) return icono_habilidad_miel;
    return core::es_power_up(kind) ? tipo_power_up(kind).icono_habilidad : 0;
}

// Level 3 gives 140, and levels 0 and 1 both give 100. Level 8 or -1 returns `current` untouched,
// so a caller that passes its present size keeps it.
float Power_ups::bar_size(int level, float current) {
    constexpr std::array<float, 8> size = {100, 100, 120, 140, 160, 200, 220, 230};
    // The bounds test keeps the index inside the eight entries; it has to change together with the
    // table if a level is added.
    return level >= 0 && level <= 7 ? size[level] : current;
}

// The same rule as bar_size with a longer scale: level 3 gives 160 here against 140 there, level 7
// gives 300 against 230, and level 0 already differs from level 1.
float Power_ups::super_magnet_bar_size(int level, float current) {
    constexpr std::array<float, 8> size = {110, 120, 140, 160, 180, 210, 250, 300};
    return level >= 0 && level <= 7 ? size[level] : current;
}

// ---------------------------------------------------------------- creation

void Power_ups::on_create() {
    p = engine::prefs().get_int(clave::p);
    for (int k = 1; k <= kinds; ++k) {
        // Idle has to be -2 and not 0: normal_timer_ended accepts everything from 0 down to -1, so
        // a timer resting at 0 would be ended, with its side effects, on the first frame that
        // reaches expire_timers.
        this->*tipo_power_up(k).t = -2;
        this->*tipo_power_up(k).b = 0;
        this->*tipo_power_up(k).a = 0;
    }
    b_capa_e = 0;
    t_power = 0;
    mostrar(fondo_super_power_up, false);
    contacto_miel = true;
    super_power_up = 0;
    // The frame step counts this down and closes the offer at 2, so starting from 11 leaves it
    // open for about 9 seconds.
    tiempo_btn = 11;
    capa_normal_activa = false;
    if (p == 0) {
        // First play scene after install: the store writes the skill defaults; never again.
        Store_script->Checar_valor_primera_vez();
        // Only the stored key changes. The field `p` keeps the 0 it was loaded with, and the next
        // on_create reads 1 and skips this block.
        engine::prefs().set_int(clave::p, 1);
    }
}

void Power_ups::on_start() {
    capa_especial_activada = false;
    btn_activar_habilidad->interactable = false;
    // The reset runs before `Player` is taken further down, so nothing in it may go through the
    // bear, set_bear_tag included.
    Colocar_variables_en_cero();

    Miel_script = Miel_go->find_component<Miel>();
    tiempo_total = 1;
    bomba_normal_activa = false;
    bomba_normal = false;
    duplicador_normal = false;

    for (auto o : {&Power_ups::img_power_up, &Power_ups::marco_power_up, &Power_ups::Barra,
                   &Power_ups::img_power_up_2, &Power_ups::marco_power_up_2, &Power_ups::Barra_2})
        mostrar(this->*o, false);

    // The frame step reads Player without testing it, so this component has to sit on the object
    // that carries Oso or somewhere below it.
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
    // The offer and the skill are set up last. Moved above the resets, whatever they write to the
    // super flags, the icons or the skill fields would be cleared again.
    open_offer();
    set_up_skill();
}

// Treats the counters in two ways: lifetime totals are reloaded from the preferences, while
// everything that belongs to one run goes back to zero. It also hides the skill's visuals and
// clears the skill flags along with its points and bar.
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
    // The fields hold whole totals, not increments, and raise_lifetime writes the whole field
    // back. Without this load a stored 120 would be replaced by 1 at the first count.
    for (const Contador& c : contadores_totales)
        this->*c.campo = engine::prefs().get_int(c.key);
    for (auto c : contadores_partida)
        this->*c = 0;
    for (int k = 1; k <= kinds; ++k) {
        const Tipo_power_up& t = tipo_power_up(k);
        // Each kind's own counters are reached through its table row: the super uses and the
        // grants of this run start at zero, while the lifetime total comes from the row's key.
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
        // Counts the doublers running at once, anew each frame. Normal plus super makes 2, so the
        // collider carries the tag that turns coins into "dinero_4"; when one of them ends the
        // count drops to 1 and later coins become "dinero_doble" again. All three together still
        // give 4, not 8.
        const int dobles =
            int(duplicador_normal) + int(duplicador_especial) + int(super_duplicador);
        duplicador_colider->set_tag(
            std::string(dobles >= 2 ? core::tag_duplicador_4 : core::tag_duplicador_2));
    } else {
        duplicador_colider->set_active(false);
    }

    // State 2 lasts only until this step: the block hides the shield, picks the tag that is now
    // due and ends at state 0, so it runs once for each spent shield.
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

    // Super, normal and skill bombs share one picture on the bear, so it goes out only when none
    // of the three sources is left.
    if (super_bomba_cantidad == 0 && !bomba_normal && !bomba_especial) {
        super_bomba = false;
        mostrar(bomba_go, false);
    }

    // The sliders take a fraction: 5 seconds left of a maximum of 10 stands at 0.5.
    Barra_v->value = barra_actual / barra_max;
    Barra_v_2->value = barra_actual_2 / barra_max_2;

    // The skill steps come before the return below, so a skill runs even when no normal power-up
    // does and Take_power_up is false.
    skill_bar_step();
    if (poder_especial_activo) skill_timer_step();
    Barra_especial_v->value = barra_actual_especial / barra_max_especial;

    if (Player->partida_completada) tiempo_total = 0;

    // While the run is paused the normal timers stand still and go on from the same value. With no
    // normal power-up running, the rest of the step is skipped as well.
    if (!Take_power_up || Player->pause) return;
    // Count down first, then expire, so a timer that crosses zero ends in the same frame. The sum
    // of the running flags follows, because expire_timers has just cleared some of them; at 0 the
    // timers rest until Take_power_up is raised again.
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
        // The slot, not the running flag, decides whether a timer counts: a kind without a HUD
        // slot keeps its value.
        if (slot == 0) continue;
        this->*t.t -= dt;
        // The bar copies the timer only while its slot's `barra_` flag is set; the timer itself
        // counts down either way.
        if (slot == 1 && barra_1) barra_actual = this->*t.t;
        if (slot == 2 && barra_2) barra_actual_2 = this->*t.t;
    }
}

void Power_ups::expire_timers() {
    for (int k = 1; k <= kinds; ++k) {
        const Tipo_power_up& t = tipo_power_up(k);
        // With 0.01 seconds left and a frame of 0.016 the timer stands at -0.006, inside the
        // window, and the kind ends now. Idle timers at -2 lie below the window and are passed
        // over.
        if (!normal_timer_ended(this->*t.t)) continue;
        this->*t.a = 0;
        this->*t.t = -2;
        // While end_normal runs, the flag and the timer are already idle but `b` still names the
        // slot. The slot number is cleared last because release_slot needs it.
        end_normal(k);
        release_slot(this->*t.b);
        this->*t.b = 0;
    }
}

// ---------------------------------------------------------------- counters

void Power_ups::raise_lifetime(int& counter, const char* key, int by) {
    // `counter` is a reference to the field itself, so the field and its stored key move together
    // at every count.
    counter += by;
    engine::prefs().set_int(key, counter);
}

// The overall counters rise with every call, and the two flags decide about the rest. With both
// false, only all_power_ups and power_ups_obtenidos go up by 1.
void Power_ups::count_grant(int kind, bool raise_kind_counters, bool raise_mission) {
    const Tipo_power_up& t = tipo_power_up(kind);
    raise_lifetime(all_power_ups, "all_power_ups");
    if (raise_kind_counters) raise_lifetime(this->*t.all, t.all_key);
    ++power_ups_obtenidos;
    if (raise_kind_counters) ++(this->*t.obtenidos);
    // The row's mission member may be null, since not every kind has a mission counter, and must
    // be tested before it is used.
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
        // Reached with no super shield held (0) or one already spent (2). The caller has to say
        // whether another shield still runs, because that decides which tag stays on the bear.
        set_bear_tag(another_shield_runs ? core::tag_escudo : core::tag_oso);
    }
}

// The bear has one tag at a time, so each call replaces the last. Other objects act on it: a coin,
// for one, asks core::recoge_monedas about the tag of whatever touches it.
void Power_ups::set_bear_tag(std::string_view tag) {
    Player->object().set_tag(std::string(tag));
}

void Power_ups::play_power_up_sound() {
    efecto_power_up->play();
    // The volume is taken from the sound settings at each play, so a change there is heard from
    // the next power-up on.
    efecto_power_up->set_volume(control_sonido_script->volumen_efectos);
}

void Power_ups::btn_trigrer_false() {
    Player->Pause_trigrer(); // the bear's own way of refusing jump input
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

// Nothing is switched off here. The timers are only moved, and the frame step then ends each
// normal power-up the usual way, through end_normal and release_slot.
void Power_ups::Desactivar_power_up_muerte() {
    // Shield, treasure and cloak are left to run out; the rest is cut to 2 seconds.
    for (int k : {core::duplicador, core::estrella, core::doble_salto, core::iman, core::bomba}) {
        // The same kind can run from honey in a HUD slot, as the equipped skill, or as both, so
        // either one is enough to match.
        if (this->*tipo_power_up(k).b != 0 || habilidad == k) {
            this->*tipo_power_up(k).t = 2;
            t_especial = 2;
        }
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
// The handlers the HUD buttons call. They take no parameters, so a button is tied to its kind by
// the method it names.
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
