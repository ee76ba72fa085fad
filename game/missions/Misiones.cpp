/*
 * Runs the mission panel, mainly its three random slots. on_create loads the stored values and
 * empties the texts, the first frame fills the slots through the three list methods and
 * llenar_random, and each frame then refreshes the bars. The slot steps raise completion flags;
 * Actualizar_barra_nivel_random reads them, pays the reward and clears the stored kinds, so that
 * the next load draws a new set. Stored values must be loaded before the fill, because a kind or
 * target of 0 means "draw one". Members hold the state of this visit and prefs what outlasts it,
 * and several steps write only one of the two.
 */
#include "game/missions/Misiones.h"

#include "engine/core/Inspect.h"
#include "engine/core/Log.h"
#include "engine/core/Missing.h"
#include "engine/core/NumberText.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "game/core/Claves.h"
#include "game/core/Idiomas.h"
#include "game/missions/Listas_random.h"
#include "game/missions/Ranuras_random.h"
#include "game/powerups/Power_ups.h"
#include "game/results/Estadisticas_finales.h"
#include "game/run/Cronometro.h"
#include "game/run/Oso.h"
#include "game/settings/Control_sonido.h"
#include "game/settings/Idioma.h"

#include <array>
#include <cmath>
#include <string>

namespace {

// The stored targets and accumulators of the random lists, in loading order.
struct Clave_random {
    const char* clave;
    int Misiones::*campo;
};

// Each key is paired with the member it is loaded into. The pairs from monedas_rdm to piedras_rdm
// are the targets of the third list, those from monedas_cont to piedras_cont its totals. The size
// must match the number of pairs: a larger one compiles but leaves a null key and a null member
// pointer for the loading loop to use.
const std::array<Clave_random, 67> claves_random = {
    {{clave::cantidad_monedas_random, &Misiones::cantidad_monedas_random},
     {clave::distancia_random, &Misiones::distancia_random},
     {clave::tiempo_random, &Misiones::tiempo_random},
     {clave::score_random, &Misiones::score_random},
     {clave::power_up_random, &Misiones::power_up_random},
     {clave::escudos_random, &Misiones::escudos_random},
     {clave::tesoros_random, &Misiones::tesoros_random},
     {clave::duplicadores_random, &Misiones::duplicadores_random},
     {clave::capas_random, &Misiones::capas_random},
     {clave::estrellas_random, &Misiones::estrellas_random},
     {clave::doble_salto_random, &Misiones::doble_salto_random},
     {clave::iman_random, &Misiones::iman_random},
     {clave::bomba_random, &Misiones::bomba_random},
     {clave::monedas_tesoro_random, &Misiones::monedas_tesoro_random},
     {clave::monedas_iman_random, &Misiones::monedas_iman_random},
     {clave::objetos_destruidos_random, &Misiones::objetos_destruidos_random},
     {clave::objetos_destruidos_escudo_random, &Misiones::objetos_destruidos_escudo_random},
     {clave::objetos_destruidos_capa_random, &Misiones::objetos_destruidos_capa_random},
     {clave::objetos_destruidos_bomba_random, &Misiones::objetos_destruidos_bomba_random},
     {clave::piedras_destruidas_random, &Misiones::piedras_destruidas_random},
     {clave::monedas_rdm, &Misiones::monedas_rdm},
     {clave::distancia_rdm, &Misiones::distancia_rdm},
     {clave::tiempo_rdm, &Misiones::tiempo_rdm},
     {clave::score_rdm, &Misiones::score_rdm},
     {clave::power_up_rdm, &Misiones::power_up_rdm},
     {clave::escudos_rdm, &Misiones::escudos_rdm},
     {clave::tesoro_rdm, &Misiones::tesoro_rdm},
     {clave::duplicadores_rdm, &Misiones::duplicadores_rdm},
     {clave::capas_rdm, &Misiones::capas_rdm},
     {clave::estrellas_rdm, &Misiones::estrellas_rdm},
     {clave::doble_salto_rdm, &Misiones::doble_salto_rdm},
     {clave::iman_rdm, &Misiones::iman_rdm},
     {clave::bomba_rdm, &Misiones::bomba_rdm},
     {clave::monedas_tesoro_rdm, &Misiones::monedas_tesoro_rdm},
     {clave::monedas_imam_rdm, &Misiones::monedas_imam_rdm},
     {clave::objetos_destruidos_rdm, &Misiones::objetos_destruidos_rdm},
     {clave::objetos_destruidos_escudo_rdm, &Misiones::objetos_destruidos_escudo_rdm},
     {clave::objetos_destruidos_capa_rdm, &Misiones::objetos_destruidos_capa_rdm},
     {clave::objetos_destruidos_bombas_rdm, &Misiones::objetos_destruidos_bombas_rdm},
     {clave::piedras_rdm, &Misiones::piedras_rdm},
     {clave::monedas_cont, &Misiones::monedas_cont},
     {clave::distancia_cont, &Misiones::distancia_cont},
     {clave::tiempo_cont, &Misiones::tiempo_cont},
     {clave::score_cont, &Misiones::score_cont},
     {clave::power_up_cont, &Misiones::power_up_cont},
     {clave::escudos_cont, &Misiones::escudos_cont},
     {clave::tesoro_cont, &Misiones::tesoro_cont},
     {clave::duplicadores_cont, &Misiones::duplicadores_cont},
     {clave::capas_cont, &Misiones::capas_cont},
     {clave::estrellas_cont, &Misiones::estrellas_cont},
     {clave::doble_salto_cont, &Misiones::doble_salto_cont},
     {clave::iman_cont, &Misiones::iman_cont},
     {clave::bomba_cont, &Misiones::bomba_cont},
     {clave::monedas_tesoro_cont, &Misiones::monedas_tesoro_cont},
     {clave::monedas_imam_cont, &Misiones::monedas_imam_cont},
     {clave::objetos_destruidos_cont, &Misiones::objetos_destruidos_cont},
     {clave::objetos_destruidos_escudo_cont, &Misiones::objetos_destruidos_escudo_cont},
     {clave::objetos_destruidos_capa_cont, &Misiones::objetos_destruidos_capa_cont},
     {clave::objetos_destruidos_bombas_cont, &Misiones::objetos_destruidos_bombas_cont},
     {clave::piedras_cont, &Misiones::piedras_cont},
     {clave::power_up_random_dif, &Misiones::power_up_random_dif},
     {clave::objetos_a_destruir_random, &Misiones::objetos_a_destruir_random},
     {clave::monedas_iman_tesoro, &Misiones::monedas_iman_tesoro},
     {clave::muerte_piedra_random, &Misiones::muerte_piedra_random},
     {clave::muerte_piedra_cont, &Misiones::muerte_piedra_cont},
     {clave::super_power_up_dif, &Misiones::super_power_up_dif},
     {clave::super_power_up_cont, &Misiones::super_power_up_cont}}};

// Kinds and completion flags of the three random slots, in the order they are written.
constexpr std::array<const char*, 3> claves_tipo = {"mision_1_random", "mision_2_random",
                                                    clave::mision_3_random};
// Index 0 to 2 is slot 1 to 3, as in claves_tipo; loading and saving pick the entries by index, so
// both arrays must keep this order.
constexpr std::array<const char*, 3> claves_completa = {clave::mision_1_completa_random,
                                                        clave::mision_2_completa_random,
                                                        clave::mision_3_completa_random};

// Stored with each new set and passed on every frame to img_premio_anim as its "power_up" value.
constexpr int premio_monedas = 4; // the only reward kind

} // namespace

// Prepares the panel from prefs but leaves the random slots unfilled; on_frame does that once. By
// then the level, the kinds, the targets and the empty texts set here must be in place.
void Misiones::on_create() {
    Cargar_valores_misiones();
    img_premio->set_active(false);
    premio_anim->set_active(false);
    auto& prefs = engine::prefs();
    // Needed before the fill, since targets and reward are drawn by level band. A level of 0 or
    // below counts as band 1.
    nivel = prefs.get_int(clave::nivel);
    barra_max = 100;
    mision_pendiente = prefs.get_int(clave::mision_pendiente);
    barra_actual = static_cast<float>(prefs.get_int(clave::barra_n_v));
    barra_n_v = prefs.get_int(clave::barra_n_v);
    txt_nivel_barra->text = engine::float_text(barra_actual) + "/" + engine::float_text(barra_max);
    txt_mision_1->text = "";
    txt_mision_2->text = "";
    txt_mision_3->text = "";
    txt_nivel->text = "Nv " + std::to_string(nivel);
    // The progress of the random set is a percentage, so its maximum is 100.
    barra_max_random = 100;
    mision = mision_pendiente;
    boton_continuar_random->set_active(false);
    // The three descriptions must be empty here: llenar_random takes a written description as a
    // sign that the slot is already filled and returns.
    txt_mision_1_random->text = "";
    txt_mision_2_random->text = "";
    txt_mision_3_random->text = "";
    misiones_cargadas_random = 0;
    // Shows the level until Cargar_misiones_random writes the reward amount over it.
    txt_premio_random->text = "Nv " + std::to_string(nivel);
    Cargar_valores_variables_random();
    barra_max_random = 100;
    Misiones_lista();
}

// The order of the steps decides what each one sees. The set's bar runs before the slot bars and
// so works with their counts and flags from the previous frame; the flags are saved last, so a
// mission completed in this frame is included.
void Misiones::on_frame() {
    // Held, not pressed: the reset is written again on every frame while Y is down.
    if (engine::input().key("Y")) Boton_reset_misiones();
    // Each step on its own: a widget missing from the scene skips that step alone.
    engine::guarded([&] { Actualizar_barra_nivel(barra_max, barra_actual); });
    engine::guarded([&] { Actualizar_barra_mision_1(barra_max_1, barra_actual_1); });
    engine::guarded([&] { Actualizar_barra_mision_2(barra_max_2, barra_actual_2); });
    engine::guarded([&] { Actualizar_barra_mision_3(barra_max_3, barra_actual_3); });
    engine::guarded([&] {
        if (Oso_script->Guardar_misiones) Actualizar_misiones();
    });
    // Here and in the slot calls below, the maximum and the count are passed as they stand before
    // the step changes the members.
    engine::guarded([&] { Actualizar_barra_nivel_random(barra_max_random, barra_actual_random); });
    engine::guarded(
        [&] { Actualizar_barra_mision_1_random(barra_max_1_random, barra_actual_1_random); });
    engine::guarded(
        [&] { Actualizar_barra_mision_2_random(barra_max_2_random, barra_actual_2_random); });
    engine::guarded(
        [&] { Actualizar_barra_mision_3_random(barra_max_3_random, barra_actual_3_random); });
    // Both tests are needed. If every slot is left idle the counter stays 0, and without
    // set_random_cargado the set would be drawn again on each frame.
    if (misiones_cargadas_random == 0 && !set_random_cargado)
        engine::guarded([&] { Cargar_misiones_random(); });
    engine::guarded([&] { img_premio_anim->set_int("power_up", premio); });
    if (Oso_script->Game_over) Guardar_misiones_random();
}

// Copies the stored state of the random missions into members. It must run before
// Cargar_misiones_random, which tells a stored set from a missing one by mision_1_random.
void Misiones::Cargar_valores_variables_random() {
    auto& prefs = engine::prefs();
    // One loop serves all pairs: the member pointer picks the field of this object that receives
    // the key's value.
    for (const auto& c : claves_random)
        this->*c.campo = prefs.get_int(c.clave);
    mision_1_random = prefs.get_int(claves_tipo[0]);
    mision_2_random = prefs.get_int(claves_tipo[1]);
    mision_3_random = prefs.get_int(claves_tipo[2]);
    mision_1_completa_random = prefs.get_int(claves_completa[0]);
    mision_2_completa_random = prefs.get_int(claves_completa[1]);
    mision_3_completa_random = prefs.get_int(claves_completa[2]);
    premio = prefs.get_int(clave::premio);
    premio_cantidad = prefs.get_int(clave::premio_cantidad);
    // No stored set: the set drawn in the first frame starts open in every slot, so flags left
    // over from a reset set neither pay for it nor take away its skip buttons.
    if (mision_1_random == 0)
        mision_1_completa_random = mision_2_completa_random = mision_3_completa_random = 0;
}

// Draws a new set or restores the stored one, then fills the slots. Slot 1 alone decides: a stored
// kind of 0 there means no set, whatever the other two slots hold.
void Misiones::Cargar_misiones_random() {
    // Set before any work, so a fill that fails halfway is not started again on the next frame.
    set_random_cargado = true;
    auto& prefs = engine::prefs();
    // Three separate guards, so a missing widget does not keep the amount out of the other text.
    // premio_cantidad must be set before the call.
    auto mostrar_premio = [&] {
        engine::guarded([&] { img_premio->set_active(true); });
        engine::guarded([&] { txt_premio_random->text = std::to_string(premio_cantidad); });
        engine::guarded([&] { premio_ganado->text = std::to_string(premio_cantidad); });
    };
    using Llenado = void (Misiones::*)();
    // Index i fills the slot in ranuras[i], so the two orders must agree.
    constexpr std::array<Llenado, 3> llenados = {&Misiones::Misiones_lista_random_1,
                                                 &Misiones::Misiones_lista_random_2,
                                                 &Misiones::Misiones_lista_random_3};
    if (mision_1_random == 0) {
        // Clears the flags in the members and in prefs, so that nothing of an earlier set counts
        // towards this one.
        for (const auto& r : misiones_random::ranuras) {
            this->*r.completa = 0;
            prefs.set_int(r.clave_completa, 0);
        }
        // The kinds must be in place before the fills below read them. The draws are independent,
        // so two slots may get the same number.
        for (const auto& r : misiones_random::ranuras)
            this->*r.tipo_a_llenar = engine::random().range(1, misiones_random::tipos + 1);
        // One guard per slot: a failure in one leaves the others to be filled.
        for (Llenado llenar : llenados)
            engine::guarded([&] { (this->*llenar)(); });
        premio = premio_monedas;
        prefs.set_int(clave::premio, premio);
        // Drawn once per set and stored, so later visits show and pay the same amount even if the
        // level has risen meanwhile.
        premio_cantidad = misiones_random::sortear_premio(nivel);
        prefs.set_int(clave::premio_cantidad, premio_cantidad);
        mostrar_premio();
    } else {
        mostrar_premio();
        for (size_t i = 0; i < llenados.size(); ++i) {
            const auto& r = misiones_random::ranuras[i];
            // A slot already completed is not filled again: it gets the completion text and is
            // marked full, and empezar_paso_random then holds its bar at 100 of 100.
            if (this->*r.completa != 0) {
                engine::guarded([&] {
                    core::traducir(*(this->*r.texto_barra), idioma(),
                                   misiones_random::mision_completada);
                });
                this->*r.llena = 1;
            } else {
                // The stored kind goes into the same field as a drawn one, so both branches use
                // the same fill methods.
                this->*r.tipo_a_llenar = this->*r.tipo_guardado;
                engine::guarded([&] { (this->*llenados[i])(); });
            }
        }
        // Added on top of the slots filled, so the counter is above 0 even when all three are
        // complete. With one complete slot and two filled ones it ends at 3.
        ++misiones_cargadas_random;
    }
    engine::log("misiones_cargadas_random " + std::to_string(misiones_cargadas_random));
}

// Falls back to core::sin_idioma when the language component cannot be read, so callers get a
// value in either case.
int Misiones::idioma() const {
    int n = core::sin_idioma;
    engine::guarded([&] { n = Idioma_script->idioma_n; });
    return n;
}

// ---------------------------------------------------------------- steps the random slots share

void Misiones::llenar_random(const Ranura_random& r, int tipo, const misiones_random::Objetivo& o,
                             const core::Textos& textos) {
    // Only writes the log line; the caller has to return by itself.
    auto aviso = [&](const std::string& por_que) {
        engine::log("random mission " + std::to_string(r.numero) + ": " + por_que +
                    ", the slot stays idle");
    };
    // A second call in the same visit finds the description written and changes nothing.
    if (!(this->*r.texto)->text.empty()) return;
    // Checked before anything is written, so a bad kind leaves the members and prefs of the slot
    // as they were.
    if (!misiones_random::es_tipo(tipo)) {
        aviso("kind " + std::to_string(tipo) + " is not 1..20");
        return;
    }
    auto& prefs = engine::prefs();
    // Holds for a fixed kind; a kind with a stored target replaces it below.
    float barra = o.fijo;
    if (o.campo) {
        int& objetivo = this->*o.campo;
        // Returns before prefs is touched. A negative target would make the slot's count pass it
        // at once.
        if (objetivo < 0) {
            aviso("stored target " + std::to_string(objetivo) + " of kind " + std::to_string(tipo) +
                  " is below 0");
            return;
        }
        // A target other than 0 is kept, so a mission goes on over several visits. In the third
        // list, coins at level 25 with a draw of 180 and factor 100 give 18000, which is stored
        // and reused even if the level changes.
        if (objetivo == 0) objetivo = o.factor * misiones_random::sortear(*o.bandas, nivel);
        prefs.set_int(o.clave, objetivo);
        // The sentence shows the target itself, the bar the target times veces; in the third list
        // veces is 1 and both agree.
        barra = o.veces * static_cast<float>(objetivo);
        // Without a sentence the description stays empty, but the slot still gets its kind and bar
        // target below.
        if (auto s = misiones_random::componer(textos, idioma(), objetivo))
            (this->*r.texto)->text = *s;
    } else if (auto s = misiones_random::componer(textos, idioma(), 0)) {
        (this->*r.texto)->text = *s;
    }
    // A valid kind is what makes the slot's bar step count, and that step needs the bar target set
    // on the next line.
    this->*r.tipo = tipo;
    this->*r.max = barra;
    prefs.set_int(r.clave_completa, 0);
    // Goes to prefs only; the member behind tipo_guardado keeps the value it was loaded with, and
    // that is the value the log line prints.
    prefs.set_int(r.clave_tipo, tipo);
    engine::log(std::string(r.clave_tipo) + " " + std::to_string(this->*r.tipo_guardado));
    ++misiones_cargadas_random;
}

// Opens a slot's step. A slot restored as complete has no target left, so both values are held at
// 100, which gives a full bar and a full third of the set's progress.
void Misiones::empezar_paso_random(const Ranura_random& r) {
    if (this->*r.llena == 1) this->*r.actual = this->*r.max = 100;
}

// Closes a slot's step with the values its caller was given, not with the members the step may
// just have changed. 45 of 60 gives 0.75.
void Misiones::cerrar_paso_random(const Ranura_random& r, float valor_max, float valor_act) {
    // Before its fill a slot has no target: 0 / 0 or a count over 0 shows an empty bar.
    const float fraccion = valor_act / valor_max;
    (this->*r.barra)->value = std::isfinite(fraccion) ? fraccion : 0;
}

// Works out the progress of the whole set, then pays the reward once the three flags are 1 and the
// run counts as completed. The flags it sees were set by slot steps of an earlier frame or loaded
// from prefs.
void Misiones::Actualizar_barra_nivel_random(float valor_max, float valor_act) {
    // Each slot counts for a third. A slot whose target is still 0 makes the whole value 0, set
    // as such rather than converted from the quotient.
    const bool sin_objetivo =
        barra_max_1_random == 0 || barra_max_2_random == 0 || barra_max_3_random == 0;
    // With the slots at 1/2, 1/4 and 0 of their targets the sum is 0.25, which becomes 25 below. A
    // target of 0 makes this infinite or not a number, which sin_objetivo and isfinite catch
    // before the conversion.
    const float suma = (barra_actual_1_random / barra_max_1_random / 3 +
                        barra_actual_2_random / barra_max_2_random / 3) +
                       barra_actual_3_random / barra_max_3_random / 3;
    barra_actual_random =
        sin_objetivo || !std::isfinite(suma) ? 0 : static_cast<float>(engine::to_int(suma * 100));
    // A slot's last count can pass its target, 12630 of 12500 for example, so the sum may go above
    // 100; the text stops at 100.
    const float mostrado = barra_actual_random < 100 ? barra_actual_random : 100;
    txt_nivel_barra_random->text = std::to_string(engine::to_int(mostrado)) + "/" +
                                   std::to_string(engine::to_int(barra_max_random));

    if (mision_1_completa_random == 1 && mision_2_completa_random == 1 &&
        mision_3_completa_random == 1 && Oso_script->partida_completada) {
        engine::log("reinicio de misiones random ");
        auto& prefs = engine::prefs();
        // Flags and kinds are cleared in prefs as well, so the next load finds no set and draws a
        // new one. The stored targets are not touched here.
        for (const char* clave : claves_completa)
            prefs.set_int(clave, 0);
        for (const char* clave : claves_tipo)
            prefs.set_int(clave, 0);
        // The condition above tests these members; left at 1 they would pay the reward again on
        // the next frame.
        mision_1_completa_random = mision_2_completa_random = mision_3_completa_random = 0;
        mision_1_random = mision_2_random = mision_3_random = 0;
        // The reward goes to the stored balance only; the results component's copy stays.
        premio_cantidad = prefs.get_int(clave::premio_cantidad);
        // A damaged stored reward below 0 would take coins away: it pays nothing.
        if (premio_cantidad >= 0) {
            // Keeps the result of the payment in Monedas_totales_2; the other branch puts the
            // stored balance there unchanged.
            Monedas_totales_2 =
                Estadisticas_finales::acreditar_al_balance(static_cast<float>(premio_cantidad));
        } else {
            Monedas_totales_2 = Estadisticas_finales::balance_guardado();
            engine::log("random missions: stored reward " + std::to_string(premio_cantidad) +
                        " is below 0, nothing is paid");
        }
        premio_anim->set_active(true);
        // Started after premio_anim is shown, because the sequence is what hides it again.
        start_sequence(Recompensa_misiones());
        audio_mision_random->play();
    }

    // The bar shows the values from before this step: it follows the text one frame later.
    const float fraccion = valor_act / valor_max;
    Barra_nivel_v_random->value = std::isfinite(fraccion) ? fraccion : 0;
}

// A coroutine: it hands control back at the wait, so the frame goes on while the reward animation
// is visible, and hides the animation when it resumes.
engine::Sequence Misiones::Recompensa_misiones() {
    co_await engine::wait(3);
    premio_anim->set_active(false);
}

// Called on every frame once the run is over, and repeating it is harmless because it writes the
// members as they are. After a payment they are 0, so it stores 0.
void Misiones::Guardar_misiones_random() {
    auto& prefs = engine::prefs();
    prefs.set_int(claves_completa[0], mision_1_completa_random);
    prefs.set_int(claves_completa[1], mision_2_completa_random);
    prefs.set_int(claves_completa[2], mision_3_completa_random);
}

// Clears the stored kinds and leaves the members alone, so the missions on screen carry on and the
// next load draws a new set. Stored targets and totals stay: a kind drawn again takes up its old
// target.
void Misiones::btn_reset_misiones() {
    for (const char* clave : claves_tipo)
        engine::prefs().set_int(clave, 0);
}

// These lists name the members by identifier, so renaming or removing a member needs the same
// change here.
ENGINE_INSPECT(Misiones, Oso_script, Cronometro_script, power_up_script, Idioma_script,
               control_sonido_script, efecto_click, txt_mision_1, txt_mision_2, txt_mision_3,
               txt_mision_1_barra, txt_mision_2_barra, txt_mision_3_barra, Barra_mision_1_v,
               Barra_mision_2_v, Barra_mision_3_v, txt_nivel, txt_nivel_barra, Barra_nivel_v,
               boton_continuar, tipo_1, tipo_2, tipo_3, barra_max_1, barra_max_2, barra_max_3,
               barra_actual_1, barra_actual_2, barra_actual_3, n_mision_1, n_mision_2, n_mision_3,
               n_mision_1_v, n_mision_2_v, n_mision_3_v, mision_1_completa, mision_2_completa,
               mision_3_completa, mision_1_completa_llenado, mision_2_completa_llenado,
               mision_3_completa_llenado, mision_pendiente, mision, nivel, barra_n_v, barra_actual,
               barra_max);
ENGINE_INSPECT(Misiones, mision_1_random, mision_2_random, mision_3_random, mision_random,
               mision_random_2, mision_random_3, tipo_1_random, tipo_2_random, tipo_3_random,
               mision_1_completa_random, mision_2_completa_random, mision_3_completa_random,
               barra_1_llena, barra_2_llena, barra_3_llena, barra_actual_1_random,
               barra_actual_2_random, barra_actual_3_random, barra_max_1_random, barra_max_2_random,
               barra_max_3_random, txt_mision_1_random, txt_mision_2_random, txt_mision_3_random,
               txt_mision_1_barra_random, txt_mision_2_barra_random, txt_mision_3_barra_random,
               Barra_mision_1_v_random, Barra_mision_2_v_random, Barra_mision_3_v_random,
               barra_actual_random, barra_max_random, txt_nivel_barra_random, Barra_nivel_v_random,
               premio, premio_cantidad, txt_premio_random, premio_ganado, img_premio,
               img_premio_anim, premio_anim, audio_mision_random, boton_continuar_random,
               misiones_cargadas_random, Monedas_totales_2, a_1, a_2, a_3, a_4, a_5, a_6, a_7, a_8,
               p_1, p_2, p_3);
// The same 67 members as in claves_random, in the same order; a stored value added there has its
// place here too.
ENGINE_INSPECT(Misiones, cantidad_monedas_random, distancia_random, tiempo_random, score_random,
               power_up_random, escudos_random, tesoros_random, duplicadores_random, capas_random,
               estrellas_random, doble_salto_random, iman_random, bomba_random,
               monedas_tesoro_random, monedas_iman_random, objetos_destruidos_random,
               objetos_destruidos_escudo_random, objetos_destruidos_capa_random,
               objetos_destruidos_bomba_random, piedras_destruidas_random, monedas_rdm,
               distancia_rdm, tiempo_rdm, score_rdm, power_up_rdm, escudos_rdm, tesoro_rdm,
               duplicadores_rdm, capas_rdm, estrellas_rdm, doble_salto_rdm, iman_rdm, bomba_rdm,
               monedas_tesoro_rdm, monedas_imam_rdm, objetos_destruidos_rdm,
               objetos_destruidos_escudo_rdm, objetos_destruidos_capa_rdm,
               objetos_destruidos_bombas_rdm, piedras_rdm, monedas_cont, distancia_cont,
               tiempo_cont, score_cont, power_up_cont, escudos_cont, tesoro_cont, duplicadores_cont,
               capas_cont, estrellas_cont, doble_salto_cont, iman_cont, bomba_cont,
               monedas_tesoro_cont, monedas_imam_cont, objetos_destruidos_cont,
               objetos_destruidos_escudo_cont, objetos_destruidos_capa_cont,
               objetos_destruidos_bombas_cont, piedras_cont, power_up_random_dif,
               objetos_a_destruir_random, monedas_iman_tesoro, muerte_piedra_random,
               muerte_piedra_cont, super_power_up_dif, super_power_up_cont);
// btn_reset_misiones clears the kinds of the random slots; on_frame calls the other action while Y
// is held.
ENGINE_ACTIONS(Misiones, btn_reset_misiones, Boton_reset_misiones);
