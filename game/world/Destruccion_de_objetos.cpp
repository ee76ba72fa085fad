#include "game/world/Destruccion_de_objetos.h"

#include "engine/core/Inspect.h"
#include "engine/core/World.h"

#include "game/core/Etiquetas.h"
#include "game/run/Oso.h"

namespace {
using core::tag_miel;
using core::tag_regalo;
using core::tag_regalo_super;
// A crumbling platform falls through everything and comes back by itself a few seconds later;
// the volume under a zone must not take it meanwhile.
using core::tag_plataforma;

// The bear, whatever its tag, and anything it carries: a bear that falls this low has left the
// world, and it ends the run itself instead of vanishing from under the game.
bool es_del_oso(const engine::Object& o) {
    return o.find_in_parents<Oso>() != nullptr;
}
} // namespace

void Destruccion_de_objetos::on_trigger_begin(engine::Object& other) {
    const std::string_view t = other.tag();
    if (t == tag_miel || t == tag_regalo || t == tag_regalo_super || t == tag_plataforma ||
        es_del_oso(other))
        return;
    engine::destroy(other);
}

void Destruccion_de_objetos::on_collision_begin(engine::Object& other) {
    if (other.tag() == tag_miel || other.tag() == tag_plataforma || es_del_oso(other)) return;
    engine::destroy(other);
}

ENGINE_INSPECT(Destruccion_de_objetos);
