/*
 * Turns a zone marker's tag into its zone number by its place in a fixed list.
 */
#include "game/core/Etiquetas.h"

#include <array>

namespace core {

int numero_zona(std::string_view tag_marcador) {
    // Numbered in this order, 1 to 11.
    static constexpr std::array<std::string_view, zonas> marcadores = {
        "Bosque",        "Bosque_2",        "Montana",       "Desierto", "Nieve", "Bosque_oscuro",
        "Bosque_seco_2", "Bosque_morado_2", "Bosque_azul_2", "Volcan",   "Playa"};
    // Reordering the list renumbers the zones: "Playa", at index 10, gives 11.
    for (size_t i = 0; i < marcadores.size(); ++i)
        if (marcadores[i] == tag_marcador) return static_cast<int>(i) + 1;
    return 0;
}

} // namespace core
