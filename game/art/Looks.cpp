// The art's registry and its shared parts; the looks themselves are drawn in Looks_*.cpp, one
// file a section (the bear, pickups and hazards, the world, the store, gift prizes).
#include "game/art/Looks.h"

#include "game/art/Looks_parts.h"

namespace game {

using looks::Color;
using looks::rgb;

// Every colour keeps white labels readable (the silver too: a mid grey, not a light one).
Color button_palette(int n) {
    // The position in the table is the colour number, so a colour inserted in the middle would
    // renumber those after it.
    static const int colours[10] = {0x222428, 0x2f6fd6, 0xd23b3b, 0x5f7a94, 0x8a5a32,
                                    0x3aa655, 0xe6b422, 0xa66bd6, 0x6b3fa0, 0x8a939e};
    // The range test comes before the index. Unlike stone_colours, a number past either end falls
    // back to entry 0 instead of the nearest entry: 10 gives black, not silver.
    return rgb(n >= 0 && n <= 9 ? colours[n] : colours[0]);
}

namespace looks {

// ---------------------------------------------------------------- small helpers

float side(const Box& b) {
    // Shapes sized from the shorter side keep their proportions and fit a box that is not square:
    // a 200 by 100 box gives 100.
    return std::min(b.w, b.h);
}
float ft(const LookContext& c) {
    return static_cast<float>(c.time);
}

// The span points into the list's temporary array, which lives until the caller's whole expression
// ends, so the points need no copy for the length of this call.
void poly(Painter& p, std::initializer_list<Vec2> pts, Color c) {
    p.polygon(std::span<const Vec2>(pts.begin(), pts.size()), c);
}
void path(Painter& p, std::initializer_list<Vec2> pts, float w, Color c) {
    p.polyline(std::span<const Vec2>(pts.begin(), pts.size()), w, c);
}

// Repeatable pseudo-random numbers for scattering details.
float hash(int a, int b) {
    // Unsigned arithmetic makes overflow wrap instead of being undefined, and negative inputs
    // convert to large values. The added constant matters for hash(0, 0): from a zero start the
    // shifts and the multiplication would leave zero.
    uint32_t x =
        static_cast<uint32_t>(a) * 374761393u + static_cast<uint32_t>(b) * 668265263u + 1442695041u;
    // Each shift folds high bits into the low ones, and the multiplication between them carries
    // the change back up, so neighbouring inputs end far apart.
    x = (x ^ (x >> 13)) * 1274126177u;
    x ^= x >> 16;
    // The remainder runs from 0 to 99999, so the result is at least 0 and stays below 1;
    // multiplied by a count and truncated it cannot reach the count itself.
    return static_cast<float>(x % 100000) / 100000.0f;
}

// The part of an ellipse between two x positions (for stripes that stay inside a body).
std::vector<Vec2> ellipse_band(Vec2 c, float rx, float ry, float x0, float x1) {
    // The outline has 22 points: 11 along the upper edge from x0 to x1, then 11 along the lower
    // edge.
    std::vector<Vec2> pts;
    const int n = 10;
    auto y_at = [&](float x) {
        // An x outside the ellipse is clamped to its tip, where the half height is 0, so the
        // square root never sees a negative number. With rx 10 and ry 5, an x 6 from the centre
        // gives u 0.6 and a half height of 5 * 0.8 = 4.
        const float u = std::clamp((x - c.x) / rx, -1.0f, 1.0f);
        return ry * std::sqrt(std::max(0.0f, 1 - u * u));
    };
    for (int i = 0; i <= n; ++i) {
        const float x = x0 + (x1 - x0) * static_cast<float>(i) / n;
        pts.push_back({x, c.y + y_at(x)});
    }
    // The lower edge runs backwards, from x1 to x0; in the same direction as the upper one the
    // outline would cross itself.
    for (int i = n; i >= 0; --i) {
        const float x = x0 + (x1 - x0) * static_cast<float>(i) / n;
        pts.push_back({x, c.y - y_at(x)});
    }
    return pts;
}

// A number from the variant, else from an int animator parameter, else a default; kept in range.
int pick(const LookContext& c, const char* param, int fallback, int lo, int hi) {
    // The 0 passed here and to get_int stands for no choice, which works while lo is above 0; a
    // range that includes 0 would accept it as an answer. The fallback itself is not checked. With
    // a range of 1 to 13 and a fallback of 5, variant 14 and a parameter of 0 give 5.
    int v = c.variant_number(0);
    if (v < lo || v > hi) v = c.get_int(param, 0);
    if (v < lo || v > hi) v = fallback;
    return v;
}

// t is not clamped: 0 gives a, 1 gives b, and values outside that range continue along the line
// beyond them.
Vec2 mix_point(Vec2 a, Vec2 b, float t) {
    return a + (b - a) * t;
}

// Positive degrees turn the x axis towards the y axis, counter-clockwise where y points up: {1, 0}
// by 90 gives {0, 1}.
Vec2 rotate(Vec2 v, float deg) {
    const float a = deg * kPi / 180, cs = std::cos(a), sn = std::sin(a);
    return {v.x * cs - v.y * sn, v.x * sn + v.y * cs};
}

// ---------------------------------------------------------------- palettes

// The thirteen stone colourings, in the game's numbering.
const Stone kStone[kColourings + 1] = {
    {0x9a8f84, 0x6e645b, 0xc4bab0}, // unused 0: natural
    {0x8a5f3c, 0x5e3e25, 0xb78a62}, // 1 brown
    {0x6f8f4e, 0x4a6634, 0x9cbf72}, // 2 green (moss)
    {0x4f9a5c, 0x2f6b3c, 0x84c98e}, // 3 green
    {0x3f7a6a, 0x25524a, 0x6fb0a0}, // 4 green (teal)
    {0x9a8f84, 0x6e645b, 0xc4bab0}, // 5 natural
    {0xd0793a, 0x944d1e, 0xf0a66a}, // 6 orange
    {0xc25a2a, 0x86381a, 0xe48a5a}, // 7 orange (burnt)
    {0xd8b24a, 0x9e7e2a, 0xf2d888}, // 8 yellow
    {0xb03a32, 0x74201c, 0xdc6a5e}, // 9 red
    {0x7d8088, 0x50535a, 0xaeb2ba}, // 10 grey
    {0x6a9ad0, 0x3f6a9e, 0xa2c8f0}, // 11 blue
    {0x4a6ab8, 0x2c4480, 0x8096dc}, // 12 blue
    {0x3a4f8a, 0x232f5a, 0x6a80c0}, // 13 blue (deep)
};
Stone stone_colours(int n) {
    // This has to come before the clamp, which would turn 14 into 13.
    if (n == 14) return {0xf0d9c8, 0xc8a890, 0xfff4ea}; // pale coral, the beach's boulder
    // Numbers out of range take the nearest colouring, so 0 reads entry 1 and entry 0 is not
    // reached from here.
    return kStone[std::clamp(n, 1, kColourings)];
}

// Each row fills the nine colours of Zone by position, so reordering the struct's members means
// reordering every row. The blank entry 0 lets a zone number serve directly as the index.
const Zone kZone[kZones + 1] = {
    {}, // 0 unused
    {0x6cc24a, 0x4e9a34, 0x8b5a2b, 0x6a4220, 0xa8dc98, 0x5fae4a, 0x6b4a2a, 0x3f9a3a,
     0x7dd35f}, // spring
    {0xc9a13b, 0x9e7a26, 0x7a4a25, 0x5a351a, 0xf0c488, 0xd47a30, 0x5a3a22, 0xe07b28,
     0xc9452c}, // autumn
    {0x8a9a6a, 0x66744c, 0x6e6a66, 0x4f4b48, 0xa6b4c8, 0x7d8ca2, 0x5a5048, 0x4f7a58,
     0x6f9a70}, // mountain
    {0xf0cf7a, 0xd8b05a, 0xd9a95a, 0xb8863e, 0xf2d49a, 0xd08a52, 0x8a6a3a, 0x5f9a4a,
     0x7fbf5a}, // desert
    {0xf4f8ff, 0xcddcf0, 0xa8c0d8, 0x7f9cbc, 0xdbe6f5, 0xb3c6e0, 0x4a3a30, 0x2f5e58,
     0x3f7a70}, // snow
    {0x2f5a3a, 0x1f4028, 0x3a2a22, 0x261a15, 0x34485e, 0x1f2f2a, 0x2a1f1a, 0x1a3a2a,
     0x2a5a3f}, // dark
    {0xb5883a, 0x8e6526, 0x6a3f22, 0x4a2a15, 0xe6b070, 0xa8602e, 0x4a3020, 0xa0522d,
     0xd2691e}, // dry
    {0x8e5ec8, 0x6a3fa0, 0x4a2f66, 0x33204a, 0xb898e0, 0x7a4ab0, 0x4a2f5a, 0xb57be0,
     0xd9a3ff}, // purple
    {0x4aa3d8, 0x2f7ab0, 0x2a4a6a, 0x1c3450, 0x9ccaf0, 0x3a7ab8, 0x2a3f5a, 0x5fb8ff,
     0x8fd4ff}, // blue
    {0x4a3a38, 0x2e2422, 0x3a2826, 0x241816, 0x7a4a44, 0x4a2e2c, 0x2a1a18, 0xff5a1f,
     0xffb13a}, // volcano
    {0xf5deb3, 0xdcc090, 0xe0c08a, 0xc2a06a, 0x9fd8f0, 0x6ab0d0, 0x8a6a44, 0x3fa05a,
     0x6fcf6a}, // beach
};
const Zone& zone_colours(int z) {
    // The reference is to a table that lives as long as the program, so callers may keep it. Zone
    // 0 reads 1 and zone 12 reads 11.
    return kZone[std::clamp(z, 1, kZones)];
}

} // namespace looks

// A period is the time in seconds after which the drawing looks the same again, so it must follow
// any change of speed in the draw function, or the motion jumps where the cycle restarts. One
// written 2 * kPi / k is that of a sine running at k radians a second: about 0.70 s for the
// cloak's 9.
void register_game_looks() {
    using namespace looks;
    using engine::LookOptions;
    using engine::register_look;
    // Poses per second where the default twelve would lose the motion: the run cycle, the bee's
    // wings (twelve beats a second), flames and a lit fuse.
    register_look("bear", draw_bear, LookOptions{.poses_per_second = 24, .period = kBearCycle});
    register_look("coin", draw_coin, LookOptions{.period = kCoinTurn});
    register_look("honey", draw_honey);
    register_look("meat", draw_meat);
    register_look("gift", draw_gift);
    register_look("gift_super", draw_gift);
    register_look("bee", draw_bee, LookOptions{.poses_per_second = 30, .period = kBeeCycle});
    register_look("spider", draw_spider, LookOptions{.period = kSpiderCycle});
    register_look("web", draw_web);
    register_look("log", draw_log);
    register_look("stone", draw_stone);
    register_look("stone_debris", draw_stone_debris);
    register_look("rolling_stone", draw_rolling_stone);
    register_look("golem", draw_golem, LookOptions{.period = 2 * kPi}); // steps 4, glows 3
    register_look("fire", draw_fire, LookOptions{.poses_per_second = 15});
    register_look("ice", draw_ice, LookOptions{.period = 1 / 0.6});
    register_look("cactus", draw_cactus);
    register_look("beach_ball", draw_beach_ball,
                  LookOptions{.period = 4}); // a quarter turn a second
    register_look("bomb", draw_bomb, LookOptions{.poses_per_second = 15, .period = 2 * kPi / 30});
    register_look("platform", draw_platform);
    // The wrapper fixes the last argument of draw_shield, so both shields share one drawing and
    // one cycle.
    register_look(
        "shield",
        [](Painter& p, const Box& b, const LookContext& c) { draw_shield(p, b, c, false); },
        LookOptions{.period = kShieldCycle});
    register_look(
        "super_shield",
        [](Painter& p, const Box& b, const LookContext& c) { draw_shield(p, b, c, true); },
        LookOptions{.period = kShieldCycle});
    register_look("cloak", draw_cloak, LookOptions{.period = 2 * kPi / 9});
    register_look("magnet_field", draw_magnet_field, LookOptions{.period = 1 / 0.8});
    register_look("magnet", draw_magnet);
    register_look("wind", draw_wind);
    register_look("heart", draw_heart, LookOptions{.period = 2 * kPi / 4});
    register_look("ground", draw_ground);
    register_look("backdrop", draw_backdrop, LookOptions{.overlay = draw_backdrop_live});
    register_look("tree_crown", draw_tree_crown);
    register_look("sky", draw_sky, LookOptions{.overlay = draw_sky_clouds});
    register_look("sky_cloud", draw_cloud);
    // The still picture is empty on purpose: everything visible comes from the overlay.
    register_look(
        "stars", [](Painter&, const Box&, const LookContext&) {},
        LookOptions{.overlay = draw_stars});
    register_look("star_dot", draw_star_dot, LookOptions{.one_layer = true});
    register_look("water", draw_water);
    register_look("logo_letter", draw_logo_letter);
    register_look("logo_background", draw_logo_background);
    register_store_looks();
    register_look("prize", draw_prize, LookOptions{.period = 2 * kPi / 3});
}

// The list is written apart from the registrations, so a new look or variant has to be added in
// both places. The parts a scene should not name (tree_crown, sky_cloud, star_dot) are left out.
std::vector<std::string> game_look_names() {
    using namespace looks;
    std::vector<std::string> out;
    for (const char* pose :
         {"bear", "bear_stand", "bear_run", "bear_jump", "bear_roll", "bear_fly", "bear_hurt"})
        out.push_back(pose);
    for (const char* n : {"coin_1", "coin_2", "coin_4", "honey", "meat", "gift", "gift_super",
                          "bee", "spider", "web", "log"})
        out.push_back(n);
    for (int i = 1; i <= kColourings; ++i)
        out.push_back("stone_" + std::to_string(i));
    // One more than kColourings, for the pale coral that stone_colours adds as 14.
    for (int i = 1; i <= 14; ++i)
        out.push_back("rolling_stone_" + std::to_string(i));
    for (int i = 1; i <= kColourings; ++i)
        out.push_back("golem_" + std::to_string(i));
    for (int i = 1; i <= kColourings; ++i)
        out.push_back("stone_debris_" + std::to_string(i));
    for (const char* n : {"fire", "ice", "cactus", "beach_ball", "bomb", "shield", "super_shield",
                          "cloak", "magnet_field", "magnet", "wind", "heart"})
        out.push_back(n);
    for (int i = 1; i <= kZones; ++i)
        out.push_back("platform_" + std::to_string(i));
    for (int i = 1; i <= kZones; ++i)
        out.push_back("ground_" + std::to_string(i));
    for (int i = 1; i <= kZones; ++i)
        out.push_back("backdrop_" + std::to_string(i));
    for (int i = 1; i <= 3; ++i)
        out.push_back("sky_" + std::to_string(i));
    for (int i = 1; i <= 2; ++i)
        out.push_back("stars_" + std::to_string(i));
    for (int i = 1; i <= 3; ++i)
        out.push_back("water_" + std::to_string(i));
    for (const char* n : {"logo_letter_F", "logo_letter_E", "logo_letter_N", "logo_letter_U"})
        out.push_back(n);
    out.push_back("logo_background");
    // Called at this point because the order of the list counts: the store's names come after the
    // logo and before the prizes.
    store_look_names(out);
    for (int code = 1; code <= 12; ++code)
        out.push_back("prize_" + std::to_string(code));
    return out;
}

} // namespace game
