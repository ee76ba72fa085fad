#pragma once
// The statistics screen: the four bests, the per-run maxima of eight power-ups, the lifetime
// count of each power-up, the lifetime uses of each super power-up and five totals. Everything is
// read again from the preferences store every frame; nothing is kept between frames.
#include "engine/core/Object.h"
#include "engine/ui/Widgets.h"

#include <string>

class Estadisticas;
class Idioma;

class Stats final : public engine::Behaviour<Stats> {
public:
    // Found by name just before the first frame.
    engine::Ref<Estadisticas> Estadisticas_script;
    engine::Ref<Idioma> Idioma_script;
    float Best_time_stat = 0; // the stored best time, loaded each frame

    // Set in the scene: the section titles and the value labels.
    engine::Ref<engine::Text> txt_tirulo_1; // the bests
    engine::Ref<engine::Text> txt_tirulo_2; // lifetime power-ups
    engine::Ref<engine::Text> txt_tirulo_3; // per-run maxima
    engine::Ref<engine::Text> txt_tirulo_4; // super power-ups
    engine::Ref<engine::Text> txt_tirulo_5; // totals
    engine::Ref<engine::Text> txt_Best_score_stat;
    engine::Ref<engine::Text> txt_Best_time_stat;
    engine::Ref<engine::Text> txt_Best_ditancia_stat;
    engine::Ref<engine::Text> txt_Best_money_stat;
    engine::Ref<engine::Text> txt_best_escudo;
    engine::Ref<engine::Text> txt_best_tesoro;
    engine::Ref<engine::Text> txt_best_duplicador;
    engine::Ref<engine::Text> txt_best_capa;
    engine::Ref<engine::Text> txt_best_estrella;
    engine::Ref<engine::Text> txt_best_doble_salto;
    engine::Ref<engine::Text> txt_best_iman;
    engine::Ref<engine::Text> txt_best_bomba;
    engine::Ref<engine::Text> txt_all_escudo;
    engine::Ref<engine::Text> txt_all_tesoro;
    engine::Ref<engine::Text> txt_all_duplicador;
    engine::Ref<engine::Text> txt_all_capa;
    engine::Ref<engine::Text> txt_all_estrella;
    engine::Ref<engine::Text> txt_all_doble_salto;
    engine::Ref<engine::Text> txt_all_iman;
    engine::Ref<engine::Text> txt_all_bomba;
    engine::Ref<engine::Text> txt_super_escudo;
    engine::Ref<engine::Text> txt_super_tesoro;
    engine::Ref<engine::Text> txt_super_duplicador;
    engine::Ref<engine::Text> txt_super_capa;
    engine::Ref<engine::Text> txt_super_estrella;
    engine::Ref<engine::Text> txt_super_doble_salto;
    engine::Ref<engine::Text> txt_super_iman;
    engine::Ref<engine::Text> txt_super_bomba;
    engine::Ref<engine::Text> txt_all_monedas;
    engine::Ref<engine::Text> txt_all_distancia;
    engine::Ref<engine::Text> txt_all_monedas_iman;
    engine::Ref<engine::Text> txt_all_partidas;
    engine::Ref<engine::Text> txt_all_monedas_tesoro;

    void on_start() override;
    void on_frame() override;

    void Traducir_estadisticas();               // the five titles, in the player's language
    void Colocar_datos_pantalla_estadisticas(); // every value label, from its key

    // The best time as this screen shows it: always three fields, "H:M:SS".
    static std::string texto_tiempo(float segundos);
};
