#pragma once
// The look registry: a look is a named function that draws one sprite, widget image or particle
// with a Painter. Sprites name their look; the renderer finds it here.
//
// Lookup: the exact name first; otherwise the name is cut at its last '_' again and again until a
// registered prefix is found, and the rest becomes the look's variant: with "stone" registered,
// "stone_3" draws "stone" with variant "3". A name nothing matches draws a labelled placeholder,
// never nothing.
//
// The window keeps each look's picture in a texture (see LookCache.h) and draws it again only
// when what the look read changes. A look therefore reads its inputs through LookContext: the
// animator through get_bool/get_int/get_float/has/params, and `time` and `seed` as numbers;
// each read is noted, and the cache keys the picture on exactly those inputs.
#include "engine/render/Animator.h"
#include "engine/render/Painter.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// What one drawing of a look read.
struct LookReads {
    bool time = false;
    bool seed = false;
    bool all_params = false;         // the look went through every animator parameter
    std::vector<std::string> params; // parameters asked for by name, each once
    void param(const std::string& name);
};

// A number a look may read; converting it to a number counts as reading it.
template <class T> class LookInput {
public:
    LookInput(T v = 0) : v_(v) {}
    LookInput& operator=(T v) {
        v_ = v;
        return *this;
    }
    operator T() const {
        if (read_) *read_ = true;
        return v_;
    }
    T value() const { return v_; } // for the engine: not a read
    void note_reads_in(bool* flag) { read_ = flag; }

private:
    T v_;
    bool* read_ = nullptr;
};

struct LookContext {
    std::string_view name;    // the name the sprite gave
    std::string_view variant; // what followed the registered prefix ("" for an exact match)
    const Animator* animator = nullptr; // the object's animator, if it has one; read it below
    LookInput<double> time;             // seconds of game time, for looks that move
    LookInput<float> seed;              // 0..1, steady per object, so copies do not move in step
    bool dimmed = false;                // a widget that is not interactable: the look greys itself
    LookReads* reads = nullptr;         // where reads are noted (the look cache sets it)

    bool get_bool(const std::string& param) const;
    int get_int(const std::string& param, int fallback = 0) const; // fallback when not set
    float get_float(const std::string& param, float fallback = 0) const;
    bool has(const std::string& param) const;
    // Every parameter, for looks that search them; nullptr without an animator.
    const std::map<std::string, Animator::Value>* params() const;
    int variant_number(int fallback) const; // the variant read as a number, else fallback

    // Notes every later read (time, seed, parameters) in `r`; nullptr stops noting.
    void note_reads_in(LookReads* r);
};

using DrawFn = std::function<void(Painter&, const Box&, const LookContext&)>;

// How the window may keep a look's picture.
struct LookOptions {
    // A look that reads the time is drawn again at most this many times a second (its time is
    // rounded down to these steps); 0 draws it anew every frame, never kept.
    float poses_per_second = 12;
    // When the look repeats itself after this many seconds, its time is taken modulo this, so
    // one cycle of pictures serves for good.
    double period = 0;
    // Its shapes never overlap (or it is one shape), so a see-through sprite's alpha can be
    // applied as the picture is copied: one picture serves every step of a fade or a twinkle.
    bool one_layer = false;
    // Drawn over the kept picture every frame, with the same frame and colour, and never kept:
    // the moving part of a large look (clouds drifting over a still sky). It may draw smaller
    // looks with Painter::look, which are kept on their own.
    DrawFn overlay = {};
};

struct LookEntry {
    DrawFn draw;
    LookOptions options;
    unsigned id = 0; // new for every registration, so pictures of a replaced look are not reused
};

// Replaces a look of the same name.
void register_look(std::string name, DrawFn fn, LookOptions options = {});
// The look for `name`, or nullptr; `variant` receives the unmatched suffix.
const LookEntry* find_look_entry(std::string_view name, std::string_view* variant = nullptr);
const DrawFn* find_look(std::string_view name, std::string_view* variant = nullptr);
bool look_exists(std::string_view name);
std::vector<std::string> look_names(); // sorted

// Draws `name` (and its overlay) into `box` directly, nothing kept; an unknown name draws the
// placeholder. Returns false for that case.
bool draw_look(Painter& p, std::string_view name, const Box& box, LookContext ctx);
void draw_placeholder(Painter& p, const Box& box, std::string_view name);

// The engine's own looks (widgets and particles): "panel", "button", "slider_track",
// "slider_handle", "white", "round", "sparkle", "dust", "smoke", "spark", "confetti", "debris".
// Registered on first use of the registry; the game may replace any of them.
void register_engine_looks();

// The "button" look's drawing: a rounded face over a darker lip, with a sheen; a dimmed button
// greys `base`. The engine's "button" is blue; a game that colours its buttons registers its own
// "button" look that picks `base` and draws it with this.
void draw_button(Painter& p, const Box& b, Color base, bool dimmed);

} // namespace engine
