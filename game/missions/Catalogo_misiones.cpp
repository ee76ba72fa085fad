/*
 * Builds the table of all missions at compile time, each a kind and a target, and answers
 * questions about mission numbers. construir joins the regular passes and the closing missions
 * into one array, which fila then reads by number. Mission and kind numbers start at 1 while the
 * arrays start at 0, so each access shifts by one. The block functions work on the separate list
 * controles.
 */
#include "game/missions/Catalogo_misiones.h"

#include <algorithm>

namespace misiones {

namespace {

// Missions 1 to 266: the target of kind k (row) in pass p (column); mission 38 (p - 1) + k.
constexpr float pasadas_tabla[total_tipos][pasadas] = {
    {100, 750, 1200, 1750, 2500, 3000, 5000},                    // 1 coins
    {500, 1500, 2500, 4000, 5000, 7500, 10000},                  // 2 metres
    {70, 150, 180, 300, 480, 600, 900},                          // 3 seconds
    {300, 3000, 6000, 10000, 25000, 35000, 50000},               // 4 score
    {3, 8, 10, 12, 15, 20, 25},                                  // 5 power-ups
    {1, 3, 4, 5, 6, 7, 8},                                       // 6 shields
    {1, 3, 4, 5, 6, 7, 8},                                       // 7 treasures
    {1, 3, 4, 5, 6, 7, 8},                                       // 8 coin doublers
    {1, 3, 4, 5, 6, 7, 8},                                       // 9 cloaks
    {1, 3, 4, 5, 6, 7, 8},                                       // 10 stars
    {1, 3, 4, 5, 6, 7, 8},                                       // 11 double jumps
    {1, 3, 4, 5, 6, 7, 8},                                       // 12 magnets
    {1, 3, 4, 5, 6, 7, 8},                                       // 13 bombs
    {50, 200, 500, 800, 1200, 1500, 2000},                       // 14 treasure coins
    {50, 200, 500, 1000, 1500, 2000, 3000},                      // 15 magnet coins
    {3, 25, 50, 75, 90, 100, 125},                               // 16 destroyed
    {2, 10, 20, 30, 35, 45, 50},                                 // 17 by shield
    {2, 20, 30, 40, 50, 75, 90},                                 // 18 by cloak
    {2, 10, 20, 30, 35, 45, 50},                                 // 19 by bomb
    {2, 20, 30, 40, 50, 60, 70},                                 // 20 stones
    {125, 1000, 2500, 5000, 7500, 12000, 17000},                 // 21 all power-ups
    {50, 200, 500, 800, 1200, 1800, 2500},                       // 22 all shields
    {50, 200, 500, 800, 1200, 1800, 2500},                       // 23 all treasures
    {50, 200, 500, 800, 1200, 1800, 2500},                       // 24 all doublers
    {50, 200, 500, 800, 1200, 1800, 2500},                       // 25 all cloaks
    {50, 200, 500, 800, 1200, 1800, 2500},                       // 26 all stars
    {50, 200, 500, 800, 1200, 1800, 2500},                       // 27 all double jumps
    {50, 200, 500, 800, 1200, 1800, 2500},                       // 28 all magnets
    {50, 200, 500, 800, 1200, 1800, 2500},                       // 29 all bombs
    {2000, 10000, 25000, 45000, 75000, 125000, 200000},          // 30 all treasure coins
    {2000, 10000, 25000, 60000, 100000, 200000, 300000},         // 31 all magnet coins
    {2500, 7000, 12000, 17500, 25000, 50000, 100000},            // 32 all destroyed
    {500, 2000, 5000, 7500, 10000, 15000, 25000},                // 33 all by shield
    {750, 3000, 7000, 10000, 15000, 30000, 50000},               // 34 all by cloak
    {500, 2000, 5000, 7500, 10000, 15000, 25000},                // 35 all by bomb
    {1000, 3000, 7500, 12000, 20000, 30000, 50000},              // 36 all stones
    {25000, 100000, 200000, 350000, 600000, 1000000, 1250000},   // 37 all coins
    {100000, 250000, 500000, 800000, 1200000, 2500000, 4000000}, // 38 all metres
};

// Missions 267 to 300.
constexpr Fila_mision cierre[total_misiones - total_tipos * pasadas] = {
    {1, 10000},    {2, 15000},   {14, 3000},    {4, 100000},    {15, 3500},   {17, 60},
    {18, 100},     {19, 60},     {35, 50000},   {33, 50000},    {34, 100000}, {36, 100000},
    {4, 150000},   {14, 4000},   {15, 5000},    {16, 150},      {17, 75},     {18, 150},
    {19, 75},      {20, 100},    {21, 25000},   {22, 5000},     {23, 5000},   {24, 5000},
    {25, 5000},    {26, 5000},   {27, 5000},    {28, 5000},     {29, 5000},   {30, 750000},
    {31, 1000000}, {32, 500000}, {37, 2500000}, {38, 10000000},
};

// Runs at compile time, so the table is ready before any run-time initialiser could ask for a
// mission.
constexpr std::array<Fila_mision, total_misiones> construir() {
    std::array<Fila_mision, total_misiones> filas{};
    // Passes are the outer loop, so all 38 kinds come once before any returns with its next
    // target. For p = 1 and k = 0 the index is 38, which is mission 39: kind 1 with target 750.
    for (int p = 0; p < pasadas; ++p)
        for (int k = 0; k < total_tipos; ++k)
            filas[static_cast<size_t>(p * total_tipos + k)] = {k + 1, pasadas_tabla[k][p]};
    // The closing rows follow from index 266, so the first is mission 267. The declared size of
    // cierre is what the passes leave free: an extra row fails to compile, but a dropped one would
    // leave a default entry at the end.
    for (size_t i = 0; i < std::size(cierre); ++i)
        filas[total_tipos * pasadas + i] = cierre[i];
    return filas;
}

constexpr std::array<Fila_mision, total_misiones> catalogo = construir();

} // namespace

// The number must be within 1 to total_misiones; it isn't checked here, so test a doubtful one
// with es_mision first. The reference points into the constant table and stays valid for the whole
// run.
const Fila_mision& fila(int n_mision) {
    return catalogo[static_cast<size_t>(n_mision - 1)];
}

bool es_mision(int n_mision) {
    return n_mision >= 1 && n_mision <= total_misiones;
}

// Kinds are the row numbers of pasadas_tabla, counted from 1.
bool es_tipo(int tipo) {
    return tipo >= 1 && tipo <= total_tipos;
}

bool es_control(int n_mision) {
    return std::find(controles.begin(), controles.end(), n_mision) != controles.end();
}

// Gives the entry listed just before this control, or 1 when there is none. With a list of 5, 10,
// 15 it would return 5 for 10, and 1 for both 5 and 7.
int inicio_bloque(int control) {
    const auto it = std::find(controles.begin(), controles.end(), control);
    // Both tests must come before the step back: the first entry has nothing before it, and for a
    // number not in the list the step back from end() would give the last control.
    if (it == controles.begin() || it == controles.end()) return 1;
    // This is the previous block's control only as long as controles is in ascending order.
    return *(it - 1);
}

} // namespace misiones
