#pragma once
// The small drawing context that procedural looks draw with.
//
// A look draws in its own frame: the box it is given, with y growing upwards and one unit per
// design pixel, so circles stay round whatever the sprite's size. The painter maps that frame
// onto the render target (position, size, rotation, mirror) and multiplies every colour by its
// tint, which is how a sprite's colour and alpha reach the art. Shapes are batched into triangle
// lists and sent to SDL in as few calls as possible; convex shapes get a one-pixel soft edge.
#include "engine/core/Vec2.h"
#include "engine/render/TextCache.h"

#include <memory>
#include <span>
#include <string_view>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class LookCache;
struct LookContext;

// A rectangle in a look's frame: (x, y) is the bottom-left corner, y up.
struct Box {
    float x = 0, y = 0, w = 0, h = 0;
    Vec2 at(float u, float v) const { return {x + u * w, y + v * h}; } // u, v as fractions
    Vec2 center() const { return at(0.5f, 0.5f); }
    Box sub(float u0, float v0, float u1, float v1) const { // a part, by fractions
        return {x + u0 * w, y + v0 * h, (u1 - u0) * w, (v1 - v0) * h};
    }
    Box inset(float d) const { return {x + d, y + d, w - 2 * d, h - 2 * d}; }
};

// Affine map from a look's frame (y up) to target pixels (y down).
struct Transform {
    float a = 1, b = 0, c = 0, d = -1, tx = 0, ty = 0; // x' = a x + c y + tx; y' = b x + d y + ty
    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    float scale() const;                                // mean length of the mapped unit vectors
    bool mirrored() const { return a * d - b * c > 0; } // y-up to y-down flips once already
    float angle_degrees() const; // rotation of the x axis, clockwise on screen
    // Maps `box` (a look's frame) onto a screen rectangle centred at `center` (target pixels,
    // y down) of `size` pixels, turned `degrees` counter-clockwise, mirrored in x if asked.
    static Transform place(const Box& box, Vec2 center, Vec2 size, float degrees, bool mirror_x);
};

Color operator*(Color a, Color b);
Color with_alpha(Color c, float a);
Color mix(Color a, Color b, float t);
Color rgb(int hex, float alpha = 1); // 0xRRGGBB
Color shade(Color c, float f);       // f < 1 darker, > 1 lighter (towards white)

struct PixelTarget;

class Painter {
public:
    // Draws through `renderer`; or, with a pixel target (and no renderer), into those pixels
    // on the CPU (see Raster.h), its text from the text cache's pixels.
    Painter(SDL_Renderer* renderer, TextCache* text, const PixelTarget* pixels = nullptr);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    // ---- state
    Transform transform;
    Color tint{1, 1, 1, 1};
    void set_clip(const Box* target_rect); // in target pixels, y down; nullptr clears
    float pixel() const;                   // one target pixel, in frame units

    // ---- shapes (frame units, colours are multiplied by the tint)
    void rect(const Box& r, Color c);
    void gradient(const Box& r, Color bottom, Color top);
    void round_rect(const Box& r, float radius, Color c);
    void rect_outline(const Box& r, float width, Color c);
    void round_rect_outline(const Box& r, float radius, float width, Color c);
    void circle(Vec2 center, float radius, Color c);
    void ellipse(Vec2 center, float rx, float ry, Color c, float degrees = 0);
    void ring(Vec2 center, float radius, float width, Color c);
    void arc(Vec2 center, float radius, float width, float from_deg, float to_deg, Color c);
    void pie(Vec2 center, float radius, float from_deg, float to_deg, Color c);
    void triangle(Vec2 a, Vec2 b, Vec2 c, Color col);
    void polygon(std::span<const Vec2> points, Color c); // any simple polygon, either winding
    void line(Vec2 a, Vec2 b, float width, Color c);
    void polyline(std::span<const Vec2> points, float width, Color c, bool closed = false);
    void star(Vec2 center, float outer, float inner, int points, Color c, float degrees = 90);

    // ---- text (UTF-8); `size` is the font size in frame units. Does nothing without a font.
    enum class Weight { Regular, Bold };
    static constexpr float kMinTextSize = 10; // the smallest a text box shrinks its text to
    void text(std::string_view utf8, Vec2 center, float size, Color c, Weight w = Weight::Bold);
    // Text laid out in a box: wrapped to its width on balanced lines, shrunk to fit its height
    // (never below `min_size`), aligned -1 left, 0 centre, 1 right, vertically centred. The
    // layout is decided in frame units (TextCache::layout), so it is the same at every scale.
    void text_box(std::string_view utf8, const Box& box, float size, Color c, int align,
                  Weight w = Weight::Bold, float min_size = kMinTextSize);
    Vec2 text_size(std::string_view utf8, float size, Weight w = Weight::Bold); // frame units

    // ---- looks: draws the look `name` into `box`, from the look cache when there is one
    // (its kept picture, turned, mirrored and tinted as the frame says), else directly.
    void look(std::string_view name, const Box& box, const LookContext& ctx);
    void set_look_cache(LookCache* cache) { looks_ = cache; }
    LookCache* look_cache() const { return looks_; }

    // Sends what is batched to SDL (also done before every text draw and by the destructor).
    void flush();
    SDL_Renderer* renderer() const { return renderer_; }
    TextCache* text_cache() const { return text_; }

    // Bounds of everything drawn since reset_bounds(), in target pixels (y down); empty (w or h
    // not above 0) when nothing was drawn. For the look cache, which keeps only that part.
    void reset_bounds();
    Box drawn_bounds() const;

private:
    void convex_screen(std::span<const Vec2> pts, Color c); // target pixels, soft edge
    void tri_screen(Vec2 a, Vec2 b, Vec2 c, Color col);
    void push(Vec2 p, Color c);
    Color final_color(Color c) const;
    int segments(float radius_px, float sweep_deg = 360) const;
    void draw_text(const TextCache::Entry& text, Vec2 center, Color c);
    void grow_bounds(Vec2 p) {
        lo_ = {std::min(lo_.x, p.x), std::min(lo_.y, p.y)};
        hi_ = {std::max(hi_.x, p.x), std::max(hi_.y, p.y)};
    }

    SDL_Renderer* renderer_;
    TextCache* text_;
    const PixelTarget* pixels_;
    LookCache* looks_ = nullptr;
    Vec2 lo_{1e30f, 1e30f}, hi_{-1e30f, -1e30f};
    struct Batch; // vertices and indices, kept out of the header to hide SDL types
    std::unique_ptr<Batch> batch_;
    std::vector<Vec2> scratch_;
};

} // namespace engine
