#pragma once
// Orthographic camera: `size` is half the view height in world units; the view width follows the
// screen's aspect. Screen pixels have their origin at the bottom-left, y up.
#include "engine/core/Object.h"

namespace engine {

struct Rect {
    Vec2 min, max;
    bool overlaps(const Rect& o) const {
        return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y;
    }
    bool contains(Vec2 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
};

class Camera final : public Behaviour<Camera> {
public:
    float size = 5;
    Color background{0.45f, 0.7f, 0.95f, 1};

    Vec2 screen_to_world(Vec2 px) const;
    Vec2 world_to_screen(Vec2 world) const;
    Rect view() const; // world rectangle the camera sees
    Vec2 screen_size() const;
};

} // namespace engine
