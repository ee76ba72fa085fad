#pragma once
// Keeps each look's picture in a texture, so that a frame copies pictures instead of drawing
// every shape of every sprite again.
//
// A picture is drawn once, offscreen with SDL's software renderer, at the pixel size the look
// has on the target, and kept under what the look read while it drew (LookContext notes the
// reads): the look and its variant, that size, whether it was dimmed, the animator parameters it
// asked for and, only for the looks that read them, its time rounded down to the look's poses
// per second and its seed rounded to one of eight steps. Turning, mirroring and the sprite's
// colour are applied as the picture is copied, so a spinning or tinted sprite draws nothing new;
// a see-through one keeps its alpha in the picture (every shape blends on its own, as drawn
// directly), so a fade draws each of its steps once. Pictures are kept up to a memory budget, the
// least recently used leaving first.
//
// Drawn directly instead, every frame, as before: a look that moves and is large (drawing it
// again at every pose would cost more than drawing its shapes), a look whose poses per second
// are 0, unknown looks (the placeholder) and sizes past what a texture holds.
#include "engine/render/Blend.h"
#include "engine/render/Painter.h"

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class Fonts;
class TextCache;
struct LookContext;
struct LookEntry;
struct LookReads;
struct PixelTarget;

// Whether `r` is SDL's software renderer drawing into a window: then pictures and text are kept
// as pixels and copied onto the window by the engine, four pixels at a time.
bool draws_on_cpu_window(SDL_Renderer* r);

class LookCache {
public:
    static constexpr size_t kDefaultBudget = size_t{40} << 20; // bytes of kept pictures
    static constexpr unsigned long kIdleFrames = 180;          // unused this long: let go
    // A pose of a look that moves on and never repeats (no period) is not seen again once its
    // time has passed: it goes this soon.
    static constexpr unsigned long kPassedPoseFrames = 12;
    // A look may draw past its box (a shadow, a glint): a picture keeps a margin of half its
    // smaller side around it, at least 2 and at most this many target pixels.
    static constexpr int kMostMargin = 64;

    struct Stats {
        size_t drawn = 0;  // pictures drawn into the cache
        size_t copied = 0; // pictures copied to the target
        size_t direct = 0; // looks left to draw directly
    };

    // Pictures become textures of `target`; text inside looks uses `fonts`.
    LookCache(SDL_Renderer* target, Fonts& fonts, size_t budget_bytes = kDefaultBudget);
    ~LookCache();
    LookCache(const LookCache&) = delete;
    LookCache& operator=(const LookCache&) = delete;

    // Draws look `name` into `box` of `p`'s frame, with p's transform and tint, from its kept
    // picture (drawing the picture first when there is none), then the look's overlay. False
    // when the look is to be drawn directly instead; nothing was drawn then.
    bool draw(Painter& p, std::string_view name, const Box& box, const LookContext& ctx);

    // Whether the look, drawn as draw() would draw it now, is a kept opaque upright picture over
    // every target pixel of [x0, x1) x [y0, y1): what was drawn there before cannot show. Only
    // where the cache copies onto the window itself. A picture not kept yet is drawn and kept
    // by asking (the cover is drawn on this frame anyway); nothing is drawn on the target.
    bool covers_possible() const { return cpu_ && window_surface(); }
    bool covers(const Painter& p, std::string_view name, const Box& box, const LookContext& ctx,
                int x0, int y0, int x1, int y1);

    // Ends a frame: pictures no frame has used for a few seconds (sprites gone), and poses just
    // past, are let go, so memory follows what is on screen rather than filling the budget.
    void end_frame();
    // A new scene is shown: the pictures its first two frames do not use (the last scene's) are
    // let go then, and the pixels pictures are drawn in with them.
    void new_scene();

    // Copies premultiplied pixels (w by h, rows packed) upright with their top-left at `at`
    // (target pixels), tinted, when the cache copies onto the target itself; false otherwise.
    bool copy_pixels(Painter& p, const uint32_t* pixels, int w, int h, Vec2 at, Tint8 tint,
                     bool opaque = false);

    // On SDL's software renderer drawing into a window the engine fills shapes and copies
    // pictures and text into the window's pixels itself, and leaves SDL only what it must
    // (turned copies, plain fills). Gives those pixels, clipped as the renderer is, once SDL has
    // run what it still holds (it lies under them); false when SDL draws everything. Asking
    // SDL to run its queue before each picture, with nothing in it, cost as much as the frame.
    bool own_pixels(PixelTarget& out);
    // SDL was handed something to draw into the window: it runs before the next own pixels.
    void sdl_drew() { sdl_pending_ = true; }

    const Stats& stats() const { return stats_; }
    size_t bytes() const { return bytes_; } // pixels kept, 4 bytes each
    size_t pictures() const { return pictures_.size(); }
    size_t budget() const { return budget_; }
    void clear();

private:
    struct Picture {
        // Drawn by a GPU: a texture with straight colours. Drawn by SDL in software: the
        // premultiplied pixels, copied by the cache itself (a texture is made from them only to
        // turn or mirror the picture).
        SDL_Texture* texture = nullptr;
        std::vector<uint32_t> pixels;
        // A large picture drawn in flat colours, kept as runs instead (`pixels` empty).
        RunPixels runs;
        float x = 0, y = 0; // top-left from the box's, picture pixels
        int w = 0, h = 0;   // 0: the look drew nothing at this size
        bool opaque = false;
        unsigned long last_used = 0;                 // frame number
        bool passing = false;                        // a pose that does not come again
        std::list<const std::string*>::iterator lru; // in lru_ or passing_
        size_t bytes() const {
            const size_t one = static_cast<size_t>(w) * static_cast<size_t>(h) * 4;
            return (texture ? one : 0) + pixels.size() * 4 + runs.bytes();
        }
        bool kept_as_pixels() const { return !pixels.empty() || !runs.empty(); }
    };
    struct Profile; // what a look has read so far
    struct Scratch; // the offscreen surface pictures are drawn on

    struct Lookup;
    enum class Found { Unknown, Direct, Invisible, Keyed };
    Found look_up(const Painter& p, std::string_view name, const Box& box, const LookContext& ctx,
                  Lookup& k);
    Profile& profile_of(const LookEntry& entry);
    void make_key(const LookEntry& entry, const Profile& prof, std::string_view name, int w, int h,
                  const LookContext& ctx, long long pose, int seed_step, unsigned char alpha);
    // Draws and keeps the picture looked up in `k` (key_ holds its key); nullptr when the look
    // turned out to move and be too large to keep, to be drawn directly.
    Picture* fresh_picture(const Lookup& k, std::string_view name, const Box& box);
    Picture render(const LookEntry& entry, Profile& prof, const Box& box, int w, int h,
                   const LookContext& ctx, unsigned char alpha);
    void keep(Picture pic);
    void touch(Picture& pic);
    void drop(std::unordered_map<std::string, Picture>::iterator it); // its LRU entry goes apart
    void evict_to(size_t bytes);
    void copy(Painter& p, Picture& pic, const Box& box, int w, int h, unsigned char alpha);
    bool copy_runs(Painter& p, const Picture& pic, Vec2 at, Tint8 tint);
    bool clip_to_window(Painter& p, Vec2 at, int w, int h, PixelTarget& t, SDL_Rect& to,
                        SDL_Rect& out);
    SDL_Texture* texture_of(Picture& pic);
    SDL_Surface* window_surface() const;

    SDL_Renderer* target_;
    Fonts& fonts_;
    size_t budget_;
    size_t bytes_ = 0;
    std::unordered_map<std::string, Picture> pictures_;
    std::list<const std::string*> lru_;     // keys of pictures_, most recent first
    std::list<const std::string*> passing_; // the same for poses that pass
    std::list<const std::string*>& list_of(const Picture& pic) {
        return pic.passing ? passing_ : lru_;
    }
    void let_go_idle(std::list<const std::string*>& list, unsigned long frames);
    std::unordered_map<const LookEntry*, std::unique_ptr<Profile>> profiles_;
    std::unique_ptr<Scratch> scratch_;
    std::string key_; // reused for every lookup
    Stats stats_;
    unsigned long frame_ = 0;
    unsigned long scene_from_ = 0, sweep_at_ = 0; // new_scene(): its first frame, the sweep
    unsigned opaque_format_ = 0;                  // SDL pixel format of opaque textures
    bool cpu_ = false;        // the target is SDL's software renderer on a window
    bool sdl_pending_ = true; // SDL holds drawing for the window not run yet
};

} // namespace engine
