// The fixed missions of the missions component: the counters the 38 kinds measure, the slot
// filling from the catalogue, the slot steps, the store of completed missions, the level bar
// with its fill and level-up sequences, and the developer reset.
#include "game/core/Claves.h"
#include "game/missions/Misiones.h"

#include "engine/core/Inspect.h"
#include "engine/core/Missing.h"
#include "engine/core/NumberText.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "game/core/Idiomas.h"
#include "game/missions/Textos_misiones.h"
#include "game/powerups/Power_ups.h"
#include "game/run/Cronometro.h"
#include "game/run/Oso.h"
#include "game/settings/Control_sonido.h"
#include "game/settings/Idioma.h"

#include <cmath>
#include <string>

using misiones::total_misiones;

// One slot's fields as pointers to members, so that one routine serves the three slots through
// `this->*r.field`. The table below fills the struct by position, so reordering the members here
// means reordering its rows as well. `n_mision` is the mission the slot holds; `n_mision_v` stays
// 0 until the target is met and then carries the same number to Actualizar_misiones.
struct Misiones::Ranura {
    int Misiones::*tipo;
    float Misiones::*max;
    float Misiones::*actual;
    int Misiones::*n_mision;
    int Misiones::*n_mision_v;
    bool Misiones::*completa;
    bool Misiones::*completa_llenado;
    engine::Ref<engine::Text> Misiones::*texto;
    engine::Ref<engine::Text> Misiones::*texto_barra;
    engine::Ref<engine::Slider> Misiones::*barra;
};

namespace {

using M = Misiones;
// The position is the slot: index 0 is slot 1. Misiones_lista works out the slot number from it,
// and Actualizar_barra_nivel pairs it with the fill sequence of the same index.
const std::array<M::Ranura, 3> ranuras = {{
    {&M::tipo_1, &M::barra_max_1, &M::barra_actual_1, &M::n_mision_1, &M::n_mision_1_v,
     &M::mision_1_completa, &M::mision_1_completa_llenado, &M::txt_mision_1, &M::txt_mision_1_barra,
     &M::Barra_mision_1_v},
    {&M::tipo_2, &M::barra_max_2, &M::barra_actual_2, &M::n_mision_2, &M::n_mision_2_v,
     &M::mision_2_completa, &M::mision_2_completa_llenado, &M::txt_mision_2, &M::txt_mision_2_barra,
     &M::Barra_mision_2_v},
    {&M::tipo_3, &M::barra_max_3, &M::barra_actual_3, &M::n_mision_3, &M::n_mision_3_v,
     &M::mision_3_completa, &M::mision_3_completa_llenado, &M::txt_mision_3, &M::txt_mision_3_barra,
     &M::Barra_mision_3_v},
}};

// Kinds 5 to 36: the run counters, then their lifetime counterparts, in kind order.
constexpr int primer_tipo_power_ups = 5;
// Indexed by kind minus 5, so the order is the meaning. Kind 9 reads index 4, `capa_obtenidas`;
// its lifetime counterpart is 16 places on, kind 25 at index 20, `all_capas`. A new counter in the
// middle would shift the kinds after it.
const std::array<int Power_ups::*, 32> contadores_power_ups = {
    &Power_ups::power_ups_obtenidos,
    &Power_ups::escudos_obtenidos,
    &Power_ups::tesoros_obtenidos,
    &Power_ups::duplicadoes_obtenidos,
    &Power_ups::capa_obtenidas,
    &Power_ups::estrella_obtenidas,
    &Power_ups::doble_salto_obtenidos,
    &Power_ups::iman_obtenidos,
    &Power_ups::bombas_obtenidas,
    &Power_ups::monedas_tesoro,
    &Power_ups::monedas_iman,
    &Power_ups::objetos_destruidos,
    &Power_ups::objetos_destruisdos_escudo,
    &Power_ups::objetos_destruisdos_capa,
    &Power_ups::objetos_destruisdos_bomba,
    &Power_ups::piedras_destruidas,
    &Power_ups::all_power_ups,
    &Power_ups::all_escudos,
    &Power_ups::all_tesoros,
    &Power_ups::all_duplicadores,
    &Power_ups::all_capas,
    &Power_ups::all_estrellas,
    &Power_ups::all_doble_saltos,
    &Power_ups::all_imanes,
    &Power_ups::all_bombas,
    &Power_ups::all_monedas_tesoros,
    &Power_ups::all_monedas_iman,
    &Power_ups::all_objetos_destruidos,
    &Power_ups::all_objetos_destruidos_escudos,
    &Power_ups::all_objetos_destruisdos_capa,
    &Power_ups::all_objetos_destruisdos_bomba,
    &Power_ups::all_piedras_destruidas,
};

constexpr int tipo_monedas = 1;
constexpr int tipo_todas_monedas = 37;

// The coin kinds show their count as it stands; the others show it cut to a whole number.
std::string texto_contador(int tipo, float valor) {
    if (tipo == tipo_monedas || tipo == tipo_todas_monedas) return engine::float_text(valor);
    return std::to_string(engine::to_int(valor));
}

// Keys count from 1 while `marca_mision` counts from 0: mission 7 is stored under "mission" key
// number 7 and kept at index 6.
std::string clave_mision(int n_mision) {
    return "mision_" + std::to_string(n_mision);
}

constexpr core::Textos mision_completada{"Mission complete", "Misión completada",
                                         "Mission accomplie", "Missione completata",
                                         "Missão cumprida"};
constexpr core::Textos nivel_completado{"Level completed", "Nivel Completado", "Niveau terminé",
                                        "Livello completato", "Nível concluído"};

// contar_completada tests for the full bar with an equality, so the full value has to stay an
// exact multiple of this step: 33, 66, 99.
constexpr int paso_barra = 33;    // one completion fills a third of the bar
constexpr int barra_llena = 99;   // three thirds: the next level
constexpr float tope_espera = 70; // a later slot's fill waits while the bar stands this high

} // namespace

// ---------------------------------------------------------------- counters

bool Misiones::resultados_guardados() const {
    // The results component lowers the bear's end-of-run request when it adds the run to the
    // lifetime totals; from then on those totals already hold the run.
    return Oso_script->partida_completada && !Oso_script->final_de_la_partida;
}

float Misiones::contador(int tipo, bool al_llenar) const {
    const Oso& oso = *Oso_script;
    switch (tipo) {
    case 1:
        return oso.Monedas;
    case 2:
        return Cronometro_script->distancia;
    case 3:
        return Cronometro_script->tiempo;
    case 4:
        return oso.Score;
    case 37:
        // After the save the total holds the run as it was then; a coin video doubles the run's
        // coins later, and only that gain is added.
        if (al_llenar) return oso.all_monedas;
        if (resultados_guardados()) return oso.all_monedas + (oso.Monedas - oso.monedas_guardadas);
        return oso.all_monedas + oso.Monedas;
    case 38:
        if (al_llenar || resultados_guardados()) return oso.all_distancia;
        return oso.all_distancia + Cronometro_script->distancia;
    default:
        break;
    }
    const Power_ups& pu = *power_up_script;
    const auto i = static_cast<size_t>(tipo - primer_tipo_power_ups);
    return static_cast<float>(pu.*contadores_power_ups.at(i));
}

// ---------------------------------------------------------------- completed-mission store

void Misiones::Cargar_valores_misiones() {
    auto& prefs = engine::prefs();
    for (int n = 1; n <= total_misiones; ++n)
        marca_mision[static_cast<size_t>(n - 1)] = prefs.get_int(clave_mision(n));
}

// Commits the missions whose target was met. Both numbers go back to 0, so a second call finds
// nothing left to store, and the mark is set in memory as well as in the store so that the
// slot-filling scan and the next load agree.
void Misiones::Actualizar_misiones() {
    for (const Ranura& r : ranuras) {
        const int n = this->*r.n_mision_v;
        if (!misiones::es_mision(n)) continue;
        this->*r.n_mision = 0;
        this->*r.n_mision_v = 0;
        marca_mision[static_cast<size_t>(n - 1)] = 1;
        engine::prefs().set_int(clave_mision(n), 1);
    }
}

void Misiones::Boton_reset_misiones() {
    auto& prefs = engine::prefs();
    for (int n = 1; n <= total_misiones; ++n)
        prefs.set_int(clave_mision(n), 0);
    prefs.set_int(clave::nivel, 1);
    prefs.set_float(clave::barra_actual, 0);
    prefs.set_int(clave::mision_pendiente, 0);
    prefs.set_int(clave::barra_n_v, 0);
}

// ---------------------------------------------------------------- slot filling

void Misiones::Misiones_lista() {
    const int idioma_n = Idioma_script->idioma_n;
    auto completada = [&](int n) { return marca_mision[static_cast<size_t>(n - 1)] == 1; };
    while (mision >= 0 && mision < total_misiones) {
        const int n = mision + 1;
        if (n == 1) marca_mision[0] = engine::prefs().get_int(clave_mision(1));
        if (completada(n)) {
            if (misiones::es_control(n)) {
                bool bloque_completo = true;
                for (int b = misiones::inicio_bloque(n); b <= n && bloque_completo; ++b)
                    bloque_completo = completada(b);
                if (bloque_completo) engine::prefs().set_int(clave::mision_pendiente, n - 1);
            }
            ++mision;
            continue;
        }
        // A slot is free while it shows no text and holds no mission: without a language the
        // text stays empty, and the mission number keeps the slot from being filled again.
        const Ranura* libre = nullptr;
        for (const Ranura& r : ranuras) {
            if ((this->*r.texto)->text.empty() && this->*r.n_mision == 0) {
                libre = &r;
                break;
            }
        }
        if (!libre) return;
        const auto slot = static_cast<int>(libre - ranuras.data()) + 1;
        if (auto texto = misiones::Texto_mision(n, idioma_n, slot))
            (this->*libre->texto)->text = *texto;
        const misiones::Fila_mision& f = misiones::fila(n);
        this->*libre->max = f.objetivo;
        this->*libre->tipo = f.tipo;
        this->*libre->actual = contador(f.tipo, true);
        this->*libre->n_mision = n;
        ++mision;
    }
}

// ---------------------------------------------------------------- slot steps

void Misiones::actualizar_ranura(const Ranura& r, float valor_max, float valor_act) {
    // A reference, so that setting it to 0 below empties the slot's own kind and the next steps
    // skip the measuring.
    int& tipo = this->*r.tipo;
    if (misiones::es_tipo(tipo)) {
        float& actual = this->*r.actual;
        const float max = this->*r.max;
        // The comparison uses the count of the step before. With a target of 500, the step that
        // reads 520 still shows 520 over 500; the following one finds 520 >= 500, completes the
        // slot and shows the target on both sides.
        if (actual < max) {
            const float valor = contador(tipo);
            actual = valor;
            (this->*r.texto_barra)->text =
                texto_contador(tipo, valor) + "/" + engine::float_text(max);
        } else {
            // Completed: the count waits for the end of the run, the slot measures no more.
            this->*r.completa = true;
            // Two flags because they are used up at different times: `completa` when the
            // completion is counted towards the level, this one when the slot's fill starts, which
            // may have to wait for room on the bar.
            this->*r.completa_llenado = true;
            // Handed over before the kind is cleared; Actualizar_misiones later writes this number
            // to the store.
            this->*r.n_mision_v = this->*r.n_mision;
            tipo = 0;
            (this->*r.texto_barra)->text = engine::float_text(max) + "/" + engine::float_text(max);
        }
    }
    // A slot never given a target shows an empty bar.
    const float fraccion = valor_act / valor_max;
    (this->*r.barra)->value = std::isfinite(fraccion) ? fraccion : 0;
}

// The two arguments only set the slider. The text and the completion come from the slot's own
// fields, whatever the caller passes.
void Misiones::Actualizar_barra_mision_1(float valor_max, float valor_act) {
    actualizar_ranura(ranuras[0], valor_max, valor_act);
}
void Misiones::Actualizar_barra_mision_2(float valor_max, float valor_act) {
    actualizar_ranura(ranuras[1], valor_max, valor_act);
}
void Misiones::Actualizar_barra_mision_3(float valor_max, float valor_act) {
    actualizar_ranura(ranuras[2], valor_max, valor_act);
}

// ---------------------------------------------------------------- level bar

void Misiones::contar_completada(bool primera_ranura) {
    auto& prefs = engine::prefs();
    barra_n_v += paso_barra;
    if (barra_n_v == barra_llena) {
        // The first slot builds on the stored level, the others on the level just raised.
        nivel = (primera_ranura ? prefs.get_int(clave::nivel) : nivel) + 1;
        barra_n_v = 0;
        prefs.set_int(clave::nivel, nivel);
        anuncio_pendiente = true;
    }
    prefs.set_int(clave::barra_n_v, barra_n_v);
}

void Misiones::escribir_barra_nivel() {
    txt_nivel_barra->text = engine::float_text(barra_actual) + "/" + engine::float_text(barra_max);
}

void Misiones::asentar_barra() {
    // Once every fill and the announcement are over the bar shows the stored progress, also
    // where simultaneous fills stepped past the full bar.
    if (llenados_en_curso > 0 || anuncio_pendiente || anuncio_en_curso) return;
    for (const Ranura& r : ranuras)
        if (this->*r.completa_llenado) return;
    barra_actual = static_cast<float>(barra_n_v);
    engine::prefs().set_float(clave::barra_actual, barra_actual);
    escribir_barra_nivel();
}

// Does its counting only once the run is completed. All completions are counted before any fill
// starts, so `anuncio_pendiente` is already raised when the fills take their first steps and can
// stop them at the full bar.
void Misiones::Actualizar_barra_nivel(float valor_max, float valor_act) {
    const bool terminada = Oso_script->partida_completada;
    if (terminada) {
        for (size_t i = 0; i < ranuras.size(); ++i) {
            bool& completa = this->*ranuras[i].completa;
            if (!completa) continue;
            // Lowered before counting, so that repeated calls after the run count each completion
            // once.
            completa = false;
            contar_completada(i == 0);
        }
        // A later slot's fill waits for the earlier ones to begin and for room on the bar.
        using Llenado = engine::Sequence (Misiones::*)();
        constexpr std::array<Llenado, 3> llenados = {&Misiones::Llenar_barra_nivel_m1,
                                                     &Misiones::Llenar_barra_nivel_m2,
                                                     &Misiones::Llenar_barra_nivel_m3};
        // Becomes false at the first slot whose fill is still held back, which keeps the slots in
        // order. A fill started in this pass has lowered its flag, so the next slot may start in
        // the same call: at 33, three waiting slots all start together.
        bool anteriores_libres = true;
        for (size_t i = 0; i < ranuras.size(); ++i) {
            bool& llenado = this->*ranuras[i].completa_llenado;
            // At 66 a fill still has room to reach 99. From 70 on a later slot waits, until the
            // announcement has brought the bar back to 0.
            if (llenado && anteriores_libres && (i == 0 || barra_actual < tope_espera)) {
                llenado = false;
                start_sequence((this->*llenados[i])());
            }
            anteriores_libres = anteriores_libres && !llenado;
        }
        // Fills running together can step past 99 between two calls, so the exact match is not
        // enough: a level rise still to be announced also triggers at any higher value.
        if (barra_actual == barra_llena ||
            (anuncio_pendiente && barra_actual >= static_cast<float>(barra_llena))) {
            anuncio_pendiente = false;
            barra_actual = barra_max;
            start_sequence(Llenar_barra_nivel_v());
        }
        engine::guarded([&] { Oso_script->Color_btn_play_misiones(); });
        engine::guarded([&] { boton_continuar->set_active(true); });
        engine::guarded([&] { boton_continuar_random->set_active(true); });
    }
    // With a maximum of 0 the division gives NaN or infinity, and the bar is shown empty.
    const float fraccion = valor_act / valor_max;
    Barra_nivel_v->value = std::isfinite(fraccion) ? fraccion : 0;
}

engine::Sequence Misiones::Llenar_barra_nivel_m1() {
    return Llenar_barra_nivel(&Misiones::txt_mision_1_barra);
}
engine::Sequence Misiones::Llenar_barra_nivel_m2() {
    return Llenar_barra_nivel(&Misiones::txt_mision_2_barra);
}
engine::Sequence Misiones::Llenar_barra_nivel_m3() {
    return Llenar_barra_nivel(&Misiones::txt_mision_3_barra);
}

engine::Sequence Misiones::Llenar_barra_nivel(engine::Ref<engine::Text> Misiones::*texto_barra) {
    // Raised before the first wait and lowered at the end of Llenar_barra_nivel_1_a_1, so the fill
    // counts as under way through the pause and the handover between the two sequences.
    ++llenados_en_curso;
    co_await engine::wait(1.5f);
    engine::guarded(
        [&] { core::traducir(*(this->*texto_barra), Idioma_script->idioma_n, mision_completada); });
    start_sequence(Llenar_barra_nivel_1_a_1());
}

engine::Sequence Misiones::Llenar_barra_nivel_1_a_1() {
    for (int paso = 0; paso < paso_barra; ++paso) {
        co_await engine::wait(0.01f);
        barra_actual += 1;
        // While a new level waits for its announcement the bar stops at full.
        if ((anuncio_pendiente || anuncio_en_curso) && barra_actual > barra_max)
            barra_actual = barra_max;
        engine::guarded([&] { escribir_barra_nivel(); });
    }
    if (barra_actual > 100) barra_actual -= 100;
    engine::prefs().set_float(clave::barra_actual, barra_actual);
    --llenados_en_curso;
    if (nivel_anunciado) engine::guarded([&] { asentar_barra(); });
}

engine::Sequence Misiones::Llenar_barra_nivel_v() {
    anuncio_en_curso = true;
    co_await engine::wait(1.5f);
    engine::guarded([&] {
        txt_nivel_barra->text = engine::float_text(barra_max) + "/" + engine::float_text(barra_max);
    });
    co_await engine::wait(1);
    engine::guarded(
        [&] { core::traducir(*txt_nivel_barra, Idioma_script->idioma_n, nivel_completado); });
    co_await engine::wait(1);
    engine::guarded([&] {
        efecto_click->play();
        efecto_click->set_volume(control_sonido_script->volumen_efectos);
    });
    engine::guarded([&] { txt_nivel->text = "Nv " + std::to_string(nivel); });
    barra_actual = 0;
    engine::prefs().set_float(clave::barra_actual, 0);
    engine::guarded([&] { escribir_barra_nivel(); });
    anuncio_en_curso = false;
    nivel_anunciado = true;
    engine::guarded([&] { asentar_barra(); });
}

// Shows both continue buttons after a pause of a second and a half.
engine::Sequence Misiones::Actiavar_botones() {
    co_await engine::wait(1.5f);
    boton_continuar->set_active(true);
    boton_continuar_random->set_active(true);
}

ENGINE_INSPECT(Misiones, llenados_en_curso, anuncio_pendiente, anuncio_en_curso, nivel_anunciado);
