/*
 * Shows the player's stored records and totals as text. At start it finds two components by object
 * name and writes the five section titles in the current language. After that, each frame with the
 * statistics flag up sends control through a table that ties a preferences key to a label, reads
 * the key and rewrites the label. The best time goes round the table because it needs its own
 * format. Nothing is written back to the store, so a value changed there shows in the next frame
 * the screen is up.
 */
#include "game/results/Stats.h"

#include "engine/core/Inspect.h"
#include "engine/core/NumberText.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "game/core/Claves.h"
#include "game/core/Idiomas.h"
#include "game/results/Estadisticas.h"
#include "game/settings/Idioma.h"

#include <array>

namespace {

using Etiqueta = engine::Ref<engine::Text> Stats::*;

// One value label: its key, whether the key holds a float (shown truncated) or an int.
struct Valor {
    // Read with get_float or get_int as es_float says, so the flag has to agree with the type the
    // key is saved under.
    const char* clave;
    bool es_float;
    // A pointer to member, not a label: the table is built once, without any Stats object, and
    // this->* picks the label at the time of writing.
    Etiqueta etiqueta;
};

// In the order the screen writes them; the best time comes last, in its own format.
constexpr std::array<Valor, 32> valores{{
    {clave::mx_escudos, false, &Stats::txt_best_escudo},
    {clave::mx_tesoros, false, &Stats::txt_best_tesoro},
    {clave::mx_duplicador, false, &Stats::txt_best_duplicador},
    {clave::mx_capa, false, &Stats::txt_best_capa},
    {clave::mx_estrella, false, &Stats::txt_best_estrella},
    {clave::mx_doble_salto, false, &Stats::txt_best_doble_salto},
    {clave::mx_iman, false, &Stats::txt_best_iman},
    {clave::mx_bomba, false, &Stats::txt_best_bomba},
    {clave::all_escudos, false, &Stats::txt_all_escudo},
    {clave::all_tesoros, false, &Stats::txt_all_tesoro},
    {clave::all_duplicadores, false, &Stats::txt_all_duplicador},
    {clave::all_capas, false, &Stats::txt_all_capa},
    {clave::all_estrellas, false, &Stats::txt_all_estrella},
    {clave::all_doble_saltos, false, &Stats::txt_all_doble_salto},
    {clave::all_imanes, false, &Stats::txt_all_iman},
    {clave::all_bombas, false, &Stats::txt_all_bomba},
    {clave::all_super_escudo, false, &Stats::txt_super_escudo},
    {clave::all_super_tesoro, false, &Stats::txt_super_tesoro},
    {clave::all_super_duplicador, false, &Stats::txt_super_duplicador},
    {clave::all_super_capa, false, &Stats::txt_super_capa},
    {clave::all_super_estrella, false, &Stats::txt_super_estrella},
    {clave::all_super_doble_salto, false, &Stats::txt_super_doble_salto},
    {clave::all_super_iman, false, &Stats::txt_super_iman},
    {clave::all_super_bomba, false, &Stats::txt_super_bomba},
    {clave::all_monedas_stat, true, &Stats::txt_all_monedas},
    {clave::all_distancia_stat, true, &Stats::txt_all_distancia},
    {clave::all_monedas_iman, false, &Stats::txt_all_monedas_iman},
    {clave::partidas_completadas, false, &Stats::txt_all_partidas},
    {clave::all_monedas_tesoros, false, &Stats::txt_all_monedas_tesoro},
    {clave::Best_score, true, &Stats::txt_Best_score_stat},
    {clave::Best_ditancia, true, &Stats::txt_Best_ditancia_stat},
    {clave::Best_money, true, &Stats::txt_Best_money_stat},
}};

// A title with its texts in the order English, Spanish, French, Italian, Portuguese. A new row has
// to keep that order, since the language number alone selects the text.
struct Titulo {
    Etiqueta etiqueta;
    core::Textos textos;
};
const std::array<Titulo, 5> titulos{{
    {&Stats::txt_tirulo_1, {"The Best", "Lo Mejor", "Le Meilleur", "Il Migliore", "O Melhor"}},
    {&Stats::txt_tirulo_2,
     {"Total Power Up", "Power Up Totales", "Power Up totale", "Power Up Totale",
      "Power Up Total"}},
    {&Stats::txt_tirulo_3,
     {"Power Up By Game", "Power Up Por Partida", "Power Up Par Jeu", "Power Up in un Gioco",
      "Power Up em um Jogo"}},
    {&Stats::txt_tirulo_4,
     {"Super Power Up", "Súper Power Up", "Super Power Up", "Super Power Up", "Super Power Up"}},
    {&Stats::txt_tirulo_5, {"Totals", "Totales", "Totaux", "Totali", "Totais"}},
}};

// Pads with one zero at most: 7 gives "07", 42 stays "42". Meant for the seconds field, which lies
// between 0 and 59.
std::string dos_cifras(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

} // namespace

void Stats::on_start() {
    engine::guarded([&] {
        Estadisticas_script = engine::find_required("Estadisticas").component<Estadisticas>();
        Idioma_script = engine::find_required("Idioma").component<Idioma>();
        // Has to come after Idioma_script is found, because the language number is read through
        // it. The frame step does not translate, so a later change of language needs another call.
        Traducir_estadisticas();
    });
}

void Stats::on_frame() {
    engine::guarded([&] {
        // With the flag down no key is read and the labels keep their last texts.
        if (Estadisticas_script->pantalla_estadisticas) Colocar_datos_pantalla_estadisticas();
    });
}

void Stats::Traducir_estadisticas() {
    // The language as the settings component holds it now; the key is not read again.
    const int n = Idioma_script->idioma_n;
    for (const Titulo& t : titulos)
        core::traducir(*(this->*t.etiqueta), n, t.textos);
}

void Stats::Colocar_datos_pantalla_estadisticas() {
    const auto& p = engine::prefs();
    Best_time_stat = p.get_float(clave::Best_time);
    for (const Valor& v : valores) {
        // Both kinds end as whole numbers: a float of 12.9 shows as 12, an int goes through
        // unchanged.
        const int n = v.es_float ? engine::to_int(p.get_float(v.clave)) : p.get_int(v.clave);
        (this->*v.etiqueta)->text = std::to_string(n);
    }
    txt_Best_time_stat->text = texto_tiempo(Best_time_stat);
}

// Works on whole seconds: 3725.8 becomes t = 3725, one hour, (3725 - 3600) / 60 = 2 minutes and
// 3725 % 60 = 5 seconds, so "1:2:05". Only the seconds are padded. They need no hours taken off
// first, as 3600 is a multiple of 60.
std::string Stats::texto_tiempo(float segundos) {
    const int t = engine::to_int(segundos);
    const int horas = segundos > 3600 ? t / 3600 : 0;
    return std::to_string(horas) + ":" + std::to_string((t - 3600 * horas) / 60) + ":" +
           dos_cifras(t % 60);
}

// The fields are listed by name, so renaming one in the class means renaming it here too.
ENGINE_INSPECT(Stats, Estadisticas_script, Idioma_script, Best_time_stat, txt_tirulo_1,
               txt_tirulo_2, txt_tirulo_3, txt_tirulo_4, txt_tirulo_5, txt_Best_score_stat,
               txt_Best_time_stat, txt_Best_ditancia_stat, txt_Best_money_stat, txt_best_escudo,
               txt_best_tesoro, txt_best_duplicador, txt_best_capa, txt_best_estrella,
               txt_best_doble_salto, txt_best_iman, txt_best_bomba, txt_all_escudo, txt_all_tesoro,
               txt_all_duplicador, txt_all_capa, txt_all_estrella, txt_all_doble_salto,
               txt_all_iman, txt_all_bomba, txt_super_escudo, txt_super_tesoro,
               txt_super_duplicador, txt_super_capa, txt_super_estrella, txt_super_doble_salto,
               txt_super_iman, txt_super_bomba, txt_all_monedas, txt_all_distancia,
               txt_all_monedas_iman, txt_all_partidas, txt_all_monedas_tesoro);
