#include "game/world/Aspectos.h"

#include "engine/core/Random.h"
#include "game/core/Etiquetas.h"

#include <array>

namespace mundo {
namespace {

constexpr Rango vacio{sin_variante, sin_variante};

bool es_zona(int z) {
    return z >= 1 && z <= core::zonas;
}

template <size_t N> int por_variante(const std::array<int, N>& tabla, int variante) {
    if (variante < 1 || variante > static_cast<int>(N)) return 0;
    return tabla[static_cast<size_t>(variante - 1)];
}

// Looks of the golem by variant: zone 2 has three golems (1, 5, 6), each later zone one.
constexpr std::array<int, 12> golem{1, 5, 6, 3, 2, 4, 10, 9, 11, 8, 7, 13};

// Looks of the stone by variant, five a zone from zone 2 on (zone 1 uses the first two).
constexpr std::array<int, 50> piedra{
    5,  2,  3,  1,  6,  // zone 2
    1,  2,  5,  9,  10, // mountain
    1,  5,  6,  7,  8,  // desert
    5,  10, 11, 12, 13, // snow
    1,  2,  5,  10, 13, // dark forest
    2,  3,  4,  5,  6,  // dry forest
    2,  3,  4,  5,  9,  // purple forest
    3,  4,  5,  11, 12, // blue forest
    1,  5,  6,  9,  1,  // volcano
    10, 9,  8,  7,  11, // beach
};
// The debris follows the look, with two exceptions: the volcano's last stone (look 1) breaks
// into grey, and beach stones leave none.
constexpr int variante_gris = 45;
constexpr int ultima_con_escombros = 45;
constexpr int escombro_gris = 10;

// Rolling stones: the variant range of each zone, and the look by variant.
constexpr std::array<Rango, 11> rangos_piedra_movil{{
    {1, 2},
    {1, 4},
    {5, 7},
    {8, 9},
    {10, 11},
    {12, 14},
    {15, 17},
    {18, 20},
    {21, 23},
    {24, 25},
    {26, 26},
}};
constexpr std::array<int, 26> piedra_movil{1, 6, 2, 7, 1, 3, 6,  1, 2, 4,  5, 1,  2,
                                           9, 1, 2, 8, 1, 2, 12, 1, 2, 11, 3, 10, 14};

} // namespace

Rango variantes_golem(int zona) {
    if (!es_zona(zona)) return vacio;
    if (zona == 1) return {1, 1};
    if (zona == 2) return {1, 3};
    return {zona + 1, zona + 1};
}

int aspecto_golem(int variante) {
    return por_variante(golem, variante);
}

Rango variantes_piedra(int zona) {
    if (!es_zona(zona)) return vacio;
    if (zona == 1) return {1, 2};
    return {5 * zona - 9, 5 * zona - 5};
}

int aspecto_piedra(int variante) {
    return por_variante(piedra, variante);
}

int escombro_piedra(int variante) {
    if (variante < 1 || variante > ultima_con_escombros) return 0;
    if (variante == variante_gris) return escombro_gris;
    return aspecto_piedra(variante);
}

Rango variantes_piedra_movil(int zona) {
    if (!es_zona(zona)) return vacio;
    return rangos_piedra_movil[static_cast<size_t>(zona - 1)];
}

int aspecto_piedra_movil(int variante) {
    return por_variante(piedra_movil, variante);
}

int sortear_variante(Rango r) {
    if (r.desde == sin_variante) return sin_variante;
    return engine::random().range(r.desde, r.hasta + 1);
}

} // namespace mundo
