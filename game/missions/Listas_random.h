#pragma once
// What the three random-mission lists share: the ten level bands, the draw of a number within a
// band's bounds, the reward table, and the texts that set a number into a sentence.
#include "game/core/Idiomas.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

class Misiones;

namespace misiones_random {

inline constexpr int tipos = 20; // every list numbers its kinds 1..20
inline constexpr int bandas = 10;

constexpr bool es_tipo(int tipo) {
    return tipo >= 1 && tipo <= tipos;
}

// Bounds of one integer draw: lo included, hi never drawn.
struct Limites {
    int lo, hi;
};
using Tabla_bandas = std::array<Limites, bandas>;

// Band 1..10 of a player level: at most 10 is band 1 (0 and negative levels too), 11..20 band 2,
// and so on; above 90 is band 10.
int banda(int nivel);

// A whole number drawn from the row's bounds for the band of `nivel`.
int sortear(const Tabla_bandas& fila, int nivel);

// The coins of a set's reward, drawn for the band of `nivel`: 100 times the draw.
int sortear_premio(int nivel);

// A sentence with '#' where the number goes, per language. A number is written in plain digits.
using Plantillas = core::Textos;
std::optional<std::string> componer(const Plantillas& t, int idioma_n, long long numero);

// The shared completion text of a slot, per language.
inline constexpr core::Textos mision_completada{"Mission complete", "Misión completada",
                                                "Mission accomplie", "Missione completata",
                                                "Missão cumprida"};

// How a kind sets its slot's target: a stored target (its field, named like its key) drawn by
// level band times the factor where it is 0, or a fixed target. The bar target is the target
// times `veces`, or `fijo` for a fixed kind.
struct Objetivo {
    int Misiones::*campo; // nullptr: a fixed target
    const char* clave;
    int factor;
    const Tabla_bandas* bandas;
    float veces;
    float fijo;
};

// Saturating sum of a stored total and a run's count.
int sumar(int a, int b);

} // namespace misiones_random
