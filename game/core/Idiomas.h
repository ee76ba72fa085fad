#pragma once
// Language numbers and the one rule by which every screen localises its literal texts: a
// five-way choice on the language number that leaves the text alone for any other value.
#include <string>
#include <string_view>

namespace engine {
class Text;
}

namespace core {

// Key "idioma_n" (int); 0 until the player picks a language.
inline constexpr int sin_idioma = 0;
inline constexpr int ingles = 1;
inline constexpr int espanol = 2;
inline constexpr int frances = 3;
inline constexpr int italiano = 4;
inline constexpr int portugues = 5;

constexpr bool es_idioma(int idioma_n) {
    return idioma_n >= ingles && idioma_n <= portugues;
}

// One literal text per language, in language-number order.
struct Textos {
    std::string_view en, es, fr, it, pt;
};

// The text of language `idioma_n`, or `actual` (what the scene shows now) for any other number.
std::string elegir(int idioma_n, const Textos& t, std::string actual);

// Sets the label to the text of `idioma_n`; any other number leaves the label untouched.
void traducir(engine::Text& label, int idioma_n, const Textos& t);

// Whole number with its digits grouped in threes from the right, as the fixed missions write
// their targets: "," in English and Spanish, "." in French, Italian and Portuguese; plain
// below 1000, and plain for a number that is no language.
std::string agrupar_miles(long long n, int idioma_n);

} // namespace core
