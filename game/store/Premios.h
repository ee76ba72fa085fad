#pragma once
// The prize tables of the gift boxes, as data: which prize each draw number 1..100 gives, the
// coin amounts of the coin prizes, and the super box's quantities. Store_premios.cpp draws from
// them; nothing else decides a prize.
#include <span>

namespace premios {

// What a draw number gives: a prize code (1..8 super power-up stock, 9 heart, 10 normal gift,
// 11 super gift) or coins.
inline constexpr int monedas = 12;

// Rows in ascending order: a number gives the prize of the first row whose `hasta` it does not
// exceed. Every number 1..100 falls in exactly one row.
struct Fila {
    int hasta;
    int premio;
};

// An inclusive coin range, chosen by a second draw 1..100.
struct Fila_monedas {
    int hasta;
    int minimo, maximo;
};

// The super box's quantity for each kind of prize, chosen by its second draw 1..100.
struct Fila_cantidad {
    int hasta;
    int power_up, corazon, caja_normal;
};

std::span<const Fila> normal();
std::span<const Fila> super();
std::span<const Fila_monedas> monedas_normal();
std::span<const Fila_monedas> monedas_super();
std::span<const Fila_cantidad> cantidades_super();

// The row a draw number 1..100 falls in; numbers outside are taken as the nearest end.
int premio(std::span<const Fila> tabla, int n);
Fila_monedas rango_monedas(std::span<const Fila_monedas> tabla, int a);
Fila_cantidad cantidad(int c);

} // namespace premios
