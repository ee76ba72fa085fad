#pragma once
// The spawn tables of the play scene and the measures the zones are laid out by.
//
// Every spawn point of a zone draws from numbered tables (enemy groups, random objects, rock
// sets, coin patterns) by the run's time. The tables are generated from a few rules: a group's
// difficulty rises with its number, and whatever a number holds can be run through at every
// world speed it may meet, with the timing a good player has. The zones keep their spawn points
// far enough apart that what two neighbouring points place never asks for the impossible either.
#include "engine/core/Vec2.h"

#include <string_view>

namespace engine {
class World;
} // namespace engine

class Oso;

namespace juego {

namespace tablas {

// What one spawn point's content may span along the path, from the point itself: the zones
// leave this much room for it.
constexpr float largo_enemigos = 29;
constexpr float largo_rocas = 16;
constexpr float largo_random = 8;
constexpr float largo_monedas = 9;
// Between the content of two spawn points: a jump at the top speed (11 units/s) covers about
// nine units, and a player needs a moment either side; a point that may start with a moving
// hazard gets the few units that hazard walks towards the bear once it wakes.
constexpr float separacion = 12;
constexpr float margen_movil = 4;
// A spawn point fires while its content is still this far ahead of the bear, beyond the right
// edge of the view, so nothing appears in sight.
constexpr float adelanto = 17;

// The zone families whose hazards fill the enemy groups, read from a zone's marker tag.
enum class Familia { bosque, montana, desierto, nieve, volcan, playa };
Familia familia_de_marcador(std::string_view tag);

} // namespace tablas

// Builds every table's templates and fills every spawn point of the scene (the zone templates'
// and the opening zone's) with the tables of its zone's family, reading `oso`'s run time. Comes
// after the zones, the hazards (construir_peligros) and the pickups (construir_recogibles).
void construir_tablas(engine::World& w, Oso& oso);

} // namespace juego
