// The measuring of the random combination missions (slot 2): each kind's counting rule over the
// run counters, its progress text and labels in the five languages, its completion and the
// stored totals of the two kinds that count over several runs.
#include "engine/core/NumberText.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "game/core/Claves.h"
#include "game/core/Idiomas.h"
#include "game/missions/Listas_random.h"
#include "game/missions/Misiones.h"
#include "game/missions/Ranuras_random.h"
#include "game/powerups/Power_ups.h"
#include "game/run/Oso.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace {

using M = Misiones;
using P = Power_ups;

// One label per part, in language order (English, Spanish, French, Italian, Portuguese). Their
// spacing is the shipped texts': keep it.
using Etiquetas = std::array<std::array<std::string_view, 4>, 5>;

// A flag set for good once its counter reaches 1.
struct Bandera {
    // Pointers to members, not addresses, so the table can be built with no mission or power-up
    // object at hand; medir applies them to the live objects.
    int M::*bandera;
    int P::*contador;
};

// Picks the branch in both medir and texto. The two flag entries are measured in the same way and
// differ in their text alone, so a new entry needs a case in medir and a text in texto.
enum class Medida {
    banderas,       // the flags reached; text: progress / target
    banderas_fijas, // the flags reached; text: each flag and its label
    tres_medios,    // N by shield, N by cloak, N by bomb
    tesoro_iman,    // T coins from treasures and T by the magnet
    muertes,        // stone deaths of the run
    total,          // a stored total of earlier runs plus the run's count
};

// One row of the table below, describing a kind without holding any progress: flags, parts and
// counts live in Misiones. Several rows are filled by position, so the order of these fields must
// stay as it is.
struct Combinacion {
    Medida medida;
    std::array<Bandera, 8> banderas{};
    int n_banderas = 0;
    // texto follows this pointer for banderas_fijas without a null check; the helper banderas
    // picks that measure exactly when labels are given, which keeps the two in step.
    const Etiquetas* etiquetas = nullptr;
    // Cleared at completion: the drawn target's key, and the stored total's key.
    const char* clave_objetivo = nullptr;
    // Set for kinds 6 and 10, the ones that carry a sum from run to run. Null elsewhere, and a
    // null key is skipped both when saving and when clearing.
    const char* clave_total = nullptr;
};

// Columns follow p_1, p_2 and p_3 as medir fills them: shield, cloak, bomb. The fourth place of
// each row stays an empty view and is not printed.
constexpr Etiquetas tres_medios = {{{" Shield        ", " Cloak        ", " Bomb"},
                                    {" Escudo        ", " Capa        ", " Bomba"},
                                    {" Bouclier        ", " Cape        ", " Bombe"},
                                    {" Scudo        ", " Mantello        ", " Bomba"},
                                    {" Escudo        ", " Capa        ", " Bomb"}}};
// At completion the French cloak label loses its leading space.
constexpr Etiquetas tres_medios_completa = {{{" Shield        ", " Cloak        ", " Bomb"},
                                             {" Escudo        ", " Capa        ", " Bomba"},
                                             {" Bouclier        ", "Cape        ", " Bombe"},
                                             {" Scudo        ", " Mantello        ", " Bomba"},
                                             {" Escudo        ", " Capa        ", " Bomb"}}};
// Two columns, in the order medir fills p_1 (treasure) and p_2 (magnet).
constexpr Etiquetas tesoro_iman = {{{" Treasure        ", " Magnet"},
                                    {" Tesoro        ", " Imán"},
                                    {" Trésor        ", " Aimant"},
                                    {" Tesoro        ", " Magnete"},
                                    {" Tesouro        ", " Ímã"}}};

// The fixed kinds 4, 7, 8, 11 to 20, in that order.
constexpr std::array<Etiquetas, 13> fijas = {{
    // 4
    {{{"/1 Treasure        ", "/1 Coin duplicator        ", "/1 Magnet"},
      {"/1 Tesoro        ", "/1 Duplicador de monedas        ", "/1 Imán "},
      {"/1 Trésor        ", "/1 Duplicateur de pièces        ", "/1 Aimant"},
      {"/1 Tesoro        ", "/1 Duplicatore di monete        ", "/1 Magnete"},
      {"/1 Tesouro        ", "/1 Duplicador de moedas        ", "/1 Ímã"}}},
    // 7
    {{{"/1 S Treasure        ", "/1 S Coin duplicator        ", "/1 S Magnet"},
      {"/1 S Tesoro        ", "/1 S Duplicador de monedas        ", "/1 S Imán "},
      {"/1 S Trésor        ", "/1 S Duplicateur de pièces        ", "/1 S Aimant"},
      {"/1 S Tesoro        ", "/1 S Duplicatore di monete        ", "/1 S Magnete"},
      {"/1 S Tesouro        ", "/1 S Duplicador de moedas        ", "/1 S Ímã"}}},
    // 8
    {{{"/1 S Shield        ", "/1 S Cloak        ", "/1 S Bomb"},
      {"/1 S Escudo         ", "/1 S capa        ", "/1 S Bomba "},
      {"/1 S Bouclier        ", "/1 S Cape        ", "/1 S Bombe"},
      {"/1 S Scudo        ", "/1 S Mantello        ", "/1 S Bomba"},
      {"/1 S Escudo        ", "/1 S Capa        ", "/1 S Bomb"}}},
    // 11
    {{{"/1 Shield        ", "/1 Cloak        ", "/1 Bomb"},
      {"/1 Escudo        ", "/1 capa        ", "/1 Bomba"},
      {"/1 Bouclier        ", "/1 Cape        ", "/1 Bombe"},
      {"/1 Scudo        ", "/1 Mantello        ", "/1 Bomba"},
      {"/1 Escudo        ", "/1 Capa        ", "/1 Bomb"}}},
    // 12
    {{{"/1 Shield      ", "/1 Score duplicator      ", "/1 Double jump"},
      {"/1 Escudo      ", "/1 Duplicador de score      ", "/1 Doble salto"},
      {"/1 Bouclier      ", "/1 Duplicateur de score      ", "/1 Double saut"},
      {"/1 Scudo      ", "/1 Duplicatore di punteggio      ", "/1 Doppio salto"},
      {"/1 Escudo      ", "/1 Duplicador de pontuação      ", "/1 Salto duplo"}}},
    // 13
    {{{"/1 S Shield      ", "/1 S Score duplicator      ", "/1 S Double jump"},
      {"/1 S Escudo      ", "/1 S Duplicador de score      ", "/1 S Doble salto"},
      {"/1 S Bouclier      ", "/1 S Duplicateur de score      ", "/1 S Double saut"},
      {"/1 S Scudo      ", "/1 S Duplicatore di punteggio      ", "/1 S Doppio salto"},
      {"/1 S Escudo      ", "/1 S Duplicador de pontuação      ", "/1 S Salto duplo"}}},
    // 14
    {{{"/1 Cloak      ", "/1 Double jump      ", "/1 Magnet"},
      {"/1 Capa       ", "/1 Doble salto      ", "/1 Imán"},
      {"/1 Cape      ", "/1 Double saut      ", "/1 Aimant"},
      {"/1 Mantello      ", "/1 Doppio salto      ", "/1 Magnete"},
      {"/1 Capa      ", "/1 Salto duplo      ", "/1 Ímã"}}},
    // 15
    {{{"/1 S Cloak      ", "/1 S Double jump      ", "/1 S Magnet"},
      {"/1 S Capa       ", "/1 S Doble salto      ", "/1 S Imán"},
      {"/1 S Cape      ", "/1 S Double saut      ", "/1 S Aimant"},
      {"/1 S Mantello      ", "/1 S Doppio salto      ", "/1 S Magnete"},
      {"/1 S Capa      ", "/1 S Salto duplo      ", "/1 S Ímã"}}},
    // 16
    {{{"/1 Treasure      ", "/1 Score duplicator      ", "/1 Magnet "},
      {"/1 Tesoro      ", "/1 Duplicador de score      ", "/1 Imán"},
      {"/1 Trésor      ", "/1 Duplicateur de score      ", "/1 Aimant"},
      {"/1 Tesoro      ", "/1 Duplicatore di punteggio      ", "/1 Magnete"},
      {"/1 Tesouro      ", "/1 Duplicador de pontuação      ", "/1 Ímã"}}},
    // 17
    {{{"/1 S Treasure      ", "/1 S Score duplicator      ", "/1 S Magnet "},
      {"/1 S Tesoro      ", "/1 S Duplicador de score      ", "/1 S Imán"},
      {"/1 S Trésor      ", "/1 S Duplicateur de score      ", "/1 S Aimant"},
      {"/1 S Tesoro      ", "/1 S Duplicatore di punteggio      ", "/1 S Magnete"},
      {"/1 S Tesouro      ", "/1 S Duplicador de pontuação      ", "/1 S Ímã"}}},
    // 18
    {{{"/1 S Treasure   ", "/1 Treasure   ", "/1 S Magnet   ", "/1 Magnet"},
      {"/1 S Tesoro   ", "/1 Tesoro   ", "/1 S Imán   ", "/1 Imán"},
      {"/1 S Trésor   ", "/1 Trésor   ", "/1 S Aimant   ", "/1 Aimant"},
      {"/1 S Tesoro   ", "/1 Tesoro   ", "/1 S Magnete   ", "/1 Magnete"},
      {"/1 S Tesouro   ", "/1 Tesouro   ", "/1 S Ímã   ", "/1 Ímã"}}},
    // 19
    {{{"/1 S Shield   ", "/1 Shield   ", "/1 S Cloak   ", "/1 Cloak"},
      {"/1 S Escudo   ", "/1 Escudo   ", "/1 S Capa   ", "/1 Capa"},
      {"/1 S Bouclier   ", "/1 Bouclier   ", "/1 S Cape   ", "/1 Cape"},
      {"/1 S Scudo   ", "/1 Scudo   ", "/1 S Mantello   ", "/1 Mantello"},
      {"/1 S Escudo   ", "/1 Escudo   ", "/1 S Capa   ", "/1 Capa"}}},
    // 20
    {{{"/1 S Shield   ", "/1 Shield   ", "/1 S Bomb   ", "/1 Bomb"},
      {"/1 S Escudo   ", "/1 Escudo   ", "/1 S Bomba   ", "/1 Bomba"},
      {"/1 S Bouclier   ", "/1 Bouclier   ", "/1 S Bombe   ", "/1 Bombe"},
      {"/1 S Scudo   ", "/1 Scudo   ", "/1 S Bomba   ", "/1 Bomba"},
      {"/1 S Escudo   ", "/1 Escudo   ", "/1 S Bomb   ", "/1 Bomb"}}},
}};

// Builds a flag row from a list whose length becomes n_banderas. The row has eight places, so a
// list may hold eight flags at most.
constexpr Combinacion banderas(std::initializer_list<Bandera> b, const Etiquetas* e = nullptr,
                               const char* clave = nullptr) {
    // The presence of labels decides the text: with them each flag is spelled out, without them
    // the row shows a plain count such as 3/8.
    Combinacion c{e ? Medida::banderas_fijas : Medida::banderas};
    for (const Bandera& x : b)
        c.banderas[static_cast<size_t>(c.n_banderas++)] = x;
    c.etiquetas = e;
    c.clave_objetivo = clave;
    return c;
}

// The index i is the position in fijas, not the kind number: kind 4 is 0, 7 is 1, 8 is 2, and 11
// to 20 are 3 to 12. The order of the flags must match the label columns, since texto pairs them
// by position.
constexpr Combinacion fija(int i, std::initializer_list<Bandera> b) {
    return banderas(b, &fijas[static_cast<size_t>(i)]);
}

// Kind k sits at position k - 1, so rows can't be moved or dropped without changing what stored
// kind numbers mean. A flag field has no fixed meaning across rows: a_1 follows shields in kind 1
// but treasures in kind 18. What ties a flag to its power-up is the pairing within its own row.
const std::array<Combinacion, misiones_random::tipos> lista = {{
    banderas({{&M::a_1, &P::escudos_obtenidos},
              {&M::a_2, &P::tesoros_obtenidos},
              {&M::a_3, &P::duplicadoes_obtenidos},
              {&M::a_4, &P::capa_obtenidas},
              {&M::a_5, &P::estrella_obtenidas},
              {&M::a_6, &P::doble_salto_obtenidos},
              {&M::a_7, &P::iman_obtenidos},
              {&M::a_8, &P::bombas_obtenidas}},
             nullptr, "power_up_random_dif"), // 1
    {Medida::tres_medios, {}, 0, &tres_medios, clave::objetos_a_destruir_random},
    {Medida::tesoro_iman, {}, 0, &tesoro_iman, clave::monedas_iman_tesoro},
    fija(0, {{&M::a_2, &P::tesoros_obtenidos},
             {&M::a_3, &P::duplicadoes_obtenidos},
             {&M::a_7, &P::iman_obtenidos}}), // 4
    {Medida::muertes, {}, 0, nullptr, clave::muerte_piedra_random},
    {Medida::total, {}, 0, nullptr, clave::muerte_piedra_random, clave::muerte_piedra_cont},
    fija(1, {{&M::a_2, &P::super_tesoro_usado},
             {&M::a_3, &P::super_duplicador_usado},
             {&M::a_7, &P::super_iman_usado}}), // 7
    fija(2, {{&M::a_1, &P::super_escudo_usado},
             {&M::a_4, &P::super_capa_usado},
             {&M::a_8, &P::super_bomba_usado}}), // 8
    banderas({{&M::a_1, &P::super_escudo_usado},
              {&M::a_2, &P::super_tesoro_usado},
              {&M::a_3, &P::super_duplicador_usado},
              {&M::a_4, &P::super_capa_usado},
              {&M::a_5, &P::super_estrella_usado},
              {&M::a_6, &P::super_doble_salto_usado},
              {&M::a_7, &P::super_iman_usado},
              {&M::a_8, &P::super_bomba_usado}},
             nullptr, "super_power_up_dif"), // 9
    {Medida::total, {}, 0, nullptr, clave::super_power_up_dif, clave::super_power_up_cont},
    fija(3, {{&M::a_1, &P::escudos_obtenidos},
             {&M::a_4, &P::capa_obtenidas},
             {&M::a_8, &P::bombas_obtenidas}}), // 11
    fija(4, {{&M::a_1, &P::escudos_obtenidos},
             {&M::a_5, &P::estrella_obtenidas},
             {&M::a_6, &P::doble_salto_obtenidos}}), // 12
    fija(5, {{&M::a_1, &P::super_escudo_usado},
             {&M::a_5, &P::super_estrella_usado},
             {&M::a_6, &P::super_doble_salto_usado}}), // 13
    fija(6, {{&M::a_4, &P::capa_obtenidas},
             {&M::a_6, &P::doble_salto_obtenidos},
             {&M::a_7, &P::iman_obtenidos}}), // 14
    fija(7, {{&M::a_4, &P::super_capa_usado},
             {&M::a_6, &P::super_doble_salto_usado},
             {&M::a_7, &P::super_iman_usado}}), // 15
    fija(8, {{&M::a_2, &P::tesoros_obtenidos},
             {&M::a_5, &P::estrella_obtenidas},
             {&M::a_7, &P::iman_obtenidos}}), // 16
    fija(9, {{&M::a_2, &P::super_tesoro_usado},
             {&M::a_5, &P::super_estrella_usado},
             {&M::a_7, &P::super_iman_usado}}), // 17
    // The normal power-up parts of kinds 18 to 20 count only what came from honey or the skill.
    fija(10, {{&M::a_2, &P::super_tesoro_usado},
              {&M::a_1, &P::tesoros_obtenidos},
              {&M::a_8, &P::super_iman_usado},
              {&M::a_7, &P::iman_mision}}), // 18
    fija(11, {{&M::a_2, &P::super_escudo_usado},
              {&M::a_1, &P::escudo_mision},
              {&M::a_5, &P::super_capa_usado},
              {&M::a_4, &P::capa_mision}}), // 19
    fija(12, {{&M::a_2, &P::super_escudo_usado},
              {&M::a_1, &P::escudo_mision},
              {&M::a_7, &P::super_bomba_usado},
              {&M::a_8, &P::bomba_mision}}), // 20
}};

// Progress and targets are kept as floats; going through an integer keeps decimals out of the
// label.
std::string entero(float v) {
    return std::to_string(engine::to_int(v));
}

// Returns the new progress, and on the way updates the flags or p_1 to p_3 in the mission object.
// texto prints those fields, so it has to run after this or it would show the previous step's
// parts.
float medir(M& m, const Combinacion& c, int tipo) {
    const P& pu = *m.power_up_script;
    switch (c.medida) {
    case Medida::banderas:
    case Medida::banderas_fijas: {
        int suma = 0;
        for (int i = 0; i < c.n_banderas; ++i) {
            const Bandera& b = c.banderas[static_cast<size_t>(i)];
            // The flag is raised here and not lowered, so a part once reached still counts if its
            // counter later drops back to 0. Further pickups of the same power-up add nothing.
            if (pu.*b.contador >= 1) m.*b.bandera = 1;
            // Flags are 0 or 1 in this count, so the sum is the number of parts reached: 1, 0 and
            // 1 give 2.
            suma += m.*b.bandera;
        }
        return static_cast<float>(suma);
    }
    case Medida::tres_medios: {
        // Each part is capped at the target so that a surplus in one can't make up for another.
        // With n = 10, 14 by shield, 3 by cloak and none by bomb give 10 + 3 + 0 = 13; the sum
        // reaches 30 only when all three parts have their 10.
        const int n = m.objetos_a_destruir_random;
        m.p_1 = static_cast<float>(std::min(pu.objetos_destruisdos_escudo, n));
        m.p_2 = static_cast<float>(std::min(pu.objetos_destruisdos_capa, n));
        m.p_3 = static_cast<float>(std::min(pu.objetos_destruisdos_bomba, n));
        return m.p_1 + m.p_2 + m.p_3;
    }
    case Medida::tesoro_iman: {
        // Both parts share the target t. With t = 100, 60 coins from treasures and 30 by the
        // magnet give 30 + 15 = 45. If the treasures reach 100 while the magnet stays at 30, the
        // result is 15 + 50 = 65.
        const int t = m.monedas_iman_tesoro;
        m.p_1 = static_cast<float>(std::min(pu.monedas_tesoro, t));
        m.p_2 = static_cast<float>(std::min(pu.monedas_iman, t));
        // The tests use the raw counters, though the capped parts would answer the same. With both
        // done, the bar's own maximum is returned rather than a sum of halves, so completion can't
        // be missed through rounding when t is odd.
        const bool tesoro = pu.monedas_tesoro >= t, iman = pu.monedas_iman >= t;
        // Each part counts for half; a part already done counts its half whole.
        if (tesoro && iman) return m.barra_max_2_random;
        if (!tesoro && !iman)
            return static_cast<float>(engine::to_int(0.5f * m.p_1 + 0.5f * m.p_2));
        // The part still open: the magnet's when the treasures are done, otherwise the treasures'.
        const float resto = tesoro ? m.p_2 : m.p_1;
        // t / 2 is an integer division, so an odd target loses its half: t = 25 credits 12 for the
        // finished part, and 24 in the open part gives 12 + 12 = 24, still short of 25.
        return static_cast<float>(engine::to_int(0.5f * resto + static_cast<float>(t / 2)));
    }
    case Medida::muertes:
        // The run's counter replaces the progress instead of being added to it, so measuring again
        // in the same run doesn't count a death twice.
        return static_cast<float>(m.Oso_script->muerte_piedra);
    // The kind number matters here alone: 6 sums stone deaths, and the other row with this
    // measure, kind 10, sums super power-ups. With 12 stored and 3 in this run the result is 15.
    // The stored part is read and left unchanged, so the sum can be rebuilt at every step.
    case Medida::total:
        return static_cast<float>(
            tipo == 6 ? misiones_random::sumar(m.muerte_piedra_cont, m.Oso_script->muerte_piedra)
                      : misiones_random::sumar(m.super_power_up_cont, pu.super_power_up));
    }
    // Every measure returns inside the switch; this line covers a value outside the enum.
    return 0;
}

// The progress text, or nothing where the kind's labels have no text for the language.
std::optional<std::string> texto(const M& m, const Combinacion& c, bool completa) {
    const int idioma = m.idioma();
    // Languages are numbered from 1 and rows from 0. The lambda doesn't check the number, so it
    // may be called only below the es_idioma test.
    const auto etiquetas = [&](const Etiquetas& e) { return e[static_cast<size_t>(idioma - 1)]; };
    // These texts are plain numbers with no words in them, so they are returned before the
    // language is checked and appear whatever the language number is.
    switch (c.medida) {
    case Medida::banderas:
    case Medida::muertes:
    case Medida::total: {
        // A count can pass its target within one step. At completion the target is printed on both
        // sides, so 12 deaths for a target of 10 end as 10/10.
        const float hecho = completa ? m.barra_max_2_random : m.barra_actual_2_random;
        return entero(hecho) + "/" + entero(m.barra_max_2_random);
    }
    default:
        break;
    }
    // Without this return, the row lookup below would read outside the label tables. The caller
    // leaves the label's old text in place when nothing comes back.
    if (!core::es_idioma(idioma)) return std::nullopt;
    std::string s;
    if (c.medida == Medida::banderas_fijas) {
        const auto e = etiquetas(*c.etiquetas);
        // The labels already begin with "/1", so just the flag goes in front: flags 1 and 0 in
        // kind 4 start the text as "1/1 Treasure" and "0/1 Coin duplicator". The flags are printed
        // as they stand, at completion too.
        for (int i = 0; i < c.n_banderas; ++i)
            s += std::to_string(m.*c.banderas[static_cast<size_t>(i)].bandera) +
                 std::string(e[static_cast<size_t>(i)]);
        return s;
    }
    if (c.medida == Medida::tres_medios) {
        const auto e = etiquetas(completa ? tres_medios_completa : tres_medios);
        const std::string n = std::to_string(m.objetos_a_destruir_random);
        const std::array<float, 3> partes = {m.p_1, m.p_2, m.p_3};
        // While in progress the capped parts are shown, such as 10/10, 3/10 and 0/10 for n = 10.
        // At completion n stands on both sides of every part, without relying on p_1 to p_3.
        for (size_t i = 0; i < partes.size(); ++i)
            s += (completa ? n : entero(partes[i])) + "/" + n + std::string(e[i]);
        return s;
    }
    // tesoro_iman is the one measure left at this point, so its labels are used without another
    // test. A new measure that isn't handled above would end up with this text.
    const auto e = etiquetas(tesoro_iman);
    const std::string t = std::to_string(m.monedas_iman_tesoro);
    const std::array<float, 2> partes = {m.p_1, m.p_2};
    for (size_t i = 0; i < partes.size(); ++i)
        s += (completa ? t : entero(partes[i])) + "/" + t + std::string(e[i]);
    return s;
}

} // namespace

// Takes one step of the slot. The opening and closing calls frame it even when no kind is active,
// and the measuring between them runs only for a valid kind.
void Misiones::Actualizar_barra_mision_2_random(float valor_max, float valor_act) {
    // Slots are numbered from 1 but stored from 0, so index 1 is slot 2.
    const auto& r = misiones_random::ranuras[1];
    empezar_paso_random(r);
    // A copy, because completion sets tipo_2_random to 0 further down. The es_tipo test that
    // follows keeps k - 1 inside the table.
    const int k = tipo_2_random;
    if (misiones_random::es_tipo(k)) {
        const Combinacion& c = lista[static_cast<size_t>(k - 1)];
        auto& prefs = engine::prefs();
        // Completion comes one call after the target is reached. The call that measures 30 of 30
        // still writes the progress text, and the next one finds the bar full and takes the other
        // branch. Once full, the bar isn't measured again.
        if (barra_actual_2_random < barra_max_2_random) {
            // Measure first, then write the text: texto reads the progress and parts set by this
            // call.
            barra_actual_2_random = medir(*this, c, k);
            if (auto s = texto(*this, c, false)) txt_mision_2_barra_random->text = *s;
            // The stored total plus this run's count: repeating the save adds nothing twice.
            if (c.clave_total && Oso_script->Game_over)
                prefs.set_int(c.clave_total, engine::to_int(barra_actual_2_random));
        } else {
            // The text is built before the state changes. Clearing the kind then keeps later calls
            // out of this block, so completion is handled once.
            if (auto s = texto(*this, c, true)) txt_mision_2_barra_random->text = *s;
            tipo_2_random = 0;
            mision_2_completa_random = 1;
            // Rows made by fija have no drawn target and leave this key null.
            if (c.clave_objetivo) prefs.set_int(c.clave_objetivo, 0);
            // Zeroing the stored total keeps the finished sum from being carried into a later
            // mission of the same kind.
            if (c.clave_total) prefs.set_int(c.clave_total, 0);
        }
    }
    cerrar_paso_random(r, valor_max, valor_act);
}
