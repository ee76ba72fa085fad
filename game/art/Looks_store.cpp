/*
 * Paints the store's item icons, map previews, tabs, panels and buttons from simple shapes, sized
 * mostly as fractions of the box passed in. register_store_looks ties look names to the draw
 * functions, which take a kind or state from the context's variant, parameters or dimmed flag.
 * Larger pictures are built from smaller ones: tiles, medallions and hexagons share kind_icon, and
 * a pack is a stack of medallions. A nested picture that needs another variant or a stopped clock
 * gets a changed copy of the context, so the caller's stays untouched. Later shapes cover earlier
 * ones and y grows upward, so the order of calls is the depth order.
 */
#include "game/art/Looks.h"
#include "game/art/Looks_parts.h"

namespace game::looks {

// ---------------------------------------------------------------- the store
// The store's item icons and its own widgets. Item kinds are numbered as the store numbers its
// lines: 1 shield, 2 treasure, 3 coin doubler, 4 cloak, 5 star, 6 double jump, 7 magnet, 8 bomb,
// 9 honey, 10 heart.

constexpr int kStoreKinds = 10;
// Both the length of the map table and the upper limit for map numbers. Raising it without adding
// a row leaves a zeroed row, which selects the empty variant for zone and sky.
constexpr int kStoreMaps = 13;

// The zone look, sky and "second map" mark of each map preview, in the store's map order:
// spring forest, autumn, autumn 2, blue, blue 2, purple, purple 2, dark, mountain, desert,
// snow, volcano, beach.
struct MapaTienda {
    // Positions in the two string tables of draw_store_map, which are read without a bounds check:
    // zona must stay within 0..kZones and cielo within 0..3.
    int zona, cielo;
    // True puts the disc with a "2" in the preview's upper right corner.
    bool segundo;
};
// Map N is row N - 1, so the order is part of the meaning: "store_map_3" reads {7, 2, true}, which
// is zone 7 under sky 2 with the "2" mark. Inserting a row renumbers the maps after it.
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
    // The outline is 7% of the text size, so a size of 100 moves the dark copies 7 units out from
    // the centre.
    const float k = size * 0.07f;
    // Eight dark copies, 45 degrees apart, merge into one outline around the letters.
    for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i) * kPi / 4;
        p.text(s, o + Vec2{std::cos(a) * k, std::sin(a) * k}, size, rgb(0x2a1a10));
    }
    // The coloured text goes last, because the dark copies also cover the middle of the letters.
    p.text(s, o, size, fill);
}

// One outline, scaled about the centre, serves as both the pale rim (1.0) and the blue field
// (0.84), so the two keep the same form.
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
    // A darker right half gives the shield its fold. Its corners follow the 0.84 field by hand:
    // 0.44 * 0.84 is about 0.37 and 0.36 * 0.84 about 0.30, so a change to that scale has to be
    // carried over here.
    p.polygon({{o + Vec2{0, 0.37f} * s, o + Vec2{0.3f, 0.3f} * s, o + Vec2{0.28f, 0} * s,
                o + Vec2{0, -0.37f} * s}},
              rgb(0x1f5fae));
    p.star(o + Vec2{0, s * 0.02f}, s * 0.17f, s * 0.07f, 5, rgb(0xffd23f));
}

void treasure_chest(Painter& p, const Box& b) {
    const float s = side(b);
    const Vec2 o = b.center();
    // The lid, strap, metal bands and lock take their place from this box, so moving it moves them
    // along.
    const Box body{o.x - s * 0.38f, o.y - s * 0.32f, s * 0.76f, s * 0.4f};
    p.ellipse(o + Vec2{0, s * 0.1f}, s * 0.3f, s * 0.14f, rgb(0xffd23f)); // coins heaped inside
    for (int i = 0; i < 4; ++i)
        p.circle(o + Vec2{-s * 0.2f + s * 0.13f * static_cast<float>(i), s * 0.16f}, s * 0.07f,
                 rgb(i % 2 ? 0xffe27a : 0xf0b020));
    p.round_rect({body.x, body.y + body.h - s * 0.02f, body.w, s * 0.2f}, s * 0.08f,
                 rgb(0x8a4a1a)); // the lid, thrown back
    p.round_rect(body, s * 0.05f, rgb(0xa8602a));
    p.rect({body.x, body.y + body.h * 0.55f, body.w, s * 0.05f}, rgb(0x6a3a12));
    // The fractions are the centres of the two bands; taking off half a band's width (0.04 s)
    // turns them into left edges.
    for (float u : {0.12f, 0.88f})
        p.rect({body.x + body.w * u - s * 0.04f, body.y, s * 0.08f, body.h}, rgb(0xe6b422));
    p.round_rect({o.x - s * 0.07f, body.y + body.h * 0.35f, s * 0.14f, s * 0.16f}, s * 0.03f,
                 rgb(0xffd23f));
    p.circle({o.x, body.y + body.h * 0.45f}, s * 0.025f, rgb(0x3a2a10));
}

// Takes the caller's context as it is and makes its own still copy, because the two coins need
// different variants.
void doubled_coins(Painter& p, const Box& b, const LookContext& c) {
    const float s = side(b);
    const Vec2 o = b.center();
    LookContext still = c;
    still.variant = "2";
    still.time = 0;
    draw_coin(p, {o.x - s * 0.42f, o.y - s * 0.28f, s * 0.56f, s * 0.56f}, still);
    still.variant = "4";
    // Painted second, so this coin overlaps the first, which lies further left and lower.
    draw_coin(p, {o.x - s * 0.14f, o.y - s * 0.14f, s * 0.56f, s * 0.56f}, still);
    outlined_text(p, "x2", o + Vec2{s * 0.16f, -s * 0.3f}, s * 0.34f, rgb(0xffffff));
}

// Four stars from back to front: a shadow, a dark rim, the yellow face and a small highlight
// towards the upper left. The label comes last so that no star covers it.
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
        // The second arrow sits 0.3 s above the first and is painted later in a lighter green.
        // With s = 100 the two base lines are at -28 and +2 from the centre.
        const float y = o.y - s * 0.28f + s * 0.3f * static_cast<float>(i);
        const Color col = i ? rgb(0x7dff6a) : rgb(0x3aa655);
        // The points run along the upper edge from left to right and back along the lower edge, so
        // they form one closed band that the outline can follow without crossing itself.
        const Vec2 pts[6] = {{o.x - s * 0.38f, y}, {o.x, y + s * 0.3f},
                             {o.x + s * 0.38f, y}, {o.x + s * 0.38f, y - s * 0.14f},
                             {o.x, y + s * 0.16f}, {o.x - s * 0.38f, y - s * 0.14f}};
        // The shadow's shift is a fixed 3 units and not a share of s, so it looks heavier on small
        // icons.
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
    // The lid, ribbon and bow are measured from this box. Its top edge is 0.2 s above o.
    const Box body{o.x - s * 0.34f, o.y - s * 0.36f, s * 0.68f, s * 0.56f};
    p.round_rect({body.x + s * 0.03f, body.y - s * 0.03f, body.w, body.h}, s * 0.05f,
                 rgb(0x000000, 0.3f));
    p.round_rect(body, s * 0.05f, rgb(0x6a2fc4));
    p.round_rect({body.x - s * 0.04f, body.y + body.h - s * 0.04f, body.w + s * 0.08f, s * 0.16f},
                 s * 0.04f, rgb(0x8a4ae4));
    // The extra 0.12 s carries the ribbon up to the lid's top edge: the lid starts 0.04 s below
    // the body's top and is 0.16 s high.
    p.rect({o.x - s * 0.06f, body.y, s * 0.12f, body.h + s * 0.12f}, rgb(0xffd23f));
    // The bow's height is worked out as an absolute y, and o.y is taken off again because the
    // vector is added to o. The two loops mirror each other in both offset and tilt.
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
    // Kinds 1, 2, 5 and 6 are plain shapes that need no context. Kind 3 gets the original one
    // because doubled_coins stops the clock itself. Kind 10 has no case of its own and reaches the
    // heart through the default, as would a number outside the list.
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
        // A negative inset enlarges the box, here by 0.12 of its side on each edge: a side of 100
        // becomes 124.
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
    // The clamp turns 0 into 1 and 25 into 10. kind_colour relies on it, since it indexes its
    // table with no check of its own.
    return std::clamp(c.variant_number(1), 1, kStoreKinds);
}

// Each kind's badge colour, so a line reads at a glance.
Color kind_colour(int kind) {
    // Entry kind - 1 belongs to the kind, so kind must be within 1..10. Kind 3, for example, takes
    // the third colour, 0x6a7a8a.
    static const int cols[kStoreKinds] = {0x2a6ab8, 0x9a6a2a, 0x6a7a8a, 0xb83a3a, 0xc89a1a,
                                          0x3a8a4a, 0x8a3a9a, 0x4a4a5a, 0xc8801a, 0xc83a5a};
    return rgb(cols[kind - 1]);
}

// "store_power_K": the upgrade line's icon on a rounded tile of its colour.
void draw_store_power(Painter& p, const Box& b, const LookContext& c) {
    const int k = store_kind(c);
    const float s = side(b), r = s * 0.22f;
    // A centred square with the box's shorter measure as its side keeps the tile and its icon in
    // proportion when the box is oblong.
    const Box t{b.center().x - s / 2, b.center().y - s / 2, s, s};
    p.round_rect({t.x + s * 0.03f, t.y - s * 0.03f, s, s}, r, rgb(0x000000, 0.3f));
    p.round_rect(t, r, shade(kind_colour(k), 0.7f));
    p.round_rect(t.inset(s * 0.05f), r * 0.8f, kind_colour(k));
    p.round_rect(t.sub(0.08f, 0.55f, 0.92f, 0.93f), r * 0.6f, rgb(0xffffff, 0.15f));
    kind_icon(p, t.inset(s * 0.13f), k, c);
}

// "store_super_K": a golden medallion, the super power-ups' mark.
void draw_store_super(Painter& p, const Box& b, const LookContext& c) {
    // The kind comes only from the context's variant, so code that wants a particular medallion
    // overwrites variant on a copy first, as draw_prize and draw_store_tab do.
    const int k = store_kind(c);
    const float s = side(b);
    const Vec2 o = b.center();
    p.circle(o + Vec2{s * 0.03f, -s * 0.03f}, s * 0.48f, rgb(0x000000, 0.3f));
    // Twelve rays, 10 degrees wide and 30 degrees apart. The disc of radius 0.44 s painted next
    // covers their inner part, leaving just the tips out to 0.5 s.
    for (int i = 0; i < 12; ++i) // rays behind the medallion
        p.triangle(o, o + rotate({s * 0.5f, 0}, static_cast<float>(i) * 30 - 5),
                   o + rotate({s * 0.5f, 0}, static_cast<float>(i) * 30 + 5), rgb(0xffe27a, 0.55f));
    p.circle(o, s * 0.44f, rgb(0xc08a10));
    p.circle(o, s * 0.4f, rgb(0xffd23f));
    // The heart gets a dark red field, the other kinds a purple one.
    p.circle(o, s * 0.34f, k == 10 ? rgb(0x8a1a3a) : rgb(0x4a2a8a));
    p.arc(o, s * 0.37f, s * 0.03f, 100, 170, rgb(0xfff3a8));
    kind_icon(p, {o.x - s * 0.28f, o.y - s * 0.28f, s * 0.56f, s * 0.56f}, k, c);
    p.star(o + Vec2{s * 0.32f, s * 0.32f}, s * 0.13f, s * 0.055f, 5, rgb(0xffffff));
}

// "store_pack_K": five of a super power-up, a stack of medallions with a ribbon.
void draw_store_pack(Painter& p, const Box& b, const LookContext& c) {
    const float s = side(b);
    const Vec2 o = b.center();
    // Counts down so that the unshifted medallion is painted last and ends up in front. With s =
    // 100 the shifts up and to the right are 18, 9 and 0. Three medallions stand for the five, and
    // the label gives the number.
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
    // Builds the six corners at 30, 90, 150 degrees and so on, which puts one point at the top and
    // one at the bottom. Three calls with shrinking radii leave two thin borders around the field.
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
    // The bolt's middle lies towards the upper right, and q is half its height, since its points
    // run from -1 to 1 times q. It is painted after the icon so that it stays visible where they
    // overlap.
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

// Also draws the heap of coins for draw_prize. The context is copied once for all the coins, as
// they share one variant and a stopped clock.
void draw_store_coins(Painter& p, const Box& b, const LookContext& c) {
    const float s = side(b);
    const Vec2 o = b.center();
    LookContext still = c;
    still.variant = "4";
    still.time = 0;
    // Coin centres as fractions of s from the middle: three in the lower row, then two higher ones
    // that overlap them because they come later. For s = 100 the first centre is (-28, -22), and
    // taking off half a coin (24) gives the corner (-52, -46).
    const Vec2 at[5] = {
        {-0.28f, -0.22f}, {0.05f, -0.26f}, {0.3f, -0.18f}, {-0.1f, 0}, {0.16f, 0.1f}};
    for (const Vec2& d : at)
        draw_coin(p, {o.x + d.x * s - s * 0.24f, o.y + d.y * s - s * 0.24f, s * 0.48f, s * 0.48f},
                  still);
}

// "store_map_N": a little window onto map N; with int "Cambio_anim" 1 the bear runs across it.
void draw_store_map(Painter& p, const Box& b, const LookContext& c) {
    // The clamp keeps n - 1 inside the map table: 0 shows map 1 and 20 shows map 13.
    const int n = std::clamp(c.variant_number(1), 1, kStoreMaps);
    const MapaTienda& m = kMapasTienda[static_cast<size_t>(n - 1)];
    const float r = side(b) * 0.1f;
    p.round_rect({b.x + 4, b.y - 4, b.w, b.h}, r, rgb(0x000000, 0.35f));
    p.round_rect(b, r, rgb(0xf4e6c0));
    const Box in = b.inset(side(b) * 0.05f);
    LookContext still = c;
    // Only the scenery is stopped. The bear further down copies c instead, so it keeps the running
    // time.
    still.time = 0;
    still.variant = std::string_view{};
    // The lambda is called on the spot to build the sky's context. Its table is static, so the
    // strings still exist after it returns, even if variant holds no more than a view of them.
    draw_sky(p, in, [&] {
        LookContext s = still;
        static const std::array<std::string, 4> v = {"", "1", "2", "3"};
        s.variant = v[static_cast<size_t>(m.cielo)];
        return s;
    }());
    // The index is the zone number itself, with an empty string at 0, so the list must stay in
    // step with kZones.
    static const std::array<std::string, kZones + 1> zonas = {"",  "1", "2", "3", "4",  "5",
                                                              "6", "7", "8", "9", "10", "11"};
    LookContext z = still;
    z.variant = zonas[static_cast<size_t>(m.zona)];
    // The backdrop starts at 18% of the height and the ground reaches up to 24%, so the ground,
    // painted later, covers the seam. In a window 100 high they span 18..78 and 0..24.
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
        // The bear's left edge goes from one bear width left of the window to the window's right
        // edge. With a window 100 by 100 the bear is 55 wide and moves from -55 to 100, so the
        // jump back to the start happens while it is outside.
        const float bw = in.h * 0.55f;
        LookContext bear = c;
        bear.variant = "run";
        draw_bear(p, {in.x - bw + (in.w + bw) * u, in.y + in.h * 0.12f, bw, bw}, bear);
    } else {
        // Without the running bear, a play mark on a dark disc shows that the preview can be
        // started.
        const Vec2 o = in.center();
        const float q = side(in) * 0.18f;
        p.circle(o, q, rgb(0x000000, 0.35f));
        p.triangle(o + Vec2{-q * 0.35f, q * 0.5f}, o + Vec2{q * 0.55f, 0},
                   o + Vec2{-q * 0.35f, -q * 0.5f}, rgb(0xffffff, 0.9f));
    }
    // The frame comes last so that it lies over the edges of the scenery. It is at least 2 units
    // thick: a side of 80 would give 1.6 and is raised to 2, while 200 gives 4.
    p.round_rect_outline(in, r * 0.6f, std::max(2.0f, side(b) * 0.02f), rgb(0x8a5a32));
}

// "store_tab_K": a tab; int "btn_store_1" 2 marks the open one. Its icon sits on the left half
// when the tab carries a label (the maps tab), centred otherwise.
void draw_store_tab(Painter& p, const Box& b, const LookContext& c) {
    // With the number held to 1..4, the default case below stands for tab 4 alone.
    const int k = std::clamp(c.variant_number(1), 1, 4);
    const bool on = c.get_int("btn_store_1", 0) == 2;
    const float r = b.h * 0.3f;
    const Color base = on ? rgb(0xffb830) : rgb(0x3a5a7a);
    p.round_rect({b.x, b.y - 5, b.w, b.h}, r, rgb(0x000000, 0.3f));
    p.round_rect(b, r, shade(base, 0.65f));
    // The face starts 8% above the bottom, so the darker shape beneath shows as a lip.
    p.round_rect({b.x, b.y + b.h * 0.08f, b.w, b.h * 0.92f}, r, base);
    p.round_rect(b.sub(0.05f, 0.55f, 0.95f, 0.9f), r * 0.7f, rgb(0xffffff, on ? 0.3f : 0.12f));
    const float s = b.h * 0.72f;
    // Tab 4 measures its icon's place from the left edge in button heights, so a wider tab leaves
    // more room for the label. At height 50 the centre is at 30 and the icon, 36 wide, covers
    // 12..48.
    const Vec2 o = k == 4 ? Vec2{b.x + b.h * 0.6f, b.center().y} : b.center();
    const Box ib{o.x - s / 2, o.y - s / 2, s, s};
    switch (k) {
    case 1: { // the upgrade ladder: rising bars and an arrow
        // The bars are 0.22, 0.40, 0.58 and 0.76 of the icon's height, and the last is green to
        // stand out as the next step.
        for (int i = 0; i < 4; ++i)
            p.round_rect({ib.x + ib.w * (0.06f + 0.22f * static_cast<float>(i)), ib.y + ib.h * 0.1f,
                          ib.w * 0.16f, ib.h * (0.22f + 0.18f * static_cast<float>(i))},
                         ib.w * 0.03f, rgb(i < 3 ? 0xffffff : 0x7dff6a));
        p.line(ib.at(0.1f, 0.55f), ib.at(0.72f, 0.92f), ib.w * 0.07f, rgb(0xffe27a));
        p.triangle(ib.at(0.82f, 0.98f), ib.at(0.6f, 0.98f), ib.at(0.78f, 0.76f), rgb(0xffe27a));
        break;
    }
    case 2: {
        // On this tab the variant is the tab's own number. Left as it is, "2" would be read as
        // kind 2 and give the treasure chest instead of the star.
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
            // The fold comes from swapping which side of a strip is raised. Strip 0 goes from 0 to
            // 0.06, strip 1 from 0.06 to 0 and strip 2 from 0 to 0.06, so neighbouring edges meet
            // at the same height.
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
        // Marks the end of the route, so it must use the same point as the path's last one.
        p.circle(ib.at(0.85f, 0.7f), ib.w * 0.06f, rgb(0xe53935));
        break;
    }
    }
}

// "store_segment_on", "store_segment_off", "store_segment_skill": one of a level bar's seven
// segments; shown lit (gold, teal for the skills) over its unlit slot.
void draw_store_segment(Painter& p, const Box& b, const LookContext& c) {
    // The shorter side sets the corner radius, so it suits both upright and lying segments.
    const float r = std::min(b.w, b.h) * 0.3f;
    if (c.variant == "off") {
        p.round_rect(b, r, rgb(0x0a1422, 0.7f));
        p.round_rect(b.inset(2), r * 0.8f, rgb(0x3a4a5e));
        return;
    }
    // A variant other than "off" or "skill" is drawn as a lit gold segment.
    const bool skill = c.variant == "skill";
    const Color lit = skill ? rgb(0x3ae0f0) : rgb(0xffc22a);
    p.round_rect(b, r, shade(lit, 0.6f));
    p.round_rect(b.inset(2), r * 0.8f, lit);
    p.round_rect(b.sub(0.12f, 0.55f, 0.88f, 0.88f), r * 0.5f, rgb(0xffffff, 0.45f));
}

// "store_panel": the backing of a whole panel; "store_card": one item's card; "store_row": one
// line of the upgrade and skill lists; "store_message": the message panel and the dialog.
void draw_store_panel(Painter& p, const Box& b, const LookContext&) {
    // The context goes unused because the panel has one state; the parameter is there to match the
    // signature shared by the looks. The borders are fixed widths, so they stay equally thick on a
    // panel of another size.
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
    // Since y grows upward, this faint white layer brightens the card's upper half.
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
    // The header band is the top fifth of the box, then drawn in by 6 to stay clear of the gold
    // border. On a box 200 high it is 40 - 12 = 28 thick.
    p.round_rect(b.sub(0, 0.8f, 1, 1).inset(6), r * 0.5f, rgb(0xffe9a8));
}

// "store_buy": a green price button, a coin on its left; greys when not interactable.
void draw_store_buy(Painter& p, const Box& b, const LookContext& c) {
    Color base = rgb(0x3aa655);
    if (c.dimmed) base = rgb(0x7a8a80);
    // The face is raised by lip and the darker base shows below it, which gives the button its
    // depth. The video, equip and skills buttons are built the same way.
    const float r = b.h * 0.32f, lip = b.h * 0.1f;
    p.round_rect(b, r, shade(base, 0.6f));
    p.round_rect({b.x, b.y + lip, b.w, b.h - lip}, r, base);
    p.round_rect(b.sub(0.04f, 0.55f, 0.96f, 0.9f), r * 0.7f, rgb(0xffffff, 0.2f));
    LookContext coin = c;
    coin.variant = "4";
    coin.time = 0;
    const float s = b.h * 0.62f;
    // Adding lip / 2 centres the coin on the raised face and not on the whole box. At height 100
    // the face spans 10..100, and the coin, 62 high, starts at 24, so both have their middle at
    // 55.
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
    // The play mark uses the button's own colour, so it looks cut out of the white frame and turns
    // grey along with the button.
    p.triangle(o + Vec2{-s * 0.18f, s * 0.24f}, o + Vec2{s * 0.26f, 0},
               o + Vec2{-s * 0.18f, -s * 0.24f}, base);
}

// "store_info": the round "i" button; its colour follows the button-colour setting (int
// "btn_info").
void draw_store_info(Painter& p, const Box& b, const LookContext& c) {
    const float r = side(b) / 2;
    const Vec2 o = b.center();
    // The fallback of 1 appears in both reads and must be the same, or a missing setting would be
    // treated as two different colours.
    Color base = button_palette(c.get_int("btn_info", 1));
    if (c.get_int("btn_info", 1) == 0) base = rgb(0x3a4a5a); // black would vanish on the panel
    p.circle(o + Vec2{0, -r * 0.08f}, r, shade(base, 0.55f));
    p.circle(o, r * 0.94f, base);
    p.ring(o, r * 0.94f, r * 0.1f, rgb(0xffffff, 0.85f));
    p.circle(o + Vec2{0, r * 0.42f}, r * 0.13f, rgb(0xffffff));
    // The stem ends at 0.18 r above the centre and the dot begins at 0.29 r, which leaves the gap
    // that makes it read as an "i".
    p.round_rect({o.x - r * 0.11f, o.y - r * 0.52f, r * 0.22f, r * 0.7f}, r * 0.08f, rgb(0xffffff));
}

// "button": the engine's button in the colour the button-colour setting gives it, which reaches
// the look through an int animator parameter ("color", or a menu button's own "btn_...").
void draw_coloured_button(Painter& p, const Box& b, const LookContext& c) {
    // Stays in use when there are no parameters or none of them matches.
    Color base = rgb(0x3a7bd5);
    // params() can give a null pointer, so it is tested before the loop. A value that is not an
    // int is skipped even if its name fits, because get_if then returns null.
    if (const auto* params = c.params())
        for (auto& [k, v] : *params)
            if (auto i = std::get_if<int>(&v); i && (k == "color" || k.starts_with("btn"))) {
                // The first match wins; if several parameters fit, the container's order decides
                // which one that is.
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
    // Half the height as radius rounds the ends fully into a pill.
    const float r = b.h / 2;
    p.round_rect({b.x + 3, b.y - 3, b.w, b.h}, r, rgb(0x000000, 0.35f));
    p.round_rect(b, r, rgb(0x6a4422));
    p.round_rect(b.inset(4), r * 0.9f, rgb(0x2a1a10));
    LookContext coin = c;
    coin.variant = "4";
    coin.time = 0;
    // The coin is larger than the pill on purpose of layout: at height 50 it measures 55, sticks
    // out 11 on the left and 2.5 above and below.
    const float s = b.h * 1.1f;
    draw_coin(p, {b.x - s * 0.2f, b.center().y - s / 2, s, s}, coin);
}

// "store_equip": a skill's equip button; the equipped one (not interactable) turns gold with a
// check mark.
void draw_store_equip(Painter& p, const Box& b, const LookContext& c) {
    // Here the dimmed flag means equipped, not unavailable, which is why the button turns gold
    // where the buy button turns grey.
    const bool puesto = c.dimmed;
    const Color base = puesto ? rgb(0xe6a010) : rgb(0x2f6fd6);
    const float r = b.h * 0.3f, lip = b.h * 0.1f;
    p.round_rect(b, r, shade(base, 0.6f));
    p.round_rect({b.x, b.y + lip, b.w, b.h - lip}, r, base);
    p.round_rect(b.sub(0.05f, 0.55f, 0.95f, 0.9f), r * 0.7f, rgb(0xffffff, 0.2f));
    // A skill that is not equipped needs no badge, so the rest is for the equipped state only.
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
    // In this function c is the crate's box. The context parameter is left unnamed, which keeps
    // the name free.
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
    // Half a lip upward puts the bolt in the middle of the raised face. Its six points repeat
    // those in draw_store_skill, so a new bolt shape has to be entered in both places.
    const Vec2 z{b.x + b.h * 0.5f, b.center().y + lip / 2};
    const float q = b.h * 0.36f;
    poly(p,
         {z + Vec2{0.1f, 1} * q, z + Vec2{-0.5f, -0.1f} * q, z + Vec2{0, -0.1f} * q,
          z + Vec2{-0.2f, -1} * q, z + Vec2{0.6f, 0.2f} * q, z + Vec2{0.1f, 0.2f} * q},
         rgb(0xfff06a));
}

// Names are registered without their number or state: "store_segment" serves "store_segment_off",
// and the draw function finds "off" in the variant. A look registered here should also be
// considered for store_look_names, which is a separate list.
void register_store_looks() {
    using engine::register_look;
    register_look("store_power", draw_store_power);
    register_look("store_super", draw_store_super);
    register_look("store_pack", draw_store_pack);
    register_look("store_skill", draw_store_skill);
    register_look("store_box", draw_store_box);
    register_look("store_coins", draw_store_coins);
    // The period of 1 matches the bear's run, which repeats after one second.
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

// Appends full look names to out and keeps what is already there: 38 numbered items, 13 maps, 4
// tabs and 17 single names, 72 in all. The general "button" look is not among them.
void store_look_names(std::vector<std::string>& out) {
    // Kind 10, the heart, is listed only as a super power-up and as a pack, so those two families
    // give ten names and the others nine. The comparison goes through string_view because
    // comparing two char pointers would compare addresses, not text.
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

} // namespace game::looks
