// The world: platforms, ground, backdrops and their trees, skies, water and the title logo.
#include "game/art/Looks_parts.h"

namespace game::looks {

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

} // namespace game::looks
