#pragma once
// Pixel rows on the CPU, for pictures the window copies itself when SDL draws in software: SDL's
// own blending goes a pixel at a time, these four.
//
// Pixels are 32-bit with blue in the low byte and alpha (or nothing) in the high one, SDL's
// ARGB8888 and RGB888. "Premultiplied" means each colour is already multiplied by its alpha, as
// drawing over a clear surface leaves it.
#include <cstddef>
#include <cstdint>
#include <vector>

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

// Pixels drawn in flat colours (a sky's gradient, hills under clear air, a ground strip) kept as
// runs: each row a list of stretches, either one colour repeated or pixels of their own, which
// `literals` holds one after another. `row_runs[y]` is row y's first run; one more entry ends the
// last row.
struct RunPixels {
    struct Run {
        uint32_t value = 0; // the colour, or where its pixels start in `literals`
        uint16_t length = 0;
        bool literal = false;
    };
    std::vector<Run> runs;
    std::vector<uint32_t> row_runs;
    std::vector<uint32_t> literals;
    bool empty() const { return runs.empty(); }
    std::size_t bytes() const {
        return runs.size() * sizeof(Run) + (row_runs.size() + literals.size()) * 4;
    }
};

// `pixels` (w by h, rows packed) as runs, a run of one colour at least `min_run` long; empty when
// they would take more than three quarters of the pixels' bytes.
RunPixels to_runs(const uint32_t* pixels, int w, int h, int min_run);
// Every pixel again, rows packed.
std::vector<uint32_t> from_runs(const RunPixels& r);
// Columns [x0, x1) of row y onto dst (dst[x] takes column x): exactly what blend_row gives for
// the row's own pixels or, with `copy`, what copying them gives; a clear run is skipped and an
// opaque one filled.
void blend_run_row(uint32_t* dst, const RunPixels& r, int y, int x0, int x1, Tint8 tint, bool copy);

} // namespace engine
