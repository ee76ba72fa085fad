#pragma once
// The art's own parts, shared by its section files (Looks*.cpp) and by nothing else: the drawing
// helpers, the palettes and the looks one section draws inside another (the store's previews and
// icons, the prizes) or registers (Looks.cpp registers them all).
#include "engine/render/Looks.h"
#include "engine/render/Painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace game::looks {

using engine::Box;
using engine::Color;
using engine::LookContext;
using engine::mix;
using engine::Painter;
using engine::rgb;
using engine::shade;
using engine::Vec2;
using engine::with_alpha;

constexpr float kPi = 3.14159265f;
constexpr int kZones = 11;
constexpr int kColourings = 13;
// Moving looks repeat themselves after these many seconds (their speeds are whole multiples of
// one cycle), so the window keeps one cycle of pictures and draws nothing new after it.
constexpr float kCoinTurn = kPi / 2.5f;              // a coin turns and its glint passes
constexpr float kBearCycle = 2 * kPi / 7;            // two strides, two rolls, one cape wave
constexpr float kBeeCycle = 2 * kPi / 6;             // one bob, twelve wing beats
constexpr float kSpiderCycle = 2 * kPi / (5.0f / 3); // one sway, three wiggles
constexpr float kShieldCycle = 2 * kPi / 5;          // one pulse; the super stars move one place

// Small helpers (Looks.cpp).
float side(const Box& b);
float ft(const LookContext& c);
void poly(Painter& p, std::initializer_list<Vec2> pts, Color c);
void path(Painter& p, std::initializer_list<Vec2> pts, float w, Color c);
// Repeatable pseudo-random numbers for scattering details.
float hash(int a, int b = 0);
// The part of an ellipse between two x positions (for stripes that stay inside a body).
std::vector<Vec2> ellipse_band(Vec2 c, float rx, float ry, float x0, float x1);
// A number from the variant, else from an int animator parameter, else a default; kept in range.
int pick(const LookContext& c, const char* param, int fallback, int lo, int hi);
Vec2 mix_point(Vec2 a, Vec2 b, float t);
Vec2 rotate(Vec2 v, float deg);

// Palettes (Looks.cpp): the thirteen stone colourings (14, the beach's boulder) and the zones.
struct Stone {
    int base, dark, light;
};
Stone stone_colours(int n);
struct Zone {
    int top, top_dark, soil, soil_dark; // ground
    int far, near, trunk, leaf, leaf2;  // backdrop
};
const Zone& zone_colours(int z);

using Draw = void(Painter& p, const Box& b, const LookContext& c);

// The bear (Looks_bear.cpp).
Draw draw_bear;

// Pickups, hazards and the power-ups' effects (Looks_pickups_hazards.cpp).
Draw draw_coin, draw_honey, draw_meat, draw_gift;
Draw draw_bee, draw_spider, draw_web, draw_log, draw_stone, draw_stone_debris, draw_rolling_stone,
    draw_golem, draw_fire, draw_ice, draw_cactus, draw_beach_ball, draw_bomb;
void draw_shield(Painter& p, const Box& b, const LookContext& c, bool super);
Draw draw_cloak, draw_magnet_field, draw_magnet, draw_wind, draw_heart;
// An opened gift box: the light it gave off where it stood.
void opened_box_light(Painter& p, Vec2 o, float s, const LookContext& c);

// The world (Looks_world.cpp).
Draw draw_platform, draw_ground, draw_tree_crown, draw_backdrop, draw_backdrop_live, draw_sky,
    draw_cloud, draw_sky_clouds, draw_star_dot, draw_stars, draw_water, draw_logo_letter,
    draw_logo_background;

// The store (Looks_store.cpp): its icons and widgets, registered and listed there.
Draw draw_store_super, draw_store_coins;
void register_store_looks();
void store_look_names(std::vector<std::string>& out);

// Gift prizes (Looks_prizes.cpp).
Draw draw_prize;

} // namespace game::looks
