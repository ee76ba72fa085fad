#include "game/art/Looks.h"

#include "engine/render/Looks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

using engine::Box;
using engine::Color;
using engine::LookContext;
using engine::mix;
using engine::Painter;
using engine::rgb;
using engine::shade;
using engine::Vec2;
using engine::with_alpha;

namespace game {

// Every colour keeps white labels readable (the silver too: a mid grey, not a light one).
Color button_palette(int n) {
    static const int colours[10] = {0x222428, 0x2f6fd6, 0xd23b3b, 0x5f7a94, 0x8a5a32,
                                    0x3aa655, 0xe6b422, 0xa66bd6, 0x6b3fa0, 0x8a939e};
    return rgb(n >= 0 && n <= 9 ? colours[n] : colours[0]);
}

namespace {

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

// ---------------------------------------------------------------- small helpers

float side(const Box& b) {
    return std::min(b.w, b.h);
}
float ft(const LookContext& c) {
    return static_cast<float>(c.time);
}

void poly(Painter& p, std::initializer_list<Vec2> pts, Color c) {
    p.polygon(std::span<const Vec2>(pts.begin(), pts.size()), c);
}
void path(Painter& p, std::initializer_list<Vec2> pts, float w, Color c) {
    p.polyline(std::span<const Vec2>(pts.begin(), pts.size()), w, c);
}

// Repeatable pseudo-random numbers for scattering details.
float hash(int a, int b = 0) {
    uint32_t x =
        static_cast<uint32_t>(a) * 374761393u + static_cast<uint32_t>(b) * 668265263u + 1442695041u;
    x = (x ^ (x >> 13)) * 1274126177u;
    x ^= x >> 16;
    return static_cast<float>(x % 100000) / 100000.0f;
}

// The part of an ellipse between two x positions (for stripes that stay inside a body).
std::vector<Vec2> ellipse_band(Vec2 c, float rx, float ry, float x0, float x1) {
    std::vector<Vec2> pts;
    const int n = 10;
    auto y_at = [&](float x) {
        const float u = std::clamp((x - c.x) / rx, -1.0f, 1.0f);
        return ry * std::sqrt(std::max(0.0f, 1 - u * u));
    };
    for (int i = 0; i <= n; ++i) {
        const float x = x0 + (x1 - x0) * static_cast<float>(i) / n;
        pts.push_back({x, c.y + y_at(x)});
    }
    for (int i = n; i >= 0; --i) {
        const float x = x0 + (x1 - x0) * static_cast<float>(i) / n;
        pts.push_back({x, c.y - y_at(x)});
    }
    return pts;
}

// A number from the variant, else from an int animator parameter, else a default; kept in range.
int pick(const LookContext& c, const char* param, int fallback, int lo, int hi) {
    int v = c.variant_number(0);
    if (v < lo || v > hi) v = c.get_int(param, 0);
    if (v < lo || v > hi) v = fallback;
    return v;
}

Vec2 mix_point(Vec2 a, Vec2 b, float t) {
    return a + (b - a) * t;
}

Vec2 rotate(Vec2 v, float deg) {
    const float a = deg * kPi / 180, cs = std::cos(a), sn = std::sin(a);
    return {v.x * cs - v.y * sn, v.x * sn + v.y * cs};
}

// ---------------------------------------------------------------- palettes

struct Stone {
    int base, dark, light;
};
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
    if (n == 14) return {0xf0d9c8, 0xc8a890, 0xfff4ea}; // pale coral, the beach's boulder
    return kStone[std::clamp(n, 1, kColourings)];
}

struct Zone {
    int top, top_dark, soil, soil_dark; // ground
    int far, near, trunk, leaf, leaf2;  // backdrop
};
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
    return kZone[std::clamp(z, 1, kZones)];
}

// ---------------------------------------------------------------- the bear

enum class Pose { Stand, Run, Jump, Roll, Fly, Hurt };

Pose bear_pose(const LookContext& c, float* lean) {
    *lean = 0;
    const std::string_view v = c.variant;
    if (v == "stand") return Pose::Stand;
    if (v == "run") return Pose::Run;
    if (v == "jump") return Pose::Jump;
    if (v == "roll") return Pose::Roll;
    if (v == "fly") return Pose::Fly;
    if (v == "hurt") return Pose::Hurt;
    if (c.get_bool("rodar")) return Pose::Roll;
    if (c.get_bool("capa_inicio")) return *lean = 20, Pose::Fly;
    if (c.get_bool("capa_final")) return *lean = -15, Pose::Fly;
    if (c.get_bool("capa")) return Pose::Fly;
    if (c.get_bool("choque_pedra")) return Pose::Hurt;
    const bool airborne = c.get_bool("saltar") || (c.has("salto") && !c.get_bool("salto")) ||
                          (c.has("Toca_suelo") && !c.get_bool("Toca_suelo"));
    if (airborne) return Pose::Jump;
    if (c.has("Velocidad_oso") && c.get_float("Velocidad_oso") < 0.1f) return Pose::Stand;
    return Pose::Run;
}

const Color kFur = rgb(0xa8703f);
const Color kFurDark = rgb(0x7a4c28);
const Color kMuzzle = rgb(0xe8c89a);
const Color kInk = rgb(0x20140c);

void bear_head(Painter& p, Vec2 c, float r, bool dazed, float t) {
    p.circle(c + Vec2{-r * 0.55f, r * 0.75f}, r * 0.36f, kFurDark); // ears
    p.circle(c + Vec2{-r * 0.55f, r * 0.75f}, r * 0.2f, kMuzzle);
    p.circle(c + Vec2{r * 0.25f, r * 0.85f}, r * 0.34f, kFurDark);
    p.circle(c + Vec2{r * 0.25f, r * 0.85f}, r * 0.18f, kMuzzle);
    p.circle(c, r, kFur);
    p.ellipse(c + Vec2{r * 0.62f, -r * 0.22f}, r * 0.5f, r * 0.38f, kMuzzle);    // snout
    p.ellipse(c + Vec2{r * 1.02f, -r * 0.08f}, r * 0.17f, r * 0.13f, kInk);      // nose
    p.arc(c + Vec2{r * 0.75f, -r * 0.4f}, r * 0.16f, r * 0.06f, 200, 320, kInk); // smile
    const Vec2 eye = c + Vec2{r * 0.38f, r * 0.25f};
    if (dazed) {
        const float k = r * 0.13f;
        p.line(eye + Vec2{-k, -k}, eye + Vec2{k, k}, r * 0.08f, kInk);
        p.line(eye + Vec2{-k, k}, eye + Vec2{k, -k}, r * 0.08f, kInk);
        for (int i = 0; i < 3; ++i) { // little stars circling
            const float a = t * (2 * kPi / kBearCycle) + static_cast<float>(i) * 2.1f;
            p.star(c + Vec2{std::cos(a) * r * 1.1f, r * 1.35f + std::sin(a) * r * 0.25f}, r * 0.22f,
                   r * 0.09f, 5, rgb(0xffe14a));
        }
    } else {
        p.circle(eye, r * 0.14f, kInk);
        p.circle(eye + Vec2{r * 0.04f, r * 0.05f}, r * 0.05f, rgb(0xffffff));
    }
    p.circle(c + Vec2{r * 0.2f, -r * 0.05f}, r * 0.12f, rgb(0xff8a8a, 0.45f)); // cheek
}

void bear_leg(Painter& p, Vec2 hip, float len, float w, float deg, Color col) {
    const Vec2 foot = hip + rotate({0, -len}, deg);
    p.line(hip, foot, w, col);
    p.ellipse(foot + Vec2{w * 0.15f, 0}, w * 0.62f, w * 0.45f, shade(col, 0.8f));
}

void draw_bear(Painter& p, const Box& b, const LookContext& c) {
    float lean = 0;
    const Pose pose = bear_pose(c, &lean);
    const float s = side(b);
    const float t = ft(c) + c.seed * 10;
    const Vec2 ctr = b.center();

    if (pose == Pose::Roll) {
        // A ball of fur spinning forwards, ears and a glimpse of the face going round.
        const float r = s * 0.42f;
        const Vec2 o = ctr + Vec2{0, -s * 0.06f};
        const float spin = -t * (720 / kBearCycle);
        p.circle(o, r, kFur);
        p.ring(o, r * 0.62f, r * 0.1f, kFurDark);
        for (int i = 0; i < 3; ++i) {
            const Vec2 d = rotate({r * 0.82f, 0}, spin + static_cast<float>(i) * 120);
            p.circle(o + d, r * 0.16f, kFurDark);
        }
        p.circle(o + rotate({r * 0.3f, 0}, spin + 60), r * 0.18f, kMuzzle);
        p.circle(o + rotate({r * 0.42f, 0}, spin + 60), r * 0.07f, kInk);
        for (int i = 0; i < 3; ++i) { // speed lines behind
            const float y = o.y - r * 0.5f + static_cast<float>(i) * r * 0.5f;
            p.line({o.x - r * 1.1f, y}, {o.x - r * 1.6f, y}, s * 0.02f, rgb(0xffffff, 0.6f));
        }
        return;
    }

    const float run_phase = std::sin(t * 14);
    float bob = 0, body_deg = 0, leg_swing = 0;
    switch (pose) {
    case Pose::Run:
        bob = std::fabs(run_phase) * s * 0.04f, leg_swing = 35;
        break;
    case Pose::Jump:
        body_deg = 8;
        break;
    case Pose::Fly:
        body_deg = -8 + lean;
        break;
    case Pose::Hurt:
        body_deg = -6;
        break;
    default:
        break;
    }
    // Body in its own turned frame so the flying bear lies along the cloak.
    const float r = s * 0.25f;
    const Vec2 body = ctr + Vec2{-s * 0.06f, -s * 0.08f + bob};
    auto at = [&](Vec2 local) { return body + rotate(local, body_deg); };

    // Back legs and arm (behind the body): darker.
    const float lw = r * 0.42f, ll = r * 0.75f;
    if (pose == Pose::Fly) { // the cloak streams back from the shoulders
        const float wt = t * (2 * kPi / kBearCycle);
        std::vector<Vec2> cape{at({r * 0.7f, r * 0.55f})};
        for (int i = 0; i <= 6; ++i) {
            const float u = static_cast<float>(i) / 6;
            cape.push_back(at({r * (0.5f - 2.4f * u),
                               r * (0.6f + 0.1f * u) + std::sin(wt - u * 5) * r * 0.2f * u}));
        }
        for (int i = 6; i >= 0; --i) {
            const float u = static_cast<float>(i) / 6;
            cape.push_back(at({r * (0.4f - 2.2f * u),
                               r * (0.2f - 0.5f * u) + std::sin(wt - u * 5) * r * 0.28f * u}));
        }
        p.polygon(cape, rgb(0xd42a32));
        p.circle(at({r * 0.62f, r * 0.5f}), r * 0.14f, rgb(0xffd23f));
    }
    if (pose == Pose::Jump) {
        bear_leg(p, at({-r * 0.55f, -r * 0.45f}), ll, lw, body_deg - 35, kFurDark);
        bear_leg(p, at({r * 0.45f, -r * 0.3f}), ll * 0.9f, lw, body_deg + 60, kFurDark);
    } else if (pose == Pose::Fly) {
        bear_leg(p, at({-r * 0.7f, -r * 0.2f}), ll, lw, body_deg - 80, kFurDark);
        bear_leg(p, at({r * 0.6f, r * 0.1f}), ll, lw, body_deg + 95, kFurDark);
    } else {
        bear_leg(p, at({-r * 0.55f, -r * 0.45f}), ll, lw, body_deg - leg_swing * run_phase,
                 kFurDark);
        bear_leg(p, at({r * 0.5f, -r * 0.45f}), ll, lw, body_deg + leg_swing * run_phase, kFurDark);
    }
    p.circle(at({-r * 1.12f, r * 0.15f}), r * 0.2f, kFurDark); // tail
    p.ellipse(at({0, 0}), r * 1.15f, r * 0.82f, kFur, body_deg);
    p.ellipse(at({r * 0.2f, -r * 0.3f}), r * 0.62f, r * 0.42f, mix(kFur, kMuzzle, 0.5f),
              body_deg); // belly

    // Front legs.
    if (pose == Pose::Jump) {
        bear_leg(p, at({-r * 0.3f, -r * 0.5f}), ll, lw, body_deg - 20, kFur);
        bear_leg(p, at({r * 0.7f, -r * 0.15f}), ll * 0.9f, lw, body_deg + 110, kFur); // arm up
    } else if (pose == Pose::Fly) {
        bear_leg(p, at({-r * 0.5f, -r * 0.4f}), ll, lw, body_deg - 100, kFur);
        bear_leg(p, at({r * 0.75f, 0}), ll, lw, body_deg + 80, kFur); // arm reaching forwards
    } else if (pose == Pose::Hurt) {
        bear_leg(p, at({-r * 0.3f, -r * 0.5f}), ll, lw, 25, kFur);
        bear_leg(p, at({r * 0.7f, -r * 0.45f}), ll, lw, -25, kFur);
    } else {
        bear_leg(p, at({-r * 0.3f, -r * 0.5f}), ll, lw, body_deg + leg_swing * run_phase, kFur);
        bear_leg(p, at({r * 0.72f, -r * 0.5f}), ll, lw, body_deg - leg_swing * run_phase, kFur);
    }

    const Vec2 head = pose == Pose::Fly ? at({r * 1.35f, r * 0.45f}) : at({r * 1.05f, r * 0.75f});
    bear_head(p, head, r * 0.72f, pose == Pose::Hurt, t);
}

// ---------------------------------------------------------------- pickups

void draw_coin(Painter& p, const Box& b, const LookContext& c) {
    int value = c.variant_number(0);
    if (value != 1 && value != 2 && value != 4)
        value = c.get_bool("moneda_4") ? 4 : c.get_bool("monedas_dobles") ? 2 : 1;
    struct Metal {
        int rim, face, light, ink;
    };
    const Metal m = value == 4   ? Metal{0xc08a10, 0xffd23f, 0xfff3a8, 0x8a5a00}
                    : value == 2 ? Metal{0x7f8a96, 0xd8dee6, 0xffffff, 0x4a525c}
                                 : Metal{0x8e4f22, 0xd98b4a, 0xf6bb85, 0x5e3012};
    const float r = side(b) * 0.46f;
    const Vec2 o = b.center();
    // A gentle spin that never goes edge-on, so the numeral stays readable.
    const float sq = 0.78f + 0.22f * std::fabs(std::cos(ft(c) * 2.5f + c.seed * 6));
    p.ellipse(o + Vec2{r * 0.06f, -r * 0.06f}, r * sq, r, rgb(0x000000, 0.2f));
    p.ellipse(o, r * sq, r, rgb(m.rim));
    p.ellipse(o, r * 0.8f * sq, r * 0.8f, rgb(m.face));
    p.arc(o, r * 0.68f, r * 0.06f, 100, 170, rgb(m.light, 0.9f));
    const std::string numeral = std::to_string(value);
    p.text(numeral, o + Vec2{0, -r * 0.02f}, r * 1.25f, rgb(m.ink));
    p.text(numeral, o + Vec2{-r * 0.05f, r * 0.03f}, r * 1.25f, rgb(m.light, 0.35f));
    const float tw = std::fmod(ft(c) / kCoinTurn + c.seed, 1.0f); // a glint every turn
    if (tw < 0.25f)
        p.star(o + Vec2{r * 0.45f * sq, r * 0.5f}, r * 0.3f * (1 - tw * 4), r * 0.08f, 4,
               rgb(0xffffff));
}

void draw_honey(Painter& p, const Box& b, const LookContext&) {
    const float s = side(b);
    const Vec2 o = b.center() + Vec2{0, -s * 0.06f};
    p.ellipse(o + Vec2{0, -s * 0.36f}, s * 0.32f, s * 0.06f, rgb(0x000000, 0.18f));
    p.ellipse(o, s * 0.36f, s * 0.32f, rgb(0xd4881e));
    p.ellipse(o + Vec2{-s * 0.1f, s * 0.08f}, s * 0.12f, s * 0.16f, rgb(0xf2b24a, 0.8f));
    p.round_rect({o.x - s * 0.26f, o.y + s * 0.22f, s * 0.52f, s * 0.14f}, s * 0.05f,
                 rgb(0xa8621a));
    // Honey spilling over the rim.
    p.round_rect({o.x - s * 0.24f, o.y + s * 0.3f, s * 0.48f, s * 0.12f}, s * 0.06f, rgb(0xffb300));
    p.round_rect({o.x - s * 0.12f, o.y + s * 0.1f, s * 0.07f, s * 0.26f}, s * 0.035f,
                 rgb(0xffb300));
    p.circle({o.x - s * 0.085f, o.y + s * 0.1f}, s * 0.05f, rgb(0xffb300));
    p.round_rect({o.x + s * 0.08f, o.y + s * 0.18f, s * 0.06f, s * 0.18f}, s * 0.03f,
                 rgb(0xffb300));
    // A hexagon label, the honeycomb mark.
    std::vector<Vec2> hex;
    for (int i = 0; i < 6; ++i)
        hex.push_back(o +
                      Vec2{std::cos(static_cast<float>(i) * kPi / 3),
                           std::sin(static_cast<float>(i) * kPi / 3)} *
                          s * 0.13f +
                      Vec2{s * 0.05f, -s * 0.05f});
    p.polygon(hex, rgb(0xffe08a));
    p.polyline(hex, s * 0.02f, rgb(0xa8621a), true);
    p.ellipse(o + Vec2{-s * 0.2f, s * 0.45f}, s * 0.05f, s * 0.03f, rgb(0xfff3c0, 0.8f));
}

void draw_meat(Painter& p, const Box& b, const LookContext&) {
    const float s = side(b);
    const Vec2 o = b.center();
    const Color bone = rgb(0xf4ecd8), bone_dark = rgb(0xcfc3a6);
    // The bone sticks out at the upper right.
    const Vec2 tip = o + Vec2{s * 0.34f, s * 0.28f};
    p.line(o, tip, s * 0.1f, bone);
    p.circle(tip + Vec2{s * 0.04f, -s * 0.04f}, s * 0.07f, bone);
    p.circle(tip + Vec2{-s * 0.03f, s * 0.05f}, s * 0.07f, bone);
    p.circle(tip + Vec2{s * 0.03f, s * 0.01f}, s * 0.03f, bone_dark);
    p.ellipse(o + Vec2{-s * 0.08f, -s * 0.06f}, s * 0.34f, s * 0.28f, rgb(0x8e2f1c), -30);
    p.ellipse(o + Vec2{-s * 0.1f, -s * 0.04f}, s * 0.3f, s * 0.24f, rgb(0xc4472c), -30);
    p.ellipse(o + Vec2{-s * 0.2f, s * 0.04f}, s * 0.1f, s * 0.06f, rgb(0xf08a6a, 0.8f), -30);
    p.arc(o + Vec2{-s * 0.1f, -s * 0.04f}, s * 0.22f, s * 0.03f, 200, 280, rgb(0x8e2f1c, 0.7f));
}

// An opened box: the light it gave off where it stood. The prize the box held takes its place
// in front of this, so none of the box is drawn once it has opened.
void opened_box_light(Painter& p, Vec2 o, float s, const LookContext& c) {
    for (int i = 0; i < 10; ++i) {
        const float a = static_cast<float>(i) * 36 + std::sin(ft(c) * 2) * 4;
        p.triangle(o, o + rotate({s * 0.55f, -s * 0.05f}, a), o + rotate({s * 0.55f, s * 0.05f}, a),
                   rgb(0xfff6c0, 0.45f));
    }
    p.circle(o, s * 0.26f, rgb(0xffffff, 0.55f));
}

void draw_gift(Painter& p, const Box& b, const LookContext& c) {
    const bool super = c.variant == "super" || c.name == "gift_super";
    const float s = side(b);
    const Vec2 o = b.center();
    if (c.get_int("abrir", 0) == 1) return opened_box_light(p, o, s, c);
    const Color body = super ? rgb(0x7b3fe4) : rgb(0xe53935);
    const Color body_dark = shade(body, 0.72f);
    const Color ribbon = super ? rgb(0xffd23f) : rgb(0xffe066);
    const Box box{o.x - s * 0.36f, o.y - s * 0.42f, s * 0.72f, s * 0.56f};
    p.rect(box, body);
    p.rect(box.sub(0.72f, 0, 1, 1), body_dark);
    p.rect(box.sub(0.42f, 0, 0.58f, 1), ribbon);
    const Box lid{o.x - s * 0.4f, o.y + s * 0.1f, s * 0.8f, s * 0.16f};
    p.rect(lid, shade(body, 1.12f));
    p.rect(lid.sub(0.42f, 0, 0.58f, 1), ribbon);
    const Vec2 knot{o.x, lid.y + lid.h};
    p.ellipse(knot + Vec2{-s * 0.12f, s * 0.07f}, s * 0.13f, s * 0.07f, ribbon, 25);
    p.ellipse(knot + Vec2{s * 0.12f, s * 0.07f}, s * 0.13f, s * 0.07f, ribbon, -25);
    p.circle(knot + Vec2{0, s * 0.02f}, s * 0.05f, shade(ribbon, 0.85f));
    if (super) {
        p.star(box.center() + Vec2{0, -s * 0.02f}, s * 0.14f, s * 0.06f, 5, rgb(0xffffff));
        const float tw = ft(c) * 3 + c.seed * 6;
        for (int i = 0; i < 3; ++i) {
            const float a = tw + static_cast<float>(i) * 2.1f;
            const float k = 0.5f + 0.5f * std::sin(a * 1.7f);
            p.star(o + Vec2{std::cos(a) * s * 0.46f, std::sin(a) * s * 0.4f}, s * 0.08f * k,
                   s * 0.025f, 4, rgb(0xfff6c0));
        }
    }
}

// ---------------------------------------------------------------- hazards

void draw_bee(Painter& p, const Box& b, const LookContext& c) {
    const float s = side(b);
    const Vec2 o = b.center() + Vec2{0, std::sin(ft(c) * 6 + c.seed * 9) * s * 0.04f};
    const float rx = s * 0.36f, ry = s * 0.26f;
    // Wings first (behind), beating fast.
    const float flap = 0.35f + 0.65f * std::fabs(std::sin(ft(c) * 36 + c.seed * 20));
    p.ellipse(o + Vec2{s * 0.05f, ry + s * 0.1f * flap}, s * 0.14f, s * 0.22f * flap,
              rgb(0xe8f6ff, 0.75f), -15);
    p.ellipse(o + Vec2{-s * 0.12f, ry + s * 0.08f * flap}, s * 0.11f, s * 0.17f * flap,
              rgb(0xd0ecff, 0.7f), 20);
    // Stinger at the back (the bee faces left).
    p.triangle(o + Vec2{rx * 0.9f, s * 0.05f}, o + Vec2{rx * 0.9f, -s * 0.07f},
               o + Vec2{rx + s * 0.14f, -s * 0.02f}, rgb(0x2a2a2a));
    p.ellipse(o, rx, ry, rgb(0xffc81a));
    for (float x0 : {-0.2f, 0.22f, 0.6f}) {
        const auto band = ellipse_band(o, rx, ry, o.x + rx * x0, o.x + rx * (x0 + 0.2f));
        p.polygon(band, rgb(0x1e1a14));
    }
    p.ellipse(o + Vec2{-rx * 0.2f, ry * 0.45f}, rx * 0.4f, ry * 0.18f, rgb(0xffffff, 0.35f));
    const Vec2 head = o + Vec2{-rx * 0.95f, s * 0.03f};
    p.circle(head, s * 0.17f, rgb(0x1e1a14));
    p.circle(head + Vec2{-s * 0.06f, s * 0.04f}, s * 0.055f, rgb(0xffffff));
    p.circle(head + Vec2{-s * 0.075f, s * 0.04f}, s * 0.028f, rgb(0x000000));
    path(p, {head + Vec2{-s * 0.02f, s * 0.14f}, head + Vec2{-s * 0.08f, s * 0.28f}}, s * 0.025f,
         rgb(0x1e1a14));
    path(p, {head + Vec2{s * 0.04f, s * 0.14f}, head + Vec2{s * 0.04f, s * 0.29f}}, s * 0.025f,
         rgb(0x1e1a14));
    p.circle(head + Vec2{-s * 0.08f, s * 0.29f}, s * 0.03f, rgb(0x1e1a14));
    p.circle(head + Vec2{s * 0.04f, s * 0.3f}, s * 0.03f, rgb(0x1e1a14));
}

void draw_spider(Painter& p, const Box& b, const LookContext& c) {
    const float s = side(b);
    const float sway = std::sin(ft(c) * (5.0f / 3) + c.seed * 7) * s * 0.03f;
    const Vec2 o = b.center() + Vec2{sway, -s * 0.05f};
    p.line({b.center().x, b.y + b.h}, o + Vec2{0, s * 0.2f}, std::max(1.5f, s * 0.012f),
           rgb(0xf0f0f0, 0.8f));
    const Color leg = rgb(0x2a1f33);
    const float wig = std::sin(ft(c) * 5 + c.seed * 3) * 6;
    for (int sgn : {-1, 1})
        for (int i = 0; i < 4; ++i) {
            const float base = -30.0f + static_cast<float>(i) * 22 + wig * (i % 2 ? 1.0f : -1.0f);
            const Vec2 hip = o + Vec2{static_cast<float>(sgn) * s * 0.08f, s * 0.02f};
            const Vec2 knee = hip + rotate({static_cast<float>(sgn) * s * 0.22f, 0},
                                           static_cast<float>(sgn) * (base + 40));
            const Vec2 foot = knee + rotate({static_cast<float>(sgn) * s * 0.16f, 0},
                                            static_cast<float>(sgn) * (base - 50));
            path(p, {hip, knee, foot}, s * 0.035f, leg);
        }
    p.circle(o + Vec2{0, s * 0.1f}, s * 0.2f, rgb(0x3b2a4a)); // abdomen
    p.circle(o + Vec2{0, s * 0.1f}, s * 0.12f, rgb(0x5a3f70));
    p.star(o + Vec2{0, s * 0.12f}, s * 0.07f, s * 0.03f, 4, rgb(0xd83a3a));
    p.circle(o + Vec2{0, -s * 0.1f}, s * 0.13f, rgb(0x2a1f33)); // head
    for (int sgn : {-1, 1}) {
        p.circle(o + Vec2{static_cast<float>(sgn) * s * 0.05f, -s * 0.08f}, s * 0.035f,
                 rgb(0xff4a4a));
        p.circle(o + Vec2{static_cast<float>(sgn) * s * 0.045f, -s * 0.07f}, s * 0.012f,
                 rgb(0xffffff));
    }
}

void draw_web(Painter& p, const Box& b, const LookContext&) {
    const float s = side(b);
    const Vec2 o = b.center();
    const Color thread = rgb(0xf4f4f4, 0.85f);
    const int spokes = 8;
    std::vector<Vec2> ends;
    for (int i = 0; i < spokes; ++i) {
        const float a = static_cast<float>(i) * 2 * kPi / spokes + 0.2f;
        ends.push_back(o + Vec2{std::cos(a) * b.w * 0.48f, std::sin(a) * b.h * 0.48f});
        p.line(o, ends.back(), std::max(1.2f, s * 0.012f), thread);
    }
    for (int ring = 1; ring <= 4; ++ring) {
        const float k = static_cast<float>(ring) / 4.5f;
        std::vector<Vec2> pts;
        for (int i = 0; i < spokes; ++i) {
            const Vec2 e = ends[static_cast<size_t>(i)];
            pts.push_back(o + (e - o) * k);
            const Vec2 n = ends[static_cast<size_t>((i + 1) % spokes)];
            pts.push_back(o + ((e + n) / 2 - o) * (k * 0.85f)); // sagging between spokes
        }
        p.polyline(pts, std::max(1.0f, s * 0.01f), thread, true);
    }
    p.circle(o + Vec2{s * 0.2f, -s * 0.15f}, s * 0.02f, rgb(0xcfefff, 0.9f)); // a dew drop
}

void draw_log(Painter& p, const Box& b, const LookContext&) {
    const float h = b.h * 0.7f;
    const Box body{b.x + b.w * 0.02f, b.y + (b.h - h) / 2, b.w * 0.9f, h};
    p.ellipse({body.x + body.w * 0.5f, body.y - h * 0.05f}, body.w * 0.5f, h * 0.12f,
              rgb(0x000000, 0.18f));
    p.round_rect(body, h * 0.45f, rgb(0x7a4a25));
    p.round_rect(body.sub(0, 0.55f, 1, 0.9f), h * 0.2f, rgb(0x96612f));
    for (int i = 0; i < 5; ++i) { // bark grooves
        const float x = body.x + body.w * (0.12f + 0.17f * static_cast<float>(i));
        p.line({x, body.y + h * 0.2f}, {x + body.w * 0.08f, body.y + h * 0.24f}, h * 0.05f,
               rgb(0x5a3418));
        p.line({x + body.w * 0.03f, body.y + h * 0.7f}, {x + body.w * 0.1f, body.y + h * 0.66f},
               h * 0.04f, rgb(0x5a3418));
    }
    // The cut end, with rings.
    const Vec2 end{body.x + body.w, body.y + h / 2};
    p.ellipse(end, h * 0.3f, h * 0.5f, rgb(0x5a3418));
    p.ellipse(end, h * 0.26f, h * 0.44f, rgb(0xe0a868));
    p.ellipse(end, h * 0.17f, h * 0.3f, rgb(0xc98a4a));
    p.ellipse(end, h * 0.08f, h * 0.14f, rgb(0xe0a868));
    p.circle(end, h * 0.03f, rgb(0x8a5a2a));
    // A small branch stub and leaf.
    p.line(body.at(0.35f, 0.9f), body.at(0.3f, 1.25f), h * 0.12f, rgb(0x7a4a25));
    p.ellipse(body.at(0.3f, 1.3f) + Vec2{h * 0.1f, 0}, h * 0.14f, h * 0.07f, rgb(0x5fae4a), 20);
}

// An irregular rock outline, the same for every stone of one colouring.
std::vector<Vec2> rock_outline(const Box& b, int seed, float roughness) {
    std::vector<Vec2> pts;
    const Vec2 o = b.center();
    const int n = 9;
    for (int i = 0; i < n; ++i) {
        const float a = static_cast<float>(i) * 2 * kPi / n;
        const float k = 1 - roughness + roughness * hash(seed, i);
        Vec2 q{std::cos(a) * b.w * 0.48f * k, std::sin(a) * b.h * 0.46f * k};
        if (q.y < 0) q.y = std::max(q.y, -b.h * 0.42f); // flat-ish bottom to sit on the ground
        pts.push_back(o + q);
    }
    return pts;
}

void draw_stone(Painter& p, const Box& b, const LookContext& c) {
    const int n = pick(c, "zona_enemigo", 5, 1, kColourings);
    const Stone st = stone_colours(n);
    const float s = side(b);
    p.ellipse({b.center().x, b.y + b.h * 0.08f}, b.w * 0.45f, b.h * 0.07f, rgb(0x000000, 0.2f));
    const auto outline = rock_outline(b, 7, 0.22f);
    p.polygon(outline, rgb(st.dark));
    const Box inner = b.inset(s * 0.06f);
    auto top = rock_outline({inner.x, inner.y + s * 0.04f, inner.w, inner.h}, 7, 0.22f);
    p.polygon(top, rgb(st.base));
    p.ellipse(b.at(0.38f, 0.66f), b.w * 0.16f, b.h * 0.09f, rgb(st.light, 0.85f), 15);
    path(p, {b.at(0.55f, 0.75f), b.at(0.62f, 0.55f), b.at(0.74f, 0.48f)}, s * 0.03f, rgb(st.dark));
    path(p, {b.at(0.3f, 0.3f), b.at(0.42f, 0.38f)}, s * 0.025f, rgb(st.dark, 0.8f));
    if (n >= 2 && n <= 4) // moss
        p.ellipse(b.at(0.5f, 0.84f), b.w * 0.22f, b.h * 0.07f, rgb(0x7fcf5a, 0.85f));
    if (n >= 11) // frost
        p.ellipse(b.at(0.45f, 0.85f), b.w * 0.25f, b.h * 0.06f, rgb(0xf0f8ff, 0.9f));
}

void draw_stone_debris(Painter& p, const Box& b, const LookContext& c) {
    const int n = pick(c, "zona_enemigo", 5, 1, kColourings);
    const Stone st = stone_colours(n);
    const float s = side(b);
    poly(p,
         {b.at(0.08f, 0.3f), b.at(0.45f, 0.05f), b.at(0.92f, 0.25f), b.at(0.8f, 0.8f),
          b.at(0.3f, 0.92f)},
         rgb(st.dark));
    poly(p,
         {b.at(0.16f, 0.36f), b.at(0.46f, 0.16f), b.at(0.82f, 0.32f), b.at(0.72f, 0.74f),
          b.at(0.32f, 0.82f)},
         rgb(st.base));
    p.triangle(b.at(0.3f, 0.7f), b.at(0.5f, 0.76f), b.at(0.38f, 0.55f), rgb(st.light));
    (void)s;
}

void draw_rolling_stone(Painter& p, const Box& b, const LookContext& c) {
    const int n = pick(c, "zona_enemigo", 5, 1, 14);
    const Stone st = stone_colours(n);
    const float r = side(b) * 0.47f;
    const Vec2 o = b.center();
    p.circle(o, r, rgb(st.dark));
    p.circle(o + Vec2{-r * 0.04f, r * 0.04f}, r * 0.9f, rgb(st.base));
    // Cracks and a chip: they turn with the object, so the stone is seen to roll.
    path(p,
         {o + Vec2{-r * 0.5f, r * 0.3f}, o + Vec2{-r * 0.1f, r * 0.1f}, o + Vec2{0, -r * 0.3f},
          o + Vec2{r * 0.3f, -r * 0.5f}},
         r * 0.07f, rgb(st.dark));
    path(p, {o + Vec2{-r * 0.1f, r * 0.1f}, o + Vec2{r * 0.45f, r * 0.3f}}, r * 0.06f,
         rgb(st.dark));
    p.circle(o + Vec2{r * 0.45f, -r * 0.1f}, r * 0.12f, rgb(st.dark, 0.8f));
    p.circle(o + Vec2{-r * 0.5f, -r * 0.45f}, r * 0.09f, rgb(st.dark, 0.7f));
    p.ellipse(o + Vec2{-r * 0.35f, r * 0.45f}, r * 0.28f, r * 0.14f, rgb(st.light, 0.8f), 30);
    if (n == 14)
        for (int i = 0; i < 5; ++i)
            p.circle(o + rotate({r * 0.6f, 0}, static_cast<float>(i) * 72 + 20), r * 0.08f,
                     rgb(0xff9a8a));
}

void draw_golem(Painter& p, const Box& b, const LookContext& c) {
    const int n = pick(c, "zona_enemigo", 5, 1, kColourings);
    const Stone st = stone_colours(n);
    const float s = side(b);
    const float step = std::sin(ft(c) * 4 + c.seed * 5);
    const Vec2 o = b.center() + Vec2{0, std::fabs(step) * s * 0.02f};
    const Color base = rgb(st.base), dark = rgb(st.dark), light = rgb(st.light);
    const Color eyes = n >= 11                      ? rgb(0x8ff0ff)
                       : n == 9 || n == 6 || n == 7 ? rgb(0xfff07a)
                                                    : rgb(0xffb020);
    p.ellipse({o.x, b.y + b.h * 0.04f}, b.w * 0.36f, b.h * 0.05f, rgb(0x000000, 0.22f));
    // Legs.
    p.round_rect({o.x - s * 0.26f + step * s * 0.03f, b.y + b.h * 0.04f, s * 0.18f, s * 0.3f},
                 s * 0.04f, dark);
    p.round_rect({o.x + s * 0.08f - step * s * 0.03f, b.y + b.h * 0.04f, s * 0.18f, s * 0.3f},
                 s * 0.04f, dark);
    // Arm behind.
    p.round_rect({o.x + s * 0.22f, o.y - s * 0.22f + step * s * 0.02f, s * 0.16f, s * 0.36f},
                 s * 0.06f, dark);
    // Torso: a big boulder.
    const Box torso{o.x - s * 0.32f, o.y - s * 0.16f, s * 0.62f, s * 0.46f};
    p.round_rect(torso, s * 0.12f, base);
    p.round_rect(torso.sub(0.08f, 0.55f, 0.7f, 0.92f), s * 0.08f, with_alpha(light, 0.6f));
    path(p, {torso.at(0.2f, 0.3f), torso.at(0.4f, 0.45f), torso.at(0.38f, 0.7f)}, s * 0.025f, dark);
    path(p, {torso.at(0.7f, 0.2f), torso.at(0.62f, 0.4f)}, s * 0.025f, dark);
    // A glowing core.
    const float pulse = 0.6f + 0.4f * std::sin(ft(c) * 3);
    p.circle(torso.at(0.55f, 0.45f), s * 0.06f, with_alpha(eyes, 0.35f * pulse));
    p.circle(torso.at(0.55f, 0.45f), s * 0.03f, eyes);
    // Head (faces left, towards the bear).
    const Box head{o.x - s * 0.3f, o.y + s * 0.26f, s * 0.34f, s * 0.24f};
    p.round_rect(head, s * 0.07f, base);
    p.rect({head.x + s * 0.03f, head.y + head.h * 0.45f, head.w * 0.7f, head.h * 0.12f},
           with_alpha(dark, 0.6f));
    p.circle(head.at(0.22f, 0.52f), s * 0.05f, with_alpha(eyes, 0.4f));
    p.circle(head.at(0.22f, 0.52f), s * 0.03f, eyes);
    p.circle(head.at(0.55f, 0.52f), s * 0.05f, with_alpha(eyes, 0.4f));
    p.circle(head.at(0.55f, 0.52f), s * 0.03f, eyes);
    // Front arm, a fist raised a little.
    p.round_rect({o.x - s * 0.46f, o.y - s * 0.2f - step * s * 0.02f, s * 0.17f, s * 0.38f},
                 s * 0.06f, base);
    p.circle({o.x - s * 0.38f, o.y - s * 0.2f - step * s * 0.02f}, s * 0.1f, dark);
    if (n >= 2 && n <= 4) p.ellipse(head.at(0.5f, 1.0f), head.w * 0.45f, s * 0.04f, rgb(0x7fcf5a));
    if (n >= 11) p.ellipse(head.at(0.5f, 1.0f), head.w * 0.45f, s * 0.04f, rgb(0xf4fbff));
}

// A flame: a round bottom narrowing to a tip that leans with the flicker.
std::vector<Vec2> flame(Vec2 base, float w, float h, float lean) {
    std::vector<Vec2> out{base + Vec2{lean * h, h}};
    const int n = 14;
    const Vec2 c = base + Vec2{0, w};
    for (int i = 0; i <= n; ++i) {
        const float a = -kPi * static_cast<float>(i) / n; // right, through the bottom, to the left
        out.push_back(c + Vec2{std::cos(a) * w, std::sin(a) * w});
    }
    return out;
}

void draw_fire(Painter& p, const Box& b, const LookContext& c) {
    const float t = ft(c) + c.seed * 10;
    const Vec2 base{b.center().x, b.y + b.h * 0.08f};
    const float h = b.h * 0.9f, w = b.w * 0.36f;
    p.ellipse(base + Vec2{0, b.h * 0.02f}, w * 1.2f, b.h * 0.05f, rgb(0x402010, 0.5f));
    struct Layer {
        float scale;
        int colour;
        float speed;
    };
    const Layer layers[] = {
        {1.0f, 0xd9301a, 5}, {0.78f, 0xff7a1a, 7}, {0.55f, 0xffc83a, 9}, {0.3f, 0xfff4b0, 12}};
    for (const auto& L : layers) {
        const float flick =
            1 + 0.12f * std::sin(t * L.speed) + 0.06f * std::sin(t * L.speed * 2.3f);
        const float lean = 0.25f * std::sin(t * L.speed * 0.7f);
        const auto f = flame(base, w * L.scale, h * L.scale * flick, lean);
        p.polygon(f, rgb(L.colour, 0.95f));
    }
    for (int i = 0; i < 3; ++i) { // sparks
        const float u = std::fmod(t * 0.8f + static_cast<float>(i) * 0.33f, 1.0f);
        p.circle(
            base + Vec2{std::sin(static_cast<float>(i) * 2 + t) * w * 0.6f, h * (0.5f + u * 0.5f)},
            b.w * 0.02f * (1 - u), rgb(0xffd24a, 1 - u));
    }
}

void draw_ice(Painter& p, const Box& b, const LookContext& c) {
    const Color deep = rgb(0x5fa8e0, 0.9f), mid = rgb(0x9fd4f8, 0.92f),
                lightc = rgb(0xeaf8ff, 0.95f);
    p.ellipse({b.center().x, b.y + b.h * 0.06f}, b.w * 0.45f, b.h * 0.06f, rgb(0x3a6a9a, 0.3f));
    struct Spike {
        float x, w, h;
    };
    const Spike spikes[] = {{0.2f, 0.18f, 0.55f},
                            {0.78f, 0.16f, 0.5f},
                            {0.38f, 0.2f, 0.8f},
                            {0.62f, 0.2f, 0.92f},
                            {0.5f, 0.14f, 0.6f}};
    for (const auto& sp : spikes) {
        const Vec2 l = b.at(sp.x - sp.w / 2, 0.08f), r = b.at(sp.x + sp.w / 2, 0.08f),
                   tip = b.at(sp.x, 0.08f + sp.h);
        p.triangle(l, r, tip, deep);
        p.triangle(l, b.at(sp.x, 0.08f), tip, mid);
        p.line(b.at(sp.x - sp.w * 0.15f, 0.15f), b.at(sp.x - sp.w * 0.05f, 0.08f + sp.h * 0.8f),
               side(b) * 0.02f, lightc);
    }
    p.rect(b.sub(0.08f, 0.04f, 0.92f, 0.12f), mid);
    const float tw = std::fmod(ft(c) * 0.6f + c.seed, 1.0f);
    if (tw < 0.3f)
        p.star(b.at(0.62f, 0.8f), side(b) * 0.1f * (1 - tw * 3), side(b) * 0.02f, 4, rgb(0xffffff));
}

void draw_cactus(Painter& p, const Box& b, const LookContext&) {
    const Color g = rgb(0x3f9a4a), gd = rgb(0x2c7236), gl = rgb(0x6cc46a);
    const float w = b.w * 0.26f;
    const Box trunk{b.center().x - w / 2, b.y + b.h * 0.04f, w, b.h * 0.86f};
    p.ellipse({b.center().x, b.y + b.h * 0.04f}, b.w * 0.3f, b.h * 0.04f, rgb(0x000000, 0.18f));
    // Arms: an elbow out and up on each side.
    p.round_rect({trunk.x - b.w * 0.22f, trunk.y + b.h * 0.32f, b.w * 0.26f, w * 0.7f}, w * 0.35f,
                 gd);
    p.round_rect({trunk.x - b.w * 0.22f, trunk.y + b.h * 0.32f, w * 0.7f, b.h * 0.3f}, w * 0.35f,
                 g);
    p.round_rect({trunk.x + w - b.w * 0.04f, trunk.y + b.h * 0.45f, b.w * 0.26f, w * 0.7f},
                 w * 0.35f, gd);
    p.round_rect(
        {trunk.x + w + b.w * 0.22f - w * 0.7f, trunk.y + b.h * 0.45f, w * 0.7f, b.h * 0.26f},
        w * 0.35f, g);
    p.round_rect(trunk, w / 2, g);
    p.round_rect(trunk.sub(0.15f, 0.05f, 0.4f, 0.92f), w * 0.2f, gl);
    for (int i = 0; i < 8; ++i) { // spines
        const Vec2 at = trunk.at(i % 2 ? 0.95f : 0.05f, 0.12f + 0.1f * static_cast<float>(i));
        p.line(at, at + Vec2{(i % 2 ? 1.0f : -1.0f) * w * 0.25f, w * 0.1f},
               std::max(1.0f, w * 0.05f), rgb(0xf8f2d0));
    }
    p.circle(trunk.at(0.5f, 1.0f), w * 0.22f, rgb(0xff6a9a));
    p.circle(trunk.at(0.5f, 1.0f), w * 0.09f, rgb(0xffe14a));
}

void draw_beach_ball(Painter& p, const Box& b, const LookContext& c) {
    const float r = side(b) * 0.46f;
    const Vec2 o = b.center();
    const int cols[6] = {0xff4a4a, 0xffffff, 0x3a8aff, 0xffffff, 0xffd23a, 0xffffff};
    const float spin = ft(c) * -90 + c.seed * 360;
    p.circle(o, r, rgb(0xdedede));
    for (int i = 0; i < 6; ++i)
        p.pie(o, r * 0.97f, spin + static_cast<float>(i) * 60,
              spin + static_cast<float>(i + 1) * 60, rgb(cols[i]));
    p.circle(o, r * 0.16f, rgb(0xf8f8f8));
    p.ring(o, r, r * 0.04f, rgb(0x000000, 0.15f));
    p.ellipse(o + Vec2{-r * 0.35f, r * 0.4f}, r * 0.26f, r * 0.14f, rgb(0xffffff, 0.55f), 35);
}

void draw_bomb(Painter& p, const Box& b, const LookContext& c) {
    const float s = side(b);
    const Vec2 o = b.center() + Vec2{-s * 0.04f, -s * 0.06f};
    const float r = s * 0.36f;
    p.circle(o, r, rgb(0x23262e));
    p.circle(o + Vec2{-r * 0.35f, r * 0.35f}, r * 0.22f, rgb(0x5a606e));
    p.circle(o + Vec2{-r * 0.42f, r * 0.42f}, r * 0.08f, rgb(0xd0d6e0));
    p.round_rect({o.x + r * 0.3f, o.y + r * 0.6f, r * 0.42f, r * 0.32f}, r * 0.06f, rgb(0x4a505c));
    path(p,
         {o + Vec2{r * 0.52f, r * 0.9f}, o + Vec2{r * 0.7f, r * 1.15f},
          o + Vec2{r * 0.95f, r * 1.1f}},
         r * 0.09f, rgb(0xc8a070));
    const float f = 0.7f + 0.3f * std::sin(ft(c) * 30 + c.seed * 9);
    const Vec2 spark = o + Vec2{r * 1.0f, r * 1.12f};
    p.star(spark, r * 0.32f * f, r * 0.1f, 6, rgb(0xffa020));
    p.star(spark, r * 0.18f * f, r * 0.06f, 6, rgb(0xfff4a0), 30);
}

// ---------------------------------------------------------------- power-up effects

void draw_shield(Painter& p, const Box& b, const LookContext& c, bool super) {
    const Vec2 o = b.center();
    const float r = side(b) * 0.47f;
    const float pulse = 1 + 0.03f * std::sin(ft(c) * 5);
    const Color edge = super ? rgb(0xffd23f) : rgb(0x4ad0ff);
    // Around the bear the bubble must let it show through; an icon-sized one (the HUD, the
    // offer) is filled and outlined boldly, or it reads as an empty slot.
    const bool icono = side(b) < 100;
    p.circle(o, r * pulse, with_alpha(edge, icono ? 0.55f : super ? 0.2f : 0.16f));
    p.ring(o, r * pulse, r * (icono ? 0.14f : 0.06f), with_alpha(edge, icono ? 1.0f : 0.8f));
    p.ring(o, r * 0.9f * pulse, r * 0.03f, with_alpha(edge, 0.35f));
    p.arc(o, r * 0.78f, r * 0.07f, 110, 160, rgb(0xffffff, 0.7f));
    p.circle(o + rotate({r * 0.55f, 0}, 135), r * 0.05f, rgb(0xffffff, 0.8f));
    if (super)
        for (int i = 0; i < 5; ++i) {
            const float a = ft(c) * (72 / kShieldCycle) + static_cast<float>(i) * 72;
            p.star(o + rotate({r * pulse, 0}, a), r * 0.12f, r * 0.05f, 5, rgb(0xfff3a0), a);
        }
}

void draw_cloak(Painter& p, const Box& b, const LookContext& c) {
    // The cape streams out behind (to the left), waving.
    const float t = ft(c) * 9 + c.seed * 6;
    std::vector<Vec2> top, bottom;
    const int n = 8;
    for (int i = 0; i <= n; ++i) {
        const float u = static_cast<float>(i) / n; // 0 at the clasp (right) .. 1 at the tail (left)
        const float wave = std::sin(t - u * 5) * b.h * 0.08f * u;
        top.push_back(b.at(0.92f - 0.88f * u, 0.8f - 0.05f * u) + Vec2{0, wave});
        bottom.push_back(b.at(0.9f - 0.86f * u, 0.62f - 0.5f * u) + Vec2{0, wave * 1.4f});
    }
    std::vector<Vec2> shape = top;
    for (int i = n; i >= 0; --i)
        shape.push_back(bottom[static_cast<size_t>(i)]);
    p.polygon(shape, rgb(0x9e1b22));
    std::vector<Vec2> face = top;
    for (int i = n; i >= 0; --i)
        face.push_back(
            mix_point(top[static_cast<size_t>(i)], bottom[static_cast<size_t>(i)], 0.55f));
    p.polygon(face, rgb(0xe0313a));
    p.polyline(top, side(b) * 0.03f, rgb(0xff6a6a, 0.8f));
    p.circle(b.at(0.9f, 0.72f), side(b) * 0.07f, rgb(0xffd23f));
    p.circle(b.at(0.9f, 0.72f), side(b) * 0.035f, rgb(0xfff3a0));
}

void draw_magnet_field(Painter& p, const Box& b, const LookContext& c) {
    const Vec2 o = b.center();
    const float r = side(b) * 0.48f;
    for (int i = 0; i < 3; ++i) {
        // Rings shrink towards the bear, as if pulling.
        const float u = 1 - std::fmod(ft(c) * 0.8f + static_cast<float>(i) / 3, 1.0f);
        p.ring(o, r * u, r * 0.05f, rgb(i % 2 ? 0xff4a6a : 0x6a8aff, 0.7f * (1 - u) + 0.2f));
    }
    p.circle(o, r, rgb(0xb06aff, 0.12f));
    p.ring(o, r, r * 0.02f, rgb(0xd0a0ff, 0.5f));
}

void draw_magnet(Painter& p, const Box& b, const LookContext&) {
    const Vec2 o = b.center() + Vec2{0, side(b) * 0.05f};
    const float r = side(b) * 0.3f;
    p.arc(o, r, r * 0.5f, 0, 180, rgb(0xe53935));
    p.rect({o.x - r - r * 0.25f, o.y - r * 0.55f, r * 0.5f, r * 0.55f}, rgb(0xe53935));
    p.rect({o.x + r - r * 0.25f, o.y - r * 0.55f, r * 0.5f, r * 0.55f}, rgb(0xe53935));
    p.rect({o.x - r - r * 0.25f, o.y - r * 1.0f, r * 0.5f, r * 0.45f}, rgb(0xdfe4ea));
    p.rect({o.x + r - r * 0.25f, o.y - r * 1.0f, r * 0.5f, r * 0.45f}, rgb(0xdfe4ea));
    p.arc(o, r * 1.1f, r * 0.08f, 120, 160, rgb(0xff9a9a, 0.8f));
}

void draw_wind(Painter& p, const Box& b, const LookContext& c) {
    for (int i = 0; i < 7; ++i) {
        const float y = 0.1f + 0.8f * hash(i, 3);
        const float speed = 1.2f + hash(i, 5);
        const float u = std::fmod(ft(c) * speed + hash(i, 7), 1.0f);
        const float len = 0.2f + 0.25f * hash(i, 9);
        const float x1 = 1.1f - u * 1.4f; // moving left
        const Vec2 a = b.at(x1, y), e = b.at(x1 + len, y);
        p.line(a, e, std::max(1.5f, b.h * 0.02f), rgb(0xffffff, 0.55f * std::sin(u * kPi)));
    }
}

void draw_heart(Painter& p, const Box& b, const LookContext& c) {
    const float s = side(b) * (1 + 0.05f * std::sin(ft(c) * 4));
    const Vec2 o = b.center();
    p.circle(o + Vec2{-s * 0.18f, s * 0.1f}, s * 0.22f, rgb(0xe0304a));
    p.circle(o + Vec2{s * 0.18f, s * 0.1f}, s * 0.22f, rgb(0xe0304a));
    p.triangle(o + Vec2{-s * 0.39f, s * 0.03f}, o + Vec2{s * 0.39f, s * 0.03f},
               o + Vec2{0, -s * 0.4f}, rgb(0xe0304a));
    p.ellipse(o + Vec2{-s * 0.2f, s * 0.18f}, s * 0.08f, s * 0.05f, rgb(0xffffff, 0.6f), 30);
}

// ---------------------------------------------------------------- the world

void draw_platform(Painter& p, const Box& b, const LookContext& c) {
    const Zone& z = zone_colours(pick(c, "zona", 1, 1, kZones));
    const float h = b.h;
    p.ellipse({b.center().x, b.y + h * 0.02f}, b.w * 0.4f, h * 0.12f, rgb(0x000000, 0.12f));
    // A floating slab: a rocky underside tapering down, the zone's surface on top.
    poly(p,
         {b.at(0.02f, 0.6f), b.at(0.98f, 0.6f), b.at(0.8f, 0.18f), b.at(0.55f, 0.02f),
          b.at(0.3f, 0.12f)},
         rgb(z.soil_dark));
    poly(p,
         {b.at(0.06f, 0.6f), b.at(0.94f, 0.6f), b.at(0.78f, 0.28f), b.at(0.5f, 0.16f),
          b.at(0.26f, 0.26f)},
         rgb(z.soil));
    p.round_rect(b.sub(0, 0.55f, 1, 0.95f), h * 0.15f, rgb(z.top_dark));
    p.round_rect(b.sub(0, 0.62f, 1, 1), h * 0.15f, rgb(z.top));
    for (int i = 0; i < 4; ++i)
        p.circle(b.at(0.2f + 0.2f * static_cast<float>(i), 0.4f), h * 0.05f,
                 rgb(z.soil_dark, 0.7f));
}

// A strip of one zone's ground. Details repeat every `tile` pixels so any width looks right, and
// stay inside the box so strips can be laid edge to edge.
void draw_ground(Painter& p, const Box& b, const LookContext& c) {
    const int zn = pick(c, "zona", 1, 1, kZones);
    const Zone& z = zone_colours(zn);
    const float top_h = std::min(b.h * 0.28f, 60.0f);
    const float right = b.x + b.w;
    p.gradient({b.x, b.y, b.w, b.h - top_h * 0.6f}, rgb(z.soil_dark), rgb(z.soil));
    const float soil_h = b.h - top_h;
    const float tile = std::max(40.0f, std::min(b.h, 140.0f));
    const int tiles = std::min(400, static_cast<int>(b.w / tile) + 1);
    // Pebbles and veins in the soil.
    for (int i = 0; i < tiles; ++i) {
        const float x = b.x + static_cast<float>(i) * tile;
        for (int k = 0; k < 2; ++k) {
            const float rx = tile * 0.09f;
            const float px = std::min(x + tile * hash(i, k), right - rx);
            const float py = b.y + soil_h * (0.15f + 0.6f * hash(k, i));
            p.ellipse({std::max(px, b.x + rx), py}, rx, tile * 0.05f, rgb(z.soil_dark, 0.8f));
        }
        const float vx = x + tile * 0.7f * hash(i, 8);
        if (zn == 10 && hash(i, 4) > 0.4f && vx + tile * 0.2f < right) // glowing lava veins
        {
            const Vec2 crack[] = {{vx, b.y + soil_h * 0.25f},
                                  {vx + tile * 0.06f, b.y + soil_h * 0.4f},
                                  {vx + tile * 0.02f, b.y + soil_h * 0.55f},
                                  {vx + tile * 0.12f, b.y + soil_h * 0.62f},
                                  {vx + tile * 0.09f, b.y + soil_h * 0.78f}};
            p.polyline(crack, tile * 0.07f, rgb(0xff3a10, 0.35f)); // glow
            p.polyline(crack, tile * 0.025f, rgb(0xffa02a));
        }
        if (zn == 11 && hash(i, 6) > 0.6f && vx + tile * 0.1f < right) // shells
            p.pie({vx + tile * 0.08f, b.y + soil_h * 0.7f}, tile * 0.08f, 0, 180, rgb(0xffd8c8));
    }
    // The surface band.
    const Box top{b.x, b.y + b.h - top_h, b.w, top_h};
    p.rect(top.sub(0, 0, 1, 0.7f), rgb(z.top_dark));
    p.rect(top.sub(0, 0.25f, 1, 1), rgb(z.top));
    const float step = tile / 3;
    for (int i = 0; i < tiles * 3; ++i) {
        const float x = b.x + static_cast<float>(i) * step;
        if (x + step > right + 0.5f) break;
        const float y = top.y + top_h * 0.25f;
        if (zn == 5) { // icicles under the snow
            p.triangle({x + step * 0.15f, y}, {x + step * 0.65f, y},
                       {x + step * 0.4f, y - top_h * 0.5f * (0.5f + hash(i))}, rgb(0xdff0ff));
        } else if (zn == 4 || zn == 11) { // sand ripples
            p.arc({x + step * 0.5f, top.y + top_h * 0.35f}, step * 0.32f, top_h * 0.05f, 30, 150,
                  rgb(z.top_dark, 0.8f));
        } else if (zn == 3 || zn == 10) { // stones set in the rock
            p.ellipse({x + step * 0.5f, y - top_h * 0.05f}, step * 0.36f, top_h * 0.2f,
                      rgb(z.top_dark));
            p.ellipse({x + step * 0.45f, y + top_h * 0.02f}, step * 0.2f, top_h * 0.07f,
                      rgb(z.top, 0.8f));
        } else { // grass hanging over the soil in soft scallops
            p.pie({x + step * 0.5f, y + 1}, std::min(step * 0.5f, top_h * 0.4f), 180, 360,
                  rgb(z.top));
        }
    }
    // Things standing on the surface.
    for (int i = 0; i < tiles; ++i) {
        const float x = b.x + static_cast<float>(i) * tile + tile * (0.1f + 0.8f * hash(i, 11));
        if (x > right - tile * 0.08f) continue;
        const float y = b.y + b.h;
        const float r = hash(i, 13);
        if (zn == 1 && r > 0.55f) { // flowers in the grass
            p.line({x, y - top_h * 0.5f}, {x, y - top_h * 0.15f}, 2, rgb(0x3f8a2a));
            p.circle({x, y - top_h * 0.15f}, std::min(tile * 0.04f, top_h * 0.18f),
                     rgb(r > 0.8f ? 0xff7ab8 : 0xfff07a));
        } else if ((zn == 2 || zn == 7) && r > 0.5f) { // fallen leaves
            p.ellipse({x, y - top_h * 0.35f}, tile * 0.05f, tile * 0.025f,
                      rgb(r > 0.75f ? 0xe0602a : 0xf0b03a), r * 90);
        } else if (zn == 6 && r > 0.6f) { // glowing mushrooms
            p.rect({x - 1.5f, y - top_h * 0.6f, 3, top_h * 0.3f}, rgb(0xd8e8d0));
            p.pie({x, y - top_h * 0.32f}, std::min(tile * 0.05f, top_h * 0.25f), 0, 180,
                  rgb(0x6affc8, 0.9f));
        } else if ((zn == 8 || zn == 9) && r > 0.6f) { // crystals
            p.triangle({x - tile * 0.03f, y - top_h * 0.7f}, {x + tile * 0.03f, y - top_h * 0.7f},
                       {x, y - top_h * 0.1f}, rgb(z.leaf2, 0.9f));
        } else if (zn == 10 && r > 0.5f) { // embers
            p.circle({x, y - top_h * 0.4f}, std::min(tile * 0.025f, top_h * 0.12f), rgb(0xffb13a));
        } else if (zn == 11 && r > 0.7f) { // a starfish
            p.star({x, y - top_h * 0.5f}, top_h * 0.22f, top_h * 0.09f, 5, rgb(0xff8a5a));
        }
    }
    p.rect({b.x, b.y + b.h - 2, b.w, 2}, rgb(0xffffff, 0.15f)); // rim light
}

// Scenery silhouettes for a zone, on a transparent box (the sky shows through above). The trees
// sway in the wind: the backdrop's still part is kept as one picture, and the trees are drawn
// over it every frame, each crown a small kept picture of its own moved by the sway.
int tree_kind(int zn) {
    return zn == 5 || zn == 3 || zn == 9    ? 1 // pine
           : zn == 7 || zn == 6 || zn == 10 ? 2 // bare, twisted
           : zn == 11                       ? 3 // palm
                                            : 0;                      // round, leafy
}

const std::string& crown_look(int zn) {
    static const std::array<std::string, kZones + 1> names = [] {
        std::array<std::string, kZones + 1> n;
        for (int i = 0; i <= kZones; ++i)
            n[static_cast<size_t>(i)] = "tree_crown_" + std::to_string(i);
        return n;
    }();
    return names[static_cast<size_t>(std::clamp(zn, 1, kZones))];
}

// A tree's leaves, unswayed, in a square box of the tree's height standing on its foot; the
// variant is the zone.
void draw_tree_crown(Painter& p, const Box& b, const LookContext& c) {
    const int zn = std::clamp(c.variant_number(1), 1, kZones);
    const Zone& z = zone_colours(zn);
    const Vec2 foot{b.center().x, b.y};
    const float h = b.h, w = h * 0.35f;
    const Color a = rgb(z.leaf), b2 = rgb(z.leaf2);
    switch (tree_kind(zn)) {
    case 0:
        p.circle(foot + Vec2{0, h * 0.62f}, w * 0.55f, a);
        p.circle(foot + Vec2{-w * 0.3f, h * 0.5f}, w * 0.38f, a);
        p.circle(foot + Vec2{w * 0.32f, h * 0.52f}, w * 0.36f, b2);
        p.circle(foot + Vec2{-w * 0.1f, h * 0.74f}, w * 0.26f, b2);
        break;
    case 1:
        for (int i = 0; i < 3; ++i) {
            const float y = h * (0.3f + 0.22f * static_cast<float>(i));
            const float ww = w * (0.7f - 0.18f * static_cast<float>(i));
            p.triangle(foot + Vec2{-ww, y}, foot + Vec2{ww, y}, foot + Vec2{0, y + h * 0.35f},
                       i % 2 ? b2 : a);
        }
        break;
    case 2:
        p.circle(foot + Vec2{-w * 0.45f, h * 0.88f}, w * 0.18f, a);
        p.circle(foot + Vec2{w * 0.35f, h * 0.8f}, w * 0.2f, b2);
        break;
    default:
        for (int i = 0; i < 5; ++i) {
            const float ang = 20.0f + static_cast<float>(i) * 35;
            const Vec2 top = foot + Vec2{w * 0.35f, h * 0.85f};
            p.ellipse(top + rotate({w * 0.45f, 0}, ang), w * 0.5f, w * 0.1f, i % 2 ? a : b2,
                      ang - 15);
        }
        break;
    }
}

// One tree: the trunk stays, the crown moves by `sway`. A pine's tips lean while its boughs' feet
// stay, so a pine is drawn shape by shape (three triangles); the other crowns move whole.
void tree(Painter& p, Vec2 foot, float h, int zn, float sway, const LookContext& c) {
    const Zone& z = zone_colours(zn);
    const int kind = tree_kind(zn);
    const float w = h * 0.35f;
    if (kind != 3) p.rect({foot.x - w * 0.09f, foot.y, w * 0.18f, h * 0.45f}, rgb(z.trunk));
    switch (kind) {
    case 1:
        for (int i = 0; i < 3; ++i) {
            const float y = h * (0.3f + 0.22f * static_cast<float>(i));
            const float ww = w * (0.7f - 0.18f * static_cast<float>(i));
            p.triangle(foot + Vec2{-ww, y}, foot + Vec2{ww, y}, foot + Vec2{sway, y + h * 0.35f},
                       i % 2 ? rgb(z.leaf2) : rgb(z.leaf));
        }
        return;
    case 2:
        path(p,
             {foot + Vec2{0, h * 0.4f}, foot + Vec2{-w * 0.4f, h * 0.75f},
              foot + Vec2{-w * 0.5f, h * 0.9f}},
             w * 0.08f, rgb(z.trunk));
        path(p, {foot + Vec2{0, h * 0.4f}, foot + Vec2{w * 0.35f, h * 0.8f}}, w * 0.08f,
             rgb(z.trunk));
        break;
    case 3:
        path(p, {foot, foot + Vec2{w * 0.15f, h * 0.5f}, foot + Vec2{w * 0.35f, h * 0.85f}},
             w * 0.12f, rgb(z.trunk));
        break;
    default:
        break;
    }
    p.look(crown_look(zn), {foot.x + sway - h / 2, foot.y, h, h}, c);
}

// The still part of a backdrop: far hills, peaks, dunes or the sea's islands; snow caps, mesas,
// the volcano's cone, far cacti.
void draw_backdrop(Painter& p, const Box& b, const LookContext& c) {
    const int zn = pick(c, "zona", 1, 1, kZones);
    const Zone& z = zone_colours(zn);
    const float h = b.h;
    const int bumps = std::max(2, std::min(60, static_cast<int>(b.w / (h * 0.6f)) + 1));
    const float step = b.w / static_cast<float>(bumps);
    // Heights repeat with the box's width, so copies laid side by side join without a step.
    std::vector<Vec2> far{{b.x, b.y}};
    const float zf = static_cast<float>(zn);
    for (int i = 0; i <= bumps * 2; ++i) {
        const float u = static_cast<float>(i) / static_cast<float>(bumps * 2);
        float y;
        if (zn == 3 || zn == 5 || zn == 10)
            y = i % 2 ? h * (0.6f + 0.25f * hash(i, zn)) : h * 0.35f;
        else
            y = h * (0.45f + 0.1f * std::sin(2 * kPi * 2 * u + zf) +
                     0.05f * std::sin(2 * kPi * 5 * u + 2 * zf));
        if (zn == 11) y = h * 0.22f;
        far.push_back({b.x + u * b.w, b.y + y});
    }
    far.push_back({b.x + b.w, b.y});
    p.polygon(far, rgb(z.far));
    if (zn == 3 || zn == 5) // snow caps on the peaks
        for (int i = 1; i <= bumps * 2; i += 2) {
            const Vec2 tip = far[static_cast<size_t>(i + 1)];
            p.triangle(tip + Vec2{-step * 0.12f, -h * 0.12f}, tip + Vec2{step * 0.12f, -h * 0.12f},
                       tip, rgb(0xffffff, 0.95f));
        }
    if (zn == 10) { // the volcano: one big cone with a glowing crater (its smoke moves)
        const Vec2 top{b.x + b.w * 0.6f, b.y + h * 0.95f};
        const float half = std::min(h * 0.8f, b.w * 0.38f);
        p.polygon(std::vector<Vec2>{{top.x - half, b.y},
                                    {top.x - h * 0.12f, top.y},
                                    {top.x + h * 0.12f, top.y},
                                    {top.x + half, b.y}},
                  rgb(0x3a2422));
        p.ellipse(top, h * 0.12f, h * 0.03f, rgb(0xff7a2a));
    }
    if (zn == 4) { // mesas and far cacti; no trees
        for (int i = 0; i < bumps; i += 2) {
            const float x = b.x + static_cast<float>(i) * step + step * 0.3f;
            p.rect({x, b.y, step * 0.5f, h * 0.55f}, rgb(z.near));
            p.rect({x - step * 0.05f, b.y + h * 0.55f, step * 0.6f, h * 0.05f},
                   shade(rgb(z.near), 0.85f));
        }
        const int count = std::max(2, std::min(80, static_cast<int>(b.w / (h * 0.35f))));
        for (int i = 0; i < count / 2; ++i) {
            const float x = b.x + (static_cast<float>(i) + hash(i, 40)) * b.w /
                                      static_cast<float>(count / 2 + 1);
            const float th = h * (0.18f + 0.1f * hash(i, 41));
            p.round_rect({x, b.y, th * 0.22f, th}, th * 0.11f, rgb(0x4a8a4a, 0.8f));
            p.round_rect({x - th * 0.2f, b.y + th * 0.4f, th * 0.16f, th * 0.35f}, th * 0.08f,
                         rgb(0x4a8a4a, 0.8f));
        }
    }
}

// What moves over a backdrop: the trees, or the volcano's smoke.
void draw_backdrop_live(Painter& p, const Box& b, const LookContext& c) {
    const int zn = pick(c, "zona", 1, 1, kZones);
    const float h = b.h;
    if (zn == 10) {
        const Vec2 top{b.x + b.w * 0.6f, b.y + h * 0.95f};
        for (int i = 0; i < 3; ++i) {
            const float u = std::fmod(ft(c) * 0.1f + static_cast<float>(i) / 3, 1.0f);
            p.circle(top + Vec2{h * 0.1f * u, h * 0.1f + u * h * 0.4f}, h * (0.05f + 0.08f * u),
                     rgb(0x6a5a5a, 0.5f * (1 - u)));
        }
        return;
    }
    if (zn == 4) return;
    const int count = std::max(2, std::min(80, static_cast<int>(b.w / (h * 0.35f))));
    const float sway = std::sin(ft(c) * 1.2f) * h * 0.01f;
    for (int i = 0; i < count; ++i) {
        const float th = h * (0.45f + 0.35f * hash(zn, i));
        // Whole trees only: a neighbouring copy drawn later would cut one off at the edge.
        const float half = th * 0.32f;
        const float x =
            b.x + half +
            (static_cast<float>(i) + hash(i, zn)) * (b.w - 2 * half) / static_cast<float>(count);
        tree(p, {x, b.y}, th, zn, sway, c);
        if (zn == 5) p.circle({x, b.y + th * 0.95f}, th * 0.05f, rgb(0xffffff)); // snow on the tips
    }
}

struct SkyColours {
    int top, bottom;
};

int sky_phase(const LookContext& c) {
    return pick(c, "cielo", 1, 1, 3);
}

// The sky without its clouds: the gradient and the sun or the moon.
void draw_sky(Painter& p, const Box& b, const LookContext& c) {
    const int phase = sky_phase(c);
    const SkyColours sky = phase == 1   ? SkyColours{0x4aa8f0, 0xc8ecff}
                           : phase == 2 ? SkyColours{0x4a3f8f, 0xffa060}
                                        : SkyColours{0x070b24, 0x26306a};
    p.gradient(b, rgb(sky.bottom), rgb(sky.top));
    const float s = b.h;
    if (phase == 1) {
        const Vec2 sun = b.at(0.8f, 0.78f);
        p.circle(sun, s * 0.16f, rgb(0xfff4c0, 0.35f));
        p.circle(sun, s * 0.1f, rgb(0xffe680));
    } else if (phase == 2) {
        const Vec2 sun = b.at(0.7f, 0.18f);
        p.circle(sun, s * 0.22f, rgb(0xffb070, 0.35f));
        p.circle(sun, s * 0.14f, rgb(0xff7a4a));
    } else {
        const Vec2 moon = b.at(0.82f, 0.8f);
        p.circle(moon, s * 0.14f, rgb(0xfff8e0, 0.06f));
        p.circle(moon, s * 0.1f, rgb(0xfff8e0, 0.1f));
        p.circle(moon, s * 0.075f, rgb(0xf4f0dc));
        p.circle(moon + Vec2{-s * 0.02f, s * 0.018f}, s * 0.018f, rgb(0xd8d2b8));
        p.circle(moon + Vec2{s * 0.025f, -s * 0.01f}, s * 0.013f, rgb(0xd8d2b8));
        p.circle(moon + Vec2{s * 0.005f, -s * 0.035f}, s * 0.01f, rgb(0xd8d2b8));
    }
}

// One cloud, filling a box 3.4 by 2 of its radius; the variant is the sky's phase (1 or 2).
void draw_cloud(Painter& p, const Box& b, const LookContext& c) {
    // Opaque: see-through discs would show where they overlap.
    const Color cloud = c.variant_number(1) == 2 ? rgb(0xf7cdb2) : rgb(0xfbfdff);
    const Vec2 o = b.center();
    const float r = b.h / 2;
    p.circle(o, r, cloud);
    p.circle(o + Vec2{r * 0.9f, -r * 0.2f}, r * 0.8f, cloud);
    p.circle(o + Vec2{-r * 0.9f, -r * 0.25f}, r * 0.7f, cloud);
    p.round_rect({o.x - r * 1.6f, o.y - r * 0.75f, r * 3.2f, r * 0.6f}, r * 0.3f, cloud);
}

// The clouds drifting slowly over the sky, by day and at sunset.
void draw_sky_clouds(Painter& p, const Box& b, const LookContext& c) {
    const int phase = sky_phase(c);
    if (phase == 3) return;
    const float s = b.h;
    const int clouds = std::max(2, std::min(30, static_cast<int>(b.w / (s * 0.8f))));
    const char* look = phase == 1 ? "sky_cloud_1" : "sky_cloud_2";
    for (int i = 0; i < clouds; ++i) {
        float u = std::fmod(hash(i, 21) + ft(c) * 0.004f * (1 + hash(i, 22)), 1.0f);
        const float r = s * (0.05f + 0.04f * hash(i, 24));
        const Vec2 o{b.x + r * 1.7f + u * (b.w - r * 3.4f),
                     b.y + b.h * (0.55f + 0.3f * hash(i, 23))};
        p.look(look, {o.x - r * 1.7f, o.y - r, r * 3.4f, r * 2}, c);
    }
}

// One star of a star set, filling its box: a dot (variant 1 white, 2 blue-white) or, variant 3,
// a four-pointed glint.
void draw_star_dot(Painter& p, const Box& b, const LookContext& c) {
    const int kind = c.variant_number(1);
    if (kind == 3)
        p.star(b.center(), b.w / 2, b.w / 2 * (0.6f / 2.6f), 4, rgb(0xfff6d0), 90);
    else
        p.circle(b.center(), b.w / 2, rgb(kind == 1 ? 0xffffff : 0xd0e0ff));
}

// A night sky's stars, each twinkling on its own: every star is a kept picture copied with its
// brightness as alpha, so the set draws nothing new from frame to frame.
void draw_stars(Painter& p, const Box& b, const LookContext& c) {
    const int set = pick(c, "estrellas", 1, 1, 2);
    const int count = std::max(16, std::min(300, static_cast<int>(b.w * b.h / 7000)));
    const Color tint = p.tint;
    for (int i = 0; i < count; ++i) {
        const Vec2 at = b.at(hash(i, set * 31), hash(set * 37, i));
        const float tw =
            0.55f + 0.45f * std::sin(ft(c) * (1.5f + hash(i, 5)) + static_cast<float>(i));
        const float r = (set == 1 ? 1.6f : 1.1f) + 1.8f * hash(i, set);
        p.tint = {tint.r, tint.g, tint.b, tint.a * tw};
        if (hash(i, 77) > 0.9f) {
            const float k = r * 2.6f;
            p.look("star_dot_3", {at.x - k, at.y - k, 2 * k, 2 * k}, c);
        } else {
            p.look(set == 1 ? "star_dot_1" : "star_dot_2", {at.x - r, at.y - r, 2 * r, 2 * r}, c);
        }
    }
    p.tint = tint;
}

void draw_water(Painter& p, const Box& b, const LookContext& c) {
    const int phase = pick(c, "agua", 1, 1, 3);
    const SkyColours w = phase == 1   ? SkyColours{0x3ab0e0, 0x1a5a9a}
                         : phase == 2 ? SkyColours{0x8a7ab8, 0x3a3a7a}
                                      : SkyColours{0x1a3060, 0x0a1430};
    const float t = ft(c);
    const float wave_h = std::min(b.h * 0.12f, 24.0f);
    const float len = std::max(60.0f, wave_h * 8);
    std::vector<Vec2> surf{{b.x, b.y}};
    const int n = std::min(400, static_cast<int>(b.w / (len / 8)) + 2);
    for (int i = 0; i <= n; ++i) {
        const float x = b.x + b.w * static_cast<float>(i) / static_cast<float>(n);
        const float y =
            b.y + b.h - wave_h + wave_h * 0.5f * std::sin((x / len) * 2 * kPi + t * 1.8f);
        surf.push_back({x, y});
    }
    surf.push_back({b.x + b.w, b.y});
    p.polygon(surf, rgb(w.top));
    p.gradient({b.x, b.y, b.w, b.h - wave_h * 1.5f}, rgb(w.bottom), rgb(w.top));
    std::vector<Vec2> foam(surf.begin() + 1, surf.end() - 1);
    p.polyline(foam, std::max(2.0f, wave_h * 0.18f), rgb(0xffffff, phase == 3 ? 0.4f : 0.75f));
    for (int i = 0; i < std::min(60, static_cast<int>(b.w / 50)); ++i) { // glints
        const float u = std::fmod(hash(i, 61) + t * 0.02f, 1.0f);
        const float tw = 0.5f + 0.5f * std::sin(t * 3 + static_cast<float>(i));
        p.line(b.at(u, 0.2f + 0.5f * hash(i, 62)),
               b.at(u, 0.2f + 0.5f * hash(i, 62)) + Vec2{len * 0.15f, 0}, 2,
               rgb(0xffffff, 0.35f * tw));
    }
}

Color logo_palette(int n) {
    static const int cols[11] = {0xffffff, 0xffd23f, 0xff6b3a, 0xe53935, 0xff5aa8, 0xa66bff,
                                 0x3a8aff, 0x3ad0c8, 0x5ad15a, 0xffffff, 0x8a5a32};
    return rgb(cols[std::clamp(n, 0, 10)]);
}

void draw_logo_letter(Painter& p, const Box& b, const LookContext& c) {
    const std::string letter = c.variant.empty() ? std::string("?") : std::string(c.variant);
    const Color base = c.has("color") ? logo_palette(pick(c, "color", 1, 1, 10)) : rgb(0xffffff);
    const float size = b.h * 0.95f;
    const Vec2 o = b.center() + Vec2{0, -b.h * 0.02f};
    const float k = size * 0.05f;
    for (int i = 0; i < 8; ++i) { // a thick dark outline
        const float a = static_cast<float>(i) * kPi / 4;
        p.text(letter, o + Vec2{std::cos(a) * k, std::sin(a) * k}, size, rgb(0x2a1a10));
    }
    p.text(letter, o + Vec2{k * 0.6f, -k * 1.6f}, size, rgb(0x2a1a10));
    p.text(letter, o, size, base);
    p.text(letter, o + Vec2{-k * 0.2f, k * 0.25f}, size * 0.98f, rgb(0xffffff, 0.22f));
}

void draw_logo_background(Painter& p, const Box& b, const LookContext& c) {
    static const int cols[8] = {0x3a2a1a, 0x2f6fd6, 0x3aa655, 0xd23b3b,
                                0x8a4ad6, 0xe6a022, 0x2ab0b8, 0x4a3a2a};
    const Color col = rgb(cols[pick(c, "color", 1, 1, 7)]);
    const float r = side(b) * 0.3f;
    p.round_rect({b.x + 6, b.y - 6, b.w - 6, b.h - 6}, r, rgb(0x000000, 0.3f));
    p.round_rect(b.inset(3), r, shade(col, 0.7f));
    p.round_rect(b.inset(side(b) * 0.06f), r * 0.8f, col);
    p.round_rect(b.sub(0.06f, 0.55f, 0.94f, 0.9f), r * 0.6f, rgb(0xffffff, 0.15f));
}

// ---------------------------------------------------------------- the store
// The store's item icons and its own widgets. Item kinds are numbered as the store numbers its
// lines: 1 shield, 2 treasure, 3 coin doubler, 4 cloak, 5 star, 6 double jump, 7 magnet, 8 bomb,
// 9 honey, 10 heart.

constexpr int kStoreKinds = 10;
constexpr int kStoreMaps = 13;

// The zone look, sky and "second map" mark of each map preview, in the store's map order:
// spring forest, autumn, autumn 2, blue, blue 2, purple, purple 2, dark, mountain, desert,
// snow, volcano, beach.
struct MapaTienda {
    int zona, cielo;
    bool segundo;
};
constexpr std::array<MapaTienda, kStoreMaps> kMapasTienda = {{{1, 1, false},
                                                              {2, 1, false},
                                                              {7, 2, true},
                                                              {9, 1, false},
                                                              {9, 2, true},
                                                              {8, 1, false},
                                                              {8, 2, true},
                                                              {6, 3, false},
                                                              {3, 1, false},
                                                              {4, 1, false},
                                                              {5, 1, false},
                                                              {10, 2, false},
                                                              {11, 1, false}}};

// Text with a dark outline, readable on any icon.
void outlined_text(Painter& p, const std::string& s, Vec2 o, float size, Color fill) {
    const float k = size * 0.07f;
    for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i) * kPi / 4;
        p.text(s, o + Vec2{std::cos(a) * k, std::sin(a) * k}, size, rgb(0x2a1a10));
    }
    p.text(s, o, size, fill);
}

void shield_emblem(Painter& p, const Box& b) {
    const float s = side(b);
    const Vec2 o = b.center();
    auto shape = [&](float k) {
        return std::vector<Vec2>{o + Vec2{-0.36f, 0.36f} * s * k, o + Vec2{0, 0.44f} * s * k,
                                 o + Vec2{0.36f, 0.36f} * s * k,  o + Vec2{0.34f, -0.02f} * s * k,
                                 o + Vec2{0, -0.44f} * s * k,     o + Vec2{-0.34f, -0.02f} * s * k};
    };
    p.polygon(shape(1.0f), rgb(0xdfe8f2));
    p.polygon(shape(0.84f), rgb(0x2f7fd6));
    p.polygon({{o + Vec2{0, 0.37f} * s, o + Vec2{0.3f, 0.3f} * s, o + Vec2{0.28f, 0} * s,
                o + Vec2{0, -0.37f} * s}},
              rgb(0x1f5fae));
    p.star(o + Vec2{0, s * 0.02f}, s * 0.17f, s * 0.07f, 5, rgb(0xffd23f));
}

void treasure_chest(Painter& p, const Box& b) {
    const float s = side(b);
    const Vec2 o = b.center();
    const Box body{o.x - s * 0.38f, o.y - s * 0.32f, s * 0.76f, s * 0.4f};
    p.ellipse(o + Vec2{0, s * 0.1f}, s * 0.3f, s * 0.14f, rgb(0xffd23f)); // coins heaped inside
    for (int i = 0; i < 4; ++i)
        p.circle(o + Vec2{-s * 0.2f + s * 0.13f * static_cast<float>(i), s * 0.16f}, s * 0.07f,
                 rgb(i % 2 ? 0xffe27a : 0xf0b020));
    p.round_rect({body.x, body.y + body.h - s * 0.02f, body.w, s * 0.2f}, s * 0.08f,
                 rgb(0x8a4a1a)); // the lid, thrown back
    p.round_rect(body, s * 0.05f, rgb(0xa8602a));
    p.rect({body.x, body.y + body.h * 0.55f, body.w, s * 0.05f}, rgb(0x6a3a12));
    for (float u : {0.12f, 0.88f})
        p.rect({body.x + body.w * u - s * 0.04f, body.y, s * 0.08f, body.h}, rgb(0xe6b422));
    p.round_rect({o.x - s * 0.07f, body.y + body.h * 0.35f, s * 0.14f, s * 0.16f}, s * 0.03f,
                 rgb(0xffd23f));
    p.circle({o.x, body.y + body.h * 0.45f}, s * 0.025f, rgb(0x3a2a10));
}

void doubled_coins(Painter& p, const Box& b, const LookContext& c) {
    const float s = side(b);
    const Vec2 o = b.center();
    LookContext still = c;
    still.variant = "2";
    still.time = 0;
    draw_coin(p, {o.x - s * 0.42f, o.y - s * 0.28f, s * 0.56f, s * 0.56f}, still);
    still.variant = "4";
    draw_coin(p, {o.x - s * 0.14f, o.y - s * 0.14f, s * 0.56f, s * 0.56f}, still);
    outlined_text(p, "x2", o + Vec2{s * 0.16f, -s * 0.3f}, s * 0.34f, rgb(0xffffff));
}

void score_star(Painter& p, const Box& b) {
    const float s = side(b);
    const Vec2 o = b.center() + Vec2{0, s * 0.04f};
    p.star(o + Vec2{s * 0.03f, -s * 0.03f}, s * 0.44f, s * 0.2f, 5, rgb(0x000000, 0.25f));
    p.star(o, s * 0.44f, s * 0.2f, 5, rgb(0xe6a010));
    p.star(o, s * 0.36f, s * 0.16f, 5, rgb(0xffd23f));
    p.star(o + Vec2{-s * 0.06f, s * 0.06f}, s * 0.12f, s * 0.05f, 5, rgb(0xfff3a8));
    outlined_text(p, "x2", o + Vec2{s * 0.18f, -s * 0.3f}, s * 0.3f, rgb(0xffffff));
}

void double_jump(Painter& p, const Box& b) {
    const float s = side(b);
    const Vec2 o = b.center();
    for (int i = 0; i < 2; ++i) {
        const float y = o.y - s * 0.28f + s * 0.3f * static_cast<float>(i);
        const Color col = i ? rgb(0x7dff6a) : rgb(0x3aa655);
        const Vec2 pts[6] = {{o.x - s * 0.38f, y}, {o.x, y + s * 0.3f},
                             {o.x + s * 0.38f, y}, {o.x + s * 0.38f, y - s * 0.14f},
                             {o.x, y + s * 0.16f}, {o.x - s * 0.38f, y - s * 0.14f}};
        const Vec2 shadow[6] = {pts[0] + Vec2{3, -3}, pts[1] + Vec2{3, -3}, pts[2] + Vec2{3, -3},
                                pts[3] + Vec2{3, -3}, pts[4] + Vec2{3, -3}, pts[5] + Vec2{3, -3}};
        p.polygon(shadow, rgb(0x000000, 0.3f));
        p.polygon(pts, col);
        p.polyline(pts, s * 0.025f, rgb(0x1a5a2a), true);
    }
}

void mystery_box(Painter& p, const Box& b) {
    const float s = side(b);
    const Vec2 o = b.center() + Vec2{0, -s * 0.04f};
    const Box body{o.x - s * 0.34f, o.y - s * 0.36f, s * 0.68f, s * 0.56f};
    p.round_rect({body.x + s * 0.03f, body.y - s * 0.03f, body.w, body.h}, s * 0.05f,
                 rgb(0x000000, 0.3f));
    p.round_rect(body, s * 0.05f, rgb(0x6a2fc4));
    p.round_rect({body.x - s * 0.04f, body.y + body.h - s * 0.04f, body.w + s * 0.08f, s * 0.16f},
                 s * 0.04f, rgb(0x8a4ae4));
    p.rect({o.x - s * 0.06f, body.y, s * 0.12f, body.h + s * 0.12f}, rgb(0xffd23f));
    p.ellipse(o + Vec2{-s * 0.12f, body.y + body.h + s * 0.2f - o.y}, s * 0.13f, s * 0.07f,
              rgb(0xffd23f), 25);
    p.ellipse(o + Vec2{s * 0.12f, body.y + body.h + s * 0.2f - o.y}, s * 0.13f, s * 0.07f,
              rgb(0xffd23f), -25);
    outlined_text(p, "?", {o.x - s * 0.19f, o.y - s * 0.08f}, s * 0.36f, rgb(0xffffff));
    outlined_text(p, "?", {o.x + s * 0.19f, o.y - s * 0.08f}, s * 0.36f, rgb(0xffffff));
}

// The picture of one item kind, filling `b`.
void kind_icon(Painter& p, const Box& b, int kind, const LookContext& c) {
    LookContext still = c; // icons hold still: one picture each in the cache
    still.time = 0;
    switch (kind) {
    case 1:
        return shield_emblem(p, b);
    case 2:
        return treasure_chest(p, b);
    case 3:
        return doubled_coins(p, b, c);
    case 4:
        return draw_cloak(p, b.inset(-side(b) * 0.04f), still);
    case 5:
        return score_star(p, b);
    case 6:
        return double_jump(p, b);
    case 7:
        return draw_magnet(p, b.inset(-side(b) * 0.12f), still);
    case 8:
        return draw_bomb(p, b.inset(-side(b) * 0.06f), still);
    case 9:
        return draw_honey(p, b, still);
    default:
        return draw_heart(p, b.inset(side(b) * 0.02f), still);
    }
}

int store_kind(const LookContext& c) {
    return std::clamp(c.variant_number(1), 1, kStoreKinds);
}

// Each kind's badge colour, so a line reads at a glance.
Color kind_colour(int kind) {
    static const int cols[kStoreKinds] = {0x2a6ab8, 0x9a6a2a, 0x6a7a8a, 0xb83a3a, 0xc89a1a,
                                          0x3a8a4a, 0x8a3a9a, 0x4a4a5a, 0xc8801a, 0xc83a5a};
    return rgb(cols[kind - 1]);
}

// "store_power_K": the upgrade line's icon on a rounded tile of its colour.
void draw_store_power(Painter& p, const Box& b, const LookContext& c) {
    const int k = store_kind(c);
    const float s = side(b), r = s * 0.22f;
    const Box t{b.center().x - s / 2, b.center().y - s / 2, s, s};
    p.round_rect({t.x + s * 0.03f, t.y - s * 0.03f, s, s}, r, rgb(0x000000, 0.3f));
    p.round_rect(t, r, shade(kind_colour(k), 0.7f));
    p.round_rect(t.inset(s * 0.05f), r * 0.8f, kind_colour(k));
    p.round_rect(t.sub(0.08f, 0.55f, 0.92f, 0.93f), r * 0.6f, rgb(0xffffff, 0.15f));
    kind_icon(p, t.inset(s * 0.13f), k, c);
}

// "store_super_K": a golden medallion, the super power-ups' mark.
void draw_store_super(Painter& p, const Box& b, const LookContext& c) {
    const int k = store_kind(c);
    const float s = side(b);
    const Vec2 o = b.center();
    p.circle(o + Vec2{s * 0.03f, -s * 0.03f}, s * 0.48f, rgb(0x000000, 0.3f));
    for (int i = 0; i < 12; ++i) // rays behind the medallion
        p.triangle(o, o + rotate({s * 0.5f, 0}, static_cast<float>(i) * 30 - 5),
                   o + rotate({s * 0.5f, 0}, static_cast<float>(i) * 30 + 5), rgb(0xffe27a, 0.55f));
    p.circle(o, s * 0.44f, rgb(0xc08a10));
    p.circle(o, s * 0.4f, rgb(0xffd23f));
    p.circle(o, s * 0.34f, k == 10 ? rgb(0x8a1a3a) : rgb(0x4a2a8a));
    p.arc(o, s * 0.37f, s * 0.03f, 100, 170, rgb(0xfff3a8));
    kind_icon(p, {o.x - s * 0.28f, o.y - s * 0.28f, s * 0.56f, s * 0.56f}, k, c);
    p.star(o + Vec2{s * 0.32f, s * 0.32f}, s * 0.13f, s * 0.055f, 5, rgb(0xffffff));
}

// "store_pack_K": five of a super power-up, a stack of medallions with a ribbon.
void draw_store_pack(Painter& p, const Box& b, const LookContext& c) {
    const float s = side(b);
    const Vec2 o = b.center();
    for (int i = 2; i >= 0; --i) {
        const float d = s * 0.09f * static_cast<float>(i);
        draw_store_super(p, {o.x - s * 0.42f + d, o.y - s * 0.34f + d, s * 0.76f, s * 0.76f}, c);
    }
    p.round_rect({o.x - s * 0.1f, o.y - s * 0.48f, s * 0.58f, s * 0.24f}, s * 0.08f, rgb(0xe53935));
    outlined_text(p, "x5", {o.x + s * 0.19f, o.y - s * 0.36f}, s * 0.24f, rgb(0xffffff));
}

// "store_skill_K": a skill, on a hexagon with a lightning bolt.
void draw_store_skill(Painter& p, const Box& b, const LookContext& c) {
    const int k = store_kind(c);
    const float s = side(b);
    const Vec2 o = b.center();
    auto hexagon = [&](float r) {
        std::vector<Vec2> h;
        for (int i = 0; i < 6; ++i)
            h.push_back(o + rotate({r, 0}, 30 + 60 * static_cast<float>(i)));
        return h;
    };
    p.polygon(hexagon(s * 0.5f), rgb(0x0a3a4a));
    p.polygon(hexagon(s * 0.45f), rgb(0x1a9ab0));
    p.polygon(hexagon(s * 0.4f), rgb(0x10606e));
    kind_icon(p, {o.x - s * 0.27f, o.y - s * 0.27f, s * 0.54f, s * 0.54f}, k, c);
    const Vec2 z = o + Vec2{s * 0.3f, s * 0.26f};
    const float q = s * 0.16f;
    poly(p,
         {z + Vec2{0.1f, 1} * q, z + Vec2{-0.5f, -0.1f} * q, z + Vec2{0, -0.1f} * q,
          z + Vec2{-0.2f, -1} * q, z + Vec2{0.6f, 0.2f} * q, z + Vec2{0.1f, 0.2f} * q},
         rgb(0xfff06a));
}

// The mystery box the store sells, and the box its gift screen opens (int "abrir" 1: opened).
void draw_store_box(Painter& p, const Box& b, const LookContext& c) {
    if (c.get_int("abrir", 0) == 1) return opened_box_light(p, b.center(), side(b), c);
    mystery_box(p, b);
}

void draw_store_coins(Painter& p, const Box& b, const LookContext& c) {
    const float s = side(b);
    const Vec2 o = b.center();
    LookContext still = c;
    still.variant = "4";
    still.time = 0;
    const Vec2 at[5] = {
        {-0.28f, -0.22f}, {0.05f, -0.26f}, {0.3f, -0.18f}, {-0.1f, 0}, {0.16f, 0.1f}};
    for (const Vec2& d : at)
        draw_coin(p, {o.x + d.x * s - s * 0.24f, o.y + d.y * s - s * 0.24f, s * 0.48f, s * 0.48f},
                  still);
}

// "store_map_N": a little window onto map N; with int "Cambio_anim" 1 the bear runs across it.
void draw_store_map(Painter& p, const Box& b, const LookContext& c) {
    const int n = std::clamp(c.variant_number(1), 1, kStoreMaps);
    const MapaTienda& m = kMapasTienda[static_cast<size_t>(n - 1)];
    const float r = side(b) * 0.1f;
    p.round_rect({b.x + 4, b.y - 4, b.w, b.h}, r, rgb(0x000000, 0.35f));
    p.round_rect(b, r, rgb(0xf4e6c0));
    const Box in = b.inset(side(b) * 0.05f);
    LookContext still = c;
    still.time = 0;
    still.variant = std::string_view{};
    draw_sky(p, in, [&] {
        LookContext s = still;
        static const std::array<std::string, 4> v = {"", "1", "2", "3"};
        s.variant = v[static_cast<size_t>(m.cielo)];
        return s;
    }());
    static const std::array<std::string, kZones + 1> zonas = {"",  "1", "2", "3", "4",  "5",
                                                              "6", "7", "8", "9", "10", "11"};
    LookContext z = still;
    z.variant = zonas[static_cast<size_t>(m.zona)];
    const Box far{in.x, in.y + in.h * 0.18f, in.w, in.h * 0.6f};
    draw_backdrop(p, far, z);
    draw_backdrop_live(p, far, z);
    draw_ground(p, {in.x, in.y, in.w, in.h * 0.24f}, z);
    if (m.segundo) {
        p.circle(in.at(0.88f, 0.82f), side(in) * 0.14f, rgb(0xffd23f));
        outlined_text(p, "2", in.at(0.88f, 0.81f), side(in) * 0.22f, rgb(0xffffff));
    }
    if (c.get_int("Cambio_anim", 0) == 1) {
        // The preview plays: the bear runs through the map and out again, once a second.
        const float u = std::fmod(ft(c), 1.0f);
        const float bw = in.h * 0.55f;
        LookContext bear = c;
        bear.variant = "run";
        draw_bear(p, {in.x - bw + (in.w + bw) * u, in.y + in.h * 0.12f, bw, bw}, bear);
    } else {
        const Vec2 o = in.center();
        const float q = side(in) * 0.18f;
        p.circle(o, q, rgb(0x000000, 0.35f));
        p.triangle(o + Vec2{-q * 0.35f, q * 0.5f}, o + Vec2{q * 0.55f, 0},
                   o + Vec2{-q * 0.35f, -q * 0.5f}, rgb(0xffffff, 0.9f));
    }
    p.round_rect_outline(in, r * 0.6f, std::max(2.0f, side(b) * 0.02f), rgb(0x8a5a32));
}

// "store_tab_K": a tab; int "btn_store_1" 2 marks the open one. Its icon sits on the left half
// when the tab carries a label (the maps tab), centred otherwise.
void draw_store_tab(Painter& p, const Box& b, const LookContext& c) {
    const int k = std::clamp(c.variant_number(1), 1, 4);
    const bool on = c.get_int("btn_store_1", 0) == 2;
    const float r = b.h * 0.3f;
    const Color base = on ? rgb(0xffb830) : rgb(0x3a5a7a);
    p.round_rect({b.x, b.y - 5, b.w, b.h}, r, rgb(0x000000, 0.3f));
    p.round_rect(b, r, shade(base, 0.65f));
    p.round_rect({b.x, b.y + b.h * 0.08f, b.w, b.h * 0.92f}, r, base);
    p.round_rect(b.sub(0.05f, 0.55f, 0.95f, 0.9f), r * 0.7f, rgb(0xffffff, on ? 0.3f : 0.12f));
    const float s = b.h * 0.72f;
    const Vec2 o = k == 4 ? Vec2{b.x + b.h * 0.6f, b.center().y} : b.center();
    const Box ib{o.x - s / 2, o.y - s / 2, s, s};
    switch (k) {
    case 1: { // the upgrade ladder: rising bars and an arrow
        for (int i = 0; i < 4; ++i)
            p.round_rect({ib.x + ib.w * (0.06f + 0.22f * static_cast<float>(i)), ib.y + ib.h * 0.1f,
                          ib.w * 0.16f, ib.h * (0.22f + 0.18f * static_cast<float>(i))},
                         ib.w * 0.03f, rgb(i < 3 ? 0xffffff : 0x7dff6a));
        p.line(ib.at(0.1f, 0.55f), ib.at(0.72f, 0.92f), ib.w * 0.07f, rgb(0xffe27a));
        p.triangle(ib.at(0.82f, 0.98f), ib.at(0.6f, 0.98f), ib.at(0.78f, 0.76f), rgb(0xffe27a));
        break;
    }
    case 2: {
        LookContext s5 = c;
        s5.variant = "5";
        draw_store_super(p, ib, s5);
        break;
    }
    case 3: {
        LookContext s1 = c;
        s1.variant = "1";
        draw_store_pack(p, ib, s1);
        break;
    }
    default: { // a folded map with a route
        const Vec2 a = ib.at(0.05f, 0.15f);
        const float w = ib.w * 0.3f, h = ib.h * 0.7f;
        for (int i = 0; i < 3; ++i) {
            const float x = a.x + w * static_cast<float>(i);
            const float dy = i % 2 ? ib.h * 0.06f : 0;
            poly(p,
                 {{x, a.y + dy},
                  {x + w, a.y + ib.h * 0.06f - dy},
                  {x + w, a.y + h + ib.h * 0.06f - dy},
                  {x, a.y + h + dy}},
                 rgb(i % 2 ? 0xe8d6a0 : 0xf8ecc4));
        }
        path(p, {ib.at(0.15f, 0.3f), ib.at(0.4f, 0.55f), ib.at(0.6f, 0.4f), ib.at(0.85f, 0.7f)},
             ib.w * 0.04f, rgb(0xe53935));
        p.circle(ib.at(0.85f, 0.7f), ib.w * 0.06f, rgb(0xe53935));
        break;
    }
    }
}

// "store_segment_on", "store_segment_off", "store_segment_skill": one of a level bar's seven
// segments; shown lit (gold, teal for the skills) over its unlit slot.
void draw_store_segment(Painter& p, const Box& b, const LookContext& c) {
    const float r = std::min(b.w, b.h) * 0.3f;
    if (c.variant == "off") {
        p.round_rect(b, r, rgb(0x0a1422, 0.7f));
        p.round_rect(b.inset(2), r * 0.8f, rgb(0x3a4a5e));
        return;
    }
    const bool skill = c.variant == "skill";
    const Color lit = skill ? rgb(0x3ae0f0) : rgb(0xffc22a);
    p.round_rect(b, r, shade(lit, 0.6f));
    p.round_rect(b.inset(2), r * 0.8f, lit);
    p.round_rect(b.sub(0.12f, 0.55f, 0.88f, 0.88f), r * 0.5f, rgb(0xffffff, 0.45f));
}

// "store_panel": the backing of a whole panel; "store_card": one item's card; "store_row": one
// line of the upgrade and skill lists; "store_message": the message panel and the dialog.
void draw_store_panel(Painter& p, const Box& b, const LookContext&) {
    const float r = std::min(b.w, b.h) * 0.05f;
    p.round_rect({b.x + 6, b.y - 6, b.w, b.h}, r, rgb(0x000000, 0.35f));
    p.round_rect(b, r, rgb(0x6a4422));
    p.round_rect(b.inset(6), r * 0.8f, rgb(0x1e3450));
    p.gradient(b.inset(10), rgb(0x17283f), rgb(0x26466a));
}

void draw_store_card(Painter& p, const Box& b, const LookContext&) {
    const float r = std::min(b.w, b.h) * 0.1f;
    p.round_rect({b.x + 4, b.y - 4, b.w, b.h}, r, rgb(0x000000, 0.3f));
    p.round_rect(b, r, rgb(0x5a86b8));
    p.round_rect(b.inset(3), r * 0.9f, rgb(0x2c4d74));
    p.round_rect(b.sub(0.04f, 0.5f, 0.96f, 0.97f), r * 0.8f, rgb(0xffffff, 0.06f));
}

void draw_store_row(Painter& p, const Box& b, const LookContext&) {
    const float r = b.h * 0.22f;
    p.round_rect({b.x + 3, b.y - 3, b.w, b.h}, r, rgb(0x000000, 0.25f));
    p.round_rect(b, r, rgb(0x4a76a8));
    p.round_rect(b.inset(3), r * 0.85f, rgb(0x28466a));
}

void draw_store_message(Painter& p, const Box& b, const LookContext&) {
    const float r = std::min(b.w, b.h) * 0.12f;
    p.round_rect({b.x + 6, b.y - 6, b.w, b.h}, r, rgb(0x000000, 0.4f));
    p.round_rect(b, r, rgb(0xffd23f));
    p.round_rect(b.inset(6), r * 0.85f, rgb(0xfff6dc));
    p.round_rect(b.sub(0, 0.8f, 1, 1).inset(6), r * 0.5f, rgb(0xffe9a8));
}

// "store_buy": a green price button, a coin on its left; greys when not interactable.
void draw_store_buy(Painter& p, const Box& b, const LookContext& c) {
    Color base = rgb(0x3aa655);
    if (c.dimmed) base = rgb(0x7a8a80);
    const float r = b.h * 0.32f, lip = b.h * 0.1f;
    p.round_rect(b, r, shade(base, 0.6f));
    p.round_rect({b.x, b.y + lip, b.w, b.h - lip}, r, base);
    p.round_rect(b.sub(0.04f, 0.55f, 0.96f, 0.9f), r * 0.7f, rgb(0xffffff, 0.2f));
    LookContext coin = c;
    coin.variant = "4";
    coin.time = 0;
    const float s = b.h * 0.62f;
    draw_coin(p, {b.x + b.h * 0.16f, b.y + lip / 2 + (b.h - s) / 2, s, s}, coin);
}

// "store_video": watch-a-video button, a film frame with a play mark.
void draw_store_video(Painter& p, const Box& b, const LookContext& c) {
    const Color base = c.dimmed ? rgb(0x7a7a8a) : rgb(0xd23b8a);
    const float r = b.h * 0.32f, lip = b.h * 0.1f;
    p.round_rect(b, r, shade(base, 0.6f));
    p.round_rect({b.x, b.y + lip, b.w, b.h - lip}, r, base);
    p.round_rect(b.sub(0.04f, 0.55f, 0.96f, 0.9f), r * 0.7f, rgb(0xffffff, 0.2f));
    const float s = b.h * 0.56f;
    const Box f{b.x + b.h * 0.18f, b.y + lip / 2 + (b.h - s) / 2, s * 1.2f, s};
    p.round_rect(f, s * 0.15f, rgb(0xffffff));
    const Vec2 o = f.center();
    p.triangle(o + Vec2{-s * 0.18f, s * 0.24f}, o + Vec2{s * 0.26f, 0},
               o + Vec2{-s * 0.18f, -s * 0.24f}, base);
}

// "store_info": the round "i" button; its colour follows the button-colour setting (int
// "btn_info").
void draw_store_info(Painter& p, const Box& b, const LookContext& c) {
    const float r = side(b) / 2;
    const Vec2 o = b.center();
    Color base = button_palette(c.get_int("btn_info", 1));
    if (c.get_int("btn_info", 1) == 0) base = rgb(0x3a4a5a); // black would vanish on the panel
    p.circle(o + Vec2{0, -r * 0.08f}, r, shade(base, 0.55f));
    p.circle(o, r * 0.94f, base);
    p.ring(o, r * 0.94f, r * 0.1f, rgb(0xffffff, 0.85f));
    p.circle(o + Vec2{0, r * 0.42f}, r * 0.13f, rgb(0xffffff));
    p.round_rect({o.x - r * 0.11f, o.y - r * 0.52f, r * 0.22f, r * 0.7f}, r * 0.08f, rgb(0xffffff));
}

// "button": the engine's button in the colour the button-colour setting gives it, which reaches
// the look through an int animator parameter ("color", or a menu button's own "btn_...").
void draw_coloured_button(Painter& p, const Box& b, const LookContext& c) {
    Color base = rgb(0x3a7bd5);
    if (const auto* params = c.params())
        for (auto& [k, v] : *params)
            if (auto i = std::get_if<int>(&v); i && (k == "color" || k.starts_with("btn"))) {
                base = button_palette(*i);
                break;
            }
    engine::draw_button(p, b, base, c.dimmed);
}

// "store_close": the red round close button.
void draw_store_close(Painter& p, const Box& b, const LookContext&) {
    const float r = side(b) / 2;
    const Vec2 o = b.center();
    p.circle(o + Vec2{0, -r * 0.08f}, r, rgb(0x7a1a1a));
    p.circle(o, r * 0.94f, rgb(0xe53935));
    p.ring(o, r * 0.94f, r * 0.08f, rgb(0xffffff, 0.8f));
    p.line(o + Vec2{-r * 0.4f, r * 0.4f}, o + Vec2{r * 0.4f, -r * 0.4f}, r * 0.2f, rgb(0xffffff));
    p.line(o + Vec2{-r * 0.4f, -r * 0.4f}, o + Vec2{r * 0.4f, r * 0.4f}, r * 0.2f, rgb(0xffffff));
}

// "store_balance": the coin balance's backing, a coin at its left end.
void draw_store_balance(Painter& p, const Box& b, const LookContext& c) {
    const float r = b.h / 2;
    p.round_rect({b.x + 3, b.y - 3, b.w, b.h}, r, rgb(0x000000, 0.35f));
    p.round_rect(b, r, rgb(0x6a4422));
    p.round_rect(b.inset(4), r * 0.9f, rgb(0x2a1a10));
    LookContext coin = c;
    coin.variant = "4";
    coin.time = 0;
    const float s = b.h * 1.1f;
    draw_coin(p, {b.x - s * 0.2f, b.center().y - s / 2, s, s}, coin);
}

// "store_equip": a skill's equip button; the equipped one (not interactable) turns gold with a
// check mark.
void draw_store_equip(Painter& p, const Box& b, const LookContext& c) {
    const bool puesto = c.dimmed;
    const Color base = puesto ? rgb(0xe6a010) : rgb(0x2f6fd6);
    const float r = b.h * 0.3f, lip = b.h * 0.1f;
    p.round_rect(b, r, shade(base, 0.6f));
    p.round_rect({b.x, b.y + lip, b.w, b.h - lip}, r, base);
    p.round_rect(b.sub(0.05f, 0.55f, 0.95f, 0.9f), r * 0.7f, rgb(0xffffff, 0.2f));
    if (!puesto) return;
    const float s = b.h * 0.42f; // a badge on the top right corner, clear of the label
    const Vec2 o{b.x + b.w - s * 0.35f, b.y + b.h - s * 0.3f};
    p.circle(o, s * 0.55f, rgb(0xffffff));
    p.circle(o, s * 0.47f, rgb(0x3aa655));
    path(p,
         {o + Vec2{-s * 0.25f, 0}, o + Vec2{-s * 0.05f, -s * 0.2f}, o + Vec2{s * 0.27f, s * 0.2f}},
         s * 0.12f, rgb(0xffffff));
}

// "store_stock": how many the player holds, a dark pill with a little crate at its left end.
void draw_store_stock(Painter& p, const Box& b, const LookContext&) {
    const float r = b.h / 2;
    p.round_rect({b.x + 2, b.y - 2, b.w, b.h}, r, rgb(0x000000, 0.35f));
    p.round_rect(b, r, rgb(0x0e1a2a));
    p.round_rect(b.inset(3), r * 0.85f, rgb(0x1c3048));
    const float s = b.h * 0.56f;
    const Box c{b.x + b.h * 0.3f, b.y + (b.h - s) / 2, s, s};
    p.rect(c, rgb(0xb07a3a));
    p.rect_outline(c, s * 0.1f, rgb(0x6a4420));
    p.line(c.at(0, 0), c.at(1, 1), s * 0.1f, rgb(0x6a4420));
    p.line(c.at(0, 1), c.at(1, 0), s * 0.1f, rgb(0x6a4420));
}

// "store_skills_button": opens the skills panel, a lightning bolt on a teal badge.
void draw_store_skills_button(Painter& p, const Box& b, const LookContext& c) {
    const float r = b.h * 0.3f, lip = b.h * 0.1f;
    const Color base = c.dimmed ? rgb(0x6a7a80) : rgb(0x1a9ab0);
    p.round_rect(b, r, shade(base, 0.55f));
    p.round_rect({b.x, b.y + lip, b.w, b.h - lip}, r, base);
    p.round_rect(b.sub(0.05f, 0.55f, 0.95f, 0.9f), r * 0.7f, rgb(0xffffff, 0.2f));
    const Vec2 z{b.x + b.h * 0.5f, b.center().y + lip / 2};
    const float q = b.h * 0.36f;
    poly(p,
         {z + Vec2{0.1f, 1} * q, z + Vec2{-0.5f, -0.1f} * q, z + Vec2{0, -0.1f} * q,
          z + Vec2{-0.2f, -1} * q, z + Vec2{0.6f, 0.2f} * q, z + Vec2{0.1f, 0.2f} * q},
         rgb(0xfff06a));
}

void register_store_looks() {
    using engine::register_look;
    register_look("store_power", draw_store_power);
    register_look("store_super", draw_store_super);
    register_look("store_pack", draw_store_pack);
    register_look("store_skill", draw_store_skill);
    register_look("store_box", draw_store_box);
    register_look("store_coins", draw_store_coins);
    register_look("store_map", draw_store_map, engine::LookOptions{.period = 1});
    register_look("store_tab", draw_store_tab);
    register_look("store_segment", draw_store_segment);
    register_look("store_panel", draw_store_panel);
    register_look("store_card", draw_store_card);
    register_look("store_row", draw_store_row);
    register_look("store_message", draw_store_message);
    register_look("store_buy", draw_store_buy);
    register_look("store_video", draw_store_video);
    register_look("store_info", draw_store_info);
    register_look("store_close", draw_store_close);
    register_look("button", draw_coloured_button);
    register_look("store_balance", draw_store_balance);
    register_look("store_skills_button", draw_store_skills_button);
    register_look("store_stock", draw_store_stock);
    register_look("store_equip", draw_store_equip);
}

void store_look_names(std::vector<std::string>& out) {
    for (const char* family : {"store_power_", "store_super_", "store_pack_", "store_skill_"})
        for (int k = 1; k <= kStoreKinds; ++k)
            if (k != 10 || std::string_view(family) == "store_super_" ||
                std::string_view(family) == "store_pack_")
                out.push_back(family + std::to_string(k));
    for (int n = 1; n <= kStoreMaps; ++n)
        out.push_back("store_map_" + std::to_string(n));
    for (int k = 1; k <= 4; ++k)
        out.push_back("store_tab_" + std::to_string(k));
    for (const char* n : {"store_box", "store_coins", "store_segment_on", "store_segment_off",
                          "store_segment_skill", "store_panel", "store_card", "store_row",
                          "store_message", "store_buy", "store_video", "store_info", "store_close",
                          "store_balance", "store_skills_button", "store_stock", "store_equip"})
        out.push_back(n);
}

// ---------------------------------------------------------------- gift prizes

// "prize": the prize a gift box gave, chosen by the int animator parameter "regalos" (or the
// variant "prize_N"): 1..8 a super power-up medallion, 9 a heart, 10 a gift box, 11 a super
// gift box, 12 a heap of coins; 0 or anything else, nothing. A soft glow sits behind it.
void draw_prize(Painter& p, const Box& b, const LookContext& c) {
    const int code = pick(c, "regalos", 0, 1, 12);
    if (code < 1 || code > 12) return;
    const float s = side(b);
    const Vec2 o = b.center();
    const float pulse = 0.5f + 0.5f * std::sin(ft(c) * 3);
    for (int i = 0; i < 10; ++i) // rays turning slowly behind the prize
        p.triangle(o, o + rotate({s * 0.62f, 0}, static_cast<float>(i) * 36 + ft(c) * 20 - 6),
                   o + rotate({s * 0.62f, 0}, static_cast<float>(i) * 36 + ft(c) * 20 + 6),
                   rgb(0xfff3b0, 0.25f + 0.15f * pulse));
    // A bright disc: the prize springs out in front of its box.
    p.circle(o, s * 0.44f, rgb(0xffc83a, 0.9f));
    p.circle(o, s * 0.4f, rgb(0xfff3c4));
    p.arc(o, s * 0.36f, s * 0.025f, 110, 160, rgb(0xffffff));
    static const std::array<std::string, 13> numbers = {"0", "1", "2", "3",  "4",  "5", "6",
                                                        "7", "8", "9", "10", "11", "12"};
    LookContext still = c;
    still.time = 0;
    const Box inner = b.inset(s * 0.15f);
    if (code <= 8) {
        still.variant = numbers[static_cast<size_t>(code)];
        draw_store_super(p, inner, still);
    } else if (code == 9) {
        draw_heart(p, inner, still);
    } else if (code == 10 || code == 11) {
        still.variant = code == 11 ? "super" : "";
        still.name = code == 11 ? "gift_super" : "gift";
        draw_gift(p, inner, still);
    } else {
        draw_store_coins(p, inner, still);
    }
}

} // namespace

void register_game_looks() {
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

std::vector<std::string> game_look_names() {
    std::vector<std::string> out;
    for (const char* pose :
         {"bear", "bear_stand", "bear_run", "bear_jump", "bear_roll", "bear_fly", "bear_hurt"})
        out.push_back(pose);
    for (const char* n : {"coin_1", "coin_2", "coin_4", "honey", "meat", "gift", "gift_super",
                          "bee", "spider", "web", "log"})
        out.push_back(n);
    for (int i = 1; i <= kColourings; ++i)
        out.push_back("stone_" + std::to_string(i));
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
    store_look_names(out);
    for (int code = 1; code <= 12; ++code)
        out.push_back("prize_" + std::to_string(code));
    return out;
}

} // namespace game
