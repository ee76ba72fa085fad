#pragma once
// Hazard looks by zone: the golem, the stone and the rolling stone dress for the zone the bear
// last passed (the zone number under "animacion_enemigo", 1..11) by drawing a variant from the
// zone's range; the variant gives the look, the animator int "zona_enemigo", and for a stone the
// colour of its debris. Zone numbers outside 1..11 give nothing (the hazard tries again later).
#include "game/world/Bandas.h"

namespace mundo {

inline constexpr int sin_variante = 0;

// The golem's variant range for a zone (zone 1: 1, zone 2: 1..3, zones 3..11: zone + 1), and
// its look by variant 1..12. An empty range {0, 0} outside 1..11; look 0 outside 1..12.
Rango variantes_golem(int zona);
int aspecto_golem(int variante);

// The stone: zone 1 draws 1..2, zone z of 2..11 draws 5z-9 .. 5z-5; its look by variant 1..50,
// and its debris by variant: 1..13 in the look numbering (1 brown .. 13 third blue), 0 none.
Rango variantes_piedra(int zona);
int aspecto_piedra(int variante);
int escombro_piedra(int variante);

// The rolling stone: variant range by zone and look by variant 1..26.
Rango variantes_piedra_movil(int zona);
int aspecto_piedra_movil(int variante);

// Draws a variant of the range; sin_variante for an empty range.
int sortear_variante(Rango r);

} // namespace mundo
