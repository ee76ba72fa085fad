#pragma once
// The store's texts in the five languages, in language-number order: 1 English, 2 Spanish,
// 3 French, 4 Italian, 5 Portuguese.
#include "engine/core/Object.h"
#include "engine/ui/Widgets.h"

#include <array>
#include <string>
#include <string_view>

namespace store_textos {

using Textos = std::array<std::string_view, 5>;

constexpr bool idioma_valido(int idioma) {
    return idioma >= 1 && idioma <= 5;
}

// Writes the text of language `idioma` into the label. Any other language number leaves the
// label as it was, without touching it, so a label the scene lacks is not an error then.
inline void poner(const engine::Ref<engine::Text>& label, const Textos& textos, int idioma) {
    if (!idioma_valido(idioma)) return;
    label->text = std::string(textos[static_cast<size_t>(idioma - 1)]);
}

// The word of a line or skill at its top level.
inline constexpr Textos vendido = {"Sold", "Vendido", "Vendue", "venduto", "Vendido"};

} // namespace store_textos
