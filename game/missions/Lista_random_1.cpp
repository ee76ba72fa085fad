// The random missions per run (slot 1): twenty kinds, each measured against a live counter of
// the run (the counters of the fixed missions' kinds 1 to 20), with its stored target drawn by
// level band, its factor and its description in the five languages.
#include "engine/core/NumberText.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "game/core/Claves.h"
#include "game/missions/Listas_random.h"
#include "game/missions/Misiones.h"
#include "game/missions/Ranuras_random.h"

#include <array>
#include <string>

namespace {

using M = Misiones;
using misiones_random::Objetivo;
using misiones_random::Tabla_bandas;

namespace banda {
// Ten pairs, one per level band, counted in units of the factor that the kind's row in lista
// passes. Coins use 50, so the 4 that opens the first pair stands for 200 coins and the 100 that
// opens the last one for 5000. Changing a factor rescales the whole table, so the two must be
// tuned together.
constexpr Tabla_bandas monedas = {{{4, 11},
                                   {16, 21},
                                   {20, 31},
                                   {25, 36},
                                   {30, 41},
                                   {35, 46},
                                   {45, 56},
                                   {60, 86},
                                   {75, 101},
                                   {100, 201}}}; // 1
// In hundreds of metres, since the row passes factor 100: the first band opens at 700 m and the
// last at 5500 m. Neighbouring bands overlap, so moving up a band does not guarantee a longer
// distance than the one before.
constexpr Tabla_bandas distancia = {{{7, 21},
                                     {10, 31},
                                     {12, 41},
                                     {25, 46},
                                     {30, 46},
                                     {35, 51},
                                     {40, 56},
                                     {40, 61},
                                     {50, 66},
                                     {55, 100}}}; // 2
// In tens of seconds (factor 10). The lower numbers are all multiples of 6, which makes them whole
// minutes: 12 is 120 s or two minutes, 84 is 840 s or fourteen.
constexpr Tabla_bandas tiempo = {{{12, 25},
                                  {18, 31},
                                  {24, 37},
                                  {30, 43},
                                  {36, 55},
                                  {48, 73},
                                  {54, 79},
                                  {60, 91},
                                  {72, 103},
                                  {84, 145}}}; // 3
// In hundreds of points (factor 100), so 5 is 500 points. The last band starts at 401, above the
// 301 that ends the ninth, so the top level shares no target with the bands below it.
constexpr Tabla_bandas score = {{{5, 16},
                                 {30, 61},
                                 {45, 56},
                                 {50, 76},
                                 {60, 81},
                                 {75, 101},
                                 {100, 151},
                                 {125, 201},
                                 {150, 301},
                                 {401, 1001}}}; // 4
// Factor 1: the numbers are the power-ups themselves. This kind counts pickups of all sorts
// together, which is why it opens at 3 and ends near 30 while the table for a single sort stays at
// 12 or below.
constexpr Tabla_bandas power_ups = {{{3, 8},
                                     {6, 12},
                                     {8, 15},
                                     {10, 18},
                                     {12, 20},
                                     {13, 22},
                                     {15, 24},
                                     {16, 26},
                                     {17, 28},
                                     {20, 30}}}; // 5
// Shared by eight rows of lista, one for each power-up from the shield to the bomb. An edit here
// changes the difficulty of all eight; to tune one alone, give it a table of its own and point its
// row there.
constexpr Tabla_bandas poderes = {
    {{2, 4}, {3, 5}, {4, 7}, {4, 7}, {4, 8}, {5, 8}, {5, 9}, {5, 10}, {5, 10}, {7, 12}}}; // 6 to 13
// Factor 50 again: 2 is 100 coins. The bands sit below those of monedas because just the coins of
// treasures count here, not the run's whole take.
constexpr Tabla_bandas monedas_tesoro = {{{2, 5},
                                          {3, 6},
                                          {5, 9},
                                          {6, 10},
                                          {7, 10},
                                          {8, 11},
                                          {10, 16},
                                          {12, 19},
                                          {14, 26},
                                          {25, 36}}}; // 14
// Factor 50, so the first band opens at a single step of 50 coins. A lower number of 0 would allow
// a target of nothing, which the bar treats as reached at once.
constexpr Tabla_bandas monedas_iman = {{{1, 3},
                                        {2, 5},
                                        {5, 9},
                                        {6, 10},
                                        {8, 12},
                                        {10, 16},
                                        {12, 19},
                                        {14, 26},
                                        {20, 36},
                                        {30, 41}}}; // 15
// Objects counted one by one, whatever destroyed them. The second band keeps the lower number 5 of
// the first and just widens upwards, from 11 to 16.
constexpr Tabla_bandas destruidos = {{{5, 11},
                                      {5, 16},
                                      {12, 26},
                                      {15, 31},
                                      {20, 36},
                                      {25, 46},
                                      {30, 51},
                                      {35, 76},
                                      {50, 101},
                                      {75, 151}}}; // 16
// Holds the same numbers as por_bomba but is a separate table, so a change made here does not
// reach the bomb's kind.
constexpr Tabla_bandas por_escudo = {{{4, 8},
                                      {10, 16},
                                      {12, 21},
                                      {14, 26},
                                      {18, 31},
                                      {20, 36},
                                      {25, 45},
                                      {30, 61},
                                      {50, 76},
                                      {60, 121}}}; // 17
// Tuned on its own, not as a share of destruidos: its last band opens at 150, twice the 75 of the
// kind that counts all destroyed objects.
constexpr Tabla_bandas por_capa = {{{6, 11},
                                    {10, 21},
                                    {20, 41},
                                    {25, 51},
                                    {40, 76},
                                    {50, 101},
                                    {60, 121},
                                    {76, 151},
                                    {100, 176},
                                    {150, 251}}}; // 18
// Equal to por_escudo pair by pair. Keeping two tables lets the shield and the bomb be balanced
// apart later without touching lista.
constexpr Tabla_bandas por_bomba = {{{4, 8},
                                     {10, 16},
                                     {12, 21},
                                     {14, 26},
                                     {18, 31},
                                     {20, 36},
                                     {25, 45},
                                     {30, 61},
                                     {50, 76},
                                     {60, 121}}}; // 19
// Single stones, factor 1. Like the other tables it is reached through a pointer kept in lista, so
// it has to stay an object with static lifetime.
constexpr Tabla_bandas piedras = {{{4, 13},
                                   {10, 21},
                                   {12, 31},
                                   {15, 36},
                                   {20, 41},
                                   {26, 51},
                                   {31, 61},
                                   {36, 76},
                                   {50, 101},
                                   {76, 151}}}; // 20
} // namespace banda

// One row of lista: the target's description, which goes to llenar_random, plus two switches that
// the bar method below reads on its own.
struct Tipo_por_partida {
    Objetivo objetivo;
    // Concerns just the running count on the label. The target after the slash goes through
    // float_text in either case, and the bar itself keeps the unrounded counter.
    bool decimal;            // the count shows its fraction (coins, time, score)
    // Set for kinds 1 to 4. For the other sixteen the bar method leaves the stored key as it is on
    // completion.
    bool borra_al_completar; // a completion clears the stored target: the next one is drawn anew
};

// Builds a row from what differs between kinds. The table is taken by reference and its address is
// stored, so pass a named table from banda; a temporary would leave the row pointing at a dead
// object. The two switches default to false, and borra cannot be given without writing decimal
// first, as the distance row does with false, true.
constexpr Tipo_por_partida tipo(int M::*campo, const char* clave, int factor,
                                const Tabla_bandas& bandas, bool decimal = false,
                                bool borra = false) {
    // The 1 and the 0 fill the last two members of Objetivo: a multiplier of one and no fixed
    // target, because all kinds of this slot draw theirs.
    return {{campo, clave, factor, &bandas, 1, 0}, decimal, borra};
}

// Position is meaning: kind k sits at index k - 1, here and in textos, and contador(k) is asked
// with the same k. Inserting or swapping a row therefore has to be repeated in textos and agree
// with the counters, or a mission would describe one thing and measure another. A row too many
// fails to compile, but a missing one is filled with defaults without an error.
const std::array<Tipo_por_partida, misiones_random::tipos> lista = {{
    tipo(&M::cantidad_monedas_random, clave::cantidad_monedas_random, 50, banda::monedas, true,
         true),
    tipo(&M::distancia_random, clave::distancia_random, 100, banda::distancia, false, true),
    tipo(&M::tiempo_random, clave::tiempo_random, 10, banda::tiempo, true, true),
    tipo(&M::score_random, clave::score_random, 100, banda::score, true, true),
    tipo(&M::power_up_random, clave::power_up_random, 1, banda::power_ups),
    tipo(&M::escudos_random, clave::escudos_random, 1, banda::poderes),
    tipo(&M::tesoros_random, clave::tesoros_random, 1, banda::poderes),
    tipo(&M::duplicadores_random, clave::duplicadores_random, 1, banda::poderes),
    tipo(&M::capas_random, clave::capas_random, 1, banda::poderes),
    tipo(&M::estrellas_random, clave::estrellas_random, 1, banda::poderes),
    tipo(&M::doble_salto_random, clave::doble_salto_random, 1, banda::poderes),
    tipo(&M::iman_random, clave::iman_random, 1, banda::poderes),
    tipo(&M::bomba_random, clave::bomba_random, 1, banda::poderes),
    tipo(&M::monedas_tesoro_random, clave::monedas_tesoro_random, 50, banda::monedas_tesoro),
    tipo(&M::monedas_iman_random, clave::monedas_iman_random, 50, banda::monedas_iman),
    tipo(&M::objetos_destruidos_random, clave::objetos_destruidos_random, 1, banda::destruidos),
    tipo(&M::objetos_destruidos_escudo_random, clave::objetos_destruidos_escudo_random, 1,
         banda::por_escudo),
    tipo(&M::objetos_destruidos_capa_random, clave::objetos_destruidos_capa_random, 1,
         banda::por_capa),
    tipo(&M::objetos_destruidos_bomba_random, clave::objetos_destruidos_bomba_random, 1,
         banda::por_bomba),
    tipo(&M::piedras_destruidas_random, clave::piedras_destruidas_random, 1, banda::piedras),
}};

// English, Spanish, French, Italian, Portuguese; '#' is the target. Their wording and spacing
// are the shipped texts: keep them.
constexpr std::array<core::Textos, misiones_random::tipos> textos = {{
    {"Get # coins in one game", "Consigue # monedas en una partida",
     "Obtenez # pièces en un seul jeu", "Ottieni # monete in una partita",
     "Consiga # moedas em um jogo"}, // 1
    {"Travel # meters in one game", "Recorre # metros en una partida",
     "Parcourez # mètres en un seul jeu", "Percorri # metri in una partita",
     "Viaje # metros em um jogo"}, // 2
    {"Play for # seconds in one game", "Juega por # segundos en una partida",
     "Jouez pendant # secondes en un seul jeu", "Gioca per # secondi in una partita",
     "Jogue por # segundos em um jogo"}, // 3
    {"Get # score in a game", "Consigue # de score en una partida", "Obtenez # points dans un jeu",
     "Ottieni # di punteggio in una partita", "Obter # pontos em um jogo"}, // 4
    {"Get # power ups in one game", "Consigue # power ups en una partida",
     "Obtenez # power-ups en un seul jeu", "Ottieni # power-up in un gioco",
     "Consiga # power-ups em um jogo"}, // 5
    {"Get # shields in one game", "Consigue # escudos en una partida",
     "Obtenez # boucliers en un seul jeu", "Ottieni # scudi in una partita",
     "Consiga # escudos em um jogo"}, // 6
    {"Collect # treasures in one game", "Consigue # tesoros en una partida",
     "Collectez # trésors en un seul jeu", "Raccogli # tesori in una partita",
     "Colete # tesouros em um jogo"}, // 7
    {"Get # coin duplicators in one game", "Consigue # duplicadores de monedas en una partida",
     "Obtenez # duplicateurs de pièces en un seul jeu",
     "Ottieni # duplicatori di monete in un gioco",
     "Obtenha # duplicadores de moedas em um jogo"}, // 8
    {"Get # cloak in one game", "Consigue # capas en una partida", "Obtenez # capes en un seul jeu",
     "Ottieni # mantello in un gioco", "Obtenha # capas em um jogo"}, // 9
    {"Get # score duplicators in one game", "Consigue # duplcadores de score en una partida",
     "Obtenez # duplicateurs de score en un seul jeu",
     "Ottieni # duplicatori di punteggio in una partita",
     "Obtenha # duplicadores de pontuação em um jogo"}, // 10
    {"Get # double jump power ups in one game", "Consigue # doble salto en una partida",
     "Obtenez # power-ups de double saut en un seul jeu",
     "Ottieni # power-up con doppio salto in una partita",
     "Consiga # power-ups de salto duplo em um jogo"}, // 11
    {"Get # magnets in one game", "Consigue # imanes en una partida",
     "Obtenez # aimants en un seul jeu", "Ottieni # magneti in una partita",
     "Consiga # ímãs em um jogo"}, // 12
    {"Get # bomb power ups in one game", "Consigue # bombas en una partida",
     "Obtenez # power-ups de bombe en un seul jeu", "Ottieni # potenziamenti bomba in una partita",
     "Consiga # power-ups de bomba em uma partida"}, // 13
    {"Collect # Treasure Coins in one game", "Consigue # monedas en tesoros en una partida",
     "Collectez # pièces au trésor en un seul jeu", "Raccogli # monete del tesoro in una partita",
     "Colete # moedas do tesouro em uma partida"}, // 14
    {"Collect # coins with the magnet in one game", "Consigue # monedas con el imán en una partida",
     "Collectez # pièces avec l'aimant en un seul jeu",
     "Raccogli # monete con il magnete in una partita",
     "Colete # moedas com o ímã em uma partida"}, // 15
    {"Destroy # objects in one game", "Destruye # objetos en una partida",
     "Détruisez # objets en un seul jeu", "Distruggi # oggetti in un gioco",
     "Destrua # objetos em um jogo"}, // 16
    {"Destroy # objects with the shield in one game",
     "Destruye # objetos con el escudo en una partida",
     "Détruisez # objets avec le bouclier en un seul jeu",
     "Distruggi # oggetti con lo scudo in una partita",
     "Destrua # objetos com o escudo em uma partida"}, // 17
    {"Destroy # objects with the cloak in one game",
     "Destruye # objetos con la capa en una partida",
     "Détruisez # objets avec la cape en un seul jeu",
     "Distruggi # oggetti con il mantello in una partita",
     "Destrua # objetos com a capa em um jogo"}, // 18
    {"Destroy # objects with the bomb in one game",
     "Destruye # objetos con la bomba en una partida",
     "Détruisez # objets avec la bombe en un seul jeu",
     "Distruggi # oggetti con la bomba in una partita",
     "Destrua # objetos com a bomba em uma partida"}, // 19
    {"Destroy # stones in one game", "Destruye # piedras en una partida",
     "Détruisez # pierres en un seul jeu", "Distruggi # pietre in una partita",
     "Destrua # pedras em um jogo"}, // 20
}};

// Does no range check. Callers test es_tipo first, because k = 0 would turn into a huge unsigned
// index and read outside the array.
const Tipo_por_partida& de(int k) {
    return lista[static_cast<size_t>(k - 1)];
}

} // namespace

// Fills slot 1 from the drawn kind: the target's description and the five texts are picked by the
// same number, then llenar_random does the work common to the slots. With mision_random at 3 it
// passes lista[2], the seconds target, and the text "Play for # seconds in one game".
void Misiones::Misiones_lista_random_1() {
    const int k = mision_random;
    // This test must come before de(k) and the textos lookup, which index unchecked. A number that
    // is no kind still reaches llenar_random, with an empty target and empty texts, so the slot is
    // handled there instead of being skipped.
    if (!misiones_random::es_tipo(k)) return llenar_random(misiones_random::ranuras[0], k, {}, {});
    llenar_random(misiones_random::ranuras[0], k, de(k).objetivo,
                  textos[static_cast<size_t>(k - 1)]);
}

// One step of the slot 1 bar. The shared opening step runs first, then the measuring for a valid
// kind, then the shared closing step, which receives both arguments untouched. Completion comes
// one call after the target is met: with a target of 8 and a counter going from 7 to 9, this call
// stores 9 and shows it, and the next finds 9 < 8 false and completes.
void Misiones::Actualizar_barra_mision_1_random(float valor_max, float valor_act) {
    const auto& r = misiones_random::ranuras[0];
    empezar_paso_random(r);
    // Read after the opening step, so a kind changed there counts in this same call. The local
    // copy also keeps t on the finished kind's row once tipo_1_random has been zeroed below.
    const int k = tipo_1_random;
    // After a completion the kind is 0, so later calls skip the measuring and run just the opening
    // and closing steps until a new kind is set.
    if (misiones_random::es_tipo(k)) {
        const Tipo_por_partida& t = de(k);
        // Compares the value left by an earlier call, not the live counter. A maximum of 0 with a
        // bar at 0 counts as reached, so the target has to be filled in before the kind becomes
        // valid.
        if (barra_actual_1_random < barra_max_1_random) {
            const float valor = contador(k);
            // Assigned, not accumulated, so the bar follows the counter and may pass the maximum.
            // The fraction is kept even for kinds whose label shows a whole number, and the next
            // comparison uses it.
            barra_actual_1_random = valor;
            txt_mision_1_barra_random->text =
                (t.decimal ? engine::float_text(valor) : std::to_string(engine::to_int(valor))) +
                "/" + engine::float_text(barra_max_1_random);
        } else {
            // Reached on an earlier frame, or set by a skip: the counter is not read again.
            txt_mision_1_barra_random->text = engine::float_text(barra_max_1_random) + "/" +
                                              engine::float_text(barra_max_1_random);
            // The label has already been set to maximum over maximum, which hides any overshoot
            // such as 9 of 8. The flag is raised before the closing step, so that step sees the
            // mission as done within this call.
            mision_1_completa_random = 1;
            // Stops this branch from running again for the same mission; without it the flag and
            // the stored key would be rewritten on each call.
            tipo_1_random = 0;
            // Uses the row bound before the kind was zeroed. Just the stored preference is cleared
            // here; the member that objetivo.campo points to is not touched by this line.
            if (t.borra_al_completar) engine::prefs().set_int(t.objetivo.clave, 0);
        }
    }
    // Outside the test on purpose of order: it runs for a running mission, a just completed one
    // and an empty slot alike, and it must stay last to see the bar, flag and kind this call has
    // settled.
    cerrar_paso_random(r, valor_max, valor_act);
}
