/*
 * Saves a finished run, shows its results and keeps the coin balance in the preferences.
 * `on_frame` waits for the bear's end-of-run flag, then has the records, the coin credit and the
 * lifetime counters written in a fixed order and starts a delayed refresh of the balance label.
 * The stored balance is the authority: spending and crediting read it afresh and write it back,
 * while `Monedas_totales` is a copy that other code may compare with a price. The component runs
 * in scenes that hold different objects, so its work is split into guarded blocks that can fail
 * one by one.
 */
#include "game/results/Estadisticas_finales.h"

#include "engine/core/Inspect.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "game/core/Claves.h"
#include "game/powerups/Power_ups.h"
#include "game/results/Monedas_inicio.h"
#include "game/run/Cronometro.h"
#include "game/run/Oso.h"
#include "game/settings/Control_sonido.h"
#include "game/settings/Idioma.h"
#include "game/store/Store.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>

namespace {

// Lifetime counters and sums stop at their type's limit instead of wrapping into saved progress.
int suma(int a, int b) {
    // The builtin reports overflow instead of running into undefined behaviour, so the plain sum
    // is returned only when it fits.
    int r;
    if (!__builtin_add_overflow(a, b, &r)) return r;
    // An int sum can overflow only when both operands have the same sign, so the sign of `b` tells
    // which limit was passed: the largest int plus 1 stays the largest int.
    return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}
float suma(float a, float b) {
    // Two large finite floats can add up to infinity; the clamp turns that into the largest finite
    // value.
    constexpr float tope = std::numeric_limits<float>::max();
    return std::clamp(a + b, -tope, tope); // a NaN stays NaN; the store refuses it
}

std::string entero(float v) {
    return std::to_string(engine::to_int(v));
}

// The stored balance as every label shows it: truncated toward zero, plain digits, also past
// the largest int (a float balance grows beyond it).
std::string texto_balance() {
    // Reads the key, not `Monedas_totales`, so a label is right even when another component has
    // changed the balance.
    const float v = Estadisticas_finales::balance_guardado();
    // Infinity and NaN have no digits to print, so they take the int conversion instead.
    if (!std::isfinite(v)) return entero(v);
    return engine::float_text_plain(std::trunc(v));
}

// Expects 0 to 59, as the remainder by 60 gives for a time that is not negative: 7 becomes "07"
// and 42 stays "42".
std::string dos_cifras(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

// A value the run left on a component that the scene may lack: nothing was counted there, so it
// counts as 0 and the save goes on.
template <class T, class V> V de_la_partida(const engine::Ref<T>& r, V T::*campo) {
    // `V{}` is 0 for the int and float fields read through this helper.
    const T* c = r.get();
    return c ? c->*campo : V{};
}

using Final = Estadisticas_finales;

// Per-run maxima, in save order: key, the loaded value, the run counter.
struct Maximo {
    // The key is both read and written with this name; changing the text would cut players off
    // from the record they have saved.
    const char* clave;
    int Final::*campo;
    int Power_ups::*contador;
};
// A new per-run record needs just a row here: loading and saving both walk this table.
constexpr std::array<Maximo, 10> maximos{{
    {clave::mx_escudos, &Final::mx_escudos, &Power_ups::escudos_obtenidos},
    {clave::mx_tesoros, &Final::mx_tesoros, &Power_ups::tesoros_obtenidos},
    {clave::mx_duplicador, &Final::mx_duplicador, &Power_ups::duplicadoes_obtenidos},
    {clave::mx_capa, &Final::mx_capa, &Power_ups::capa_obtenidas},
    {clave::mx_estrella, &Final::mx_estrella, &Power_ups::estrella_obtenidas},
    {clave::mx_doble_salto, &Final::mx_doble_salto, &Power_ups::doble_salto_obtenidos},
    {clave::mx_iman, &Final::mx_iman, &Power_ups::iman_obtenidos},
    {clave::mx_bomba, &Final::mx_bomba, &Power_ups::bombas_obtenidas},
    {"mx_monedas_iman", &Final::mx_monedas_iman, &Power_ups::monedas_iman},
    {"mx_monedas_tesoro", &Final::mx_monedas_tesoro, &Power_ups::monedas_tesoro},
}};

// Lifetime uses of each super power-up, in save order: key, the loaded value, the run's uses.
struct Super {
    const char* clave;
    int Final::*campo;
    // Uses in this run alone; `Guardar_valores` adds them to the lifetime count, whereas the table
    // above replaces a maximum.
    int Power_ups::*usado;
};
// Walked three times by `Guardar_valores`: to load, to add and to write. The grand total of uses
// has its own key and is not part of the table.
constexpr std::array<Super, 8> supers{{
    {clave::all_super_escudo, &Final::all_super_escudo, &Power_ups::super_escudo_usado},
    {clave::all_super_tesoro, &Final::all_super_tesoro, &Power_ups::super_tesoro_usado},
    {clave::all_super_duplicador, &Final::all_super_duplicador, &Power_ups::super_duplicador_usado},
    {clave::all_super_capa, &Final::all_super_capa, &Power_ups::super_capa_usado},
    {clave::all_super_estrella, &Final::all_super_estrella, &Power_ups::super_estrella_usado},
    {clave::all_super_doble_salto, &Final::all_super_doble_salto,
     &Power_ups::super_doble_salto_usado},
    {clave::all_super_iman, &Final::all_super_iman, &Power_ups::super_iman_usado},
    {clave::all_super_bomba, &Final::all_super_bomba, &Power_ups::super_bomba_usado},
}};
} // namespace

// ---------------------------------------------------------------- creation and frame

void Estadisticas_finales::on_start() {
    // Each block stands alone: the start screen has no store, the play scene no dialog.
    engine::guarded([&] {
        // In a scene without this object the script reference stays unset, and the start-screen
        // block of `on_frame` has nothing to refresh.
        engine::Object& o = engine::find_required("Monedas_inicio");
        Monedas_inicio_go = o;
        Monedas_inicio_script = o.component<Monedas_inicio>();
    });
    engine::guarded([&] {
        // Loaded before the first lookup that can fail. The developer keys write `nivel_v` plus or
        // minus one back to the preferences in any scene, so a level not loaded here would
        // overwrite the saved one.
        nivel_v = engine::prefs().get_int(clave::nivel);
        engine::Object& store = engine::find_required("Store");
        Store_go = store;
        Store_script = store.component<Store>();
        engine::Object& idioma = engine::find_required("Idioma");
        Idioma_go = idioma;
        Idioma_script = idioma.component<Idioma>();
        // A scene without the dialog stops here, with the store and language references already
        // set. Lookups that such a scene needs must stay above this line.
        boton_confirmar = engine::find_required("b_compra");
        boton_cancelar = engine::find_required("b_cancelar");
        boton_ok = engine::find_required("b_okay");
        engine::Object& panel = engine::find_required("p_confirmar_compra");
        p_compra_go = panel;
        p_compra_anim = panel.component<engine::Animator>();
        // Hidden until `abrir_compra` activates it.
        p_compra_go->set_active(false);
        // Needs `Idioma_script`, set above, to choose the language of the two button texts.
        Cambiar_textobtn_store();
        // Must come before the label below, which shows the amount this sets: at level 12 it reads
        // "+ 350".
        Cantidad_video();
        txt_monedas_video->text = "+ " + std::to_string(cantidad_monedas_video);
    });
}

void Estadisticas_finales::on_frame() {
    // Developer keys: the player level up or down by one, unbounded.
    auto& in = engine::input();
    if (in.key_down("I")) {
        nivel_v += 1;
        engine::prefs().set_int(clave::nivel, nivel_v);
    }
    if (in.key_down("L")) {
        nivel_v -= 1;
        engine::prefs().set_int(clave::nivel, nivel_v);
    }
    // The three blocks are guarded apart, so a missing bear does not keep the start or store
    // screen from showing the balance.
    engine::guarded([&] {
        if (!Oso_script->final_de_la_partida) return;
        // Lowered before saving: whatever the save meets, a run is credited once and only once.
        Oso_script->final_de_la_partida = false;
        // The order matters: `Guardar_valores` copies the bear's lifetime coins and metres, and
        // these include the run only after `Calcula_valores_finales` has added it.
        Calcula_valores_finales();
        Guardar_valores();
        Actualizar_monedas_totales();
    });
    engine::guarded([&] {
        if (!Monedas_inicio_script->pantalla_inicio) return;
        // Keeps the copy in step with the key on each frame the screen is up, so coins credited
        // elsewhere show without any notice to this component.
        Monedas_totales = engine::prefs().get_float(clave::Monedas_totales);
        txt_Monedas_totales_inicio->text = texto_balance();
    });
    engine::guarded([&] {
        if (!Store_script->pantalla_store) return;
        // `abrir_compra` compares this copy with the price when it chooses between refusing and
        // offering; `Confimar_compra` later tests the stored balance itself.
        Monedas_totales = engine::prefs().get_float(clave::Monedas_totales);
        txt_Monedas_totales_store->text = texto_balance();
    });
}

// ---------------------------------------------------------------- the run-end save

void Estadisticas_finales::Calcula_valores_finales() {
    // Adds the run to the lifetime sums, credits its coins, writes the records it beat and then
    // fills the labels. A missing clock or power-up component is logged and counts as 0, so the
    // coins and the score are still saved.
    auto& p = engine::prefs();
    Oso& oso = *Oso_script;
    if (!cronometro_script) engine::log("Estadisticas_finales: no clock, the run counts 0 metres");
    if (!power_up_script) engine::log("Estadisticas_finales: no power-ups, the run counts none");
    const float metros = de_la_partida(cronometro_script, &Cronometro::distancia);
    const float segundos = de_la_partida(cronometro_script, &Cronometro::tiempo);

    // The old records are loaded before anything is written, so the comparisons further down are
    // against the state before this run.
    Monedas_totales = p.get_float(clave::Monedas_totales);
    Best_score = p.get_float(clave::Best_score);
    Best_time = p.get_float(clave::Best_time);
    Best_ditancia = p.get_float(clave::Best_ditancia);
    Best_money = p.get_float(clave::Best_money);
    for (const Maximo& m : maximos)
        this->*m.campo = p.get_int(m.clave);

    // The bear holds the lifetime total, so the run is added there and the result is written to
    // the key. With 1000 before and 120 in this run, both end at 1120.
    oso.all_monedas = suma(oso.all_monedas, oso.Monedas);
    p.set_float(clave::all_monedas, oso.all_monedas);
    oso.monedas_guardadas = oso.Monedas;
    oso.all_distancia = suma(oso.all_distancia, metros);
    p.set_float(clave::all_distancia, oso.all_distancia);
    // A separate sum from the lifetime coins: this one goes down when the player buys something.
    acreditar_monedas(oso.Monedas);

    // Records are written only when beaten; the fields keep what was loaded.
    for (const Maximo& m : maximos) {
        // A tie writes nothing. With 7 loaded and 9 in this run, the key becomes 9.
        const int corrida = de_la_partida(power_up_script, m.contador);
        if (corrida > this->*m.campo) p.set_int(m.clave, corrida);
    }
    const struct {
        const char* clave;
        float Final::*campo;
        float corrida;
    } bests[] = {{clave::Best_score, &Final::Best_score, oso.Score},
                 {clave::Best_time, &Final::Best_time, segundos},
                 {clave::Best_ditancia, &Final::Best_ditancia, metros},
                 {clave::Best_money, &Final::Best_money, oso.Monedas}};
    // The same strict comparison for the float records. A NaN compares false, so it cannot replace
    // a record.
    for (const auto& b : bests)
        if (b.corrida > this->*b.campo) p.set_float(b.clave, b.corrida);

    // Last, because the labels are read back from the keys written above.
    Colocar_datos_finales();
}

void Estadisticas_finales::Colocar_datos_finales() {
    // Takes the values from the preferences and not from the `Best_` fields, which still hold the
    // records from before the run.
    auto& p = engine::prefs();
    // Each label on its own: one missing from the scene leaves the others, and the save, alone.
    engine::guarded([&] { txt_Monedas_totales->text = texto_balance(); });
    engine::guarded([&] { txt_Best_score->text = entero(p.get_float(clave::Best_score)); });
    engine::guarded([&] { txt_Best_ditancia->text = entero(p.get_float(clave::Best_ditancia)); });
    engine::guarded([&] { txt_Best_money->text = entero(p.get_float(clave::Best_money)); });
    engine::guarded([&] { txt_Best_time->text = texto_tiempo(p.get_float(clave::Best_time)); });
}

void Estadisticas_finales::Guardar_valores() {
    // Loads the lifetime counters, adds this run and writes them back. Each call counts one more
    // completed run, so it depends on `on_frame` lowering the flag to be called once per run.
    auto& p = engine::prefs();
    const Oso& oso = *Oso_script;
    for (const Super& s : supers)
        this->*s.campo = p.get_int(s.clave);
    all_super_power_up = p.get_int(clave::all_super_power_up);
    partidas_completadas = p.get_int(clave::partidas_completadas);
    all_monedas_stat = p.get_float(clave::all_monedas_stat);
    all_distancia_stat = p.get_float(clave::all_distancia_stat);

    for (const Super& s : supers)
        this->*s.campo = suma(this->*s.campo, de_la_partida(power_up_script, s.usado));
    // Adds the run's own overall counter; it is not worked out from the eight uses above.
    all_super_power_up =
        suma(all_super_power_up, de_la_partida(power_up_script, &Power_ups::super_power_up));
    // Copied, not added: the bear's totals already include this run, and adding the run here would
    // count it twice.
    all_monedas_stat = oso.all_monedas;
    all_distancia_stat = oso.all_distancia;
    partidas_completadas = suma(partidas_completadas, 1);

    for (const Super& s : supers)
        p.set_int(s.clave, this->*s.campo);
    p.set_int(clave::all_super_power_up, all_super_power_up);
    p.set_int(clave::partidas_completadas, partidas_completadas);
    p.set_float(clave::all_monedas_stat, all_monedas_stat);
    p.set_float(clave::all_distancia_stat, all_distancia_stat);
}

void Estadisticas_finales::Actualizar_monedas_totales() {
    // Returns at once; the label changes later, when the sequence resumes after its wait.
    start_sequence(Actualizar_monedas_totales_espera());
}

engine::Sequence Estadisticas_finales::Actualizar_monedas_totales_espera() {
    // By then the random-mission reward, paid on its own frame, is in the balance too.
    co_await engine::wait(1.5f);
    txt_Monedas_totales->text = texto_balance();
}

// Seconds as text, with an hour part for times above 3600: 125.7 gives "2:05" and 4530 gives
// "1:15:30".
std::string Estadisticas_finales::texto_tiempo(float segundos) {
    const int t = engine::to_int(segundos);
    if (segundos > 3600) {
        const int horas = t / 3600;
        return std::to_string(horas) + ":" + std::to_string((t - 3600 * horas) / 60) + ":" +
               dos_cifras(t % 60);
    }
    return std::to_string(t / 60) + ":" + dos_cifras(t % 60);
}

// ---------------------------------------------------------------- balance protocol and videos

float Estadisticas_finales::balance_guardado() {
    return engine::prefs().get_float(clave::Monedas_totales);
}

// A balance equal to the price is enough: 500 pays for 500 and leaves 0. On refusal the result is
// empty and nothing is written, so a caller has nothing to undo.
std::optional<float> Estadisticas_finales::gastar_del_balance(float precio) {
    const float balance = balance_guardado();
    if (balance < precio) return std::nullopt;
    engine::prefs().set_float(clave::Monedas_totales, balance - precio);
    return balance - precio;
}

// Goes through the limited sum, so a huge credit stops at the largest float instead of storing
// infinity. Returns the new balance, which saves the caller a second read.
float Estadisticas_finales::acreditar_al_balance(float cantidad) {
    const float balance = suma(balance_guardado(), cantidad);
    engine::prefs().set_float(clave::Monedas_totales, balance);
    return balance;
}

bool Estadisticas_finales::gastar_monedas(float precio) {
    const std::optional<float> despues = gastar_del_balance(precio);
    // Refreshed on refusal too, so that after a failed purchase the copy matches the stored
    // balance that refused it.
    Monedas_totales = despues ? *despues : balance_guardado();
    return despues.has_value();
}

void Estadisticas_finales::acreditar_monedas(float cantidad) {
    Monedas_totales = acreditar_al_balance(cantidad);
}

// Comes on top of the credit given when the run was saved: with 120 in `Monedas`, 120 more go into
// the balance. The label is redrawn at once, without the wait used after the save.
void Estadisticas_finales::Dinero_duplicado() {
    acreditar_monedas(Oso_script->Monedas);
    txt_Monedas_totales->text = texto_balance();
}

void Estadisticas_finales::Dinero_por_anuncio() {
    // The amount is the one `Cantidad_video` last worked out, the same that `on_start` puts on the
    // video label.
    acreditar_monedas(static_cast<float>(cantidad_monedas_video));
}

// Each bound belongs to the lower step: 9 gives 300, 10 gives 350, 50 gives 450 and 71 gives 600.
// Levels below zero, which the developer key can reach, also give 300.
int Estadisticas_finales::monedas_video(int nivel) {
    if (nivel <= 9) return 300;
    if (nivel <= 25) return 350;
    if (nivel <= 40) return 400;
    if (nivel <= 50) return 450;
    if (nivel <= 70) return 500;
    return 600;
}

// Reads the level again because it can have changed since `on_start`. The label is not touched
// here, so a caller that shows the amount must write it afterwards.
void Estadisticas_finales::Cantidad_video() {
    nivel_v = engine::prefs().get_int(clave::nivel);
    cantidad_monedas_video = monedas_video(nivel_v);
}

ENGINE_INSPECT(Estadisticas_finales, Monedas_totales, Best_score, Best_time, Best_ditancia,
               Best_money, mx_escudos, mx_tesoros, mx_duplicador, mx_capa, mx_estrella,
               mx_doble_salto, mx_iman, mx_bomba, mx_monedas_iman, mx_monedas_tesoro,
               all_super_escudo, all_super_tesoro, all_super_duplicador, all_super_capa,
               all_super_estrella, all_super_doble_salto, all_super_iman, all_super_bomba,
               all_super_power_up, partidas_completadas, all_monedas_stat, all_distancia_stat,
               nivel_v, cantidad_monedas_video, numero_de_power_up);
// The references to scene objects, components and labels, kept apart from the plain values listed
// above.
ENGINE_INSPECT(Estadisticas_finales, Monedas_inicio_go, Monedas_inicio_script, Store_go,
               Store_script, Idioma_go, Idioma_script, boton_confirmar, boton_cancelar, boton_ok,
               p_compra_go, p_compra_anim, Oso_script, cronometro_script, power_up_script,
               efecto_click, control_sonido_script, txt_Monedas_totales, txt_Best_score,
               txt_Best_time, txt_Best_ditancia, txt_Best_money, txt_Monedas_totales_inicio,
               txt_Monedas_totales_store, txt_monedas_video, txt_compra, txt_comprar, txt_cancelar);
// The purchase dialog's button methods are registered beside their definitions, not here.
ENGINE_ACTIONS(Estadisticas_finales, Dinero_duplicado, Dinero_por_anuncio, Cantidad_video);
