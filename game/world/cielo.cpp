/*
 * Shows the stored sky phase through the animator and switches the two star sets to match.
 * Starting and the bear's exit both pass through `fase`, then raise `act` and `agua_playa`. While
 * `act` is 1, each frame reads the preferences again, so they, not the fields, decide what is
 * shown. `Cambiar_cielo` ends this after its wait.
 */
#include "game/world/cielo.h"

#include "engine/core/Inspect.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "game/core/Claves.h"

namespace {
constexpr float ventana = 2.5f; // seconds the sky keeps re-applying the phase
constexpr int noche = 3;
constexpr int patrones = 4;

// A star set that is null is skipped.
void encender(engine::Object* o, bool on) {
    if (o) o->set_active(on);
}
} // namespace

// Patterns 1 to 3 only light sets; clearing them takes pattern 4.
void cielo::aplicar_estrellas(int patron, engine::Object* uno, engine::Object* dos) {
    switch (patron) {
    case 1:
        encender(uno, true);
        break;
    case 2:
        encender(dos, true);
        break;
    case 3:
        encender(uno, true);
        encender(dos, true);
        break;
    case 4:
        encender(uno, false);
        encender(dos, false);
        break;
    default:
        break;
    }
}

void cielo::on_create() {
    anim = object().find_component<engine::Animator>();
    act = 0;
    anim_cielo = 0;
}

void cielo::on_start() {
    anim_cielo = engine::prefs().get_int(clave::animacion_cielo);
    Cmbiar_animacion_cielo();
    act = 1;
    agua_playa = true;
}

void cielo::on_frame() {
    if (act == 1) Cmbiar_animacion_cielo();
}

// The name, not the tag: the bear leaves under whatever protection it wears.
void cielo::on_trigger_end(engine::Object& other) {
    if (other.name() == "Oso") Cambiar_animacion();
}

void cielo::fase(bool estrellas_nuevas) {
    anim_cielo = engine::prefs().get_int(clave::animacion_cielo);
    if (anim_cielo == noche) {
        anim->set_int("cielo", noche);
        if (estrellas_nuevas) {
            // The draw may give 4, a night without stars.
            estrellas = engine::random().range(1, patrones + 1);
            // Stored because the following frames call `fase(false)`, which reads the pattern
            // back; unsaved, the new draw would give way to the old one.
            engine::prefs().set_int(clave::estrellas, estrellas);
        } else {
            estrellas = engine::prefs().get_int(clave::estrellas);
        }
        aplicar_estrellas(estrellas, estrellas_1.get(), estrellas_2.get());
    } else if (anim_cielo == 1 || anim_cielo == 2) {
        anim->set_int("cielo", anim_cielo);
        // Clears both sets but leaves `estrellas` and its stored value alone.
        aplicar_estrellas(4, estrellas_1.get(), estrellas_2.get());
    }
    // Any other phase (0 on a fresh install) leaves the sky as it is.
}

void cielo::Cmbiar_animacion_cielo() {
    fase(false);
    start_sequence(Cambiar_cielo());
}

void cielo::Cambiar_animacion() {
    fase(true);
    act = 1;
    agua_playa = true;
    start_sequence(Cambiar_cielo());
}

engine::Sequence cielo::Cambiar_cielo() {
    co_await engine::wait(ventana);
    // Both flags drop together, so sky and water stop updating at the same moment.
    act = 0;
    agua_playa = false;
}

ENGINE_INSPECT(cielo, estrellas_1, estrellas_2, anim, anim_cielo, estrellas, act, agua_playa);
ENGINE_ACTIONS(cielo, Cmbiar_animacion_cielo, Cambiar_animacion);
