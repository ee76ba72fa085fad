/*
 * Destroys an object entering the trigger if its tag is core::tag_enemigo.
 */
#include "game/world/Fin_de_zona.h"

#include "engine/core/Inspect.h"
#include "engine/core/World.h"
#include "game/core/Etiquetas.h"

void Fin_de_zona::on_trigger_begin(engine::Object& other) {
    if (other.tag() == core::tag_enemigo) engine::destroy(other);
}

ENGINE_INSPECT(Fin_de_zona);
