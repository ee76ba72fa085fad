#pragma once
// The play scene's missions component: the three fixed-mission slots, the level bar and the
// player level `nivel`, and the three random missions with their coin reward. Created anew with
// every load of the play scene.
#include "engine/audio/Audio.h"
#include "engine/core/Object.h"
#include "engine/render/Animator.h"
#include "engine/time/Sequence.h"
#include "engine/ui/Widgets.h"
#include "game/missions/Catalogo_misiones.h"

#include <array>

namespace core {
struct Textos;
}
namespace misiones_random {
struct Objetivo;
}
class Control_sonido;
class Cronometro;
class Idioma;
class Oso;
class Power_ups;

class Misiones final : public engine::Behaviour<Misiones> {
public:
    // References (set in the scene).
    engine::Ref<Oso> Oso_script;
    engine::Ref<Cronometro> Cronometro_script;
    engine::Ref<Power_ups> power_up_script;
    engine::Ref<Idioma> Idioma_script;
    engine::Ref<Control_sonido> control_sonido_script;
    engine::Ref<engine::AudioSource> efecto_click;

    // The fixed-missions panel.
    engine::Ref<engine::Text> txt_mision_1;
    engine::Ref<engine::Text> txt_mision_2;
    engine::Ref<engine::Text> txt_mision_3;
    engine::Ref<engine::Text> txt_mision_1_barra;
    engine::Ref<engine::Text> txt_mision_2_barra;
    engine::Ref<engine::Text> txt_mision_3_barra;
    engine::Ref<engine::Slider> Barra_mision_1_v;
    engine::Ref<engine::Slider> Barra_mision_2_v;
    engine::Ref<engine::Slider> Barra_mision_3_v;
    engine::Ref<engine::Text> txt_nivel;
    engine::Ref<engine::Text> txt_nivel_barra;
    engine::Ref<engine::Slider> Barra_nivel_v;
    engine::Ref<engine::Object> boton_continuar;

    // Slot state.
    int tipo_1 = 0, tipo_2 = 0, tipo_3 = 0;
    float barra_max_1 = 0, barra_max_2 = 0, barra_max_3 = 0;
    float barra_actual_1 = 0, barra_actual_2 = 0, barra_actual_3 = 0;
    int n_mision_1 = 0, n_mision_2 = 0, n_mision_3 = 0;
    int n_mision_1_v = 0, n_mision_2_v = 0, n_mision_3_v = 0;
    bool mision_1_completa = false, mision_2_completa = false, mision_3_completa = false;
    bool mision_1_completa_llenado = false, mision_2_completa_llenado = false,
         mision_3_completa_llenado = false;

    // Catalogue progress.
    // The completion flags "mision_1" .. "mision_300": mission N at [N - 1]; only 1 counts as
    // completed, any other value is kept as loaded and counts as open.
    std::array<int, misiones::total_misiones> marca_mision{};
    int mision_pendiente = 0; // catalogue index where slot filling starts
    int mision = 0;           // position of the slot-filling scan

    // Level.
    int nivel = 1; // the player level; key "nivel", loaded at creation
    int barra_n_v = 0;
    float barra_actual = 0;
    float barra_max = 0;
    // What the shown bar is doing: fills under way, a level rise still to be announced, the
    // announcement running or done. The bar settles on the stored progress once all is shown.
    int llenados_en_curso = 0;
    bool anuncio_pendiente = false;
    bool anuncio_en_curso = false;
    bool nivel_anunciado = false;

    // Random missions: slots.
    int mision_1_random = 0, mision_2_random = 0, mision_3_random = 0;
    int mision_random = 0, mision_random_2 = 0, mision_random_3 = 0;
    int tipo_1_random = 0, tipo_2_random = 0, tipo_3_random = 0;
    int mision_1_completa_random = 0, mision_2_completa_random = 0, mision_3_completa_random = 0;
    int barra_1_llena = 0, barra_2_llena = 0, barra_3_llena = 0;
    float barra_actual_1_random = 0, barra_actual_2_random = 0, barra_actual_3_random = 0;
    float barra_max_1_random = 0, barra_max_2_random = 0, barra_max_3_random = 0;
    engine::Ref<engine::Text> txt_mision_1_random;
    engine::Ref<engine::Text> txt_mision_2_random;
    engine::Ref<engine::Text> txt_mision_3_random;
    engine::Ref<engine::Text> txt_mision_1_barra_random;
    engine::Ref<engine::Text> txt_mision_2_barra_random;
    engine::Ref<engine::Text> txt_mision_3_barra_random;
    engine::Ref<engine::Slider> Barra_mision_1_v_random;
    engine::Ref<engine::Slider> Barra_mision_2_v_random;
    engine::Ref<engine::Slider> Barra_mision_3_v_random;

    // Random missions: the whole set.
    float barra_actual_random = 0;
    float barra_max_random = 0;
    engine::Ref<engine::Text> txt_nivel_barra_random;
    engine::Ref<engine::Slider> Barra_nivel_v_random;
    int premio = 0;          // reward kind; 4 = coins
    int premio_cantidad = 0; // coins paid for the set
    engine::Ref<engine::Text> txt_premio_random;
    engine::Ref<engine::Text> premio_ganado;
    engine::Ref<engine::Object> img_premio;
    engine::Ref<engine::Animator> img_premio_anim;
    engine::Ref<engine::Object> premio_anim;
    engine::Ref<engine::AudioSource> audio_mision_random;
    engine::Ref<engine::Object> boton_continuar_random;
    int misiones_cargadas_random = 0;
    // Set once the set has been drawn or rebuilt in this visit: a new set whose fills all refused
    // their stored targets is not drawn again on every frame.
    bool set_random_cargado = false;
    float Monedas_totales_2 = 0; // the balance as re-read by the payout

    // Stored targets and accumulators of the three random lists, named like their keys.
    int cantidad_monedas_random = 0, distancia_random = 0, tiempo_random = 0, score_random = 0;
    int power_up_random = 0, escudos_random = 0, tesoros_random = 0, duplicadores_random = 0;
    int capas_random = 0, estrellas_random = 0, doble_salto_random = 0, iman_random = 0;
    int bomba_random = 0, monedas_tesoro_random = 0, monedas_iman_random = 0,
        objetos_destruidos_random = 0;
    int objetos_destruidos_escudo_random = 0, objetos_destruidos_capa_random = 0,
        objetos_destruidos_bomba_random = 0, piedras_destruidas_random = 0;
    int monedas_rdm = 0, distancia_rdm = 0, tiempo_rdm = 0, score_rdm = 0;
    int power_up_rdm = 0, escudos_rdm = 0, tesoro_rdm = 0, duplicadores_rdm = 0;
    int capas_rdm = 0, estrellas_rdm = 0, doble_salto_rdm = 0, iman_rdm = 0;
    int bomba_rdm = 0, monedas_tesoro_rdm = 0, monedas_imam_rdm = 0, objetos_destruidos_rdm = 0;
    int objetos_destruidos_escudo_rdm = 0, objetos_destruidos_capa_rdm = 0,
        objetos_destruidos_bombas_rdm = 0, piedras_rdm = 0;
    int monedas_cont = 0, distancia_cont = 0, tiempo_cont = 0, score_cont = 0;
    int power_up_cont = 0, escudos_cont = 0, tesoro_cont = 0, duplicadores_cont = 0;
    int capas_cont = 0, estrellas_cont = 0, doble_salto_cont = 0, iman_cont = 0;
    int bomba_cont = 0, monedas_tesoro_cont = 0, monedas_imam_cont = 0, objetos_destruidos_cont = 0;
    int objetos_destruidos_escudo_cont = 0, objetos_destruidos_capa_cont = 0,
        objetos_destruidos_bombas_cont = 0, piedras_cont = 0;
    int power_up_random_dif = 0, objetos_a_destruir_random = 0, monedas_iman_tesoro = 0,
        muerte_piedra_random = 0;
    int muerte_piedra_cont = 0, super_power_up_dif = 0, super_power_up_cont = 0;

    // Combination progress of slot 2: what the run has had at least once (nothing clears a flag
    // within the scene), and the capped counts of the kinds with two or three parts.
    int a_1 = 0, a_2 = 0, a_3 = 0, a_4 = 0, a_5 = 0, a_6 = 0, a_7 = 0, a_8 = 0;
    float p_1 = 0, p_2 = 0, p_3 = 0;

    void on_create() override;
    void on_frame() override;

    // Developer reset of the fixed missions, the checkpoint and the level bar (level 1); it
    // writes the stored keys only, so it shows at the next load of the play scene.
    void Boton_reset_misiones();
    // The counter that kind `tipo` measures now; at filling time the lifetime kinds 37 and 38
    // read the lifetime total alone.
    float contador(int tipo, bool al_llenar = false) const;

    void Cargar_valores_variables_random();
    // Draws a new random set, or rebuilds the stored one, in the component's first frame.
    void Cargar_misiones_random();
    void Actualizar_barra_nivel_random(float valor_max, float valor_act);
    // The fills of the three random slots (per run, combination, over several runs) and their
    // steps, measuring each slot against its target on every frame.
    void Misiones_lista_random_1();
    void Misiones_lista_random_2();
    void Misiones_lista_random_3();
    void Actualizar_barra_mision_1_random(float valor_max, float valor_act);
    void Actualizar_barra_mision_2_random(float valor_max, float valor_act);
    void Actualizar_barra_mision_3_random(float valor_max, float valor_act);
    void Guardar_misiones_random();
    void btn_reset_misiones();
    void Carga_misiones() {}

    // The slot steps (slot 1, 2, 3), measuring the counter against the target.
    void Actualizar_barra_mision_1(float valor_max, float valor_act);
    void Actualizar_barra_mision_2(float valor_max, float valor_act);
    void Actualizar_barra_mision_3(float valor_max, float valor_act);
    void Actualizar_barra_nivel(float valor_max, float valor_act);

    struct Ranura;        // one slot's fields, for the steps the three slots share
    struct Ranura_random; // the same for the random slots

    // The language number now; 0 (no language) without the settings component.
    int idioma() const;

private:
    // The fill all three random slots share: kind `tipo` with its target and its texts
    // (a sentence per language, '#' where the target goes).
    void llenar_random(const Ranura_random& r, int tipo, const misiones_random::Objetivo& o,
                       const core::Textos& textos);
    // The start and end of a random slot's step.
    void empezar_paso_random(const Ranura_random& r);
    void cerrar_paso_random(const Ranura_random& r, float valor_max, float valor_act);
    void Cargar_valores_misiones();
    void Misiones_lista();
    void Actualizar_misiones();
    void actualizar_ranura(const Ranura& r, float valor_max, float valor_act);
    void contar_completada(bool primera_ranura);
    bool resultados_guardados() const;
    void asentar_barra();
    void escribir_barra_nivel();

    engine::Sequence Recompensa_misiones();
    engine::Sequence Llenar_barra_nivel_m1();
    engine::Sequence Llenar_barra_nivel_m2();
    engine::Sequence Llenar_barra_nivel_m3();
    engine::Sequence Llenar_barra_nivel(engine::Ref<engine::Text> Misiones::*texto_barra);
    engine::Sequence Llenar_barra_nivel_1_a_1();
    engine::Sequence Llenar_barra_nivel_v();
    engine::Sequence Actiavar_botones();
};
