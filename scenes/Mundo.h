#pragma once
// Builders of the world's elements of the play scene, for the zones and the spawn tables: each
// makes an element with its components under any parent (a zone template, a parked group, a
// template) at a position relative to it. Scenes/Peligros.cpp makes them; scenes/Cielo.cpp the
// sky and the beach water.
//
// Order: construir_peligros (the effect and debris templates the hazards point at) before any
// poner_peligro; the bear before poner_punto; the sky (construir_cielo) wires every beach water
// built before it, and construir_agua wires its own when the sky already exists.
//
// Runner `spawn` names registered here (templates, so they are never found or run until placed):
//   hazards   "piedra" "Enemigo" "Spider" "Spiderweb" "Tronco" "Fuego" "Hielo" "Captus" "Abeja"
//             "Piedra_movil" "pelota_playa" "Rocas_montana"; coins "dinero" "dinero_doble"
//             "dinero_4"
//   effects   "efecto_bomba" "efecto_escudo" "efecto_capa" and the debris "piedra_original" ..
//             "piedra_azul_3" (found by name, not spawned)
//   spawners  "punto_enemigos" "punto_random" "punto_rocas" "punto_monedas": small working
//             tables, one group a band (a stone, a golem, a spider, a log, fire for bands 1 to 5;
//             a template takes the group of the first band that can draw it)
//   others    "plataforma_temporal" "plataforma_movil" "Destruccion_de_objetos" "Fin_de_zona"
//             "playa_agua"
// Scene objects: "Enemigo_fuera" (the bees' kill line, behind the bear), "cielo" (with its band
// trigger around the running bear).
#include "engine/core/Vec2.h"

#include <string>

namespace engine {
class World;
class Object;
} // namespace engine

class Oso;

namespace juego {

// The hazard kinds, with the tag each carries.
enum class Peligro {
    piedra,       // "piedra", a stone dressed for the zone, with debris
    golem,        // "Enemigo", walks left once woken
    spider,       // "Spider"
    telarana,     // "Spiderweb"
    tronco,       // "Tronco", a log
    fuego,        // "Fuego", swallows bombs
    hielo,        // "Hielo", never broken
    cactus,       // "Captus", never broken, nor removed by the immune bear
    abeja,        // "Enemigo", a bee flying left once woken, gone at "Enemigo_fuera"
    piedra_movil, // "Enemigo", a rolling stone dressed for the zone
    pelota,       // "Enemigo", the beach ball
    roca_montana, // "piedra", a mountain rock: no skill points
};
engine::Object& poner_peligro(engine::World& w, Peligro p, engine::Object& padre, engine::Vec2 pos);

// Spawn points: the trigger the bear runs through, with its spawner reading `oso`'s run time.
// Fill its table with component<Motor_enemigo>().plantilla(k) = group, and so on.
enum class Punto { enemigos, random, rocas, monedas };
engine::Object& poner_punto(engine::World& w, Punto p, std::string nombre, engine::Object& padre,
                            engine::Vec2 pos, Oso& oso);

// A platform of `ancho` units with the look of zone `zona` (1..11), tagged "Plataforma". A
// moving one shuttles between `pos` and `destino` (both relative to `padre`) at `velocidad`.
enum class Plataforma { fija, temporal, movil };
engine::Object& poner_plataforma(engine::World& w, Plataforma p, engine::Object& padre,
                                 engine::Vec2 pos, float ancho, int zona, engine::Vec2 destino = {},
                                 float velocidad = 0);

// A clean-up volume (destroys what enters it but honey and gift boxes) and an end-of-zone
// trigger (removes what is tagged "Enemigo"), both triggers of `tamano`.
engine::Object& poner_limpieza(engine::World& w, engine::Object& padre, engine::Vec2 pos,
                               engine::Vec2 tamano);
engine::Object& poner_fin_de_zona(engine::World& w, engine::Object& padre, engine::Vec2 pos,
                                  engine::Vec2 tamano);

// The sky component on the camera's "cielo" with the two star sets, and the wiring of every
// beach water already built.
void construir_cielo(engine::World& w);
// Beach water `ancho` units wide whose top edge lies at `pos` (relative to `padre`, a beach zone).
engine::Object& construir_agua(engine::World& w, engine::Object& padre, engine::Vec2 pos,
                               float ancho);

} // namespace juego
