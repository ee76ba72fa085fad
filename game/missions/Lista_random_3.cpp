// The random missions over several runs (slot 3): the twenty kinds of slot 1, each with a
// stored target drawn by level band and a stored total of earlier runs, to which the run's
// count is added; the total is saved on every frame once the run is over.
#include "engine/core/NumberText.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "game/core/Claves.h"
#include "game/missions/Listas_random.h"
#include "game/missions/Misiones.h"
#include "game/missions/Ranuras_random.h"
#include "game/run/Oso.h"

#include <array>
#include <string>

namespace {

using M = Misiones;
using misiones_random::Objetivo;
using misiones_random::Tabla_bandas;

namespace banda {
// Ten rows, one per level band. The upper bound is never drawn, so level 25 falls in band 3 and
// draws 125 to 250; `lista` gives this table the factor 100, which makes the stored target 12500
// to 25000 in steps of 100.
constexpr Tabla_bandas monedas = {{{50, 76},
                                   {60, 81},
                                   {125, 251},
                                   {150, 301},
                                   {175, 326},
                                   {200, 351},
                                   {225, 376},
                                   {250, 401},
                                   {275, 426},
                                   {300, 451}}}; // 1
// Factor 100 as well: band 1 gives 5000 to 10000, and band 4 stops at 224, so its largest target
// is 22400. Neighbouring rows overlap, so a higher level can still draw a smaller target than a
// lower one.
constexpr Tabla_bandas distancia = {{{50, 101},
                                     {100, 151},
                                     {125, 201},
                                     {150, 225},
                                     {175, 251},
                                     {200, 276},
                                     {225, 301},
                                     {250, 351},
                                     {275, 401},
                                     {350, 501}}}; // 2
// Factor 10: band 1 gives 600 to 830 seconds, band 10 gives 1500 to 2090.
constexpr Tabla_bandas tiempo = {{{60, 84},
                                  {72, 108},
                                  {84, 120},
                                  {90, 126},
                                  {96, 138},
                                  {108, 150},
                                  {120, 156},
                                  {126, 172},
                                  {132, 178},
                                  {150, 210}}}; // 3
// Factor 100: 5000 to 7500 in band 1, 200000 to 500000 in band 10. The bar keeps targets in a
// float, which holds whole numbers exactly up to 16777216, well above the largest one here.
constexpr Tabla_bandas score = {{{50, 76},
                                 {75, 126},
                                 {100, 151},
                                 {150, 251},
                                 {200, 301},
                                 {300, 401},
                                 {400, 551},
                                 {750, 1001},
                                 {1000, 1501},
                                 {2000, 5001}}}; // 4
// Factor 1: the draw is the target itself, 10 to 25 in band 1 and 150 to 250 in band 10.
constexpr Tabla_bandas power_ups = {{{10, 26},
                                     {15, 41},
                                     {25, 51},
                                     {35, 76},
                                     {45, 101},
                                     {75, 126},
                                     {90, 151},
                                     {100, 176},
                                     {125, 201},
                                     {150, 251}}}; // 5
// Shared by eight kinds with factor 1, so a changed row moves all eight. Targets already stored
// keep their value, because llenar_random draws only where the stored target is 0.
constexpr Tabla_bandas poderes = {{{10, 16},
                                   {12, 19},
                                   {15, 26},
                                   {20, 31},
                                   {25, 36},
                                   {30, 41},
                                   {35, 46},
                                   {40, 51},
                                   {45, 56},
                                   {50, 101}}}; // 6 to 13
// Factor 50: band 1 draws 5 to 10 and gives 250 to 500 coins; band 10 stops at 249, so its top is
// 12450.
constexpr Tabla_bandas monedas_poder = {{{5, 11},
                                         {10, 21},
                                         {20, 31},
                                         {25, 41},
                                         {35, 51},
                                         {60, 101},
                                         {100, 126},
                                         {125, 151},
                                         {150, 176},
                                         {175, 250}}}; // 14, 15
// Factor 1. Band 1 stops at 99 and band 2 starts at 150, so no target from 100 to 149 can come out
// of this table.
constexpr Tabla_bandas destruidos = {{{50, 100},
                                      {150, 201},
                                      {200, 301},
                                      {300, 451},
                                      {400, 601},
                                      {500, 751},
                                      {600, 901},
                                      {750, 1251},
                                      {1000, 2001},
                                      {2000, 3001}}}; // 16
// The two kinds share the ranges only; each has its own stored target and total. Level 40 is still
// band 4 and draws 75 to 100, level 41 is band 5 and draws 125 to 175.
constexpr Tabla_bandas por_escudo_o_bomba = {{{15, 26},
                                              {25, 51},
                                              {50, 76},
                                              {75, 101},
                                              {125, 176},
                                              {150, 201},
                                              {175, 251},
                                              {200, 351},
                                              {250, 451},
                                              {450, 751}}}; // 17, 19
// Factor 1. Band 3 stops at 149, while band 10 is by far the widest row with 750 to 2000.
constexpr Tabla_bandas por_capa = {{{50, 76},
                                    {75, 101},
                                    {100, 150},
                                    {200, 251},
                                    {225, 301},
                                    {275, 351},
                                    {350, 451},
                                    {400, 551},
                                    {500, 751},
                                    {750, 2001}}}; // 18
// Factor 1: level 50 is band 5 and gives 176 to 275. In each row the first number must stay below
// the second, since an equal pair would leave nothing to draw.
constexpr Tabla_bandas piedras = {{{25, 51},
                                   {50, 76},
                                   {125, 176},
                                   {150, 251},
                                   {176, 276},
                                   {200, 301},
                                   {225, 351},
                                   {275, 401},
                                   {400, 501},
                                   {500, 1001}}}; // 20
} // namespace banda

// One kind of this list, with two stored values: the target under objetivo.clave and the total of
// earlier runs under clave_acumulado. Both go back to 0 together when the mission is completed.
struct Tipo_acumulado {
    // Passed to llenar_random, which reuses or draws the target through it. Its campo is set for
    // every entry of `lista`, so no kind here has a fixed target.
    Objetivo objetivo;
    // The member holds the total as it was loaded. The bar step reads it but does not write it;
    // the new total goes to prefs.
    int M::*acumulado; // named like its key
    // Must be the key from which claves_random loads the member in `acumulado`, or the total would
    // be saved in one place and read from another.
    const char* clave_acumulado;
};

// Fills in what is the same for every kind: veces is 1, so the bar target equals the stored
// target, and fijo is 0, which has no effect while campo is set.
constexpr Tipo_acumulado tipo(int M::*campo, const char* clave, int M::*acumulado,
                              const char* clave_acumulado, int factor, const Tabla_bandas& bandas) {
    // Only the address of `bandas` is kept, so the argument must outlive `lista`, as the tables in
    // `banda` do. A table built inside the call would leave a dangling pointer.
    return {{campo, clave, factor, &bandas, 1, 0}, acumulado, clave_acumulado};
}

// The position carries the meaning: index k - 1 is kind k, here, in `textos` and in the number
// passed to contador. That number is also what prefs keeps for the slot, so reordering would turn
// a saved mission into another one. A new entry needs its target and total in claves_random too,
// or they would not be loaded.
const std::array<Tipo_acumulado, misiones_random::tipos> lista = {{
    tipo(&M::monedas_rdm, clave::monedas_rdm, &M::monedas_cont, clave::monedas_cont, 100,
         banda::monedas),
    tipo(&M::distancia_rdm, clave::distancia_rdm, &M::distancia_cont, clave::distancia_cont, 100,
         banda::distancia),
    tipo(&M::tiempo_rdm, clave::tiempo_rdm, &M::tiempo_cont, clave::tiempo_cont, 10, banda::tiempo),
    tipo(&M::score_rdm, clave::score_rdm, &M::score_cont, clave::score_cont, 100, banda::score),
    tipo(&M::power_up_rdm, clave::power_up_rdm, &M::power_up_cont, clave::power_up_cont, 1,
         banda::power_ups),
    tipo(&M::escudos_rdm, clave::escudos_rdm, &M::escudos_cont, clave::escudos_cont, 1,
         banda::poderes),
    tipo(&M::tesoro_rdm, clave::tesoro_rdm, &M::tesoro_cont, clave::tesoro_cont, 1, banda::poderes),
    tipo(&M::duplicadores_rdm, clave::duplicadores_rdm, &M::duplicadores_cont,
         clave::duplicadores_cont, 1, banda::poderes),
    tipo(&M::capas_rdm, clave::capas_rdm, &M::capas_cont, clave::capas_cont, 1, banda::poderes),
    tipo(&M::estrellas_rdm, clave::estrellas_rdm, &M::estrellas_cont, clave::estrellas_cont, 1,
         banda::poderes),
    tipo(&M::doble_salto_rdm, clave::doble_salto_rdm, &M::doble_salto_cont, clave::doble_salto_cont,
         1, banda::poderes),
    tipo(&M::iman_rdm, clave::iman_rdm, &M::iman_cont, clave::iman_cont, 1, banda::poderes),
    tipo(&M::bomba_rdm, clave::bomba_rdm, &M::bomba_cont, clave::bomba_cont, 1, banda::poderes),
    tipo(&M::monedas_tesoro_rdm, clave::monedas_tesoro_rdm, &M::monedas_tesoro_cont,
         clave::monedas_tesoro_cont, 50, banda::monedas_poder),
    tipo(&M::monedas_imam_rdm, clave::monedas_imam_rdm, &M::monedas_imam_cont,
         clave::monedas_imam_cont, 50, banda::monedas_poder),
    tipo(&M::objetos_destruidos_rdm, clave::objetos_destruidos_rdm, &M::objetos_destruidos_cont,
         clave::objetos_destruidos_cont, 1, banda::destruidos),
    tipo(&M::objetos_destruidos_escudo_rdm, clave::objetos_destruidos_escudo_rdm,
         &M::objetos_destruidos_escudo_cont, clave::objetos_destruidos_escudo_cont, 1,
         banda::por_escudo_o_bomba),
    tipo(&M::objetos_destruidos_capa_rdm, clave::objetos_destruidos_capa_rdm,
         &M::objetos_destruidos_capa_cont, clave::objetos_destruidos_capa_cont, 1, banda::por_capa),
    tipo(&M::objetos_destruidos_bombas_rdm, clave::objetos_destruidos_bombas_rdm,
         &M::objetos_destruidos_bombas_cont, clave::objetos_destruidos_bombas_cont, 1,
         banda::por_escudo_o_bomba),
    tipo(&M::piedras_rdm, clave::piedras_rdm, &M::piedras_cont, clave::piedras_cont, 1,
         banda::piedras),
}};

// English, Spanish, French, Italian, Portuguese; '#' is the target. Their wording and spacing
// are the shipped texts (the English kind 18 sets its number against the word): keep them.
constexpr std::array<core::Textos, misiones_random::tipos> textos = {{
    {"Get # coins in total", "Consigue # monedas en total", "Obtenez # pièces au total",
     "Ottieni # monete in totale", "Ganhe # moedas no total"}, // 1
    {"Travel # meters in total", "Recorre # metros en total", "Parcourez # mètres au total",
     "Percorri # metri in totale", "Percorrer # metros no total"}, // 2
    {"Play for # seconds in total", "Juega por # segundos en total",
     "Jouez pendant # secondes au total", "Gioca per # secondi in totale",
     "Jogue por # segundos no total"}, // 3
    {"Get # score in total", "Consigue # de score en total", "Obtenez # points au total",
     "Ottieni # punti totali", "Obter # pontuação total"}, // 4
    {"Get # power ups in total", "Consigue # power ups en total", "Obtenez # power-ups au total",
     "Ottieni # power-up in totale", "Consiga # power-ups no total"}, // 5
    {"Get # shields in total", "Consigue # escudos en total", "Obtenez # boucliers au total",
     "Ottieni # scudi in totale", "Consiga # escudos no total"}, // 6
    {"Collect # treasures in total", "Consigue # tesoros en total", "Collectez # trésors au total",
     "Colleziona # tesori in totale", "Colete # tesouros no total"}, // 7
    {"Get # coin duplicators in total", "Consigue # duplicadores monedas en total",
     "Obtenez # duplicateurs de pièces au total", "Ottieni # duplicatori di monete in totale",
     "Obtenha # duplicadores de moedas no total"}, // 8
    {"Get # cloak in total", "Consigue # capas en total", "Obtenez # capes au total",
     "Ottieni # mantello in totale", "Obtenha # capas no total"}, // 9
    {"Get # score duplicators in total", "Consigue # duplicadores de score en total",
     "Obtenez # duplicateurs de score au total", "Ottieni # duplicatori di punteggio in totale",
     "Obtenha # duplicadores de pontuação no total"}, // 10
    {"Get # double jump power ups in total", "Consigue # power ups doble salto en total",
     "Obtenez # power-ups de double saut au total", "Ottieni # power-up con doppio salto in totale",
     "Consiga # power-ups de salto duplo no total"}, // 11
    {"Get # magnets in total", "Consigue # imanes en total", "Obtenez # aimants au total",
     "Ottieni # magneti in totale", "Obtenha # ímãs no total"}, // 12
    {"Get # bomb power ups in total", "Consigue # power ups de bombas en total",
     "Obtenez # power-ups de bombes au total", "Ottieni # potenziamenti totali della bomba",
     "Consiga # power-ups totais de bombas"}, // 13
    {"Collect # treasure Coins in total", "Consigue # monedas en tesoros en total",
     "Collectez # pièces au trésor au total", "Colleziona # monete del tesoro in totale",
     "Colete # moedas do tesouro no total"}, // 14
    {"Collect # coins with the magnet in total", "Consigue # monedas con el iman en total",
     "Obtenez # pièces avec l'aimant au total", "Ottieni # monete con il magnete in totale",
     "Consiga # moedas com o ímã no total"}, // 15
    {"Destroy # objects in total", "Destruye # objetos en total", "Détruisez # objets au total",
     "Distruggi # oggetti in totale", "Destrua # objetos no total"}, // 16
    {"Destroy # objects with the shield in total", "Destruye # objetos con el escudo en total",
     "Détruisez # objets avec le bouclier au total", "Distruggi # oggetti con lo scudo in totale",
     "Destrua # objetos com o escudo no total"}, // 17
    {"Destroy #objects with the cloak in total", "Destruye # objetos con la capa en total",
     "Détruisez # objets avec la cape au total", "Distruggi # oggetti con il mantello in totale",
     "Destrua # objetos com a capa no total"}, // 18
    {"Destroy # objects with the bomb in total", "Destruye # objetos con la bomba en total",
     "Détruisez # objets avec la bombe au total", "Distruggi # oggetti con la bomba in totale",
     "Destrua # objetos com a bomba no total"}, // 19
    {"Destroy # stones in total", "Destruye # piedras en total", "Détruisez # pierres au total",
     "Distruggi # pietre in totale", "Destrua # pedras no total"}, // 20
}};

// Kind 14 is lista[13]. There is no bounds check, so callers test es_tipo first: k = 0 would wrap
// to the largest size_t.
const Tipo_acumulado& de(int k) {
    return lista[static_cast<size_t>(k - 1)];
}

} // namespace

// Picks the target rule and the sentence for slot 3 and leaves the filling to llenar_random.
// mision_random_3 must hold the kind before the call; Cargar_misiones_random calls this after
// drawing a kind or taking over the stored one.
void Misiones::Misiones_lista_random_3() {
    const int k = mision_random_3;
    // Leaves before `lista` and `textos` are indexed, which a kind outside 1..20 would overrun.
    // llenar_random gets an empty target and empty texts, rejects the kind and logs it.
    if (!misiones_random::es_tipo(k)) return llenar_random(misiones_random::ranuras[2], k, {}, {});
    llenar_random(misiones_random::ranuras[2], k, de(k).objetivo,
                  textos[static_cast<size_t>(k - 1)]);
}

// Counts first, then draws the bar. The arguments are copies taken before the step, so the text
// shows the new count at once while the bar follows one frame later.
void Misiones::Actualizar_barra_mision_3_random(float valor_max, float valor_act) {
    const auto& r = misiones_random::ranuras[2];
    empezar_paso_random(r);
    // Kind 0 marks a slot that is empty or finished; it skips the counting and leaves only the
    // opening and closing calls.
    const int k = tipo_3_random;
    if (misiones_random::es_tipo(k)) {
        const Tipo_acumulado& t = de(k);
        const std::string objetivo = std::to_string(engine::to_int(barra_max_3_random));
        // Tests the count of the previous frame, so completion comes one frame after the target is
        // reached. With target 12500, stored total 12000 and a run count of 500.8, this frame cuts
        // to 500 and writes 12500/12500; the next one takes the else branch.
        if (barra_actual_3_random < barra_max_3_random) {
            // Whole units: the run's count is cut before it joins the earlier runs' total.
            const int valor =
                misiones_random::sumar(this->*t.acumulado, engine::to_int(contador(k)));
            // Built afresh on each frame from the loaded total: 12000 stored with counts 100 and
            // then 101 gives 12100 and then 12101. Adding the result back into the total's member
            // would count the run again on every frame.
            barra_actual_3_random = static_cast<float>(valor);
            txt_mision_3_barra_random->text = std::to_string(valor) + "/" + objetivo;
            // The stored total plus this frame's count: repeating the save adds nothing twice.
            if (Oso_script->Game_over) engine::prefs().set_int(t.clave_acumulado, valor);
        } else {
            // The last count may have passed the target, so the target is written on both sides:
            // 12630 of 12500 reads 12500/12500.
            txt_mision_3_barra_random->text = objetivo + "/" + objetivo;
            // Fails es_tipo from the next frame on, so this branch runs once per fill.
            tipo_3_random = 0;
            // Sets the member only. Actualizar_barra_nivel_random tests it for the reward, and
            // Guardar_misiones_random stores it once the run is over.
            mision_3_completa_random = 1;
            // A stored 0 is what makes llenar_random draw a new target when this kind comes up
            // again.
            engine::prefs().set_int(t.objetivo.clave, 0);
            // Without this, the next mission of this kind would start from the old total and could
            // be complete at once.
            engine::prefs().set_int(t.clave_acumulado, 0);
        }
    }
    // Runs for idle slots too. With 6250 and 12500 passed in, the bar stands at 0.5.
    cerrar_paso_random(r, valor_max, valor_act);
}
