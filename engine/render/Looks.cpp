/*
 * Keeps one table of named drawing functions and turns a sprite's name into an entry plus a
 * variant. Registration and lookup first put the built-in looks in the table, so whatever the game
 * registers under the same name lands on top of them. Direct drawing runs from name to entry, then
 * the entry's draw function, then its overlay, with a placeholder when no name matches. The
 * context getters note what is asked for before they answer, so the holder of `reads` learns which
 * inputs shaped a picture. The table takes no lock, so calls must not overlap between threads.
 */
#include "engine/render/Looks.h"

#include "engine/render/Animator.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <set>

namespace engine {
namespace {
// Built on first call, so registering from another file's static initialiser works in any order.
// Map nodes do not move, so an entry pointer handed out stays valid as looks are added; replacing
// a look writes into the same node. The transparent comparison lets a string_view be looked up
// without building a string.
std::map<std::string, LookEntry, std::less<>>& table() {
    static std::map<std::string, LookEntry, std::less<>> t;
    return t;
}

// Counts from 1, which leaves 0 for an entry that never went through registration.
unsigned next_look_id() {
    static unsigned id = 0;
    return ++id;
}

void ensure_engine_looks() {
    static bool done = false;
    if (done) return;
    // Set before the call, so a use of the registry during registration would return here at once
    // instead of recursing.
    done = true;
    register_engine_looks();
}
} // namespace

// Keeps each name once, in the order first asked for.
void LookReads::param(const std::string& name) {
    if (std::find(params.begin(), params.end(), name) == params.end()) params.push_back(name);
}

// Points `time` and `seed` at flags inside `r`, so `r` must outlive this context and its copies,
// which carry the same pointers, or noting must be stopped with nullptr first.
void LookContext::note_reads_in(LookReads* r) {
    reads = r;
    time.note_reads_in(r ? &r->time : nullptr);
    seed.note_reads_in(r ? &r->seed : nullptr);
}

// The read is noted even when there is no animator or no such parameter: its absence shaped the
// picture too, and setting it later must count as a change.
bool LookContext::get_bool(const std::string& param) const {
    if (reads) reads->param(param);
    return animator && animator->get_bool(param);
}

bool LookContext::has(const std::string& param) const {
    if (reads) reads->param(param);
    return animator && animator->params().contains(param);
}

int LookContext::get_int(const std::string& param, int fallback) const {
    if (reads) reads->param(param);
    if (!animator) return fallback;
    auto it = animator->params().find(param);
    if (it == animator->params().end()) return fallback;
    if (auto p = std::get_if<int>(&it->second)) return *p;
    // Truncates toward zero: 2.9 gives 2 and -2.9 gives -2. A value that is neither int nor float
    // gives the fallback.
    if (auto f = std::get_if<float>(&it->second)) return static_cast<int>(*f);
    return fallback;
}

float LookContext::get_float(const std::string& param, float fallback) const {
    if (reads) reads->param(param);
    if (!animator) return fallback;
    auto it = animator->params().find(param);
    if (it == animator->params().end()) return fallback;
    if (auto p = std::get_if<float>(&it->second)) return *p;
    if (auto i = std::get_if<int>(&it->second)) return static_cast<float>(*i);
    return fallback;
}

const std::map<std::string, Animator::Value>* LookContext::params() const {
    // The caller may look at any entry, or at which entries exist, so a flag stands for the whole
    // map instead of a list of names.
    if (reads) reads->all_params = true;
    return animator ? &animator->params() : nullptr;
}

// The whole variant has to be a number that fits an int: "3" gives 3, while "3b", "" and an
// overflowing number give the fallback.
int LookContext::variant_number(int fallback) const {
    int v = 0;
    auto [p, ec] = std::from_chars(variant.data(), variant.data() + variant.size(), v);
    return ec == std::errc() && p == variant.data() + variant.size() && !variant.empty() ? v
                                                                                         : fallback;
}

// The engine's looks must go in first; if they came later, they would overwrite a game look of the
// same name. Replacing also takes a fresh id.
void register_look(std::string name, DrawFn fn, LookOptions options) {
    ensure_engine_looks();
    table()[std::move(name)] = LookEntry{std::move(fn), std::move(options), next_look_id()};
}

const LookEntry* find_look_entry(std::string_view name, std::string_view* variant) {
    ensure_engine_looks();
    auto& t = table();
    if (auto it = t.find(name); it != t.end()) {
        if (variant) *variant = {};
        return &it->second;
    }
    std::string_view prefix = name;
    // With only "stone" registered, "stone_big_3" is tried as "stone_big", then "stone", and the
    // variant is "big_3"; the longest registered prefix wins. Stopping at cut 0 keeps "_3" from
    // being looked up as an empty name.
    for (auto cut = prefix.rfind('_'); cut != std::string_view::npos && cut > 0;
         cut = prefix.rfind('_')) {
        prefix = prefix.substr(0, cut);
        if (auto it = t.find(prefix); it != t.end()) {
            // Each prefix starts where `name` does, so `cut` is an offset in both. The variant is
            // a view into the caller's characters and lives no longer than they do.
            if (variant) *variant = name.substr(cut + 1);
            return &it->second;
        }
    }
    return nullptr;
}

const DrawFn* find_look(std::string_view name, std::string_view* variant) {
    const LookEntry* e = find_look_entry(name, variant);
    return e ? &e->draw : nullptr;
}

bool look_exists(std::string_view name) {
    return find_look_entry(name) != nullptr;
}

std::vector<std::string> look_names() {
    ensure_engine_looks();
    std::vector<std::string> out;
    for (auto& [k, v] : table())
        out.push_back(k);
    return out;
}

// Takes the context by value, so setting name and variant leaves the caller's alone; reads are
// still noted, through the copied pointers.
bool draw_look(Painter& p, std::string_view name, const Box& box, LookContext ctx) {
    std::string_view variant;
    const LookEntry* e = find_look_entry(name, &variant);
    if (!e) {
        draw_placeholder(p, box, name);
        return false;
    }
    ctx.name = name;
    ctx.variant = variant;
    e->draw(p, box, ctx);
    if (e->options.overlay) e->options.overlay(p, box, ctx);
    return true;
}

// Magenta and black, as art tools mark missing art, with the name so the culprit is obvious.
void draw_placeholder(Painter& p, const Box& box, std::string_view name) {
    p.rect(box, rgb(0xff00ff, 0.85f));
    const float m = std::min(box.w, box.h);
    p.rect_outline(box.inset(m * 0.04f), m * 0.05f, rgb(0x000000));
    p.line(box.at(0.1f, 0.1f), box.at(0.9f, 0.9f), m * 0.03f, rgb(0x000000, 0.6f));
    p.line(box.at(0.1f, 0.9f), box.at(0.9f, 0.1f), m * 0.03f, rgb(0x000000, 0.6f));
    if (!name.empty())
        p.text_box(name, box.inset(m * 0.08f), m * 0.22f, rgb(0xffffff), 0, Painter::Weight::Bold,
                   6);
}

void draw_button(Painter& p, const Box& b, Color base, bool dimmed) {
    if (dimmed) {
        // Weighs the channels by perceived brightness, then goes halfway to a fixed grey: the
        // engine's blue 0x3a7bd5 gives about 0.44, then 0.49 in each channel.
        const float g = 0.3f * base.r + 0.59f * base.g + 0.11f * base.b;
        base = mix(Color{g, g, g, base.a}, rgb(0x8a8a8a), 0.5f);
    }
    const float r = std::min(b.w, b.h) * 0.3f;
    const float lip = std::min(b.w, b.h) * 0.08f;
    p.round_rect(b, r, shade(base, 0.6f));
    // y grows upward here, so raising the face by `lip` leaves a darker strip along the bottom.
    p.round_rect({b.x, b.y + lip, b.w, b.h - lip}, r, base);
    p.round_rect(b.sub(0.06f, 0.55f, 0.94f, 0.9f), r * 0.7f, with_alpha(rgb(0xffffff), 0.18f));
}

// Writes to the table directly, replacing entries of the same names, so calling it again would put
// the engine's looks back over the game's.
void register_engine_looks() {
    std::map<std::string, DrawFn> t;
    // Each of these draws a single shape, so fading the finished picture equals fading the shape.
    // The overlapping circles of "smoke" would not come out the same.
    const std::set<std::string> one_layer = {"white", "round", "dust", "slider_track", "confetti"};
    t["white"] = [](Painter& p, const Box& b, const LookContext&) { p.rect(b, rgb(0xffffff)); };
    t["round"] = [](Painter& p, const Box& b, const LookContext&) {
        p.ellipse(b.center(), b.w / 2, b.h / 2, rgb(0xffffff));
    };
    t["panel"] = [](Painter& p, const Box& b, const LookContext&) {
        const float r = std::min(b.w, b.h) * 0.12f;
        p.round_rect(b, r, rgb(0x1d2a3a, 0.92f));
        p.round_rect(b.inset(std::min(b.w, b.h) * 0.03f), r * 0.8f, rgb(0x2c3e55, 0.95f));
    };
    t["button"] = [](Painter& p, const Box& b, const LookContext& c) {
        draw_button(p, b, rgb(0x3a7bd5), c.dimmed);
    };
    t["slider_track"] = [](Painter& p, const Box& b, const LookContext&) {
        p.round_rect(b, b.h / 2, rgb(0x000000, 0.45f));
    };
    t["slider_handle"] = [](Painter& p, const Box& b, const LookContext&) {
        const float r = std::min(b.w, b.h) / 2;
        p.circle(b.center(), r, rgb(0x000000, 0.35f));
        p.circle(b.center(), r * 0.86f, rgb(0xf4f4f4));
        p.circle(b.center() + Vec2{-r * 0.2f, r * 0.2f}, r * 0.35f, rgb(0xffffff));
    };
    t["scroll_track"] = [](Painter& p, const Box& b, const LookContext&) {
        p.round_rect(b, b.w / 2, rgb(0x000000, 0.35f));
        p.round_rect(b.inset(b.w * 0.3f), b.w * 0.2f, rgb(0xffffff, 0.12f));
    };
    t["scroll_thumb"] = [](Painter& p, const Box& b, const LookContext&) {
        // White, so the bar's colour tints it.
        p.round_rect(b, b.w / 2, rgb(0xd8d8d8));
        p.round_rect(b.inset(b.w * 0.14f), b.w * 0.36f, rgb(0xffffff));
        for (int i = -1; i <= 1; ++i) {
            const float y = b.y + b.h / 2 + static_cast<float>(i) * b.w * 0.22f;
            p.line({b.x + b.w * 0.3f, y}, {b.x + b.w * 0.7f, y}, b.w * 0.08f, rgb(0x000000, 0.3f));
        }
    };
    // Particles: each is drawn into its own small box and fades with the particle's alpha.
    t["sparkle"] = [](Painter& p, const Box& b, const LookContext& c) {
        p.star(b.center(), b.w / 2, b.w / 5, 4, rgb(0xfff6b0), static_cast<float>(c.time * 90));
    };
    t["spark"] = [](Painter& p, const Box& b, const LookContext&) {
        p.circle(b.center(), b.w / 2, rgb(0xffb040, 0.6f));
        p.circle(b.center(), b.w / 4, rgb(0xfff4c0));
    };
    t["dust"] = [](Painter& p, const Box& b, const LookContext&) {
        p.circle(b.center(), b.w / 2, rgb(0xd8c8a8, 0.7f));
    };
    t["smoke"] = [](Painter& p, const Box& b, const LookContext&) {
        p.circle(b.center(), b.w / 2, rgb(0x808080, 0.5f));
        p.circle(b.at(0.4f, 0.6f), b.w / 3, rgb(0xa0a0a0, 0.5f));
    };
    t["confetti"] = [](Painter& p, const Box& b, const LookContext& c) {
        static const int cols[5] = {0xff5a5a, 0xffd24a, 0x5ad1ff, 0x7dff6a, 0xd27dff};
        // The remainder keeps a seed of exactly 1 in range: it gives 5, then colour 0; a seed of
        // 0.5 gives colour 2.
        const int i = static_cast<int>(c.seed * 5) % 5;
        p.rect(b.sub(0.1f, 0.3f, 0.9f, 0.7f), rgb(cols[i]));
    };
    t["debris"] = [](Painter& p, const Box& b, const LookContext&) {
        const Vec2 pts[5] = {b.at(0.1f, 0.3f), b.at(0.5f, 0.0f), b.at(0.95f, 0.35f),
                             b.at(0.7f, 0.95f), b.at(0.2f, 0.8f)};
        p.polygon(pts, rgb(0x8c8680));
    };
    for (auto& [name, fn] : t) {
        LookOptions o;
        o.one_layer = one_layer.contains(name);
        // The star turns 90 degrees a second and looks the same after each 90, so one second of
        // poses covers every angle.
        if (name == "sparkle") o.period = 1; // a quarter turn of a four-pointed star
        table()[name] = LookEntry{std::move(fn), std::move(o), next_look_id()};
    }
}

} // namespace engine
