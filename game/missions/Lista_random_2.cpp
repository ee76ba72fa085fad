// The random combination missions (slot 2): twenty kinds of their own numbering, seven with a
// stored target drawn by level band, thirteen fixed sets of power-ups or super power-ups, each
// with its description in the five languages. Their measuring is in Progreso_combinacion.cpp.
#include "game/core/Claves.h"
#include "game/missions/Listas_random.h"
#include "game/missions/Misiones.h"
#include "game/missions/Ranuras_random.h"

#include <array>

namespace {

using M = Misiones;
using misiones_random::Objetivo;
using misiones_random::Tabla_bandas;

namespace banda {
// Counts distinct power-ups, so the numbers must stay within the eight kinds that exist
// (tipos_power_up); they end at 6. Many bands are equal, so a higher level often changes nothing
// here.
constexpr Tabla_bandas diferentes = {
    {{3, 4}, {3, 4}, {4, 5}, {4, 5}, {4, 6}, {4, 6}, {4, 6}, {4, 6}, {5, 6}, {5, 6}}}; // 1
// The number asked of each of the three means, not the sum. Its row in lista passes 3 as the
// multiplier: a drawn 4 asks for 4 objects by the shield, 4 by the cloak and 4 by the bomb, 12 in
// all.
constexpr Tabla_bandas tres_medios = {
    {{1, 4}, {2, 5}, {2, 5}, {3, 6}, {3, 6}, {4, 6}, {4, 6}, {5, 7}, {5, 7}, {6, 10}}}; // 2
// In steps of 50 coins: the first band opens at 50 coins and the last at 750. The row's factor has
// to stay 50 for these numbers to keep that meaning.
constexpr Tabla_bandas tesoro_iman = {{{1, 4},
                                       {2, 5},
                                       {4, 7},
                                       {4, 8},
                                       {5, 11},
                                       {6, 11},
                                       {8, 16},
                                       {10, 16},
                                       {12, 21},
                                       {15, 26}}}; // 3 (× 50)
// Deaths within one run, hence the small numbers, which never pass 6. The first four bands are the
// same, as are the next five, so the level matters at just two points.
constexpr Tabla_bandas muertes = {
    {{2, 4}, {2, 4}, {2, 4}, {2, 4}, {3, 6}, {3, 6}, {3, 6}, {3, 6}, {3, 6}, {4, 6}}}; // 5
// The same kind of death as in muertes but summed in total instead of within a run, which is why
// the bands start at 5 and reach 26.
constexpr Tabla_bandas muertes_total = {{{5, 11},
                                         {5, 11},
                                         {5, 11},
                                         {6, 11},
                                         {6, 11},
                                         {7, 16},
                                         {8, 21},
                                         {9, 21},
                                         {10, 21},
                                         {10, 26}}}; // 6
// Different super power-ups within one run. Its row writes to the same member and key as the one
// using super_total, so the two kinds are told apart by their number and not by the stored value.
constexpr Tabla_bandas super_diferentes = {
    {{1, 3}, {2, 4}, {2, 5}, {2, 6}, {3, 6}, {3, 7}, {4, 7}, {4, 7}, {5, 8}, {5, 9}}}; // 9
// Here repeats count and the sum is kept in total, so the numbers can go far past the number of
// power-up kinds: the last band opens at 20.
constexpr Tabla_bandas super_total = {{{2, 6},
                                       {2, 8},
                                       {3, 11},
                                       {4, 11},
                                       {5, 16},
                                       {8, 16},
                                       {10, 21},
                                       {12, 21},
                                       {15, 26},
                                       {20, 31}}}; // 10
} // namespace banda

// Row for a kind whose target is drawn and stored. The factor sets the unit of the stored value,
// as with the coins kept already times 50, while veces says how many times the target is asked. As
// factor comes first in the list, the row with three means has to write its 1 to reach the 3.
constexpr Objetivo sorteado(int M::*campo, const char* clave, const Tabla_bandas& bandas,
                            int factor = 1, float veces = 1) {
    // The closing 0 is the fixed target, which a drawn row does not use. The address of bandas is
    // kept, so the argument must be one of the named tables above and not a temporary.
    return {campo, clave, factor, &bandas, veces, 0};
}
// Row for a kind with a set goal. The target is how many things the text names: kind 4 lists a
// duplicator, a treasure and a magnet, so 3.
constexpr Objetivo fijo(float objetivo) {
    // Member, key and table are null because nothing is drawn or stored for these kinds. Code that
    // handles a row has to check for this before it follows one of the pointers.
    return {nullptr, nullptr, 0, nullptr, 0, objetivo};
}

// Kind k is at index k - 1, in step with textos. Kinds 1, 2, 3, 5, 6, 9 and 10 are drawn and the
// rest are fixed: 3 for kinds that name three power-ups, 4 for kinds 18 to 20, which name four.
// Kinds 5 and 6 share one member and key, as do 9 and 10, so a value stored under one is the same
// value the other refers to. Adding or moving a row means doing the same in textos.
const std::array<Objetivo, misiones_random::tipos> lista = {{
    sorteado(&M::power_up_random_dif, clave::power_up_random_dif, banda::diferentes),
    // N by each of the shield, the cloak and the bomb.
    sorteado(&M::objetos_a_destruir_random, clave::objetos_a_destruir_random, banda::tres_medios, 1,
             3),
    // Stored as coins, already times 50.
    sorteado(&M::monedas_iman_tesoro, clave::monedas_iman_tesoro, banda::tesoro_iman, 50),
    fijo(3),
    sorteado(&M::muerte_piedra_random, clave::muerte_piedra_random, banda::muertes),
    sorteado(&M::muerte_piedra_random, clave::muerte_piedra_random, banda::muertes_total),
    fijo(3),
    fijo(3),
    sorteado(&M::super_power_up_dif, clave::super_power_up_dif, banda::super_diferentes),
    sorteado(&M::super_power_up_dif, clave::super_power_up_dif, banda::super_total),
    fijo(3),
    fijo(3),
    fijo(3),
    fijo(3),
    fijo(3),
    fijo(3),
    fijo(3),
    fijo(4),
    fijo(4),
    fijo(4),
}};

// English, Spanish, French, Italian, Portuguese; '#' is the drawn target. Their wording and
// spacing are the shipped texts: keep them.
constexpr std::array<core::Textos, misiones_random::tipos> textos = {{
    {"Get # different power ups in one game", "Consigue # power ups diferentes en una partida",
     "Obtenez # power-ups différents en un seul jeu", "Ottieni # diversi power-up in un gioco",
     "Consiga # power-ups diferentes em um jogo"}, // 1
    {"Destroy # objects with the shield, cloak and bomb in one game",
     "Destruye # objetos con el escudo, la capa y la bomba en una partida",
     "Détruisez # objets avec le bouclier, la cape et la bombe en un seul jeu",
     "Distruggi # oggetti con lo scudo, il mantello e la bomba in una partita",
     "Destrua # objetos com o escudo, capa e bomba em uma partida"}, // 2
    {"Get # coins in the treasure and with the magnet in one game",
     "Consigue # monedas en el tesoro y con el imán en una partida",
     "Obtenez # pièces dans le trésor et avec l'aimant en un seul jeu",
     "Ottieni # monete nel tesoro e con il magnete in una partita",
     "Consiga # moedas no tesouro e com o ímã em um jogo"}, // 3
    {"Get a coin duplicator, treasure and magnet in one game",
     "Consigue un duplicador de monedas, un tesoro y un imán en una partida",
     "Obtenez un duplicateur de pièces, un trésor et un aimant en un seul jeu",
     "Ottieni un duplicatore di monete, un tesoro e una calamita in un gioco",
     "Obter um duplicador de moedas, tesouro e ímã em um jogo"}, // 4
    {"Die # times with a stone in a game", "Muere # veces con una piedra en una partida",
     "Mourir # fois avec une pierre dans un seul jeu",
     "Muori # volte con una pietra in una partita",
     "Morra # vezes com uma pedra em uma partida"}, // 5
    {"Die # times with one stone in total", "Muere # veces con una piedra en total",
     "Mourir # fois avec une pierre au total", "Muori # volte con un totale di pietre",
     "Morra # vezes com uma pedra no total"}, // 6
    {"Use the super coin duplicator, the super magnet and the super treasure in one game",
     "Usa el súper duplicador de monedas, el súper imán y el súper tesoro en una partida",
     "Utilisez le super duplicateur de pièces, le super aimant et le super trésor dans un seul jeu",
     "Usa il duplicatore di super monete, il super magnete e il super tesoro in un gioco",
     "Use o super duplicador de moedas, o super ímã e o super tesouro em um jogo"}, // 7
    {"Use the super shield, super cloak, and super bomb in one game",
     "Usa el súper escudo, la súper capa y la súper bomba en una partida",
     "Utilisez le super bouclier, la super cape et la super bombe dans un seul jeu",
     "Usa il super scudo, il super mantello e la super bomba in un gioco",
     "Use o super escudo, super capa e super bomba em um jogo"}, // 8
    {"Use # different super power ups in one game",
     "Usa # súper power ups diferentes en una partida",
     "Utilisez # super power-ups différents dans un seul jeu",
     "Usa # diversi superpoteri in un gioco", "Use # super power-ups diferentes em um jogo"}, // 9
    {"Use # super power ups in total", "Usa # súper power ups en total",
     "Utilisez # super power-ups au total", "Usa # superpoteri in totale",
     "Use # super power-ups no total"}, // 10
    {"Get a shield, cloak, and bomb in one game",
     "Consigue un escudo, una capa y una bomba en una partida",
     "Obtenez un bouclier, une cape et une bombe en un seul jeu",
     "Ottieni uno scudo, un mantello e una bomba in una partita",
     "Consiga um escudo, capa e bomba em uma partida"}, // 11
    {"Get a shield, a score duplicator and a double jump in a game",
     "Consigue un escudo, un duplicador de score y un doble salto en una partida",
     "Obtenez un bouclier, un duplicateur de score et un double saut dans un jeu",
     "Ottieni uno scudo, un duplicatore di punteggio e un doppio salto in una partita",
     "Consiga um escudo, um duplicador de pontos e um salto duplo em um jogo"}, // 12
    {"Use the super shield, super score duplicator and super double jump in a game",
     "Usa el súper escudo, súper duplicador de score y súper doble salto en una partida",
     "Utilisez le super bouclier, le duplicateur de super scores et le super double saut dans un "
     "jeu",
     "Usa il super shield, il duplicatore di super score e il super doppio salto in una partita",
     "Use o super escudo, o super duplicador de pontos e o super salto duplo em um jogo"}, // 13
    {"Get a cloak, double jump, and magnet in one game",
     "Consigue una capa, un doble salto y un imán en una partida",
     "Obtenez une cape, un double saut et un aimant en un seul jeu",
     "Ottieni un mantello, un doppio salto e una calamita in una partita",
     "Consiga uma capa, salto duplo e ímã em uma partida"}, // 14
    {"Use the super cape, super double jump and super magnet in one game",
     "Usa la súper capa, súper doble salto y súper imán en una partida",
     "Utilisez la super cape, le super double saut et le super aimant dans un seul jeu",
     "Usa il super mantello, il super doppio salto e il super magnete in un gioco",
     "Use a super capa, super salto duplo e super ímã em um jogo"}, // 15
    {"Get a treasure, a score duplicator and a magnet in one game",
     "Consigue un tesoro, un duplicador de score y un imán en una partida",
     "Obtenez un trésor, un duplicateur de score et un aimant dans un seul jeu",
     "Ottieni un tesoro, un duplicatore di punteggio e una calamita in una partita",
     "Consiga um tesouro, um duplicador de pontos e um ímã em um jogo"}, // 16
    {"Use the super treasure, super score duplicator and super magnet in one game",
     "Usa el súper tesoro, súper duplicador de score y súper imán en una partida",
     "Utilisez le super trésor, le duplicateur de super scores et le super aimant dans un seul jeu",
     "Usa il super tesoro, il duplicatore di super punteggi e il super magnete in una partita",
     "Use o super tesouro, duplicador de super pontuação e super ímã em um jogo"}, // 17
    {"Use the super treasure, the treasure, super magnet and a magnet in one game",
     "Usa el súper tesoro, el tesoro, súper imán y un imán en una partida",
     "Utilisez le super trésor, le trésor, le super aimant et un aimant dans un seul jeu",
     "Usa il super tesoro, il tesoro, il super magnete e un magnete in un gioco",
     "Use o super tesouro, o tesouro, o super ímã e um ímã em um jogo"}, // 18
    {"Use the super shield, shield, super cloak, and cloak in one game",
     "Usa el súper escudo, el escudo, súper capa y una capa en una partida",
     "Utilisez le super bouclier, le bouclier, la super cape et la cape en un seul jeu",
     "Usa il super scudo, lo scudo, il super mantello e il mantello in un gioco",
     "Use o super escudo, escudo, super capa e capa em um jogo"}, // 19
    {"Use the super shield, shield, super bomb and a bomb in one game",
     "Usa el súper escudo, el escudo, súper bomba y una bomba en una partida",
     "Utilisez le super bouclier, le bouclier, la super bombe et une bombe en un seul jeu",
     "Usa il super scudo, lo scudo, la super bomba e una bomba in una partita",
     "Use o super escudo, escudo, super bomba e uma bomba em uma partida"}, // 20
}};

} // namespace

// Slot 2's counterpart of Misiones_lista_random_1: it chooses the row and texts by kind and leaves
// the filling to llenar_random. The numbers are this slot's own, so kind 4 is the duplicator,
// treasure and magnet set here but the score mission in slot 1.
void Misiones::Misiones_lista_random_2() {
    // Taken from mision_random_2, and the slot passed below is ranuras[1]. Both belong to slot 2
    // and have to change together if this method is copied for another slot.
    const int k = mision_random_2;
    // Leaves before the index is worked out, since a kind of 0 would wrap to a huge size_t. The
    // slot is still passed on, with an empty target and empty texts, so an invalid kind is dealt
    // with in the same place as a valid one.
    if (!misiones_random::es_tipo(k)) return llenar_random(misiones_random::ranuras[1], k, {}, {});
    // Kinds count from 1 and the arrays from 0. One index serves both arrays, so target and
    // description cannot come from different kinds.
    const auto i = static_cast<size_t>(k - 1);
    // Drawn and fixed kinds take the same call. The texts of the fixed ones contain no '#', so
    // their 3 or 4 does not appear in the description; kind 1, by contrast, has a '#' for its
    // drawn number.
    llenar_random(misiones_random::ranuras[1], k, lista[i], textos[i]);
}
