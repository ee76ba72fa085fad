/*
 * Fills indexed, vertex-coloured triangles into a premultiplied pixel buffer on the CPU. Index
 * triples are checked and handed on in list order, so later triangles blend over earlier ones. A
 * triangle is put into one winding, cut to the clip, and then solved row by row: its three edges
 * give a half-open span of pixels. A span is filled or blended with a single colour where the
 * corners match or the row barely changes, and otherwise stepped pixel by pixel along four linear
 * planes, one per channel. Colours stay straight (not premultiplied) until the blend, and the only
 * state kept between triangles is the target's pixels.
 */
#include "engine/render/Raster.h"

#include "engine/render/Blend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Rounded x / 255 without a division, for products of two bytes: 128 * 255 = 32640 becomes 32768
// after the bias, then (32768 + 128) >> 8 = 128.
constexpr uint32_t div255(uint32_t x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

// A value across the triangle, linear in x and y: v = dx x + dy y + c.
struct Plane {
    float dx = 0, dy = 0, c = 0;
    float at(float x, float y) const { return dx * x + dy * y + c; }
};

// `area` must be the signed, doubled area from fill_triangle's `edge`, with the corners in the
// same order; a different order or sign would flip the slopes. It is a divisor, so the caller
// drops near-zero triangles first.
Plane plane(const float (&x)[3], const float (&y)[3], const float (&v)[3], float area) {
    // Solved from the three corners by the barycentric weights' own planes.
    Plane p;
    p.dx = ((y[1] - y[2]) * v[0] + (y[2] - y[0]) * v[1] + (y[0] - y[1]) * v[2]) / area;
    p.dy = ((x[2] - x[1]) * v[0] + (x[0] - x[2]) * v[1] + (x[1] - x[0]) * v[2]) / area;
    p.c = v[0] - p.dx * x[0] - p.dy * y[0];
    return p;
}

// Premultiplied over: s = colour x alpha (bytes, straight), onto d.
inline uint32_t over(uint32_t d, uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
    // Only the source is multiplied by alpha here, as d already carries its own. Red 200 at alpha
    // 128 over an opaque pixel with red 100 gives 100 + 50 = 150, and alpha 128 + 127 = 255, so
    // opaque pixels stay opaque.
    const uint32_t inv = 255 - a;
    const uint32_t oa = a + div255((d >> 24) * inv);
    const uint32_t orr = div255(r * a) + div255(((d >> 16) & 0xff) * inv);
    const uint32_t og = div255(g * a) + div255(((d >> 8) & 0xff) * inv);
    const uint32_t ob = div255(b * a) + div255((d & 0xff) * inv);
    return std::min(oa, 255u) << 24 | std::min(orr, 255u) << 16 | std::min(og, 255u) << 8 |
           std::min(ob, 255u);
}

// Clamps before rounding because a stepped or extrapolated channel can land slightly outside
// 0..255, and a negative float must not be cast to unsigned.
inline uint32_t to_byte(float v) {
    return static_cast<uint32_t>(std::clamp(v, 0.0f, 255.0f) + 0.5f);
}

void fill_triangle(const PixelTarget& t, const SDL_Vertex& v0, const SDL_Vertex& v1,
                   const SDL_Vertex& v2) {
    const SDL_Vertex* v[3] = {&v0, &v1, &v2};
    auto edge = [](const SDL_Vertex* a, const SDL_Vertex* b, float px, float py) {
        return (b->position.x - a->position.x) * (py - a->position.y) -
               (b->position.y - a->position.y) * (px - a->position.x);
    };
    float area = edge(v[0], v[1], v[2]->position.x, v[2]->position.y);
    if (!(std::fabs(area) > 1e-6f)) return; // empty, or not a number
    if (area < 0) {
        // Swapping the pointers carries position and colour together. After this the area is
        // positive, and the inside of each edge is its non-negative side, which the span tests
        // below rely on.
        std::swap(v[1], v[2]);
        area = -area;
    }
    const float xs[3] = {v[0]->position.x, v[1]->position.x, v[2]->position.x};
    const float ys[3] = {v[0]->position.y, v[1]->position.y, v[2]->position.y};
    const float lo_y = std::min({ys[0], ys[1], ys[2]}), hi_y = std::max({ys[0], ys[1], ys[2]});
    const bool whole = t.clip_w < 0;
    // Cutting the clip to the target keeps the row writes inside the buffer. A clip width of 0
    // draws nothing; only a negative one lifts the clip.
    const int cx0 = whole ? 0 : std::max(0, t.clip_x), cy0 = whole ? 0 : std::max(0, t.clip_y);
    const int cx1 = whole ? t.w : std::min(t.w, t.clip_x + t.clip_w);
    const int cy1 = whole ? t.h : std::min(t.h, t.clip_y + t.clip_h);
    // Rows count when their centre, y + 0.5, lies in [lo_y, hi_y). From 2.3 to 5.5 this gives rows
    // 2, 3 and 4: row 5 has its centre exactly on the lower end and is left to a triangle that
    // starts there.
    const int y0 = std::max(cy0, static_cast<int>(std::ceil(lo_y - 0.5f)));
    const int y1 = std::min(cy1, static_cast<int>(std::ceil(hi_y - 0.5f)));
    if (y0 >= y1) return;

    const SDL_Color& c0 = v[0]->color;
    const SDL_Color& c1 = v[1]->color;
    const SDL_Color& c2 = v[2]->color;
    const bool flat = c0.r == c1.r && c0.r == c2.r && c0.g == c1.g && c0.g == c2.g &&
                      c0.b == c1.b && c0.b == c2.b && c0.a == c1.a && c0.a == c2.a;
    if (flat && c0.a == 0) return;
    auto channel = [&](Uint8 SDL_Color::*m) {
        const float vals[3] = {static_cast<float>(c0.*m), static_cast<float>(c1.*m),
                               static_cast<float>(c2.*m)};
        return plane(xs, ys, vals, area);
    };
    const Plane pr = channel(&SDL_Color::r), pg = channel(&SDL_Color::g),
                pb = channel(&SDL_Color::b), pa = channel(&SDL_Color::a);
    // Needs no premultiplying, as it is written only when the shared alpha is 255.
    const uint32_t solid = 0xff000000u | uint32_t{c0.r} << 16 | uint32_t{c0.g} << 8 | c0.b;

    // Each edge as A x + B y + C >= 0 inside.
    struct Edge {
        float a, b, c;
        bool top; // a horizontal edge that owns the pixels on it
    } edges[3];
    for (int i = 0; i < 3; ++i) {
        // Worked out from the edge's ends in one fixed order, then turned for this triangle: the
        // neighbour sharing the edge gets exactly the negated numbers, so the two agree to the
        // last bit on which pixels are whose.
        const SDL_FPoint& p = v[i]->position;
        const SDL_FPoint& q = v[(i + 1) % 3]->position;
        const bool flip = p.x > q.x || (p.x == q.x && p.y > q.y);
        const SDL_FPoint& s0 = flip ? q : p;
        const SDL_FPoint& s1 = flip ? p : q;
        const float dx = s1.x - s0.x, dy = s1.y - s0.y;
        const float k = flip ? -1.0f : 1.0f;
        // `top` matters only when a is 0. With positive area, a horizontal edge running towards
        // larger x has the interior at larger y, so it is the upper edge on screen and keeps
        // centres lying exactly on it.
        edges[i] = {-dy * k, dx * k, (dy * s0.x - dx * s0.y) * k, (q.x - p.x) > 0};
    }

    for (int y = y0; y < y1; ++y) {
        const float yc = static_cast<float>(y) + 0.5f;
        // The pixel centres of this row inside every edge: [left, right), left inclusive.
        float left = -1e30f, right = 1e30f;
        bool empty = false;
        for (const Edge& e : edges) {
            // With y fixed the edge is a x + d >= 0, so the sign of a decides whether -d / a
            // bounds the row from the left or the right. A horizontal edge has no crossing and
            // accepts or rejects the whole row.
            const float d = e.b * yc + e.c;
            if (e.a > 0) {
                left = std::max(left, -d / e.a);
            } else if (e.a < 0) {
                right = std::min(right, -d / e.a);
            } else if (d < 0 || (d == 0 && !e.top)) {
                empty = true;
            }
        }
        if (empty || !(left < right)) continue;
        // Same half-open rule as for rows: left 3.5 and right 7.5 cover pixels 3 to 6, and a
        // neighbour whose left bound is 7.5 starts at pixel 7.
        const int x0 = std::max(cx0, static_cast<int>(std::ceil(left - 0.5f)));
        const int x1 = std::min(cx1, static_cast<int>(std::ceil(right - 0.5f)));
        if (x0 >= x1) continue;
        uint32_t* row = t.pixels + static_cast<long>(y) * t.pitch;
        if (flat) {
            if (c0.a == 255)
                std::fill(row + x0, row + x1, solid);
            else
                blend_solid_row(row + x0, x1 - x0, c0.r, c0.g, c0.b, c0.a);
            continue;
        }
        const float xc = static_cast<float>(x0) + 0.5f;
        float r = pr.at(xc, yc), g = pg.at(xc, yc), b = pb.at(xc, yc), a = pa.at(xc, yc);
        // Along a row that hardly changes (a vertical gradient) one colour does for the row.
        const float span = static_cast<float>(x1 - x0);
        // All four channels, alpha included, must change by less than half a level over the span.
        // A slope of 0.01 over 40 pixels is 0.4 and passes; the value taken at span / 2 is then
        // within a quarter level of each pixel's own.
        if (std::max({std::fabs(pr.dx), std::fabs(pg.dx), std::fabs(pb.dx), std::fabs(pa.dx)}) *
                span <
            0.5f) {
            const float m = span / 2;
            const uint32_t ab = to_byte(a + pa.dx * m);
            const uint32_t rb = to_byte(r + pr.dx * m), gb = to_byte(g + pg.dx * m),
                           bb = to_byte(b + pb.dx * m);
            if (ab == 255)
                std::fill(row + x0, row + x1, 0xff000000u | rb << 16 | gb << 8 | bb);
            else if (ab > 0)
                blend_solid_row(row + x0, x1 - x0, static_cast<uint8_t>(rb),
                                static_cast<uint8_t>(gb), static_cast<uint8_t>(bb),
                                static_cast<uint8_t>(ab));
            continue;
        }
        for (int x = x0; x < x1; ++x) {
            // Alpha 255 overwrites without reading the target, and alpha 0 leaves the pixel
            // untouched. The channels must still be stepped in both cases, or the rest of the row
            // would shift in colour.
            const uint32_t ab = to_byte(a);
            if (ab == 255)
                row[x] = 0xff000000u | to_byte(r) << 16 | to_byte(g) << 8 | to_byte(b);
            else if (ab > 0)
                row[x] = over(row[x], to_byte(r), to_byte(g), to_byte(b), ab);
            r += pr.dx, g += pg.dx, b += pb.dx, a += pa.dx;
        }
    }
}

} // namespace

void fill_triangles(const PixelTarget& target, std::span<const SDL_Vertex> vertices,
                    std::span<const int> indices) {
    const auto n = static_cast<int>(vertices.size());
    // Writing the test as i + 2 < size avoids unsigned wrap-around on an empty list, and one or
    // two leftover indices are ignored.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const int a = indices[i], b = indices[i + 1], c = indices[i + 2];
        // A triple with a bad index is skipped whole, and the triangles after it are still drawn.
        if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;
        fill_triangle(target, vertices[static_cast<size_t>(a)], vertices[static_cast<size_t>(b)],
                      vertices[static_cast<size_t>(c)]);
    }
}

} // namespace engine
