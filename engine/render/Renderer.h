#pragma once
// Draws what the player sees of a World into an SDL renderer's current target, at the design
// resolution (1280 x 720):
//   1. the camera's background colour, then the camera's view of every sprite of an alive,
//      non-template, active object (sprite enabled and visible, not under a canvas), by sorting
//      order and then creation order; particle effects with their object's sprite order;
//   2. the canvases, lowest order first; in each, its widgets depth-first in child order (image,
//      button, slider, sprite, particles, then text of one object); what a scroll view holds is
//      clipped to its viewport;
//   3. the simulated adverts (banners, the full-screen card);
//   4. optionally the frame overlay.
// The same code serves the window and the offscreen screenshot. What cannot show is skipped: the
// widgets of a scroll view that lie wholly outside its viewport, and, in a window drawn on the
// CPU, everything under an opaque picture that fills the whole view (a screen's sky, or its
// fader on the first frame, when nothing under it has been drawn yet).
#include "engine/render/Letterbox.h"
#include "engine/render/LookCache.h"
#include "engine/render/Painter.h"
#include "engine/render/TextCache.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

struct SDL_Renderer;

namespace engine {

class World;
class Object;
class Sprite;
class Particles;
class Text;

struct FrameStats {
    double fps = 0;
    double frame_ms = 0; // real time between presented frames
    double cpu_ms = 0;   // time spent in the game's frame and drawing
    double draw_ms = 0;  // of which drawing
    size_t objects = 0;  // counted only while the overlay shows
};

class Renderer {
public:
    Renderer(SDL_Renderer* renderer, const std::string& font_setting);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Draws into the renderer's current target: by default a design-size picture; with a view,
    // straight into the part of a larger target (a window) that the letterbox gives the game,
    // scaled there shape by shape, so no picture of the whole frame is made and copied.
    void draw(World& w, const Letterbox& view = {});
    void draw_overlay(const FrameStats& s); // in the view of the last draw

    Fonts& fonts() { return *fonts_; }
    TextCache& text() { return *text_; }
    Painter& painter() { return *painter_; }
    LookCache& looks() { return *looks_; }
    size_t last_sprite_count() const { return sprites_drawn_; }

private:
    void draw_world(World& w);
    void gather_canvases(World& w);
    void draw_canvases(World& w);
    Object* find_cover(World& w);
    void find_cover_candidates(World& w, Object& o);
    bool outside(const Object& o, const Box& viewport) const;
    void draw_widget_tree(World& w, Object& o);
    void draw_widget(World& w, Object& o);
    void size_fit_groups();
    // A label's font size and box in design pixels, and the size its fit group allows.
    struct Label {
        float font_size;
        Vec2 box;
        bool bold;
    };
    static Label label_of(const Object& o, const Text& t);
    float group_size(const std::string& group) const;
    bool whole_target() const;
    void clip(const Box* design_rect);
    void clip_to(const Box& design_rect); // within the scroll viewports being drawn
    void restore_clip();                  // back to the innermost viewport, or none

    SDL_Renderer* sdl_;
    std::unique_ptr<Fonts> fonts_;
    std::unique_ptr<TextCache> text_;
    std::unique_ptr<Painter> painter_;
    std::unique_ptr<LookCache> looks_; // textures of sdl_: goes first
    size_t sprites_drawn_ = 0;
    Letterbox view_;
    // Kept between frames so that drawing a frame allocates nothing once warm.
    struct Item {
        int order;
        size_t index;
        Object* object;
        Sprite* sprite;
        Particles* fx;
    };
    std::vector<Item> items_;
    std::vector<std::pair<int, Object*>> roots_;
    std::vector<Box> viewports_; // scroll viewports around the widget being drawn, innermost last
    // Each fit group (its name, held by a label) and its font size, this frame.
    std::vector<std::pair<const std::string*, float>> group_sizes_;
    std::vector<std::pair<const Object*, const Text*>> fit_labels_; // this frame's, for the above
    // The last widget of the frame whose opaque picture fills the whole view (a screen's sky, its
    // fader while opaque): what would be drawn before it is not drawn. nullptr when there is none.
    Object* cover_ = nullptr;
    std::vector<Object*> cover_candidates_; // reused by find_cover
    const World* shown_world_ = nullptr;    // what the last frame showed, to see a new scene
    std::string shown_scene_;
    double shown_time_ = 0;
    int text_sweep_in_ = 0; // frames until the last scene's strings go
    bool hidden_ = false;   // drawing has not reached cover_ yet
};

} // namespace engine
