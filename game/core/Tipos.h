#pragma once
// Numberings shared by every subsystem: button colours, power-up kinds and zone numbers.

namespace core {

// Button colour number (key "color_btn", int 0..9); passed to the buttons' animators unchecked.
inline constexpr int color_negro = 0;
inline constexpr int color_azul = 1;
inline constexpr int color_rojo = 2;
inline constexpr int color_azul_gris = 3;
inline constexpr int color_cafe = 4;
inline constexpr int color_verde = 5;
inline constexpr int color_amarillo = 6;
inline constexpr int color_morado_c = 7;
inline constexpr int color_morado_o = 8;
inline constexpr int color_plata = 9;

// Power-up kinds, in the order every table of the game uses; 9 is honey as an upgrade line or
// equipped skill.
inline constexpr int escudo = 1;
inline constexpr int tesoro = 2;
inline constexpr int duplicador = 3;
inline constexpr int capa = 4;
inline constexpr int estrella = 5;
inline constexpr int doble_salto = 6;
inline constexpr int iman = 7;
inline constexpr int bomba = 8;
inline constexpr int miel = 9;
inline constexpr int tipos_power_up = 8; // kinds 1..8 that honey and the super offer grant

constexpr bool es_power_up(int tipo) {
    return tipo >= escudo && tipo <= bomba;
}

// Prize codes of the gift screens: 1..8 follow the power-up kinds.
inline constexpr int premio_corazon = 9;
inline constexpr int premio_caja_normal = 10;
inline constexpr int premio_caja_super = 11;
inline constexpr int premio_dinero = 12;

} // namespace core
