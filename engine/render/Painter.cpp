/*
 * Turns shapes given in a frame's own units into triangles in target pixels and batches them, so
 * that many shapes reach the target in one call. Points go through the transform and colours
 * through the tint before they enter the batch. flush() then sends the batch to the first
 * destination that applies: a plain pixel buffer, the window's own pixels, or SDL. Text bypasses
 * the batch, so it flushes first to land above the shapes drawn before it. The drawn bounds grow
 * with each vertex and each text, in target pixels.
 */
#include "engine/render/Painter.h"

#include "engine/render/Blend.h"
#include "engine/render/LookCache.h"
#include "engine/render/Looks.h"
#include "engine/render/Raster.h"
#include "engine/render/TextCache.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kDeg = kPi / 180.0f;

// Rounds to the nearest step, so 0.5 gives 127.5 and then 128. Clamping comes first because tinted
// colours may leave 0..1, and the cast would wrap them round.
Uint8 to_byte(float v) {
    return static_cast<Uint8>(std::lround(clamp(v, 0, 1) * 255.0f));
}

// Twice the signed area of triangle o, a, b: positive when the path turns counter-clockwise with y
// up. (0,0), (1,0), (0,1) gives 1; swapping the last two gives -1.
float cross(Vec2 o, Vec2 a, Vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Shoelace sum, positive for counter-clockwise points with y up. The unit square from (0,0) by way
// of (1,0) sums to 2 and returns 1. Where y runs down, as in target pixels, the same sign means
// clockwise on the screen.
float signed_area(std::span<const Vec2> p) {
    float s = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const Vec2 a = p[i], b = p[(i + 1) % p.size()];
        s += a.x * b.y - b.x * a.y;
    }
    return s / 2;
}

// Works for either winding. A point on an edge or a corner gives zeros, which are neither sign, so
// it counts as inside; polygon() therefore refuses an ear that another point merely touches.
bool inside_triangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    const float d1 = cross(a, b, p), d2 = cross(b, c, p), d3 = cross(c, a, p);
    const bool neg = d1 < 0 || d2 < 0 || d3 < 0;
    const bool pos = d1 > 0 || d2 > 0 || d3 > 0;
    return !(neg && pos);
}
} // namespace

// ---- colours

Color operator*(Color a, Color b) {
    // Products are not clamped here; to_byte() does that once, when the vertex or text tint is
    // made.
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}
Color with_alpha(Color c, float a) {
    return {c.r, c.g, c.b, a};
}
Color mix(Color a, Color b, float t) {
    t = clamp(t, 0, 1);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}
Color rgb(int hex, float alpha) {
    return {static_cast<float>((hex >> 16) & 0xff) / 255.0f,
            static_cast<float>((hex >> 8) & 0xff) / 255.0f, static_cast<float>(hex & 0xff) / 255.0f,
            alpha};
}
Color shade(Color c, float f) {
    if (f <= 1) return {c.r * f, c.g * f, c.b * f, c.a};
    return mix(c, Color{1, 1, 1, c.a}, f - 1);
}

// ---- transform

float Transform::scale() const {
    // The square root of the area factor, one number even for an uneven stretch: 2 by 8 gives 4.
    // Mirroring and the flipped y axis make the determinant negative, hence fabs.
    return std::sqrt(std::fabs(a * d - b * c));
}

// The direction of the frame's x axis on the target, where y runs down: an unmirrored place() with
// 30 degrees reads back as -30.
float Transform::angle_degrees() const {
    return std::atan2(b, a) / kDeg;
}

// Frames have y up and the target has y down, so d is negative for an upright box. A box 0,0,10,10
// placed at centre (100,100) with size 20 by 20 gets a = 2, d = -2, tx = 90, ty = 110: its corner
// (0,0) lands at (90,110), the lower left on the screen. Mirroring touches only the x column, so
// it happens before the turn.
Transform Transform::place(const Box& box, Vec2 center, Vec2 size, float degrees, bool mirror_x) {
    // A box without width or height has no ratio to take; a factor of 1 keeps the division out.
    const float sx = box.w != 0 ? size.x / box.w : 1;
    const float sy = box.h != 0 ? size.y / box.h : 1;
    const float m = mirror_x ? -1.0f : 1.0f;
    const float cs = std::cos(degrees * kDeg), sn = std::sin(degrees * kDeg);
    Transform t;
    t.a = sx * m * cs;
    t.b = -sx * m * sn;
    t.c = -sy * sn;
    t.d = -sy * cs;
    const Vec2 bc = box.center();
    // Solved so that the box's centre lands exactly on `center`, whatever the turn and stretch.
    t.tx = center.x - (t.a * bc.x + t.c * bc.y);
    t.ty = center.y - (t.b * bc.x + t.d * bc.y);
    return t;
}

// ---- painter

struct Painter::Batch {
    // Triangles waiting for flush(), in drawing order. Indices count from the start of `vertices`,
    // so the two lists must be cleared together.
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

Painter::Painter(SDL_Renderer* renderer, TextCache* text, const PixelTarget* pixels)
    : renderer_(renderer), text_(text), pixels_(pixels), batch_(std::make_unique<Batch>()) {
    batch_->vertices.reserve(4096);
    batch_->indices.reserve(8192);
    // SDL draws untextured geometry with the renderer's draw blend mode, which starts as no
    // blending: the transparent rims of convex_screen() would overwrite what lies under them.
    if (renderer_) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

Painter::~Painter() {
    // The last shapes are still in the batch here, so the renderer, pixel target and look cache
    // must outlive the painter.
    flush();
}

void Painter::flush() {
    if (batch_->indices.empty()) return;
    PixelTarget window;
    if (pixels_) {
        fill_triangles(*pixels_, batch_->vertices, batch_->indices);
    } else if (looks_ && looks_->own_pixels(window)) {
        // Into the window's pixels on the CPU: SDL would fill each blended triangle through a
        // temporary surface of its whole bounding box.
        fill_triangles(window, batch_->vertices, batch_->indices);
    } else {
        SDL_RenderGeometry(renderer_, nullptr, batch_->vertices.data(),
                           static_cast<int>(batch_->vertices.size()), batch_->indices.data(),
                           static_cast<int>(batch_->indices.size()));
        // The cache must know that SDL now holds triangles, so that it runs them before it next
        // writes pixels itself; otherwise later shapes could end up underneath.
        if (looks_) looks_->sdl_drew();
    }
    batch_->vertices.clear();
    batch_->indices.clear();
}

void Painter::set_clip(const Box* r) {
    // What is batched was drawn under the old clip and must reach the target before the clip
    // changes.
    flush();
    if (!renderer_) return; // pixel targets are only drawn whole
    if (!r) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    // The box is taken in target pixels from its top-left corner; the transform is not applied to
    // it.
    const SDL_Rect rc{static_cast<int>(std::floor(r->x)), static_cast<int>(std::floor(r->y)),
                      static_cast<int>(std::ceil(r->w)), static_cast<int>(std::ceil(r->h))};
    SDL_RenderSetClipRect(renderer_, &rc);
}

// The size of one target pixel in frame units: 0.5 at scale 2. A collapsed transform gives 1
// instead of dividing by zero.
float Painter::pixel() const {
    const float s = transform.scale();
    return s > 0 ? 1.0f / s : 1.0f;
}

Color Painter::final_color(Color c) const {
    return c * tint;
}

void Painter::reset_bounds() {
    // Inside out on purpose: the first point becomes both corners, and drawn_bounds() recognises
    // that nothing was drawn because high is still below low.
    lo_ = {1e30f, 1e30f}, hi_ = {-1e30f, -1e30f};
}

Box Painter::drawn_bounds() const {
    if (hi_.x < lo_.x || hi_.y < lo_.y) return {};
    return {lo_.x, lo_.y, hi_.x - lo_.x, hi_.y - lo_.y};
}

void Painter::look(std::string_view name, const Box& box, const LookContext& ctx) {
    // A false from the cache means it has drawn nothing, so drawing the look directly cannot paint
    // it twice.
    if (looks_ && looks_->draw(*this, name, box, ctx)) return;
    draw_look(*this, name, box, ctx);
}

void Painter::push(Vec2 p, Color c) {
    // Bounds grow as a vertex is batched, not when it is flushed, so they are complete at any
    // moment. They include the transparent rim.
    grow_bounds(p);
    SDL_Vertex v;
    v.position = {p.x, p.y};
    v.color = {to_byte(c.r), to_byte(c.g), to_byte(c.b), to_byte(c.a)};
    v.tex_coord = {0, 0};
    batch_->vertices.push_back(v);
}

// A full circle gets 0.8 segments per pixel of radius plus 10, at most 96, and a sweep gets its
// share rounded up. A radius of 20 pixels gives 26; a quarter of that is 6.5, so 7. At least 3
// come back, even for a tiny or zero sweep; a negative sweep counts by its size.
int Painter::segments(float radius_px, float sweep_deg) const {
    const int full = std::clamp(static_cast<int>(radius_px * 0.8f) + 10, 10, 96);
    return std::max(3, static_cast<int>(std::ceil(full * std::fabs(sweep_deg) / 360.0f)));
}

// One triangle in target pixels, without the soft rim: arcs, pies and polygons are pieced together
// from these, and rims along the shared edges would blend over the neighbouring pieces.
void Painter::tri_screen(Vec2 a, Vec2 b, Vec2 c, Color col) {
    // Must come before `base` is taken: a flush empties the vertices, and indices built on the old
    // count would point past the end. The limit is checked per shape, so a batch may exceed it by
    // one shape.
    if (batch_->vertices.size() > 60000) flush();
    const int base = static_cast<int>(batch_->vertices.size());
    push(a, col), push(b, col), push(c, col);
    batch_->indices.insert(batch_->indices.end(), {base, base + 1, base + 2});
}

// A convex polygon in target pixels: a fan, plus a one-pixel rim fading to transparent so edges
// do not stair-step.
void Painter::convex_screen(std::span<const Vec2> p, Color c) {
    const size_t n = p.size();
    // An invisible shape leaves the drawn bounds alone too.
    if (n < 3 || c.a <= 0.0f) return;
    if (batch_->vertices.size() > 60000) flush();
    Vec2 centre;
    for (Vec2 q : p)
        centre += q;
    // The mean of the corners lies inside a convex polygon, so the fan covers it without overlap.
    // A concave outline must go through polygon() instead.
    centre = centre / static_cast<float>(n);
    // Winding differs between callers and flips with a mirrored transform; this sign makes the
    // normals below point outwards either way.
    const float orient = signed_area(p) >= 0 ? 1.0f : -1.0f;
    const int base = static_cast<int>(batch_->vertices.size());
    push(centre, c);
    for (Vec2 q : p)
        push(q, c);
    // Same colour with alpha 0, so the rim fades without shifting towards black.
    const Color clear = with_alpha(c, 0);
    for (size_t i = 0; i < n; ++i) {
        // Outward vertex normal: the mean of the two edge normals.
        const Vec2 prev = p[(i + n - 1) % n], cur = p[i], next = p[(i + 1) % n];
        auto normal = [&](Vec2 a, Vec2 b) {
            const Vec2 e = b - a;
            const float len = e.length();
            // Repeated points, as where two full corner arcs of a round_rect() meet, make an edge
            // of no length; it adds nothing and the other edge decides the normal.
            return len > 0 ? Vec2{e.y, -e.x} * (orient / len) : Vec2{};
        };
        Vec2 nv = normal(prev, cur) + normal(cur, next);
        const float len = nv.length();
        // Brought to length 1, so a right-angled corner moves out about 0.71 pixels along each
        // axis. Where the two normals cancel out, the rim point stays on the corner.
        nv = len > 0.001f ? nv / len : Vec2{};
        push(cur + nv * 1.0f, clear);
    }
    auto& idx = batch_->indices;
    // Vertices lie as centre, n corners, n rim points. A square takes 1 + 4 + 4 = 9 vertices and,
    // with three triangles per side, 36 indices.
    const int in0 = base + 1, out0 = base + 1 + static_cast<int>(n);
    for (int i = 0; i < static_cast<int>(n); ++i) {
        const int j = (i + 1) % static_cast<int>(n);
        idx.insert(idx.end(), {base, in0 + i, in0 + j});
        idx.insert(idx.end(), {in0 + i, out0 + i, out0 + j});
        idx.insert(idx.end(), {in0 + i, out0 + j, in0 + j});
    }
}

void Painter::rect(const Box& r, Color c) {
    const Vec2 q[4] = {transform.apply({r.x, r.y}), transform.apply({r.x + r.w, r.y}),
                       transform.apply({r.x + r.w, r.y + r.h}), transform.apply({r.x, r.y + r.h})};
    convex_screen(q, final_color(c));
}

// `bottom` belongs to r.y because y is up in the frame. The colours are blended between the
// corners by whatever fills the triangles, and the edges get no soft rim.
void Painter::gradient(const Box& r, Color bottom, Color top) {
    if (batch_->vertices.size() > 60000) flush();
    const Color b = final_color(bottom), t = final_color(top);
    const int base = static_cast<int>(batch_->vertices.size());
    push(transform.apply({r.x, r.y}), b);
    push(transform.apply({r.x + r.w, r.y}), b);
    push(transform.apply({r.x + r.w, r.y + r.h}), t);
    push(transform.apply({r.x, r.y + r.h}), t);
    batch_->indices.insert(batch_->indices.end(),
                           {base, base + 1, base + 2, base, base + 2, base + 3});
}

void Painter::round_rect(const Box& r, float radius, Color c) {
    radius = std::clamp(radius, 0.0f, std::min(r.w, r.h) / 2);
    // A corner no larger than one target pixel would not show, so four points do.
    if (radius <= pixel()) return rect(r, c);
    const int seg = std::max(3, segments(radius * transform.scale(), 90));
    scratch_.clear();
    const Vec2 corners[4] = {{r.x + r.w - radius, r.y + radius},
                             {r.x + r.w - radius, r.y + r.h - radius},
                             {r.x + radius, r.y + r.h - radius},
                             {r.x + radius, r.y + radius}};
    // Bottom right, top right, top left, bottom left, each a quarter turn counter-clockwise from
    // its start angle: -90, 0, 90, 180. The straight sides arise between the last point of one
    // corner and the first of the next.
    for (int k = 0; k < 4; ++k) {
        const float start = -90.0f + 90.0f * static_cast<float>(k);
        for (int i = 0; i <= seg; ++i) {
            const float a =
                (start + 90.0f * static_cast<float>(i) / static_cast<float>(seg)) * kDeg;
            scratch_.push_back(
                transform.apply(corners[k] + Vec2{std::cos(a), std::sin(a)} * radius));
        }
    }
    convex_screen(scratch_, final_color(c));
}

// The stroke is centred on the box's edge, so half of `w` falls outside it.
void Painter::rect_outline(const Box& r, float w, Color c) {
    const Vec2 pts[4] = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
    polyline(pts, w, c, true);
}

void Painter::round_rect_outline(const Box& r, float radius, float w, Color c) {
    radius = std::clamp(radius, 0.0f, std::min(r.w, r.h) / 2);
    const int seg = std::max(3, segments(radius * transform.scale(), 90));
    // Its own list rather than scratch_: polyline() draws its joints with circle(), which refills
    // scratch_ and would change these points while they are being read. They also stay in frame
    // units, since line() applies the transform.
    std::vector<Vec2> pts;
    const Vec2 corners[4] = {{r.x + r.w - radius, r.y + radius},
                             {r.x + r.w - radius, r.y + r.h - radius},
                             {r.x + radius, r.y + r.h - radius},
                             {r.x + radius, r.y + radius}};
    for (int k = 0; k < 4; ++k) {
        const float start = -90.0f + 90.0f * static_cast<float>(k);
        for (int i = 0; i <= seg; ++i) {
            const float a =
                (start + 90.0f * static_cast<float>(i) / static_cast<float>(seg)) * kDeg;
            pts.push_back(corners[k] + Vec2{std::cos(a), std::sin(a)} * radius);
        }
    }
    polyline(pts, w, c, true);
}

void Painter::circle(Vec2 center, float radius, Color c) {
    ellipse(center, radius, radius, c);
}

void Painter::ellipse(Vec2 center, float rx, float ry, Color c, float degrees) {
    if (rx <= 0 || ry <= 0) return;
    // Sized by the larger radius, so the long side of a flat ellipse stays smooth.
    const int seg = segments(std::max(rx, ry) * transform.scale());
    const float cs = std::cos(degrees * kDeg), sn = std::sin(degrees * kDeg);
    scratch_.clear();
    for (int i = 0; i < seg; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(seg);
        const Vec2 l{std::cos(a) * rx, std::sin(a) * ry};
        // Turned in the frame before the transform, so positive degrees are counter-clockwise in a
        // frame with y up.
        scratch_.push_back(
            transform.apply(center + Vec2{l.x * cs - l.y * sn, l.x * sn + l.y * cs}));
    }
    convex_screen(scratch_, final_color(c));
}

void Painter::ring(Vec2 center, float radius, float width, Color c) {
    arc(center, radius, width, 0, 360, c);
}

// A band of quads centred on `radius`, with 0 degrees to the right. It may sweep either way.
void Painter::arc(Vec2 center, float radius, float width, float from_deg, float to_deg, Color c) {
    const float sweep = to_deg - from_deg;
    const int seg = segments(radius * transform.scale(), sweep);
    const Color col = final_color(c);
    // A stroke wider than the diameter has its inner edge held at the centre; each quad then
    // shrinks to a wedge.
    const float r0 = std::max(0.0f, radius - width / 2), r1 = radius + width / 2;
    for (int i = 0; i < seg; ++i) {
        // Computed from the index rather than added up, so the end of one step is exactly the
        // start of the next and no crack opens between them.
        const float a0 =
            (from_deg + sweep * static_cast<float>(i) / static_cast<float>(seg)) * kDeg;
        const float a1 =
            (from_deg + sweep * static_cast<float>(i + 1) / static_cast<float>(seg)) * kDeg;
        const Vec2 d0{std::cos(a0), std::sin(a0)}, d1{std::cos(a1), std::sin(a1)};
        const Vec2 q[4] = {transform.apply(center + d0 * r0), transform.apply(center + d0 * r1),
                           transform.apply(center + d1 * r1), transform.apply(center + d1 * r0)};
        tri_screen(q[0], q[1], q[2], col);
        tri_screen(q[0], q[2], q[3], col);
    }
}

// A fan of triangles from the centre, so sweeps beyond half a turn, which are not convex, come out
// right.
void Painter::pie(Vec2 center, float radius, float from_deg, float to_deg, Color c) {
    const float sweep = to_deg - from_deg;
    const int seg = segments(radius * transform.scale(), sweep);
    const Color col = final_color(c);
    const Vec2 o = transform.apply(center);
    for (int i = 0; i < seg; ++i) {
        const float a0 =
            (from_deg + sweep * static_cast<float>(i) / static_cast<float>(seg)) * kDeg;
        const float a1 =
            (from_deg + sweep * static_cast<float>(i + 1) / static_cast<float>(seg)) * kDeg;
        tri_screen(o, transform.apply(center + Vec2{std::cos(a0), std::sin(a0)} * radius),
                   transform.apply(center + Vec2{std::cos(a1), std::sin(a1)} * radius), col);
    }
}

void Painter::triangle(Vec2 a, Vec2 b, Vec2 c, Color col) {
    const Vec2 q[3] = {transform.apply(a), transform.apply(b), transform.apply(c)};
    convex_screen(q, final_color(col));
}

// Ear clipping: fine for the handful of points a look uses.
void Painter::polygon(std::span<const Vec2> pts, Color c) {
    const size_t n = pts.size();
    if (n < 3) return;
    const Color col = final_color(c);
    std::vector<size_t> idx(n);
    for (size_t i = 0; i < n; ++i)
        idx[i] = i;
    // The ear test below expects counter-clockwise order. Only the indices are reversed; the
    // caller's points stay as they are.
    if (signed_area(pts) < 0) std::reverse(idx.begin(), idx.end());
    size_t guard = 0;
    // Each pass cuts off one ear or stops; the guard bounds the loop as well. An L of 6 points
    // loses 3 ears, and the last triangle is drawn after the loop.
    while (idx.size() > 3 && guard++ < n * n) {
        bool clipped = false;
        for (size_t i = 0; i < idx.size(); ++i) {
            const size_t ia = idx[(i + idx.size() - 1) % idx.size()], ib = idx[i],
                         ic = idx[(i + 1) % idx.size()];
            const Vec2 a = pts[ia], b = pts[ib], cc = pts[ic];
            if (cross(a, b, cc) <= 0) continue; // reflex corner
            bool empty = true;
            // A corner is an ear only if no other remaining point lies in its triangle. Points are
            // told apart by index, so a second point at the same place still blocks it.
            for (size_t k : idx)
                if (k != ia && k != ib && k != ic && inside_triangle(pts[k], a, b, cc)) {
                    empty = false;
                    break;
                }
            if (!empty) continue;
            tri_screen(transform.apply(a), transform.apply(b), transform.apply(cc), col);
            idx.erase(idx.begin() + static_cast<long>(i));
            clipped = true;
            // The erase has shifted the positions, so the search starts again from the first
            // corner.
            break;
        }
        if (!clipped) break; // degenerate input: draw what is left as a fan
    }
    for (size_t i = 1; i + 1 < idx.size(); ++i)
        tri_screen(transform.apply(pts[idx[0]]), transform.apply(pts[idx[i]]),
                   transform.apply(pts[idx[i + 1]]), col);
}

void Painter::line(Vec2 a, Vec2 b, float width, Color c) {
    // Both ends are transformed first and the width laid off in target pixels, so the stroke stays
    // even along its length under an uneven stretch.
    const Vec2 sa = transform.apply(a), sb = transform.apply(b);
    const Vec2 d = sb - sa;
    const float len = d.length();
    if (len <= 0) return;
    // Half the width, for each side. A line thinner than one pixel is drawn one pixel wide instead
    // of vanishing.
    const float w = std::max(width * transform.scale(), 1.0f) / 2;
    const Vec2 n = Vec2{-d.y, d.x} / len * w;
    const Vec2 q[4] = {sa + n, sb + n, sb - n, sa - n};
    convex_screen(q, final_color(c));
}

void Painter::polyline(std::span<const Vec2> pts, float width, Color c, bool closed) {
    if (pts.size() < 2) return;
    // A closed line has one more segment, from the last point back to the first: 4 points give 4
    // lines, or 3 when open. The joints below leave out the two ends of an open line.
    const size_t segs = closed ? pts.size() : pts.size() - 1;
    for (size_t i = 0; i < segs; ++i)
        line(pts[i], pts[(i + 1) % pts.size()], width, c);
    // Round joints, so thick corners do not notch.
    if (width * transform.scale() > 3)
        for (size_t i = closed ? 0 : 1; i < (closed ? pts.size() : pts.size() - 1); ++i)
            circle(pts[i], width / 2, c);
}

// Alternates outer and inner points, 180 / points degrees apart: 5 points give 10 corners, 36
// degrees apart. The first tip points along `degrees`, 90 being up. The outline is concave, hence
// polygon(), which draws nothing when there are no points.
void Painter::star(Vec2 center, float outer, float inner, int points, Color c, float degrees) {
    std::vector<Vec2> p;
    for (int i = 0; i < points * 2; ++i) {
        const float a =
            (degrees + 180.0f * static_cast<float>(i) / static_cast<float>(points)) * kDeg;
        const float r = i % 2 == 0 ? outer : inner;
        p.push_back(center + Vec2{std::cos(a), std::sin(a)} * r);
    }
    polygon(p, c);
}

// ---- text

void Painter::draw_text(const TextCache::Entry& e, Vec2 center, Color c) {
    flush();
    const Color col = final_color(c);
    const Vec2 size_px{static_cast<float>(e.w), static_cast<float>(e.h)};
    const SDL_FRect dst{center.x - size_px.x / 2, center.y - size_px.y / 2, size_px.x, size_px.y};
    const double angle = transform.angle_degrees();
    // Turned text reaches at most half its diagonal from its centre.
    const float d = 0.5f * size_px.length();
    const Vec2 reach = std::fabs(angle) < 0.01 ? size_px * 0.5f : Vec2{d, d};
    grow_bounds(center - reach);
    grow_bounds(center + reach);
    const Tint8 tint{to_byte(col.r), to_byte(col.g), to_byte(col.b), to_byte(col.a)};
    if (pixels_) { // upright and unscaled: the look frames drawn into pixels are
        // Rounded to whole pixels so the letters are copied one to one. floor rather than a plain
        // cast rounds negative positions the same way: -1.2 gives -1, where casting -0.7 would
        // give 0.
        const int x0 = static_cast<int>(std::floor(dst.x + 0.5f)),
                  y0 = static_cast<int>(std::floor(dst.y + 0.5f));
        for (int y = std::max(0, y0); y < std::min(pixels_->h, y0 + e.h); ++y) {
            // Only the part inside the target is copied. Text starting at x0 = -3 is written from
            // column 0 and read from its own column 3.
            const int from = std::max(0, x0), to = std::min(pixels_->w, x0 + e.w);
            if (from < to && !e.pixels.empty())
                blend_row(pixels_->pixels + static_cast<long>(y) * pixels_->pitch + from,
                          e.pixels.data() + static_cast<long>(y - y0) * e.w + (from - x0),
                          to - from, tint);
        }
        return;
    }
    // Upright text can be copied without SDL when the cache writes to the window itself. Turned
    // text, or a refusal from the cache, goes on to the texture.
    if (looks_ && !e.pixels.empty() && std::fabs(angle) < 0.01 &&
        looks_->copy_pixels(*this, e.pixels.data(), e.w, e.h, {dst.x, dst.y}, tint))
        return;
    SDL_Texture* tex = text_->texture(e);
    if (!tex) return;
    // The modulation stays on the texture after a copy, so it is set anew for each drawing, white
    // and opaque included.
    SDL_SetTextureColorMod(tex, to_byte(col.r), to_byte(col.g), to_byte(col.b));
    SDL_SetTextureAlphaMod(tex, to_byte(col.a));
    if (looks_) looks_->sdl_drew();
    if (std::fabs(angle) < 0.01)
        SDL_RenderCopyF(renderer_, tex, nullptr, &dst);
    else
        SDL_RenderCopyExF(renderer_, tex, nullptr, &dst, angle, nullptr, SDL_FLIP_NONE);
}

void Painter::text(std::string_view utf8, Vec2 center, float size, Color c, Weight w) {
    if (!text_ || utf8.empty() || final_color(c).a <= 0) return;
    const float s = transform.scale();
    // The letters are made at their size on the target and never stretched: size 20 at scale 1.5
    // asks for 30 pixels. Below 3 pixels nothing is drawn.
    const int px = static_cast<int>(std::lround(size * s));
    if (px < 3) return;
    const auto* e = text_->get(utf8, px, w == Weight::Bold);
    if (!e) return;
    draw_text(*e, transform.apply(center), c);
}

// Measured at the pixel size text() would use and divided back into frame units, so the answer
// shifts slightly with the scale as that size is rounded. Text that would not be drawn measures
// zero.
Vec2 Painter::text_size(std::string_view utf8, float size, Weight w) {
    if (!text_ || utf8.empty()) return {};
    const float s = transform.scale();
    const int px = static_cast<int>(std::lround(size * s));
    const auto* e = px >= 3 ? text_->get(utf8, px, w == Weight::Bold) : nullptr;
    if (!e || s <= 0) return {};
    return {static_cast<float>(e->w) / s, static_cast<float>(e->h) / s};
}

void Painter::text_box(std::string_view utf8, const Box& box, float size, Color c, int align,
                       Weight w, float min_size) {
    if (!text_ || utf8.empty() || final_color(c).a <= 0) return;
    const float s = transform.scale();
    if (s <= 0) return;
    // Laid out in frame units (design pixels), then drawn at this scale: the lines and the size
    // chosen do not change with the window's size.
    const TextCache::Layout* l =
        text_->layout(utf8, size, box.w, box.h, w == Weight::Bold, min_size);
    if (!l) return;
    // The layout's size is in design pixels: 18 at scale 1.5 is drawn at 27.
    const int px = static_cast<int>(std::lround(static_cast<float>(l->pixel_size) * s));
    if (px < 3) return;
    const TextCache::Entry* e = text_->get(l->lines, px, w == Weight::Bold, 0, align);
    if (!e) return;
    // Back in frame units to line up with the box. In a box from 10 to 110, text 40 wide is
    // centred at 30 for a negative `align`, 90 for a positive one and 60 for 0. Vertically it is
    // centred in each case.
    const float tw = static_cast<float>(e->w) / s;
    float cx = box.x + box.w / 2;
    if (align < 0) cx = box.x + tw / 2;
    if (align > 0) cx = box.x + box.w - tw / 2;
    draw_text(*e, transform.apply({cx, box.y + box.h / 2}), c);
}

} // namespace engine
