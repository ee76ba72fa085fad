/*
 * Converts between screen pixels and world units through the rectangle the camera sees, which is
 * worked out afresh on each call from the object's position and the screen size.
 */
#include "engine/render/Camera.h"

#include "engine/core/World.h"

namespace engine {

Vec2 Camera::screen_size() const {
    return object().world().screen_size();
}

Rect Camera::view() const {
    const Vec2 s = screen_size();
    const float half_h = size;
    // A 1280 x 720 screen with size 5 gives a half width of about 8.89; a screen without height
    // counts as square.
    const float half_w = size * (s.y > 0 ? s.x / s.y : 1.0f);
    const Vec2 c = object().position();
    return {{c.x - half_w, c.y - half_h}, {c.x + half_w, c.y + half_h}};
}

Vec2 Camera::screen_to_world(Vec2 px) const {
    const Vec2 s = screen_size();
    const Rect v = view();
    return {v.min.x + px.x / s.x * (v.max.x - v.min.x), v.min.y + px.y / s.y * (v.max.y - v.min.y)};
}

Vec2 Camera::world_to_screen(Vec2 w) const {
    const Vec2 s = screen_size();
    const Rect v = view();
    return {(w.x - v.min.x) / (v.max.x - v.min.x) * s.x,
            (w.y - v.min.y) / (v.max.y - v.min.y) * s.y};
}

} // namespace engine
