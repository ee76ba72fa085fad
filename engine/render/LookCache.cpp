#include "engine/render/LookCache.h"

#include "engine/render/Blend.h"
#include "engine/render/Looks.h"
#include "engine/render/Raster.h"
#include "engine/render/TextCache.h"

#include <SDL.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace engine {
namespace {

constexpr int kSeedSteps = 8;
// Larger than this a picture is not kept (it would not fit a texture everywhere).
constexpr int kMaxSide = 4096;
constexpr long kMaxPixels = 4096L * 1024;
// A look that moves is kept only up to this many pixels: past it, drawing each pose offscreen
// and copying it costs more than drawing its shapes on the target.
constexpr long kMovingMaxPixels = 320L * 320;
// The pixels pictures are drawn in are kept up to this size (most pictures: asking the system
// for fresh pixels each time costs more than drawing in them); past it (a sky, a backdrop as
// large as the window, drawn once a scene) they are freed again after the picture, so a one-off
// does not hold megabytes for good.
constexpr long kKeepScratchPixels = 800L * 600;

// Pictures at least this wide are looked at for runs of one colour; a run is at least this long
// (a shorter one costs more to copy on its own than among the pixels around it).
constexpr int kCompactMinWidth = 128;
constexpr int kMinRun = 8;

// Room around the box for the parts a look draws past it (a shadow, a glint, speed lines).
int margin_for(int w, int h) {
    return std::clamp(std::min(w, h) / 2, 2, LookCache::kMostMargin);
}

Uint8 to_byte(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// Whether every pixel of `r` is opaque, or as good as: blending in eight bits can leave a shape
// over an opaque one a step or two short of 255.
constexpr Uint32 kOpaqueEnough = 248;
bool covered(const PixelTarget& t, const SDL_Rect& r) {
    for (int y = r.y; y < r.y + r.h; ++y) {
        const uint32_t* row = t.pixels + static_cast<long>(y) * t.pitch + r.x;
        uint32_t least = 255;
        for (int x = 0; x < r.w; ++x) // a whole row at a time: the compiler does it in vectors
            least = std::min(least, row[x] >> 24);
        if (least < kOpaqueEnough) return false;
    }
    return true;
}

template <class T> void append(std::string& key, const T& v) {
    key.append(reinterpret_cast<const char*>(&v), sizeof v);
}

} // namespace

struct LookCache::Profile {
    unsigned id = 0; // the registration it belongs to
    LookReads reads;
};

// The pixels pictures are drawn into, on the CPU (Raster.h), with a text cache and painter of
// their own. Pictures are drawn at the top left; what a picture touched is cleared again after
// it is read, so the pixels are always clear when the next one starts.
struct LookCache::Scratch {
    std::vector<uint32_t> buffer;
    PixelTarget target;
    std::unique_ptr<TextCache> text;
    std::unique_ptr<Painter> painter;

    Scratch(int w, int h, Fonts& fonts)
        : buffer(static_cast<size_t>(w) * static_cast<size_t>(h), 0), target{buffer.data(), w, h,
                                                                             w},
          text(std::make_unique<TextCache>(nullptr, fonts, 64)),
          painter(std::make_unique<Painter>(nullptr, text.get(), &target)) {}
    bool fits(int w, int h) const { return target.w >= w && target.h >= h; }
    uint32_t* row(int y) { return buffer.data() + static_cast<long>(y) * target.pitch; }
    void clear(const SDL_Rect& r) {
        for (int y = std::max(0, r.y); y < std::min(target.h, r.y + r.h); ++y)
            std::fill(row(y) + std::max(0, r.x), row(y) + std::min(target.w, r.x + r.w), 0u);
    }
};

LookCache::LookCache(SDL_Renderer* target, Fonts& fonts, size_t budget_bytes)
    : target_(target), fonts_(fonts), budget_(budget_bytes) {
    // SDL's software renderer copies a picture with a plain memory copy only when its format is
    // the window's; an X window is usually 32-bit RGB without alpha, which has the same bytes as
    // an opaque ARGB picture. Pictures with alpha stay ARGB (blending needs it).
    opaque_format_ = SDL_PIXELFORMAT_ARGB8888;
    cpu_ = draws_on_cpu_window(target);
    if (cpu_ && SDL_GetWindowPixelFormat(SDL_RenderGetWindow(target)) == SDL_PIXELFORMAT_RGB888)
        opaque_format_ = SDL_PIXELFORMAT_RGB888;
}

bool draws_on_cpu_window(SDL_Renderer* r) {
    SDL_RendererInfo info{};
    return r && SDL_RenderGetWindow(r) && SDL_GetRendererInfo(r, &info) == 0 &&
           (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

LookCache::~LookCache() {
    clear();
}

void LookCache::clear() {
    for (auto& [key, pic] : pictures_)
        if (pic.texture) SDL_DestroyTexture(pic.texture);
    pictures_.clear();
    lru_.clear();
    passing_.clear();
    bytes_ = 0;
}

LookCache::Profile& LookCache::profile_of(const LookEntry& entry) {
    auto& slot = profiles_[&entry];
    if (!slot || slot->id != entry.id) {
        slot = std::make_unique<Profile>();
        slot->id = entry.id;
    }
    return *slot;
}

// The key holds exactly what the picture depends on, in a fixed layout: the registration, the
// name (with its variant), the size, the dimmed flag, which inputs the look reads, then those
// inputs' values. A look that learns to read more gets longer keys, never one of the old ones.
void LookCache::make_key(const LookEntry& entry, const Profile& prof, std::string_view name, int w,
                         int h, const LookContext& ctx, long long pose, int seed_step,
                         Uint8 alpha) {
    key_.clear();
    append(key_, entry.id);
    append(key_, w);
    append(key_, h);
    key_.push_back(static_cast<char>(alpha));
    const LookReads& r = prof.reads;
    const char flags = static_cast<char>((ctx.dimmed ? 1 : 0) | (r.time ? 2 : 0) |
                                         (r.seed ? 4 : 0) | (r.all_params ? 8 : 0));
    key_.push_back(flags);
    if (r.time) append(key_, pose);
    if (r.time || r.seed) key_.push_back(static_cast<char>(seed_step));
    const auto* params = ctx.animator ? &ctx.animator->params() : nullptr;
    auto value = [&](const Animator::Value& v) {
        key_.push_back(static_cast<char>(v.index()));
        std::visit([&](auto x) { append(key_, x); }, v);
    };
    if (r.all_params) {
        if (params)
            for (const auto& [k, v] : *params) {
                key_.append(k).push_back('\0');
                value(v);
            }
    } else {
        append(key_, r.params.size());
        for (const auto& k : r.params) {
            const Animator::Value* v = nullptr;
            if (params)
                if (auto it = params->find(k); it != params->end()) v = &it->second;
            if (v)
                value(*v);
            else
                key_.push_back('\x7f'); // not set
        }
    }
    key_.push_back('\0');
    key_.append(name);
}

// What a look's picture is looked up by: its size on the target, the alpha kept in it, and its
// inputs as kept (the seed at the middle of its step, the time at the start of its pose). Copies
// with different seeds change pose on different frames, which spreads the drawing of new poses
// over the frames. The key is left in key_.
struct LookCache::Lookup {
    const LookEntry* entry = nullptr;
    std::string_view variant;
    Profile* prof = nullptr;
    int w = 0, h = 0;
    Uint8 tint_alpha = 255, alpha = 255;
    LookContext q;
    long long pose = 0;
    int step = 0;
};

LookCache::Found LookCache::look_up(const Painter& p, std::string_view name, const Box& box,
                                    const LookContext& ctx, Lookup& k) {
    k.entry = find_look_entry(name, &k.variant);
    if (!k.entry) return Found::Unknown;
    const Transform& t = p.transform;
    const float sx = std::hypot(t.a, t.b), sy = std::hypot(t.c, t.d);
    const int w = k.w = static_cast<int>(std::lround(box.w * sx));
    const int h = k.h = static_cast<int>(std::lround(box.h * sy));
    if (w < 1 || h < 1 || w > kMaxSide || h > kMaxSide || long{w} * h > kMaxPixels)
        return Found::Direct;
    // A see-through sprite is kept with its alpha in the picture: each of its shapes blends on
    // its own, as when drawn directly. A large one is drawn directly rather than kept for every
    // step of a fade.
    k.tint_alpha = to_byte(p.tint.a);
    if (k.tint_alpha == 0) return Found::Invisible;
    k.alpha = k.entry->options.one_layer ? 255 : k.tint_alpha; // kept in the picture
    k.prof = &profile_of(*k.entry);
    const float pps = k.entry->options.poses_per_second;
    if ((k.prof->reads.time && (pps <= 0 || long{w} * h > kMovingMaxPixels)) ||
        (k.alpha < 255 && long{w} * h > kMovingMaxPixels))
        return Found::Direct;

    k.q = ctx;
    k.q.name = name;
    k.q.variant = k.variant;
    k.q.note_reads_in(nullptr);
    k.step = std::clamp(static_cast<int>(ctx.seed.value() * kSeedSteps), 0, kSeedSteps - 1);
    k.q.seed = (static_cast<float>(k.step) + 0.5f) / kSeedSteps;
    double time = ctx.time.value();
    if (const double period = k.entry->options.period; period > 0)
        time -= std::floor(time / period) * period;
    k.pose = 0;
    if (pps > 0 && std::isfinite(time)) {
        const double phase = static_cast<double>(k.step) / kSeedSteps;
        k.pose = static_cast<long long>(std::floor(time * pps + phase));
        k.q.time = (static_cast<double>(k.pose) - phase) / pps;
    }
    make_key(*k.entry, *k.prof, name, w, h, k.q, k.pose, k.step, k.alpha);
    return Found::Keyed;
}

bool LookCache::covers(const Painter& p, std::string_view name, const Box& box,
                       const LookContext& ctx, int x0, int y0, int x1, int y1) {
    if (!window_surface()) return false;
    Lookup k;
    if (look_up(p, name, box, ctx, k) != Found::Keyed || k.tint_alpha != 255) return false;
    // Not kept yet (a screen's first frame): drawn and kept now, as drawing it would, so that
    // what lies under it is not drawn on that frame either.
    const auto it = pictures_.find(key_);
    const Picture* kept = it != pictures_.end() ? &it->second : fresh_picture(k, name, box);
    if (!kept) return false;
    const Picture& pic = *kept;
    if (!pic.opaque || pic.w == 0 || !pic.kept_as_pixels()) return false;
    const Transform& t = p.transform;
    const float sy = std::hypot(t.c, t.d);
    if (sy <= 0 || t.b != 0 || t.c != 0 || t.a <= 0 || t.d >= 0) return false; // upright only
    const float ux = box.w / static_cast<float>(k.w), uy = box.h / static_cast<float>(k.h);
    const Vec2 c = t.apply({box.x + (pic.x + static_cast<float>(pic.w) / 2) * ux,
                            box.y + box.h - (pic.y + static_cast<float>(pic.h) / 2) * uy});
    // Where copy_pixels puts it.
    const int px = static_cast<int>(std::floor(c.x - static_cast<float>(pic.w) / 2 + 0.5f));
    const int py = static_cast<int>(std::floor(c.y - static_cast<float>(pic.h) / 2 + 0.5f));
    return px <= x0 && py <= y0 && px + pic.w >= x1 && py + pic.h >= y1;
}

bool LookCache::draw(Painter& p, std::string_view name, const Box& box, const LookContext& ctx) {
    Lookup k;
    switch (look_up(p, name, box, ctx, k)) {
    case Found::Unknown:
        return false;
    case Found::Direct:
        ++stats_.direct;
        return false;
    case Found::Invisible:
        return true;
    case Found::Keyed:
        break;
    }
    const LookEntry* entry = k.entry;
    const std::string_view variant = k.variant;
    const int w = k.w, h = k.h;
    const Uint8 tint_alpha = k.tint_alpha, alpha = k.alpha;
    const auto it = pictures_.find(key_);
    const bool kept = it != pictures_.end();
    Picture* pic = kept ? &it->second : fresh_picture(k, name, box);
    if (!pic) return false;
    if (kept) touch(*pic);
    copy(p, *pic, box, w, h, alpha == 255 ? tint_alpha : Uint8{255});
    ++stats_.copied;
    if (entry->options.overlay) {
        LookContext live = ctx;
        live.name = name;
        live.variant = variant;
        live.note_reads_in(nullptr);
        entry->options.overlay(p, box, live);
    }
    return true;
}

LookCache::Picture* LookCache::fresh_picture(const Lookup& k, std::string_view name,
                                             const Box& box) {
    const LookEntry& entry = *k.entry;
    Profile& prof = *k.prof;
    const float pps = entry.options.poses_per_second;
    Picture pic = render(entry, prof, box, k.w, k.h, k.q, k.alpha);
    ++stats_.drawn;
    if (prof.reads.time && (pps <= 0 || long{k.w} * k.h > kMovingMaxPixels)) {
        // It moves after all, and is too large to keep pose by pose.
        if (pic.texture) SDL_DestroyTexture(pic.texture);
        ++stats_.direct;
        return nullptr;
    }
    make_key(entry, prof, name, k.w, k.h, k.q, k.pose, k.step, k.alpha); // with what it read
    pic.passing = prof.reads.time && entry.options.period <= 0;
    keep(std::move(pic));
    return &pictures_.find(key_)->second;
}

LookCache::Picture LookCache::render(const LookEntry& entry, Profile& prof, const Box& box, int w,
                                     int h, const LookContext& ctx, Uint8 alpha) {
    const int m = margin_for(w, h);
    const int rw = w + 2 * m, rh = h + 2 * m;
    if (!scratch_ || !scratch_->fits(rw, rh)) {
        int sw = rw, sh = rh;
        if (scratch_) { // grow in steps, not by every new size
            sw = std::max(rw, std::min(kMaxSide + 128, scratch_->target.w * 3 / 2));
            sh = std::max(rh, std::min(kMaxSide + 128, scratch_->target.h * 3 / 2));
        }
        scratch_.reset();
        scratch_ = std::make_unique<Scratch>(sw, sh, fonts_);
    }
    Picture pic;
    Painter& sp = *scratch_->painter;
    sp.transform = Transform::place(box,
                                    {static_cast<float>(m) + static_cast<float>(w) / 2,
                                     static_cast<float>(m) + static_cast<float>(h) / 2},
                                    {static_cast<float>(w), static_cast<float>(h)}, 0, false);
    sp.tint = {1, 1, 1, static_cast<float>(alpha) / 255.0f};
    sp.reset_bounds();
    LookReads reads;
    LookContext q = ctx;
    q.note_reads_in(&reads);
    entry.draw(sp, box, q);
    sp.flush();

    LookReads& known = prof.reads;
    known.time = known.time || reads.time;
    known.seed = known.seed || reads.seed;
    known.all_params = known.all_params || reads.all_params;
    for (const auto& k : reads.params)
        known.param(k);

    // Keep only what was drawn (a pixel of soft edge around the shapes' corners). A look that
    // covers its whole box (a sky, a ground strip, a panel) is kept as the box alone, without
    // the faint edge its shapes fade out with beyond it: an opaque picture copies many times
    // faster than one that must be blended.
    const Box b = sp.drawn_bounds();
    const int x0 = std::max(0, static_cast<int>(std::floor(b.x)) - 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(b.y)) - 1);
    const int x1 = std::min(rw, static_cast<int>(std::ceil(b.x + b.w)) + 1);
    const int y1 = std::min(rh, static_cast<int>(std::ceil(b.y + b.h)) + 1);
    if (b.w <= 0 || b.h <= 0 || x1 <= x0 || y1 <= y0) return pic;
    Scratch& sc = *scratch_;
    const SDL_Rect inside{m, m, w, h};
    const bool covers = covered(sc.target, inside);
    const SDL_Rect r = covers ? inside : SDL_Rect{x0, y0, x1 - x0, y1 - y0};
    auto row = [&](int y) { return sc.row(y) + r.x; };
    pic.x = static_cast<float>(r.x - m);
    pic.y = static_cast<float>(r.y - m);
    pic.w = r.w;
    pic.h = r.h;
    pic.opaque = true;
    if (cpu_) { // kept premultiplied, as the cache's own copy blends
        pic.pixels.resize(static_cast<size_t>(r.w) * static_cast<size_t>(r.h));
        for (int y = 0; y < r.h; ++y) {
            uint32_t* line = row(r.y + y);
            if (covers) unpremultiply_row(line, r.w, true); // opaque: the same either way
            for (int x = 0; x < r.w && pic.opaque; ++x)
                pic.opaque = (line[x] >> 24) == 255;
            std::copy(line, line + r.w, pic.pixels.begin() + static_cast<long>(y) * r.w);
        }
        if (r.w >= kCompactMinWidth) {
            pic.runs = to_runs(pic.pixels.data(), r.w, r.h, kMinRun);
            if (!pic.runs.empty()) std::vector<uint32_t>().swap(pic.pixels);
        }
    } else {
        for (int y = 0; y < r.h; ++y)
            pic.opaque = unpremultiply_row(row(r.y + y), r.w, covers) && pic.opaque;
        if (!pic.opaque) bleed_edges(row(r.y), r.w, r.h, sc.target.pitch);
        pic.texture = SDL_CreateTexture(
            target_, pic.opaque ? opaque_format_ : Uint32{SDL_PIXELFORMAT_ARGB8888},
            SDL_TEXTUREACCESS_STATIC, r.w, r.h);
        if (pic.texture) {
            SDL_UpdateTexture(pic.texture, nullptr, row(r.y), sc.target.pitch * 4);
            SDL_SetTextureBlendMode(pic.texture, SDL_BLENDMODE_BLEND);
        } else {
            pic.w = pic.h = 0;
        }
    }
    // Clear what this picture touched (it lies inside the bounds) for the next one.
    SDL_Rect touched{x0, y0, x1 - x0, y1 - y0};
    SDL_UnionRect(&touched, &r, &touched);
    sc.clear(touched);
    if (long{sc.target.w} * sc.target.h > kKeepScratchPixels) scratch_.reset();
    return pic;
}

void LookCache::keep(Picture pic) {
    const size_t size = pic.bytes();
    if (auto old = pictures_.find(key_); old != pictures_.end()) {
        list_of(old->second).erase(old->second.lru);
        drop(old);
    }
    evict_to(budget_ > size ? budget_ - size : 0);
    pic.last_used = frame_;
    auto [it, added] = pictures_.emplace(key_, std::move(pic));
    (void)added;
    auto& list = list_of(it->second);
    list.push_front(&it->first);
    it->second.lru = list.begin();
    bytes_ += size;
}

void LookCache::drop(std::unordered_map<std::string, Picture>::iterator it) {
    if (it->second.texture) SDL_DestroyTexture(it->second.texture);
    bytes_ -= it->second.bytes();
    pictures_.erase(it);
}

void LookCache::touch(Picture& pic) {
    pic.last_used = frame_;
    auto& list = list_of(pic);
    list.splice(list.begin(), list, pic.lru);
}

void LookCache::let_go_idle(std::list<const std::string*>& list, unsigned long frames) {
    while (!list.empty()) {
        auto it = pictures_.find(*list.back());
        if (it != pictures_.end() && it->second.last_used + frames >= frame_) break;
        list.pop_back();
        if (it != pictures_.end()) drop(it);
    }
}

void LookCache::end_frame() {
    ++frame_;
    sdl_pending_ = true; // what the window queues between frames (its bars, the background)
    let_go_idle(lru_, kIdleFrames);
    let_go_idle(passing_, kPassedPoseFrames);
    if (frame_ == sweep_at_) {
        // The last scene's pictures: those the new one has not used.
        for (auto* list : {&lru_, &passing_})
            for (auto k = list->begin(); k != list->end();) {
                auto it = pictures_.find(**k);
                if (it != pictures_.end() && it->second.last_used >= scene_from_) {
                    ++k;
                    continue;
                }
                k = list->erase(k);
                if (it != pictures_.end()) drop(it);
            }
        scratch_.reset();
#if defined(__GLIBC__)
        malloc_trim(0); // what the last scene freed goes back to the system
#endif
    }
}

void LookCache::new_scene() {
    scene_from_ = frame_;
    sweep_at_ = frame_ + 2;
}

void LookCache::evict_to(size_t bytes) {
    // Passing poses first: they would go soon anyway.
    for (auto* list : {&passing_, &lru_})
        while (bytes_ > bytes && !list->empty()) {
            auto it = pictures_.find(*list->back());
            list->pop_back();
            if (it != pictures_.end()) drop(it);
        }
}

// The window's surface, when the cache copies pictures onto it itself: SDL draws in software
// straight into the window, in a 32-bit format with blue in the low byte.
SDL_Surface* LookCache::window_surface() const {
    if (!cpu_ || SDL_GetRenderTarget(target_)) return nullptr;
    SDL_Surface* s = SDL_GetWindowSurface(SDL_RenderGetWindow(target_));
    if (!s || s->format->BytesPerPixel != 4 || s->format->Rmask != 0xff0000 ||
        s->format->Gmask != 0xff00 || s->format->Bmask != 0xff)
        return nullptr;
    return s;
}

bool LookCache::own_pixels(PixelTarget& out) {
    SDL_Surface* s = window_surface();
    if (!s) return false;
    if (sdl_pending_) {
        SDL_RenderFlush(target_);
        sdl_pending_ = false;
    }
    out = PixelTarget{static_cast<uint32_t*>(s->pixels), s->w, s->h, s->pitch / 4};
    if (SDL_RenderIsClipEnabled(target_)) {
        SDL_Rect clip;
        SDL_RenderGetClipRect(target_, &clip);
        out.clip_x = clip.x, out.clip_y = clip.y, out.clip_w = clip.w, out.clip_h = clip.h;
    }
    return true;
}

// Where pixels (w by h, top-left at `at`) land in the window's own pixels: `to` unclipped, `out`
// clipped (empty when none shows). False when the cache does not copy onto the target itself.
bool LookCache::clip_to_window(Painter& p, Vec2 at, int w, int h, PixelTarget& t, SDL_Rect& to,
                               SDL_Rect& out) {
    if (!window_surface()) return false;
    p.flush(); // the shapes batched before these pixels go under them
    if (!own_pixels(t)) return false;
    out = SDL_Rect{0, 0, 0, 0};
    SDL_Rect area{0, 0, t.w, t.h};
    if (t.clip_w >= 0) {
        const SDL_Rect clip{t.clip_x, t.clip_y, t.clip_w, t.clip_h};
        if (!SDL_IntersectRect(&area, &clip, &area)) return true;
    }
    to = SDL_Rect{static_cast<int>(std::floor(at.x + 0.5f)),
                  static_cast<int>(std::floor(at.y + 0.5f)), w, h};
    if (!SDL_IntersectRect(&to, &area, &out)) out = SDL_Rect{0, 0, 0, 0};
    return true;
}

bool LookCache::copy_pixels(Painter& p, const uint32_t* pixels, int w, int h, Vec2 at, Tint8 tint,
                            bool opaque) {
    PixelTarget t;
    SDL_Rect to, out;
    if (!clip_to_window(p, at, w, h, t, to, out)) return false;
    for (int y = out.y; y < out.y + out.h; ++y) {
        uint32_t* dst = t.pixels + static_cast<long>(y) * t.pitch + out.x;
        const uint32_t* src = pixels + static_cast<long>(y - to.y) * w + (out.x - to.x);
        if (opaque && tint.white())
            std::copy(src, src + out.w, dst);
        else
            blend_row(dst, src, out.w, tint);
    }
    return true;
}

// copy_pixels for a picture kept as runs.
bool LookCache::copy_runs(Painter& p, const Picture& pic, Vec2 at, Tint8 tint) {
    PixelTarget t;
    SDL_Rect to, out;
    if (!clip_to_window(p, at, pic.w, pic.h, t, to, out)) return false;
    const bool plain = pic.opaque && tint.white();
    const int x0 = out.x - to.x, x1 = x0 + out.w; // picture columns shown
    for (int y = out.y; y < out.y + out.h; ++y)
        blend_run_row(t.pixels + static_cast<long>(y) * t.pitch + to.x, pic.runs, y - to.y, x0, x1,
                      tint, plain);
    return true;
}

// A texture for the picture: its own, or, for one kept as pixels, made now with straight colours.
SDL_Texture* LookCache::texture_of(Picture& pic) {
    if (pic.texture || !pic.kept_as_pixels()) return pic.texture;
    std::vector<uint32_t> straight = pic.runs.empty() ? pic.pixels : from_runs(pic.runs);
    for (int y = 0; y < pic.h; ++y)
        unpremultiply_row(straight.data() + static_cast<long>(y) * pic.w, pic.w);
    if (!pic.opaque) bleed_edges(straight.data(), pic.w, pic.h, pic.w);
    pic.texture = SDL_CreateTexture(target_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                    pic.w, pic.h);
    if (!pic.texture) return nullptr;
    SDL_UpdateTexture(pic.texture, nullptr, straight.data(), pic.w * 4);
    bytes_ += static_cast<size_t>(pic.w) * static_cast<size_t>(pic.h) * 4;
    return pic.texture;
}

// Copies a picture where the painter's frame puts the box: the picture's centre through the
// transform, turned and mirrored as the frame is (Transform::place builds every frame from a
// turn, a mirror and two scales).
void LookCache::copy(Painter& p, Picture& pic, const Box& box, int w, int h, Uint8 alpha) {
    if (pic.w == 0) return;
    const Transform& t = p.transform;
    const float sx = std::hypot(t.a, t.b), sy = std::hypot(t.c, t.d);
    if (sx <= 0 || sy <= 0) return;
    const float ux = box.w / static_cast<float>(w), uy = box.h / static_cast<float>(h);
    const Vec2 centre_in_frame{box.x + (pic.x + static_cast<float>(pic.w) / 2) * ux,
                               box.y + box.h - (pic.y + static_cast<float>(pic.h) / 2) * uy};
    const Vec2 c = t.apply(centre_in_frame);
    // The picture was drawn at this size rounded to whole pixels: copied pixel for pixel, it
    // needs no filtering (on the CPU a scaled copy costs several times a plain one).
    const float dw = static_cast<float>(pic.w), dh = static_cast<float>(pic.h);
    const float cs = -t.d / sy, sn = -t.c / sy;
    const double degrees = -std::atan2(sn, cs) * 180.0 / 3.14159265358979323846;
    const bool mirrored = t.a * cs - t.b * sn < 0;
    const bool upright = std::fabs(degrees) < 0.01 && !mirrored;
    const Color tint = p.tint;
    const Tint8 t8{to_byte(tint.r), to_byte(tint.g), to_byte(tint.b), alpha};

    p.flush(); // what was batched before this picture goes under it
    const Vec2 at{c.x - dw / 2, c.y - dh / 2};
    if (upright && pic.kept_as_pixels() &&
        (pic.runs.empty() ? copy_pixels(p, pic.pixels.data(), pic.w, pic.h, at, t8, pic.opaque)
                          : copy_runs(p, pic, at, t8)))
        return;
    SDL_Texture* tex = texture_of(pic);
    if (!tex) return;
    SDL_SetTextureColorMod(tex, t8.r, t8.g, t8.b);
    SDL_SetTextureAlphaMod(tex, alpha);
    SDL_SetTextureBlendMode(tex,
                            pic.opaque && alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    const SDL_FRect dst{c.x - dw / 2, c.y - dh / 2, dw, dh};
    sdl_drew();
    if (upright)
        SDL_RenderCopyF(target_, tex, nullptr, &dst);
    else
        SDL_RenderCopyExF(target_, tex, nullptr, &dst, degrees, nullptr,
                          mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

} // namespace engine
