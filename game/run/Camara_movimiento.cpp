/*
 * Eases the camera toward the followed object on each physics step, one axis at a time, then
 * limits the result to the bounds.
 */
#include "game/run/Camara_movimiento.h"

#include "engine/core/Inspect.h"
#include "engine/core/World.h"

void Camara_movimiento::on_physics() {
    const engine::Vec2 objetivo = seguimiento->position();
    const engine::Vec2 actual = object().position();
    const float dt = engine::delta_time();
    // smooth_damp keeps its speed in velocidad_camara between steps; resetting it would make the
    // motion jerk.
    float x =
        engine::smooth_damp(actual.x, objetivo.x, velocidad_camara.x, retardo_de_seguimiento, dt);
    float y =
        engine::smooth_damp(actual.y, objetivo.y, velocidad_camara.y, retardo_de_seguimiento, dt);
    // Limited after the easing, so a target outside the bounds leaves the camera resting at the
    // edge.
    x = engine::clamp(x, min_camara_pos.x, max_camara_pos.x);
    y = engine::clamp(y, min_camara_pos.y, max_camara_pos.y);
    object().set_position({x, y});
}

ENGINE_INSPECT(Camara_movimiento, seguimiento, min_camara_pos, max_camara_pos,
               retardo_de_seguimiento, velocidad_camara);
