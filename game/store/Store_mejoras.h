#pragma once
// The upgrade ladder: the nine power-up lines of the upgrades panel, bought level by level from
// 0 to 7. A line's level is all the player buys; its next price, the effect value the play scene
// reads, the two labels and the lit segments of its level bar all follow from the level through
// the tables of Store_mejoras.cpp. The purchase dialog (Estadisticas_compra.cpp) shares them.
#include "game/store/Store.h"

#include <array>
#include <optional>
#include <string_view>

namespace mejoras {

inline constexpr int nivel_tope = 7;

// How a line's effect value grows with its level.
enum class Escalera {
    duracion, // seconds added to a 10-second power-up
    capa,     // the same for the cloak, which starts shorter
    tesoro,   // coins one treasure grants
    miel,     // seconds between two honey appearances
};

struct Linea {
    const char* clave_nivel; // the level key, spelled like the level field
    int Store::*nivel;
    int Store::*precio; // next price, never stored
    const char* clave_efecto;
    int Store::*efecto;
    engine::Ref<engine::Text> Store::*txt_valor;
    engine::Ref<engine::Text> Store::*txt_precio;
    Escalera escalera;
};

// The nine lines in power-up kind order: line k (1..9) at index k - 1.
extern const std::array<Linea, 9> lineas;

// The price of the level after `nivel`; none at the top level or outside the ladder.
std::optional<int> precio_siguiente(int nivel);
// The value written to the line's effect key at `nivel`; none outside 0..7.
std::optional<int> valor_efecto(Escalera e, int nivel);
// The number shown beside the line: a timed power-up's total seconds, else the value itself.
int valor_mostrado(Escalera e, int valor);
// The stored effect value of the line whose effect key is `clave`. A key the store screen has not
// written yet reads as the line's level-0 value; a key of no line reads 0.
int efecto_guardado(std::string_view clave);

} // namespace mejoras
