/*
 * Turns an object by the horizontal distance it moved since the previous frame.
 */
#include "game/world/Rodadura.h"

#include "engine/core/Inspect.h"

#include <numbers>

void Rodadura::on_start() {
    x_anterior = object().position().x;
}

void Rodadura::on_frame() {
    const float x = object().position().x;
    // Distance over radius is an angle in radians: moving 0.5 right at radio 0.5 turns it by about
    // -57.3 degrees. The test also avoids dividing by zero.
    if (radio > 0) object().rotation -= (x - x_anterior) / radio * 180 / std::numbers::pi_v<float>;
    x_anterior = x;
}

ENGINE_INSPECT(Rodadura, radio);
