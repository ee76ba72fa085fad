#pragma once
// A sprite: what to draw (a look name from the look registry), its colour, world size and
// sorting order. Headless runs need no textures: bounds come from the size the scene sets.
#include "engine/render/Camera.h"

#include <string>

namespace engine {

class Sprite final : public Behaviour<Sprite> {
public:
    std::string look; // e.g. "player", "stone_3"; an unknown look draws a labelled placeholder
    Color color;      // multiplies the look's colours
    Vec2 size{1, 1};  // world units before the object's scale
    int order = 0;    // sorting order: higher draws on top
    bool flip_x = false;
    bool visible = true; // the renderer's own switch
    // Drawn this much wider (world units, half at each side) than `size`, which alone gives the
    // bounds: tiles laid edge to edge overlap on screen instead of rounding apart.
    float overdraw_x = 0;

    Rect bounds() const; // world bounds
};

} // namespace engine
