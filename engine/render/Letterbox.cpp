/*
 * Fits the design picture centred into a window and maps points between the two, flipping y on the
 * way.
 */
#include "engine/render/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace engine {

Letterbox Letterbox::fit(Vec2 window, Vec2 design) {
    Letterbox l;
    l.design = design;
    if (window.x <= 0 || window.y <= 0 || design.x <= 0 || design.y <= 0) {
        // A minimised window: keep a harmless identity map rather than dividing by zero.
        l.x = l.y = 0, l.w = design.x, l.h = design.y, l.scale = 1;
        return l;
    }
    // The smaller ratio lets both sides fit: a 1280 x 800 window gives scale 1 and y = 40, a bar
    // above and below.
    l.scale = std::min(window.x / design.x, window.y / design.y);
    l.w = design.x * l.scale;
    l.h = design.y * l.scale;
    l.x = (window.x - l.w) / 2;
    l.y = (window.y - l.h) / 2;
    return l;
}

Vec2 Letterbox::to_screen(Vec2 p) const {
    const float sx = (p.x - x) / scale;
    const float sy_down = (p.y - y) / scale;
    return {clamp(sx, 0, design.x), clamp(design.y - sy_down, 0, design.y)};
}

std::optional<Vec2> Letterbox::to_screen_inside(Vec2 p) const {
    // The picture's edges count as inside.
    if (p.x < x || p.y < y || p.x > x + w || p.y > y + h) return std::nullopt;
    return to_screen(p);
}

// Unlike to_screen this does not clamp, so points outside the design land outside the picture.
Vec2 Letterbox::to_window(Vec2 s) const {
    return {x + s.x * scale, y + (design.y - s.y) * scale};
}

} // namespace engine
