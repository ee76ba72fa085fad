/*
 * Ties one object's height to another's in each physics step; with no target set, it stays where
 * it is.
 */
#include "game/run/Target_oso.h"

#include "engine/core/Inspect.h"

void Target_oso::on_physics() {
    if (!target) return;
    object().set_position({object().position().x, target->position().y});
}

ENGINE_INSPECT(Target_oso, target);
