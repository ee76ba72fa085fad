#include "engine/render/Renderer.h"

#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Looks.h"
#include "engine/render/Particles.h"
#include "engine/render/Sprite.h"
#include "engine/ui/AdCard.h"
#include "engine/ui/Scroll.h"
#include "engine/ui/Widgets.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <type_traits>
#include <typeinfo>

namespace engine {
namespace {

// The component of exactly type T (the drawn kinds are final classes): a type comparison where
// find_component's dynamic_cast costs more, over every component of every object, every frame.
template <class T> T* exact(const Object& o) {
    // Exact matching finds no derived class, so with a non-final T some components would be missed
    // silently.
    static_assert(std::is_final_v<T>);
    for (const auto& c : o.components())
        if (typeid(*c) == typeid(T)) return static_cast<T*>(c.get());
    return nullptr;
}

// Turns an id into a repeatable fraction: the multiply and xor-shift steps spread neighbouring ids
// apart, and the remainder, at most 10006, divided by 10007 stays below 1.
float seed_of(uint64_t id) {
    uint64_t x = id * 0x9E3779B97F4A7C15ULL;
    x ^= x >> 31;
    x *= 0xBF58476D1CE4E5B9ULL;
    x ^= x >> 29;
    return static_cast<float>(x % 10007) / 10007.0f;
}

float hash01(uint64_t a, uint64_t b) {
    return seed_of(a * 1315423911ULL + b * 2654435761ULL + 7);
}

// Adds up the rotations of the object and its ancestors, in degrees: a child at 30 under a parent
// at 15 gives 45.
float world_rotation(const Object& o) {
    float r = 0;
    for (const Object* p = &o; p; p = p->parent())
        r += p->rotation;
    return r;
}

LookContext context_for(const World& w, const Object& o) {
    LookContext c;
    c.animator = exact<Animator>(o);
    c.time = w.time();
    // With an animator, time counts from its start and runs at its speed: started at 10 with speed
    // 2, world time 12 gives 4.
    if (c.animator) c.time = (w.time() - c.animator->started_at) * c.animator->speed;
    c.seed = seed_of(o.id());
    return c;
}

// The search starts at the object itself, so a canvas counts as under a canvas; whether that
// canvas is enabled makes no difference.
bool under_canvas(const Object& o) {
    for (const Object* p = &o; p; p = p->parent())
        if (exact<Canvas>(*p)) return true;
    return false;
}

// Screen pixels (y up) to target pixels (y down).
Vec2 to_target(Vec2 screen, float screen_h) {
    return {screen.x, screen_h - screen.y};
}

struct Placed {
    Vec2 center; // target pixels
    Vec2 size;   // pixels, signed (a negative scale mirrors)
    float rotation;
};

// A frame placed on the design target, moved into the view (the letterboxed part of a window
// drawn into directly).
Transform place(const Letterbox& view, const Box& box, Vec2 center, Vec2 size, float degrees,
                bool mirror_x) {
    // The centre is scaled before the offset is added, as the offset is already in window pixels:
    // scale 0.5 and offset x 100 put design x 640 at 420.
    return Transform::place(box, Vec2{view.x, view.y} + center * view.scale, size * view.scale,
                            degrees, mirror_x);
}

// Sets the painter's frame and tint for `look` centred on `pl`; false when nothing is to be drawn.
bool frame_placed(Painter& p, const Letterbox& view, const Placed& pl, bool flip_x, Color tint,
                  Box& box) {
    const Vec2 size{std::fabs(pl.size.x), std::fabs(pl.size.y)};
    // Bad numbers from the game (NaN, infinities) draw nothing rather than garbage.
    if (!std::isfinite(pl.center.x) || !std::isfinite(pl.center.y) || !std::isfinite(size.x) ||
        !std::isfinite(size.y) || !std::isfinite(pl.rotation))
        return false;
    if (size.x < 0.5f || size.y < 0.5f || size.x > 1e5f || size.y > 1e5f || tint.a <= 0.0f)
        return false;
    const bool mirror = flip_x != (pl.size.x < 0);
    box = {0, 0, size.x, size.y};
    float rot = pl.rotation;
    if (pl.size.y < 0) rot += 180; // upside down: a turned, mirrored picture
    p.transform = place(view, box, pl.center, size, rot, pl.size.y < 0 ? !mirror : mirror);
    p.tint = tint;
    return true;
}

// Draws `look` centred on `pl` with the painter's tint set to `tint`.
void draw_placed(Painter& p, const Letterbox& view, std::string_view look, const Placed& pl,
                 bool flip_x, Color tint, const LookContext& ctx) {
    Box box;
    if (frame_placed(p, view, pl, flip_x, tint, box)) p.look(look, box, ctx);
}

// Particles are not simulated: each one's place follows from its index and age, so drawing is
// stateless and a screenshot shows the same effect as the window.
void draw_particle_effect(Painter& p, const Letterbox& view, const World& w, const Object& o,
                          const Particles& fx, const std::function<Vec2(Vec2)>& to_px,
                          float units_to_px) {
    if (!fx.is_playing() || !fx.enabled || fx.rate <= 0 || fx.lifetime <= 0) return;
    const double now = w.time(), t0 = fx.started_at();
    const double since = now - t0;
    if (since < 0) return;
    // Particle i is born at t0 + i / rate. With rate 10, lifetime 2 and 5 since the start, last is
    // 50 and first is 30; number 30 has just reached its full age and is dropped by the test on u
    // below.
    const long last = static_cast<long>(std::floor(since * fx.rate));
    long first = std::max(0L, static_cast<long>(std::ceil((since - fx.lifetime) * fx.rate)));
    first = std::max(first, last - 299); // never more than 300 at once
    const Vec2 origin = o.position();
    const bool falls = fx.look == "debris" || fx.look == "confetti" || fx.look.starts_with("stone");
    const bool rises = fx.look == "smoke" || fx.look == "sparkle";
    LookContext ctx = context_for(w, o);
    for (long i = first; i <= last; ++i) {
        const double born = t0 + static_cast<double>(i) / fx.rate;
        const float u = static_cast<float>((now - born) / fx.lifetime);
        if (u < 0 || u >= 1) continue;
        // Hashing object id and index gives a particle the same angle in every frame; k does the
        // same for its reach, 0.4 to 1 of the spread.
        const float ang = hash01(o.id(), static_cast<uint64_t>(i)) * 6.2831853f;
        const float k = 0.4f + 0.6f * hash01(static_cast<uint64_t>(i), o.id() + 3);
        // Eases out: at half its life a particle has covered three quarters of its way.
        const float travel = fx.spread * k * (1 - (1 - u) * (1 - u));
        Vec2 d{std::cos(ang) * travel, std::sin(ang) * travel};
        // World y points up, so falling subtracts; the drop grows with the square of the age,
        // towards twice the spread.
        if (falls) d.y -= 2.0f * fx.spread * u * u;
        if (rises) d.y += 0.6f * fx.spread * u;
        const float size = fx.spread * 0.22f * (1 - 0.5f * u) * units_to_px;
        // Fades slowly at first: at half its life a particle keeps 75% of its alpha.
        const Color tint = with_alpha(fx.color, fx.color.a * (1 - u * u));
        // One context serves the whole effect, with the object's seed and time replaced for each
        // particle.
        ctx.seed = hash01(static_cast<uint64_t>(i), 11);
        ctx.time = now - born;
        // 57.3 turns radians into degrees; only falling looks are rotated.
        draw_placed(p, view, fx.look,
                    {to_px(origin + d), {size, size}, ang * 57.3f * (falls ? 1.0f : 0.0f)}, false,
                    tint, ctx);
    }
}

} // namespace

// Members are built in declaration order, so the fonts exist before the text cache that refers to
// them, and the text cache before the painter that gets its pointer.
Renderer::Renderer(SDL_Renderer* renderer, const std::string& font_setting)
    : sdl_(renderer), fonts_(std::make_unique<Fonts>(font_setting)),
      text_(std::make_unique<TextCache>(renderer, *fonts_)),
      painter_(std::make_unique<Painter>(renderer, text_.get())),
      looks_(std::make_unique<LookCache>(renderer, *fonts_)) {
    painter_->set_look_cache(looks_.get());
}

Renderer::~Renderer() = default;

void Renderer::draw(World& w, const Letterbox& view) {
    World* previous = World::current_or_null();
    w.make_current(); // widget rectangles and actions read the current world
    // A scene loaded (or loaded again: its time starts over) lets go of the last one's pictures.
    if (&w != shown_world_ || w.scene_name() != shown_scene_ || w.time() < shown_time_) {
        if (shown_world_) {
            looks_->new_scene();
            text_->next_round();
            text_sweep_in_ = 2;
        }
        shown_world_ = &w;
        shown_scene_ = w.scene_name();
    }
    shown_time_ = w.time();
    view_ = view;
    clip(nullptr);
    gather_canvases(w);
    cover_ = find_cover(w);
    draw_world(w);
    draw_canvases(w);
    painter_->transform =
        place(view_, {0, 0, w.screen_size().x, w.screen_size().y},
              {w.screen_size().x / 2, w.screen_size().y / 2}, w.screen_size(), 0, false);
    painter_->tint = {1, 1, 1, 1};
    draw_adverts(*painter_, w);
    painter_->flush();
    clip(nullptr);
    looks_->end_frame();
    if (text_sweep_in_ > 0 && --text_sweep_in_ == 0) text_->let_go_before(text_->round());
    if (previous) previous->make_current();
}

bool Renderer::whole_target() const {
    return view_.x == 0 && view_.y == 0 && view_.scale == 1;
}

// Clips to `r` (design target pixels, y down) inside the view; nullptr: to the view alone.
void Renderer::clip(const Box* r) {
    if (whole_target() && !r) return painter_->set_clip(nullptr);
    const Box design = r ? *r : Box{0, 0, view_.design.x, view_.design.y};
    // At scale 0.5 with offset x 100, a box 300 wide from x 200 clips from 200 to 350.
    const Box out{view_.x + design.x * view_.scale, view_.y + design.y * view_.scale,
                  design.w * view_.scale, design.h * view_.scale};
    painter_->set_clip(&out);
}

// Boxes that do not meet give a zero width or height, never a negative one.
static Box intersect(const Box& a, const Box& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

void Renderer::clip_to(const Box& r) {
    Box c = r;
    // The innermost viewport was cut to those around it when it was pushed, so one intersection is
    // enough.
    if (!viewports_.empty()) c = intersect(c, viewports_.back());
    clip(&c);
}

void Renderer::restore_clip() {
    if (viewports_.empty()) return clip(nullptr);
    clip(&viewports_.back());
}

void Renderer::draw_world(World& w) {
    sprites_drawn_ = 0;
    if (cover_) return; // all of it lies under the cover
    Camera* cam = w.camera();
    const Color bg = cam ? cam->background : Color{0, 0, 0, 1};
    painter_->flush();
    SDL_SetRenderDrawColor(sdl_, static_cast<Uint8>(clamp(bg.r, 0, 1) * 255),
                           static_cast<Uint8>(clamp(bg.g, 0, 1) * 255),
                           static_cast<Uint8>(clamp(bg.b, 0, 1) * 255), 255);
    if (whole_target()) {
        SDL_RenderClear(sdl_);
    } else { // a plain fill: blended, SDL's software fill costs several times more
        const SDL_FRect r{view_.x, view_.y, view_.w, view_.h};
        SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
        SDL_RenderFillRectF(sdl_, &r);
        SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
    }
    looks_->sdl_drew();
    if (!cam) return;

    const float screen_h = w.screen_size().y;
    const Rect view = cam->view();
    const float units_to_px = cam->size > 0 ? screen_h / (2 * cam->size) : 1;
    auto& items = items_;
    items.clear();
    const auto& objs = w.objects();
    for (size_t i = 0; i < objs.size(); ++i) {
        Object& o = *objs[i];
        if (!o.alive() || o.is_template() || !o.active()) continue;
        Sprite* s = exact<Sprite>(o);
        Particles* fx = exact<Particles>(o);
        if (!s && !fx) continue;
        if (under_canvas(o)) continue;
        if (s && s->enabled && s->visible) {
            Rect b = s->bounds();
            // Generous margin: rotated sprites reach past their unrotated bounds.
            const float m = std::max(b.max.x - b.min.x, b.max.y - b.min.y) * 0.5f;
            b.min = b.min - Vec2{m, m}, b.max = b.max + Vec2{m, m};
            if (b.overlaps(view)) items.push_back({s->order, i * 2, &o, s, nullptr});
        }
        if (fx && fx->is_playing())
            items.push_back({s ? s->order : 100, i * 2 + 1, &o, nullptr, fx});
    }
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        return a.order != b.order ? a.order < b.order : a.index < b.index;
    });
    auto to_px = [&](Vec2 world_pos) {
        return to_target(cam->world_to_screen(world_pos), screen_h);
    };
    for (const Item& it : items) {
        if (it.sprite) {
            const Vec2 sc = it.object->world_scale();
            const Placed pl{to_px(it.object->position()),
                            {(it.sprite->size.x + it.sprite->overdraw_x) * sc.x * units_to_px,
                             it.sprite->size.y * sc.y * units_to_px},
                            world_rotation(*it.object)};
            draw_placed(*painter_, view_, it.sprite->look, pl, it.sprite->flip_x, it.sprite->color,
                        context_for(w, *it.object));
            ++sprites_drawn_;
        } else {
            draw_particle_effect(*painter_, view_, w, *it.object, *it.fx, to_px, units_to_px);
        }
    }
    painter_->flush();
}

void Renderer::gather_canvases(World& w) {
    auto& roots = roots_;
    roots.clear();
    fit_labels_.clear();
    for (auto& o : w.objects()) {
        if (!o->alive() || o->is_template() || !o->active()) continue;
        // The same walk notes the labels of a fit group, sized below.
        if (const Text* t = exact<Text>(*o);
            t && !t->fit_group.empty() && t->enabled && t->visible && !t->text.empty())
            fit_labels_.push_back({o.get(), t});
        const Canvas* c = exact<Canvas>(*o);
        if (!c || !c->enabled) continue;
        if (o->parent() && under_canvas(*o->parent())) continue; // drawn by its parent
        roots.push_back({c->order, o.get()});
    }
    std::stable_sort(roots.begin(), roots.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    size_fit_groups();
}

// Only an image can cover: upright, opaque, filled whole, not under a scroll view, and kept as a
// picture the cache knows to be opaque over every pixel of the view. The last one drawn hides
// all the others, so the candidates are asked from the top down: a picture under the one that
// covers is not drawn to find out.
Object* Renderer::find_cover(World& w) {
    if (!looks_->covers_possible()) return nullptr;
    cover_candidates_.clear();
    for (auto& [order, o] : roots_)
        find_cover_candidates(w, *o);
    const Vec2 screen = w.screen_size();
    for (auto it = cover_candidates_.rbegin(); it != cover_candidates_.rend(); ++it) {
        Object& o = **it;
        const auto* img = exact<Image>(o);
        const Vec2 sc = o.world_scale();
        Box box;
        const Placed pl{
            to_target(o.position(), screen.y), {img->size.x * sc.x, img->size.y * sc.y}, 0};
        if (frame_placed(*painter_, view_, pl, false, img->color, box) &&
            looks_->covers(*painter_, img->look, box, context_for(w, o),
                           static_cast<int>(std::floor(view_.x)),
                           static_cast<int>(std::floor(view_.y)),
                           static_cast<int>(std::ceil(view_.x + view_.w)),
                           static_cast<int>(std::ceil(view_.y + view_.h))))
            return &o;
    }
    return nullptr;
}

// The images that reach every edge of the screen, in drawing order.
void Renderer::find_cover_candidates(World& w, Object& o) {
    if (!o.alive() || !o.active_self()) return;
    if (const auto* img = exact<Image>(o);
        img && img->enabled && img->visible && img->fill >= 1 && img->color.a >= 1) {
        const Vec2 screen = w.screen_size();
        const Vec2 sc = o.world_scale();
        const Vec2 size{img->size.x * sc.x, img->size.y * sc.y};
        const Vec2 at = o.position();
        if (size.x > 0 && size.y > 0 && at.x - size.x / 2 <= 0 && at.x + size.x / 2 >= screen.x &&
            at.y - size.y / 2 <= 0 && at.y + size.y / 2 >= screen.y && world_rotation(o) == 0)
            cover_candidates_.push_back(&o);
    }
    if (const ScrollView* v = exact<ScrollView>(o); v && v->enabled) return; // clipped
    for (Object* c : o.children())
        find_cover_candidates(w, *c);
}

// Whether nothing of `o` and what it holds can show inside `viewport` (design pixels, y down).
// A look may draw a little past its box (a shadow, a glint: the look cache keeps a margin of
// half the smaller side, at most 64 target pixels), so each box counts with that margin;
// particles fly anywhere and always count as inside.
bool Renderer::outside(const Object& o, const Box& viewport) const {
    if (!o.alive() || !o.active_self()) return true;
    const float screen_h = o.world().screen_size().y;
    const Vec2 sc = o.world_scale();
    const Vec2 at = to_target(o.position(), screen_h);
    const bool turned = world_rotation(o) != 0;
    const float most_margin =
        static_cast<float>(LookCache::kMostMargin) / std::max(view_.scale, 0.01f) + 2;
    auto shows = [&](Vec2 size) {
        const float w = std::fabs(size.x * sc.x), h = std::fabs(size.y * sc.y);
        if (!std::isfinite(w) || !std::isfinite(h)) return true;
        const float m = std::min(std::min(w, h) / 2, most_margin) + 2;
        float hx = w / 2 + m, hy = h / 2 + m;
        if (turned) hx = hy = std::hypot(w, h) / 2 + m;
        return at.x + hx > viewport.x && at.x - hx < viewport.x + viewport.w &&
               at.y + hy > viewport.y && at.y - hy < viewport.y + viewport.h;
    };
    for (const auto& c : o.components()) {
        const auto& type = typeid(*c);
        if (type == typeid(Particles)) return false;
        if (type == typeid(Image) && shows(static_cast<const Image&>(*c).size)) return false;
        if (type == typeid(Button) && shows(static_cast<const Button&>(*c).size)) return false;
        if (type == typeid(Sprite) && shows(static_cast<const Sprite&>(*c).size)) return false;
        if (type == typeid(Text) && shows(static_cast<const Text&>(*c).size)) return false;
        if (type == typeid(Slider)) {
            const Vec2 s = static_cast<const Slider&>(*c).size; // its handle reaches past it
            if (shows({s.x + 1.5f * s.y, 1.5f * s.y})) return false;
        }
    }
    for (const Object* c : o.children())
        if (!outside(*c, viewport)) return false;
    return true;
}

void Renderer::draw_canvases(World& w) {
    viewports_.clear();
    hidden_ = cover_ != nullptr;
    for (auto& [order, o] : roots_)
        draw_widget_tree(w, *o);
    viewports_.clear();
    clip(nullptr);
    painter_->flush();
}

Renderer::Label Renderer::label_of(const Object& o, const Text& t) {
    const Vec2 sc = o.world_scale();
    const float fs = t.font_size * std::fabs(sc.y);
    return {fs, {std::fabs(t.size.x * sc.x), std::fabs(t.size.y * sc.y)}, fs >= 24};
}

// Each fit group's size: the smallest of the sizes its shown labels fit at on their own.
void Renderer::size_fit_groups() {
    group_sizes_.clear();
    for (const auto& [o, t] : fit_labels_) {
        const Label l = label_of(*o, *t);
        const TextCache::Layout* fit =
            text_->layout(t->text, l.font_size, l.box.x, l.box.y, l.bold, Painter::kMinTextSize);
        if (!fit) continue;
        const float size = std::min(l.font_size, static_cast<float>(fit->pixel_size));
        auto it = std::find_if(group_sizes_.begin(), group_sizes_.end(),
                               [&](const auto& g) { return *g.first == t->fit_group; });
        if (it == group_sizes_.end())
            group_sizes_.emplace_back(&t->fit_group, size);
        else
            it->second = std::min(it->second, size);
    }
}

float Renderer::group_size(const std::string& group) const {
    for (const auto& [name, size] : group_sizes_)
        if (*name == group) return size;
    return std::numeric_limits<float>::infinity();
}

void Renderer::draw_widget_tree(World& w, Object& o) {
    if (!o.alive() || !o.active_self()) return;
    if (hidden_ && &o == cover_) hidden_ = false;
    if (!hidden_) draw_widget(w, o);
    const ScrollView* v = exact<ScrollView>(o);
    if (v && !v->enabled) v = nullptr;
    if (v && hidden_) return; // the cover is not in it, so all of it lies under the cover
    if (v) {
        const Rect r = v->rect();
        const float screen_h = w.screen_size().y;
        Box box{r.min.x, screen_h - r.max.y, r.max.x - r.min.x, r.max.y - r.min.y};
        if (!viewports_.empty()) box = intersect(box, viewports_.back());
        viewports_.push_back(box);
        clip(&box);
    }
    for (Object* c : o.children())
        if (viewports_.empty() || !outside(*c, viewports_.back())) draw_widget_tree(w, *c);
    if (v) {
        viewports_.pop_back();
        restore_clip();
    }
}

void Renderer::draw_widget(World& w, Object& o) {
    Painter& p = *painter_;
    const float screen_h = w.screen_size().y;
    const Vec2 sc = o.world_scale();
    const float rot = world_rotation(o);
    const LookContext ctx = context_for(w, o);
    auto placed = [&](Vec2 size) {
        return Placed{to_target(o.position(), screen_h), {size.x * sc.x, size.y * sc.y}, rot};
    };

    if (auto* img = exact<Image>(o); img && img->enabled && img->visible) {
        const float fill = std::isnan(img->fill) ? 0.0f : clamp(img->fill, 0, 1);
        if (fill > 0) {
            const bool clipped = fill < 1;
            if (clipped) {
                const Rect r = img->rect();
                const Box box{r.min.x, screen_h - r.max.y, (r.max.x - r.min.x) * fill,
                              r.max.y - r.min.y};
                clip_to(box);
            }
            draw_placed(p, view_, img->look, placed(img->size), false, img->color, ctx);
            if (clipped) restore_clip();
        }
    }
    if (auto* b = exact<Button>(o); b && b->enabled) {
        Color tint = b->color;
        Vec2 size = b->size;
        LookContext bctx = ctx;
        if (!b->interactable) {
            // Grey but as opaque as ever: a disabled button still covers the world behind it.
            const float grey = (tint.r + tint.g + tint.b) / 3;
            tint = {grey, grey, grey, tint.a};
            bctx.dimmed = true;
        } else if (b->pressed_visual) {
            tint = shade(tint, 0.78f);
            size = size * 0.95f;
        }
        draw_placed(p, view_, b->look, placed(size), false, tint, bctx);
    }
    if (auto* s = exact<Slider>(o); s && s->enabled) {
        const Placed pl = placed(s->size);
        // A bar the player cannot drag is a display: a little darker, never see-through.
        const Color dim = s->interactable ? Color{1, 1, 1, 1} : Color{0.85f, 0.85f, 0.85f, 1};
        const Vec2 sz{std::fabs(pl.size.x), std::fabs(pl.size.y)};
        const float f = s->fill_fraction();
        if (s->vertical) { // a scroll bar: a rail and a thumb that runs top to bottom
            draw_placed(p, view_, "scroll_track", pl, false, dim, ctx);
            const float th = std::min(sz.y, std::max(sz.x * 2.2f, sz.y * 0.2f));
            const float y = pl.center.y - sz.y / 2 + th / 2 + f * (sz.y - th);
            draw_placed(p, view_, "scroll_thumb", {{pl.center.x, y}, {sz.x, th}, 0}, false,
                        {s->fill_color.r * dim.r, s->fill_color.g * dim.g, s->fill_color.b * dim.b,
                         s->fill_color.a * dim.a},
                        ctx);
        } else {
            draw_placed(p, view_, "slider_track", pl, false, dim, ctx);
            if (f > 0) {
                const Box track{0, 0, sz.x, sz.y};
                p.transform = place(view_, track, pl.center, sz, rot, false);
                p.tint = dim;
                p.round_rect({0, 0, std::max(sz.x * f, sz.y), sz.y}, sz.y / 2, s->fill_color);
            }
            const float hs = sz.y * 1.5f;
            const Vec2 handle{pl.center.x - sz.x / 2 + sz.x * f, pl.center.y};
            draw_placed(p, view_, "slider_handle", {handle, {hs, hs}, 0}, false, dim, ctx);
        }
    }
    if (auto* s = exact<Sprite>(o); s && s->enabled && s->visible)
        draw_placed(p, view_, s->look, placed(s->size), s->flip_x, s->color, ctx);
    if (auto* fx = exact<Particles>(o)) {
        auto to_px = [&](Vec2 pos) { return to_target(pos, screen_h); };
        draw_particle_effect(p, view_, w, o, *fx, to_px, 1);
    }
    if (auto* t = exact<Text>(o); t && t->enabled && t->visible && !t->text.empty()) {
        const Placed pl = placed(t->size);
        const Vec2 sz{std::fabs(pl.size.x), std::fabs(pl.size.y)};
        const Box box{0, 0, sz.x, sz.y};
        p.transform = place(view_, box, pl.center, sz, rot, false);
        p.tint = {1, 1, 1, 1};
        const Label l = label_of(o, *t);
        // The weight follows the label's own size, so a label shrunk for its group keeps it.
        const auto weight = l.bold ? Painter::Weight::Bold : Painter::Weight::Regular;
        const float fs =
            t->fit_group.empty() ? l.font_size : std::min(l.font_size, group_size(t->fit_group));
        const int align = t->align == Align::Left ? -1 : t->align == Align::Right ? 1 : 0;
        // A soft shadow keeps light text readable over bright skies.
        const float lum = 0.3f * t->color.r + 0.59f * t->color.g + 0.11f * t->color.b;
        if (lum > 0.55f && t->color.a > 0) {
            const float off = std::max(1.0f, fs * 0.06f);
            p.text_box(t->text, {off, -off, sz.x, sz.y}, fs, Color{0, 0, 0, 0.45f * t->color.a},
                       align, weight);
        }
        p.text_box(t->text, box, fs, t->color, align, weight);
    }
}

void Renderer::draw_overlay(const FrameStats& s) {
    Painter& p = *painter_;
    // Laid out in fixed 1280 by 720 coordinates, whatever the world's screen size.
    p.transform = place(view_, {0, 0, 1280, 720}, {640, 360}, {1280, 720}, 0, false);
    p.tint = {1, 1, 1, 1};
    p.round_rect({8, 720 - 8 - 64, 250, 64}, 8, rgb(0x000000, 0.6f));
    char line1[96], line2[96];
    // snprintf cuts a line that does not fit its 96 bytes and still terminates it.
    std::snprintf(line1, sizeof line1, "%.0f fps   %.2f ms", s.fps, s.frame_ms);
    std::snprintf(line2, sizeof line2, "cpu %.2f ms   %zu objects", s.cpu_ms, s.objects);
    p.text_box(line1, {18, 720 - 8 - 32, 230, 26}, 18, rgb(0xb8ffb8), -1, Painter::Weight::Regular);
    p.text_box(line2, {18, 720 - 8 - 60, 230, 26}, 18, rgb(0xffffff), -1, Painter::Weight::Regular);
    p.flush();
}

} // namespace engine
