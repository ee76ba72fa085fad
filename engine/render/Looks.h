#pragma once
// The look registry: a look is a named function that draws one sprite, widget image or particle
// with a Painter. Sprites name their look; the renderer finds it here.
//
// Lookup: the exact name first; otherwise the name is cut at its last '_' again and again until a
// registered prefix is found, and the rest becomes the look's variant: with "stone" registered,
// "stone_3" draws "stone" with variant "3". A name nothing matches draws a labelled placeholder,
// never nothing.
#include "engine/render/Painter.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Animator;

struct LookContext {
    std::string_view name;    // the name the sprite gave
    std::string_view variant; // what followed the registered prefix ("" for an exact match)
    const Animator* animator = nullptr; // the object's animator, if it has one
    double time = 0;                    // seconds of game time, for looks that move
    float seed = 0;                     // 0..1, steady per object, so copies do not move in step
    bool dimmed = false;                // a widget that is not interactable: the look greys itself

    bool get_bool(const std::string& param) const;
    int get_int(const std::string& param, int fallback = 0) const; // fallback when not set
    float get_float(const std::string& param, float fallback = 0) const;
    bool has(const std::string& param) const;
    int variant_number(int fallback) const; // the variant read as a number, else fallback
};

using DrawFn = std::function<void(Painter&, const Box&, const LookContext&)>;

void register_look(std::string name, DrawFn fn); // replaces a look of the same name
// The function that draws `name`, or nullptr; `variant` receives the unmatched suffix.
const DrawFn* find_look(std::string_view name, std::string_view* variant = nullptr);
bool look_exists(std::string_view name);
std::vector<std::string> look_names(); // sorted

// Draws `name` into `box`; an unknown name draws the placeholder. Returns false for that case.
bool draw_look(Painter& p, std::string_view name, const Box& box, LookContext ctx);
void draw_placeholder(Painter& p, const Box& box, std::string_view name);

// The engine's own looks (widgets and particles): "panel", "button", "slider_track",
// "slider_handle", "white", "round", "sparkle", "dust", "smoke", "spark", "confetti", "debris".
// Registered on first use of the registry; the game may replace any of them.
void register_engine_looks();

// Button colour numbers 0..9 as the options screen names them (black, blue, red, blue-grey,
// brown, green, yellow, light purple, dark purple, silver); out of range gives black.
Color button_palette(int number);

} // namespace engine
