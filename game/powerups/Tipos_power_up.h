#pragma once
// The eight power-up kinds and everything in which they differ: the engine's per-kind fields,
// counters and keys, the super offer's widgets, price and button action, the skill's keys, the
// icon codes and the look that stands for the kind on screen, and the developer keys. The
// power-up engine, the HUD builder and the tests all read this one table; and the honey draws.
#include "engine/core/Object.h"
#include "engine/render/Animator.h"
#include "engine/ui/Widgets.h"
#include "game/powerups/Power_ups.h"

#include <array>

class Store;

struct Tipo_power_up {
    int numero;         // kind 1..8
    const char* nombre; // the word the kind's names use
    // normal power-up state: seconds left, HUD slot, running flag
    float Power_ups::*t;
    int Power_ups::*b;
    int Power_ups::*a;
    // counters: lifetime (with its key), per run, missions (shield, cloak, magnet, bomb only)
    int Power_ups::*all;
    const char* all_key;
    int Power_ups::*obtenidos;
    int Power_ups::*mision;
    // upgrade effect value held by the play scene's store, and its key
    int Store::*efecto;
    const char* efecto_key;
    // super power-up: stock, price, offer widgets, button action, grant, use counter
    int Store::*stock;
    const char* stock_key;
    int precio;
    engine::Ref<engine::Object> Power_ups::*btn_super;
    engine::Ref<engine::Animator> Power_ups::*btn_super_a;
    engine::Ref<engine::Text> Power_ups::*txt_btn;
    const char* accion_btn_super; // the offer button's action on `Power_ups`
    int Power_ups::*usado;
    // skill: level key, duration key and the store field it is copied into (none for treasure)
    const char* nivel_h_key;
    const char* duracion_h_key;
    int Store::*duracion_h;
    // icon codes of the animator int "power_up": HUD slot, super row, skill
    int icono_hud;
    int icono_super;
    int icono_habilidad;
    const char* look; // drawn look on the offer buttons and in the super row
    // developer keys: the super grant and the normal grant
    const char* tecla_super;
    const char* tecla_normal;
};

// Kind 1..8; any other number is a programming error (checked).
const Tipo_power_up& tipo_power_up(int kind);

// The honey skill's own entries (it has no normal or super form).
inline constexpr int icono_habilidad_miel = 12;
inline constexpr const char* nivel_miel_key = "n_miel_h";
inline constexpr const char* duracion_miel_key = "t_h_miel";

// The look an icon code stands for (the codes of the animators' int "power_up"); nullptr for a
// code that is none.
const char* look_de_icono(int codigo);

// The super power-up row, left to right: icon object and its animator.
struct Casilla_fila_super {
    engine::Ref<engine::Object> Power_ups::*icono;
    engine::Ref<engine::Animator> Power_ups::*anim;
};
const std::array<Casilla_fila_super, 8>& fila_super();

// The honey draws. The draw over 0..79 grants the kind of the bucket the number falls in, or
// re-draws by a list that avoids it when the kind is busy; the re-draw over 0..69 picks one of
// seven kinds by tens; the honey skill draws over 0..79 with no busy test.
struct Sorteo_miel {
    int tipo;
    int lista; // the re-draw list (the kind it avoids); 0 for the treasure, which is never busy
};
Sorteo_miel sorteo_miel(int numero);
int otro_power_up(int lista, int numero); // 0 for a list that does not exist
int sorteo_habilidad_miel(int numero);
