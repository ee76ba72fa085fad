#pragma once
// Pixel rows on the CPU, for pictures the window copies itself when SDL draws in software: SDL's
// own blending goes a pixel at a time, these four.
//
// Pixels are 32-bit with blue in the low byte and alpha (or nothing) in the high one, SDL's
// ARGB8888 and RGB888. "Premultiplied" means each colour is already multiplied by its alpha, as
// drawing over a clear surface leaves it.
#include <cstdint>

namespace engine {

// A colour and alpha to multiply a picture by, 0..255 each.
struct Tint8 {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    bool white() const { return (r & g & b & a) == 255; }
};

// dst = src x tint + dst x (1 - its alpha), for `n` premultiplied pixels of `src`.
void blend_row(uint32_t* dst, const uint32_t* src, int n, Tint8 tint);

// dst = colour x alpha + dst x (1 - alpha) for `n` pixels: one flat see-through colour (straight
// bytes) over premultiplied pixels, the fill of a see-through shape.
void blend_solid_row(uint32_t* dst, int n, uint8_t r, uint8_t g, uint8_t b, uint8_t a);

// Premultiplied to straight colours, in place; `opaque` also sets every alpha to 255 (for a
// picture that is opaque but for a rounding step). Returns whether every pixel is opaque.
bool unpremultiply_row(uint32_t* row, int n, bool opaque = false);

// Gives each clear pixel next to a visible one that one's colour (alpha stays 0), so that a GPU
// sampling between them in a turned or moved copy blends towards the shape's own colour, not
// towards black. Straight colours; `pitch` in pixels.
void bleed_edges(uint32_t* pixels, int w, int h, int pitch);

} // namespace engine
