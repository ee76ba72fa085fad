#pragma once
// The game is drawn at one landscape design resolution and scaled, keeping its shape, into
// whatever window it gets; the bars left over stay black. This maps between the two.
#include "engine/core/Vec2.h"

#include <optional>

namespace engine {

inline constexpr int kDesignWidth = 1280;
inline constexpr int kDesignHeight = 720;

struct Letterbox {
    // Where the design picture lands in a window of `window` size (any unit: points or pixels),
    // origin top-left, y down, as the window system reports positions.
    float x = 0, y = 0, w = kDesignWidth, h = kDesignHeight;
    float scale = 1;

    static Letterbox fit(Vec2 window, Vec2 design = {kDesignWidth, kDesignHeight});

    // A window position (top-left origin, y down) as a screen point of the game: design pixels,
    // origin bottom-left, y up. Outside the picture it is clamped to its edge.
    Vec2 to_screen(Vec2 window_pos) const;
    // Like to_screen, but nothing for a position on the black bars.
    std::optional<Vec2> to_screen_inside(Vec2 window_pos) const;
    // The other way: a game screen point to a window position.
    Vec2 to_window(Vec2 screen_pos) const;

    Vec2 design{kDesignWidth, kDesignHeight};
};

} // namespace engine
