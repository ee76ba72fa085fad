/*
 * Finds the band of a player level, draws whole numbers from that band's table row, sets a number
 * into a sentence and adds counts without overflow.
 */
#include "game/missions/Listas_random.h"

#include "engine/core/Random.h"

#include <algorithm>
#include <limits>

namespace misiones_random {

namespace {
// Coins of the reward, in hundreds.
constexpr Tabla_bandas premios = {{{5, 11},
                                   {7, 14},
                                   {10, 21},
                                   {12, 26},
                                   {15, 31},
                                   {17, 36},
                                   {20, 41},
                                   {22, 46},
                                   {25, 51},
                                   {50, 101}}};
} // namespace

int banda(int nivel) {
    // Level 20 stops at b = 2 and level 21 at b = 3; level 95 fails each test and gets the last
    // band.
    for (int b = 1; b < bandas; ++b)
        if (nivel <= 10 * b) return b;
    return bandas;
}

int sortear(const Tabla_bandas& fila, int nivel) {
    const Limites l = fila[static_cast<size_t>(banda(nivel) - 1)];
    return engine::random().range(l.lo, l.hi);
}

int sortear_premio(int nivel) {
    // Level 25 is band 3, {10, 21}: a draw of 10..20 gives 1000..2000 coins.
    return 100 * sortear(premios, nivel);
}

std::optional<std::string> componer(const Plantillas& t, int idioma_n, long long numero) {
    if (!core::es_idioma(idioma_n)) return std::nullopt;
    std::string s = core::elegir(idioma_n, t, "");
    // Only the first '#' is replaced; a text without one is returned unchanged.
    if (const auto at = s.find('#'); at != std::string::npos)
        s.replace(at, 1, std::to_string(numero));
    return s;
}

int sumar(int a, int b) {
    // Widened before adding, because an int overflow would be undefined before the clamp could
    // act.
    const long long s = static_cast<long long>(a) + b;
    return static_cast<int>(
        std::clamp<long long>(s, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace misiones_random
