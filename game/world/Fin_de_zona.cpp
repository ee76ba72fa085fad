#include "game/world/Fin_de_zona.h"

#include "engine/core/Inspect.h"
#include "engine/core/World.h"

void Fin_de_zona::on_trigger_begin(engine::Object& other) {
    if (other.tag() == "Enemigo") engine::destroy(other);
}

ENGINE_INSPECT(Fin_de_zona);
