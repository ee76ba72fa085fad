#pragma once
// Triangles with a colour at each corner, filled on the CPU into premultiplied 32-bit pixels
// (blue in the low byte, alpha in the high one), blending as SDL does. The look cache draws its
// pictures with it: SDL's software renderer fills each blended triangle through a temporary
// surface of the triangle's whole bounding box, which makes a large shape cost tens of
// milliseconds; here a shape costs about its area.
//
// Pixels are covered when their centre is inside; an edge two triangles share covers each pixel
// once, so the soft edges and see-through shapes of a look show no seams.
#include <cstdint>
#include <span>

struct SDL_Vertex;

namespace engine {

struct PixelTarget {
    uint32_t* pixels = nullptr;
    int w = 0, h = 0;
    int pitch = 0; // pixels from one row to the next
    // Only pixels inside this rectangle are drawn (a scroll view's viewport); a negative width
    // means the whole target. Pixels are covered by the same rule either way.
    int clip_x = 0, clip_y = 0, clip_w = -1, clip_h = 0;
};

// Blends `indices.size() / 3` triangles over `target`: colour c with alpha a (straight, from the
// vertices, interpolated) over premultiplied d gives c a + d (1 - a).
void fill_triangles(const PixelTarget& target, std::span<const SDL_Vertex> vertices,
                    std::span<const int> indices);

} // namespace engine
