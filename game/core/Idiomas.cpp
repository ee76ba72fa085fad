/*
 * Picks a literal text by language number and groups the digits of whole numbers. Both elegir and
 * traducir test es_idioma before calling texto_de, whose default branch would otherwise give
 * Portuguese for any unknown number.
 */
#include "game/core/Idiomas.h"

#include "engine/ui/Widgets.h"

#include <cstdlib>

namespace core {

namespace {
std::string_view texto_de(int idioma_n, const Textos& t) {
    switch (idioma_n) {
    case ingles:
        return t.en;
    case espanol:
        return t.es;
    case frances:
        return t.fr;
    case italiano:
        return t.it;
    default:
        return t.pt; // only reached for portugues
    }
}
} // namespace

std::string elegir(int idioma_n, const Textos& t, std::string actual) {
    if (!es_idioma(idioma_n)) return actual;
    return std::string(texto_de(idioma_n, t));
}

void traducir(engine::Text& label, int idioma_n, const Textos& t) {
    if (es_idioma(idioma_n)) label.text = std::string(texto_de(idioma_n, t));
}

std::string agrupar_miles(long long n, int idioma_n) {
    // Widen before negating so that the smallest value has a magnitude too.
    const bool negativo = n < 0;
    std::string digitos = std::to_string(negativo ? -static_cast<unsigned long long>(n)
                                                  : static_cast<unsigned long long>(n));
    // Zero means no grouping, which is what an unknown language number gets.
    char separador = 0;
    if (idioma_n == ingles || idioma_n == espanol)
        separador = ',';
    else if (idioma_n == frances || idioma_n == italiano || idioma_n == portugues)
        separador = '.';
    if (separador) {
        // Going from right to left keeps the positions still to come unshifted: 1234567 becomes
        // 1234,567 and then 1,234,567. Stopping at 0 keeps a separator from leading, as in 100.
        for (auto i = static_cast<long>(digitos.size()) - 3; i > 0; i -= 3)
            digitos.insert(static_cast<size_t>(i), 1, separador);
    }
    return negativo ? "-" + digitos : digitos;
}

} // namespace core
