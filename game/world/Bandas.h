#pragma once
// What the four spawn-point kinds share: the run-time bands that choose a template number, the
// entry rule of their triggers and the placement of a template under the spawn point.
//
// Each spawner draws from the band of the run time at the moment it places, so a spawn point's
// content follows how long the run has lasted, not when its zone was made.
#include "engine/core/Object.h"

#include <array>
#include <string_view>

class Oso;

namespace mundo {

struct Rango {
    int desde; // both ends included
    int hasta;
};

// A timed band: desde <= t <= hasta.
struct Banda {
    float desde;
    float hasta;
    Rango numeros;
};

// One spawner's table. The bands are tested in order, first (t < primera_hasta), the timed ones,
// then the open-ended late band (t >= tardia_desde), which draws two bounds and then a number
// between them (the upper bound excluded).
struct Tabla_bandas {
    int plantillas; // templates 1..plantillas
    float primera_hasta;
    Rango primera;
    std::array<Banda, 4> medias;
    int n_medias;
    float tardia_desde;
    Rango n_1;
    Rango n_2;
};

inline constexpr Tabla_bandas bandas_enemigos{
    227, 90,   {1, 55},  {{{90, 300, {56, 118}}, {360, 690, {119, 178}}, {690, 1020, {179, 227}}}},
    3,   1020, {1, 100}, {120, 227}};
inline constexpr Tabla_bandas bandas_random{
    200, 120,  {1, 50},  {{{120, 540, {51, 100}}, {540, 900, {101, 150}}, {900, 1260, {151, 200}}}},
    3,   1260, {1, 100}, {120, 200}};
inline constexpr Tabla_bandas bandas_rocas{
    76, 120,  {1, 14}, {{{120, 540, {15, 40}}, {540, 900, {41, 56}}, {900, 1260, {57, 76}}}},
    3,  1260, {1, 40}, {45, 76}};
inline constexpr Tabla_bandas bandas_monedas{
    101,
    60,
    {1, 25},
    {{{60, 240, {15, 30}}, {240, 540, {20, 45}}, {540, 900, {30, 60}}, {900, 1260, {45, 101}}}},
    4,
    1260,
    {1, 49},
    {55, 101}};

// Every band whose test holds for run time t draws a new `selector`, so at a shared bound the
// later band stands; a run time that no band holds (the enemies' gap of 300 < t < 360) leaves
// `selector` as it was.
void sortear(const Tabla_bandas& tabla, float t, int& selector, int& n_1, int& n_2);

// Entry of a collider into a spawn point: only the unprotected bear counts. Raises the counter
// and tells whether this entry places (the counter starts at 1 and each placement raises it
// too, so a spawn point places once through its trigger).
bool entrada(std::string_view tag, int& contador);

// The band draw of a placing operation: reads the bear's run time and draws. False, with a log
// line naming `quien`, when there is no bear to read.
bool sortear_con_oso(const engine::Ref<Oso>& oso, const Tabla_bandas& tabla, int& selector,
                     int& n_1, int& n_2, const engine::Object& quien);

// The clone operation: the template at the anchor's world position, as its child (so it scrolls
// and is recycled with the zone), and the counter raised. False, with a log line, when the
// anchor or the template (named `nombre_plantilla` in the log) is missing.
bool clonar_en(const engine::Ref<engine::Object>& ancla,
               const engine::Ref<engine::Object>& plantilla, int& contador,
               const engine::Object& quien, std::string_view nombre_plantilla);

} // namespace mundo
