/*
 * Works out a sprite's world box from its position, size and scale, leaving rotation out.
 */
#include "engine/render/Sprite.h"

#include <cmath>

namespace engine {

Rect Sprite::bounds() const {
    const Vec2 c = object().position();
    const Vec2 s = object().world_scale();
    const Vec2 half{std::fabs(size.x * s.x) / 2, std::fabs(size.y * s.y) / 2};
    return {c - half, c + half};
}

} // namespace engine
