// What the bear picks up, what it runs into, and the power-ups' effects drawn over it.
#include "game/art/Looks_parts.h"

namespace game::looks {

// ---------------------------------------------------------------- pickups

void draw_coin(Painter& p, const Box& b, const LookContext& c) {
    // A variant number of 1, 2 or 4 settles the value. Anything else falls back to the two flags,
    // where moneda_4 wins if both are set, and with neither set the coin is a 1. So the value is
    // one of these three by the time the metal is chosen.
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
    // The same numeral again, faint and shifted a little up and to the left, gives the ink a lit
    // edge. It has to come after the dark one.
    p.text(numeral, o + Vec2{-r * 0.05f, r * 0.03f}, r * 1.25f, rgb(m.light, 0.35f));
    // The phase runs from 0 to 1 once per turn and the glint shows only in the first quarter. Its
    // reach falls with it: at 0.1 the factor is 0.6, and at 0.25 it is 0, so the star shrinks away
    // instead of popping off.
    const float tw = std::fmod(ft(c) / kCoinTurn + c.seed, 1.0f); // a glint every turn
    if (tw < 0.25f)
        p.star(o + Vec2{r * 0.45f * sq, r * 0.5f}, r * 0.3f * (1 - tw * 4), r * 0.08f, 4,
               rgb(0xffffff));
}

void draw_honey(Painter& p, const Box& b, const LookContext&) {
    const float s = side(b);
    // Positive y is up. The pot reaches 0.32 s below this point and its honey 0.42 s above it, so
    // lowering the point by 0.06 s puts the two ends at -0.38 and +0.36 and the jar sits nearly
    // centred in the box.
    const Vec2 o = b.center() + Vec2{0, -s * 0.06f};
    p.ellipse(o + Vec2{0, -s * 0.36f}, s * 0.32f, s * 0.06f, rgb(0x000000, 0.18f));
    p.ellipse(o, s * 0.36f, s * 0.32f, rgb(0xd4881e));
    p.ellipse(o + Vec2{-s * 0.1f, s * 0.08f}, s * 0.12f, s * 0.16f, rgb(0xf2b24a, 0.8f));
    p.round_rect({o.x - s * 0.26f, o.y + s * 0.22f, s * 0.52f, s * 0.14f}, s * 0.05f,
                 rgb(0xa8621a));
    // Honey spilling over the rim.
    p.round_rect({o.x - s * 0.24f, o.y + s * 0.3f, s * 0.48f, s * 0.12f}, s * 0.06f, rgb(0xffb300));
    // The drip starts inside the spilled honey (its top at 0.36 s, the spill's bottom at 0.3 s),
    // so the two shapes join without a seam. The circle after it is centred on the drip's lower
    // end and slightly wider, which makes the hanging drop.
    p.round_rect({o.x - s * 0.12f, o.y + s * 0.1f, s * 0.07f, s * 0.26f}, s * 0.035f,
                 rgb(0xffb300));
    p.circle({o.x - s * 0.085f, o.y + s * 0.1f}, s * 0.05f, rgb(0xffb300));
    p.round_rect({o.x + s * 0.08f, o.y + s * 0.18f, s * 0.06f, s * 0.18f}, s * 0.03f,
                 rgb(0xffb300));
    // A hexagon label, the honeycomb mark.
    std::vector<Vec2> hex;
    // Corners lie 60 degrees apart starting at the right, so the hexagon points sideways. The last
    // term moves the whole label off the jar's middle, down and to the right.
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
    // The bone starts at the centre and is painted before the meat, so the meat hides its inner
    // end and only the knuckles stick out.
    p.line(o, tip, s * 0.1f, bone);
    p.circle(tip + Vec2{s * 0.04f, -s * 0.04f}, s * 0.07f, bone);
    p.circle(tip + Vec2{-s * 0.03f, s * 0.05f}, s * 0.07f, bone);
    p.circle(tip + Vec2{s * 0.03f, s * 0.01f}, s * 0.03f, bone_dark);
    // The meat's three ellipses share one tilt. They must keep it together, or the dark edge, the
    // flesh and the highlight stop nesting.
    p.ellipse(o + Vec2{-s * 0.08f, -s * 0.06f}, s * 0.34f, s * 0.28f, rgb(0x8e2f1c), -30);
    p.ellipse(o + Vec2{-s * 0.1f, -s * 0.04f}, s * 0.3f, s * 0.24f, rgb(0xc4472c), -30);
    p.ellipse(o + Vec2{-s * 0.2f, s * 0.04f}, s * 0.1f, s * 0.06f, rgb(0xf08a6a, 0.8f), -30);
    p.arc(o + Vec2{-s * 0.1f, -s * 0.04f}, s * 0.22f, s * 0.03f, 200, 280, rgb(0x8e2f1c, 0.7f));
}

// An opened box: the light it gave off where it stood. The prize the box held takes its place
// in front of this, so none of the box is drawn once it has opened.
void opened_box_light(Painter& p, Vec2 o, float s, const LookContext& c) {
    // Ten rays 36 degrees apart close the circle. Each is about 10 degrees wide (0.05 s either
    // side at a distance of 0.55 s), which leaves gaps between them, and the sine swings all of
    // them together by up to 4 degrees each way.
    for (int i = 0; i < 10; ++i) {
        const float a = static_cast<float>(i) * 36 + std::sin(ft(c) * 2) * 4;
        p.triangle(o, o + rotate({s * 0.55f, -s * 0.05f}, a), o + rotate({s * 0.55f, s * 0.05f}, a),
                   rgb(0xfff6c0, 0.45f));
    }
    // The disc goes on last to soften the middle, where the see-through rays all meet and their
    // colours add up.
    p.circle(o, s * 0.26f, rgb(0xffffff, 0.55f));
}

void draw_gift(Painter& p, const Box& b, const LookContext& c) {
    // Either the variant or the look's own name can ask for the super gift, so both ways of
    // requesting it draw the same box.
    const bool super = c.variant == "super" || c.name == "gift_super";
    const float s = side(b);
    const Vec2 o = b.center();
    // Only the value 1 counts as opened. The return has to come before any of the box is painted.
    if (c.get_int("abrir", 0) == 1) return opened_box_light(p, o, s, c);
    const Color body = super ? rgb(0x7b3fe4) : rgb(0xe53935);
    const Color body_dark = shade(body, 0.72f);
    const Color ribbon = super ? rgb(0xffd23f) : rgb(0xffe066);
    const Box box{o.x - s * 0.36f, o.y - s * 0.42f, s * 0.72f, s * 0.56f};
    p.rect(box, body);
    // The arguments of sub are two corners given as fractions of the box, not a corner and a size:
    // this is the strip from 72% of the width to the right edge.
    p.rect(box.sub(0.72f, 0, 1, 1), body_dark);
    p.rect(box.sub(0.42f, 0, 0.58f, 1), ribbon);
    // The lid's bottom is at 0.10 s and the box's top at 0.14 s, so they overlap by 0.04 s and no
    // gap shows. The lid also sticks out 0.04 s on each side.
    const Box lid{o.x - s * 0.4f, o.y + s * 0.1f, s * 0.8f, s * 0.16f};
    p.rect(lid, shade(body, 1.12f));
    p.rect(lid.sub(0.42f, 0, 0.58f, 1), ribbon);
    // The bow hangs from the middle of the lid's top edge, so it follows if the lid is moved or
    // resized.
    const Vec2 knot{o.x, lid.y + lid.h};
    p.ellipse(knot + Vec2{-s * 0.12f, s * 0.07f}, s * 0.13f, s * 0.07f, ribbon, 25);
    p.ellipse(knot + Vec2{s * 0.12f, s * 0.07f}, s * 0.13f, s * 0.07f, ribbon, -25);
    p.circle(knot + Vec2{0, s * 0.02f}, s * 0.05f, shade(ribbon, 0.85f));
    if (super) {
        p.star(box.center() + Vec2{0, -s * 0.02f}, s * 0.14f, s * 0.06f, 5, rgb(0xffffff));
        const float tw = ft(c) * 3 + c.seed * 6;
        for (int i = 0; i < 3; ++i) {
            // A spacing of 2.1 radians is close to a third of a turn, so the three sparkles stay
            // spread out as they circle the box. Their size comes from the same angle, which makes
            // them twinkle at different moments.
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
    // At 6 radians per second this makes one bob per kBeeCycle. The whole body, head and wings
    // hang on this point, so they all bob together.
    const Vec2 o = b.center() + Vec2{0, std::sin(ft(c) * 6 + c.seed * 9) * s * 0.04f};
    const float rx = s * 0.36f, ry = s * 0.26f;
    // Wings first (behind), beating fast.
    const float flap = 0.35f + 0.65f * std::fabs(std::sin(ft(c) * 36 + c.seed * 20));
    // The flap factor stays between 0.35 and 1, so a wing never folds away to nothing. The wing's
    // centre rises as it grows, but by less than half its height, so its lower end stays tucked
    // behind the body, which is painted later.
    p.ellipse(o + Vec2{s * 0.05f, ry + s * 0.1f * flap}, s * 0.14f, s * 0.22f * flap,
              rgb(0xe8f6ff, 0.75f), -15);
    p.ellipse(o + Vec2{-s * 0.12f, ry + s * 0.08f * flap}, s * 0.11f, s * 0.17f * flap,
              rgb(0xd0ecff, 0.7f), 20);
    // Stinger at the back (the bee faces left).
    p.triangle(o + Vec2{rx * 0.9f, s * 0.05f}, o + Vec2{rx * 0.9f, -s * 0.07f},
               o + Vec2{rx + s * 0.14f, -s * 0.02f}, rgb(0x2a2a2a));
    p.ellipse(o, rx, ry, rgb(0xffc81a));
    // Each number is a stripe's left edge in units of rx from the middle, and each stripe is 0.2
    // wide. The last one ends at 0.8, short of the body's edge at 1.
    for (float x0 : {-0.2f, 0.22f, 0.6f}) {
        const auto band = ellipse_band(o, rx, ry, o.x + rx * x0, o.x + rx * (x0 + 0.2f));
        p.polygon(band, rgb(0x1e1a14));
    }
    p.ellipse(o + Vec2{-rx * 0.2f, ry * 0.45f}, rx * 0.4f, ry * 0.18f, rgb(0xffffff, 0.35f));
    const Vec2 head = o + Vec2{-rx * 0.95f, s * 0.03f};
    p.circle(head, s * 0.17f, rgb(0x1e1a14));
    p.circle(head + Vec2{-s * 0.06f, s * 0.04f}, s * 0.055f, rgb(0xffffff));
    // The pupil sits a little further left than the white of the eye, so the bee looks the way it
    // flies.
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
    // One sway takes kSpiderCycle, and the legs' wiggle at 5 radians per second fits into it
    // exactly three times. Keep that whole ratio if either speed changes, or the cycle no longer
    // closes.
    const float sway = std::sin(ft(c) * (5.0f / 3) + c.seed * 7) * s * 0.03f;
    const Vec2 o = b.center() + Vec2{sway, -s * 0.05f};
    // The thread's upper end uses the box's own centre, without the sway, so it stays fixed while
    // the spider swings below it. Its lower end is inside the abdomen, which is painted later and
    // covers it. The minimum width keeps it visible at small sizes.
    p.line({b.center().x, b.y + b.h}, o + Vec2{0, s * 0.2f}, std::max(1.5f, s * 0.012f),
           rgb(0xf0f0f0, 0.8f));
    const Color leg = rgb(0x2a1f33);
    const float wig = std::sin(ft(c) * 5 + c.seed * 3) * 6;
    for (int sgn : {-1, 1})
        for (int i = 0; i < 4; ++i) {
            // The four legs start at -30, -8, 14 and 36 degrees, and neighbours wiggle in opposite
            // directions.
            const float base = -30.0f + static_cast<float>(i) * 22 + wig * (i % 2 ? 1.0f : -1.0f);
            const Vec2 hip = o + Vec2{static_cast<float>(sgn) * s * 0.08f, s * 0.02f};
            // Negating both the length and the angle mirrors the leg across the body, so one
            // formula serves both sides. With no wiggle, the first right leg goes out at 10
            // degrees to the knee and then at -80 degrees to the foot.
            const Vec2 knee = hip + rotate({static_cast<float>(sgn) * s * 0.22f, 0},
                                           static_cast<float>(sgn) * (base + 40));
            const Vec2 foot = knee + rotate({static_cast<float>(sgn) * s * 0.16f, 0},
                                            static_cast<float>(sgn) * (base - 50));
            path(p, {hip, knee, foot}, s * 0.035f, leg);
        }
    // The body is painted after the legs because all the hips lie within the abdomen and are meant
    // to be hidden by it.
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
        // The ends follow the box's width and height separately, so the web stretches to fill a
        // box that isn't square. They are kept because the rings below are measured along these
        // same spokes.
        ends.push_back(o + Vec2{std::cos(a) * b.w * 0.48f, std::sin(a) * b.h * 0.48f});
        p.line(o, ends.back(), std::max(1.2f, s * 0.012f), thread);
    }
    for (int ring = 1; ring <= 4; ++ring) {
        // Dividing by 4.5 instead of 4 stops the outermost ring at about 0.89 of the spokes, so
        // their ends stick out past it.
        const float k = static_cast<float>(ring) / 4.5f;
        std::vector<Vec2> pts;
        for (int i = 0; i < spokes; ++i) {
            const Vec2 e = ends[static_cast<size_t>(i)];
            pts.push_back(o + (e - o) * k);
            // The remainder takes the last spoke (7) back to the first (0), which gives the ring a
            // sagging point in that final gap too.
            const Vec2 n = ends[static_cast<size_t>((i + 1) % spokes)];
            pts.push_back(o + ((e + n) / 2 - o) * (k * 0.85f)); // sagging between spokes
        }
        p.polyline(pts, std::max(1.0f, s * 0.01f), thread, true);
    }
    p.circle(o + Vec2{s * 0.2f, -s * 0.15f}, s * 0.02f, rgb(0xcfefff, 0.9f)); // a dew drop
}

void draw_log(Painter& p, const Box& b, const LookContext&) {
    const float h = b.h * 0.7f;
    // The body ends at 92% of the box's width. The cut end is centred on that edge and reaches a
    // further 0.3 h to the right.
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
    // The ellipses go from largest to smallest, each leaving a ring of the one before it. They are
    // narrower than they are high, so the round end looks turned partly away.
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
        // The corner's distance depends only on the seed and its index, so the outline keeps its
        // shape from frame to frame. With a roughness of 0.22 and a hash of 0.5, k is 1 - 0.22 +
        // 0.11 = 0.89.
        const float k = 1 - roughness + roughness * hash(seed, i);
        Vec2 q{std::cos(a) * b.w * 0.48f * k, std::sin(a) * b.h * 0.46f * k};
        // This touches only the lowest corners. At i = 7 (280 degrees) the sine is -0.985, so any
        // k above about 0.93 would go below 0.42 of the height and is held there.
        if (q.y < 0) q.y = std::max(q.y, -b.h * 0.42f); // flat-ish bottom to sit on the ground
        pts.push_back(o + q);
    }
    return pts;
}

void draw_stone(Painter& p, const Box& b, const LookContext& c) {
    // The limit is kColourings, so this look doesn't take number 14; the rolling stone allows it.
    // Without a variant or parameter the stone uses colouring 5.
    const int n = pick(c, "zona_enemigo", 5, 1, kColourings);
    const Stone st = stone_colours(n);
    const float s = side(b);
    p.ellipse({b.center().x, b.y + b.h * 0.08f}, b.w * 0.45f, b.h * 0.07f, rgb(0x000000, 0.2f));
    const auto outline = rock_outline(b, 7, 0.22f);
    p.polygon(outline, rgb(st.dark));
    const Box inner = b.inset(s * 0.06f);
    // Seed and roughness must match the dark outline above, so that this one is the same rock,
    // only smaller. The inset leaves a dark rim, and the shift upwards makes it thicker
    // underneath, like shade.
    auto top = rock_outline({inner.x, inner.y + s * 0.04f, inner.w, inner.h}, 7, 0.22f);
    p.polygon(top, rgb(st.base));
    p.ellipse(b.at(0.38f, 0.66f), b.w * 0.16f, b.h * 0.09f, rgb(st.light, 0.85f), 15);
    path(p, {b.at(0.55f, 0.75f), b.at(0.62f, 0.55f), b.at(0.74f, 0.48f)}, s * 0.03f, rgb(st.dark));
    path(p, {b.at(0.3f, 0.3f), b.at(0.42f, 0.38f)}, s * 0.025f, rgb(st.dark, 0.8f));
    // Moss goes on colourings 2 to 4 and frost on 11 and up, so a stone gets at most one of them.
    // draw_golem tests the same ranges; change both together.
    if (n >= 2 && n <= 4) // moss
        p.ellipse(b.at(0.5f, 0.84f), b.w * 0.22f, b.h * 0.07f, rgb(0x7fcf5a, 0.85f));
    if (n >= 11) // frost
        p.ellipse(b.at(0.45f, 0.85f), b.w * 0.25f, b.h * 0.06f, rgb(0xf0f8ff, 0.9f));
}

void draw_stone_debris(Painter& p, const Box& b, const LookContext& c) {
    // The colouring is chosen exactly as in draw_stone, so with the same variant or parameter the
    // pieces match the stone.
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
    // The lighter disc is shifted up and left, which leaves a dark crescent at the lower right.
    // Its far edge reaches about 0.96 r (0.9 plus a shift of 0.057), so it stays inside the dark
    // disc.
    p.circle(o + Vec2{-r * 0.04f, r * 0.04f}, r * 0.9f, rgb(st.base));
    // Cracks and a chip: they turn with the object, so the stone is seen to roll.
    path(p,
         {o + Vec2{-r * 0.5f, r * 0.3f}, o + Vec2{-r * 0.1f, r * 0.1f}, o + Vec2{0, -r * 0.3f},
          o + Vec2{r * 0.3f, -r * 0.5f}},
         r * 0.07f, rgb(st.dark));
    // This crack starts at the second point of the one above, so it reads as a branch of it. Move
    // the two points together.
    path(p, {o + Vec2{-r * 0.1f, r * 0.1f}, o + Vec2{r * 0.45f, r * 0.3f}}, r * 0.06f,
         rgb(st.dark));
    p.circle(o + Vec2{r * 0.45f, -r * 0.1f}, r * 0.12f, rgb(st.dark, 0.8f));
    p.circle(o + Vec2{-r * 0.5f, -r * 0.45f}, r * 0.09f, rgb(st.dark, 0.7f));
    p.ellipse(o + Vec2{-r * 0.35f, r * 0.45f}, r * 0.28f, r * 0.14f, rgb(st.light, 0.8f), 30);
    // Only colouring 14 has these dots: five of them, 72 degrees apart.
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
    // The absolute value lifts the body twice in each full swing, once for each leg. The legs and
    // the shadow are measured from the bottom of the box instead, so they stay on the ground while
    // the rest bobs.
    const Vec2 o = b.center() + Vec2{0, std::fabs(step) * s * 0.02f};
    const Color base = rgb(st.base), dark = rgb(st.dark), light = rgb(st.light);
    // The colour follows the stone's number: 11 and up get pale blue, 6, 7 and 9 pale yellow, the
    // others orange. The core in the chest uses it too.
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
    // Only the halo pulses, its opacity running from 0.07 to 0.35. The small disc on top keeps a
    // steady colour.
    p.circle(torso.at(0.55f, 0.45f), s * 0.06f, with_alpha(eyes, 0.35f * pulse));
    p.circle(torso.at(0.55f, 0.45f), s * 0.03f, eyes);
    // Head (faces left, towards the bear).
    const Box head{o.x - s * 0.3f, o.y + s * 0.26f, s * 0.34f, s * 0.24f};
    p.round_rect(head, s * 0.07f, base);
    // This shaded band lies at the height of the eyes and has to be painted before them.
    p.rect({head.x + s * 0.03f, head.y + head.h * 0.45f, head.w * 0.7f, head.h * 0.12f},
           with_alpha(dark, 0.6f));
    p.circle(head.at(0.22f, 0.52f), s * 0.05f, with_alpha(eyes, 0.4f));
    p.circle(head.at(0.22f, 0.52f), s * 0.03f, eyes);
    p.circle(head.at(0.55f, 0.52f), s * 0.05f, with_alpha(eyes, 0.4f));
    p.circle(head.at(0.55f, 0.52f), s * 0.03f, eyes);
    // Front arm, a fist raised a little.
    p.round_rect({o.x - s * 0.46f, o.y - s * 0.2f - step * s * 0.02f, s * 0.17f, s * 0.38f},
                 s * 0.06f, base);
    // The fist repeats the arm's own height expression, step included. If only one of them
    // changes, the hand comes off the arm. This arm moves against the one behind.
    p.circle({o.x - s * 0.38f, o.y - s * 0.2f - step * s * 0.02f}, s * 0.1f, dark);
    if (n >= 2 && n <= 4) p.ellipse(head.at(0.5f, 1.0f), head.w * 0.45f, s * 0.04f, rgb(0x7fcf5a));
    if (n >= 11) p.ellipse(head.at(0.5f, 1.0f), head.w * 0.45f, s * 0.04f, rgb(0xf4fbff));
}

// A flame: a round bottom narrowing to a tip that leans with the flicker.
std::vector<Vec2> flame(Vec2 base, float w, float h, float lean) {
    // The tip comes first, then the arc from right to left, so the polygon closes back to the tip
    // without crossing itself. The lean is a share of the height: 0.25 on a flame 100 high moves
    // the tip 25 sideways.
    std::vector<Vec2> out{base + Vec2{lean * h, h}};
    const int n = 14;
    // Raising the centre by w puts the lowest point of the arc exactly on the base (i = 7 gives
    // -90 degrees). The height should be clearly more than w, or there is no room left for a tip.
    const Vec2 c = base + Vec2{0, w};
    for (int i = 0; i <= n; ++i) {
        const float a = -kPi * static_cast<float>(i) / n; // right, through the bottom, to the left
        out.push_back(c + Vec2{std::cos(a) * w, std::sin(a) * w});
    }
    return out;
}

void draw_fire(Painter& p, const Box& b, const LookContext& c) {
    // The seed shifts the clock, so fires with different seeds don't flicker in step.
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
    // Layers run from the large red one to the small pale one, and each covers the middle of the
    // last. The flicker scales only the height, between 0.82 and 1.18, so the bottoms stay still
    // while the tips move at their own speeds.
    for (const auto& L : layers) {
        const float flick =
            1 + 0.12f * std::sin(t * L.speed) + 0.06f * std::sin(t * L.speed * 2.3f);
        const float lean = 0.25f * std::sin(t * L.speed * 0.7f);
        const auto f = flame(base, w * L.scale, h * L.scale * flick, lean);
        p.polygon(f, rgb(L.colour, 0.95f));
    }
    for (int i = 0; i < 3; ++i) { // sparks
        // Each spark lives 1.25 seconds, and the three start about a third of that apart. It
        // shrinks and fades to nothing as u nears 1, so its jump back down isn't seen.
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
    // The order is the painting order: the short middle spike comes last and stands in front of
    // the two tall ones. Feet are at 0.08 of the box, so a height of 0.92 just reaches the top
    // edge and is the most that fits.
    const Spike spikes[] = {{0.2f, 0.18f, 0.55f},
                            {0.78f, 0.16f, 0.5f},
                            {0.38f, 0.2f, 0.8f},
                            {0.62f, 0.2f, 0.92f},
                            {0.5f, 0.14f, 0.6f}};
    for (const auto& sp : spikes) {
        const Vec2 l = b.at(sp.x - sp.w / 2, 0.08f), r = b.at(sp.x + sp.w / 2, 0.08f),
                   tip = b.at(sp.x, 0.08f + sp.h);
        p.triangle(l, r, tip, deep);
        // The left half is painted over in a lighter blue, which makes each spike look like two
        // faces meeting in a ridge.
        p.triangle(l, b.at(sp.x, 0.08f), tip, mid);
        p.line(b.at(sp.x - sp.w * 0.15f, 0.15f), b.at(sp.x - sp.w * 0.05f, 0.08f + sp.h * 0.8f),
               side(b) * 0.02f, lightc);
    }
    // The slab covers heights 0.04 to 0.12, hiding the spikes' feet at 0.08 and joining them into
    // one block.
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
    // Like the left arm, this one reaches 0.04 of the box's width into the trunk, which is painted
    // later and hides the joint. The upright part below ends at the same right edge, 0.22 of the
    // width beyond the trunk, so the two form a clean elbow.
    p.round_rect({trunk.x + w - b.w * 0.04f, trunk.y + b.h * 0.45f, b.w * 0.26f, w * 0.7f},
                 w * 0.35f, gd);
    p.round_rect(
        {trunk.x + w + b.w * 0.22f - w * 0.7f, trunk.y + b.h * 0.45f, w * 0.7f, b.h * 0.26f},
        w * 0.35f, g);
    p.round_rect(trunk, w / 2, g);
    p.round_rect(trunk.sub(0.15f, 0.05f, 0.4f, 0.92f), w * 0.2f, gl);
    for (int i = 0; i < 8; ++i) { // spines
        // Even spines sit on the left edge and odd ones on the right, climbing from 12% to 82% of
        // the trunk. The same test picks the direction below, so each one points outwards.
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
    // The ball turns 90 degrees a second, so a full turn takes 4 seconds. The picture doesn't
    // repeat sooner, because the three coloured wedges differ.
    const float spin = ft(c) * -90 + c.seed * 360;
    p.circle(o, r, rgb(0xdedede));
    for (int i = 0; i < 6; ++i)
        p.pie(o, r * 0.97f, spin + static_cast<float>(i) * 60,
              spin + static_cast<float>(i + 1) * 60, rgb(cols[i]));
    // The cap hides the point where the six wedges meet. The shine further down ignores the spin,
    // so the light seems to stay put while the ball turns.
    p.circle(o, r * 0.16f, rgb(0xf8f8f8));
    p.ring(o, r, r * 0.04f, rgb(0x000000, 0.15f));
    p.ellipse(o + Vec2{-r * 0.35f, r * 0.4f}, r * 0.26f, r * 0.14f, rgb(0xffffff, 0.55f), 35);
}

void draw_bomb(Painter& p, const Box& b, const LookContext& c) {
    const float s = side(b);
    // The bomb is moved down and left to make room for the fuse. With its largest spark, the
    // drawing reaches about 0.44 s to the right and 0.46 s above the box's centre, within half a
    // side.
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
    // The factor stays between 0.4 and 1. At its lowest, the stars' points are at about 0.13 r and
    // 0.07 r, still outside their inner radii of 0.1 r and 0.06 r, so they keep their star shape.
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
    // The size test comes first, so an icon gets the same strong fill whether it is super or not.
    // Only the large bubble tells them apart by opacity.
    p.circle(o, r * pulse, with_alpha(edge, icono ? 0.55f : super ? 0.2f : 0.16f));
    p.ring(o, r * pulse, r * (icono ? 0.14f : 0.06f), with_alpha(edge, icono ? 1.0f : 0.8f));
    p.ring(o, r * 0.9f * pulse, r * 0.03f, with_alpha(edge, 0.35f));
    // The shine and its dot leave out the pulse, so the light stays still while the bubble swells
    // by 3%.
    p.arc(o, r * 0.78f, r * 0.07f, 110, 160, rgb(0xffffff, 0.7f));
    p.circle(o + rotate({r * 0.55f, 0}, 135), r * 0.05f, rgb(0xffffff, 0.8f));
    if (super)
        for (int i = 0; i < 5; ++i) {
            // The stars move 72 degrees per cycle, exactly the space between two of them. Each
            // star also turns by the same angle, and a five-pointed star looks the same after 72
            // degrees, so the last picture meets the first.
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
        // Multiplying by u keeps the clasp still and lets the tail swing most. Subtracting u * 5
        // from the time makes the wave travel from the clasp to the tail.
        const float wave = std::sin(t - u * 5) * b.h * 0.08f * u;
        top.push_back(b.at(0.92f - 0.88f * u, 0.8f - 0.05f * u) + Vec2{0, wave});
        // The lower edge falls away faster than the upper one: the cape is 0.18 of the box's
        // height at the clasp and 0.63 at the tail, before the wave.
        bottom.push_back(b.at(0.9f - 0.86f * u, 0.62f - 0.5f * u) + Vec2{0, wave * 1.4f});
    }
    std::vector<Vec2> shape = top;
    // The lower edge is added backwards so the outline runs around the cape instead of crossing
    // it. The index must stay signed, since the loop ends when it goes below 0.
    for (int i = n; i >= 0; --i)
        shape.push_back(bottom[static_cast<size_t>(i)]);
    p.polygon(shape, rgb(0x9e1b22));
    // The lighter face covers the part from the upper edge to 55% of the way down, and the dark
    // red left below reads as the lining.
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
        // A ring starts at the edge with an opacity of 0.2 and grows stronger as it closes in, up
        // to about 0.9. It returns to the edge at its faintest, and the other two, a third of a
        // cycle apart, cover the change.
        p.ring(o, r * u, r * 0.05f, rgb(i % 2 ? 0xff4a6a : 0x6a8aff, 0.7f * (1 - u) + 0.2f));
    }
    p.circle(o, r, rgb(0xb06aff, 0.12f));
    p.ring(o, r, r * 0.02f, rgb(0xd0a0ff, 0.5f));
}

void draw_magnet(Painter& p, const Box& b, const LookContext&) {
    const Vec2 o = b.center() + Vec2{0, side(b) * 0.05f};
    const float r = side(b) * 0.3f;
    p.arc(o, r, r * 0.5f, 0, 180, rgb(0xe53935));
    // The legs are as wide as the arc is thick and centred on its radius, so the red runs on
    // without a step. The pale tips start exactly where the red ends, at 0.55 r below the centre.
    p.rect({o.x - r - r * 0.25f, o.y - r * 0.55f, r * 0.5f, r * 0.55f}, rgb(0xe53935));
    p.rect({o.x + r - r * 0.25f, o.y - r * 0.55f, r * 0.5f, r * 0.55f}, rgb(0xe53935));
    p.rect({o.x - r - r * 0.25f, o.y - r * 1.0f, r * 0.5f, r * 0.45f}, rgb(0xdfe4ea));
    p.rect({o.x + r - r * 0.25f, o.y - r * 1.0f, r * 0.5f, r * 0.45f}, rgb(0xdfe4ea));
    p.arc(o, r * 1.1f, r * 0.08f, 120, 160, rgb(0xff9a9a, 0.8f));
}

void draw_wind(Painter& p, const Box& b, const LookContext& c) {
    for (int i = 0; i < 7; ++i) {
        // The second number passed to hash differs for height, speed, phase and length, so these
        // vary separately. Each streak keeps its own values from frame to frame, and only the time
        // moves it.
        const float y = 0.1f + 0.8f * hash(i, 3);
        const float speed = 1.2f + hash(i, 5);
        const float u = std::fmod(ft(c) * speed + hash(i, 7), 1.0f);
        const float len = 0.2f + 0.25f * hash(i, 9);
        const float x1 = 1.1f - u * 1.4f; // moving left
        const Vec2 a = b.at(x1, y), e = b.at(x1 + len, y);
        // The opacity is zero at both ends of the run, so a streak fades out before it jumps from
        // the left back to the right.
        p.line(a, e, std::max(1.5f, b.h * 0.02f), rgb(0xffffff, 0.55f * std::sin(u * kPi)));
    }
}

void draw_heart(Painter& p, const Box& b, const LookContext& c) {
    // The beat is in the unit that all the parts are measured with, so the heart grows and shrinks
    // by 5% as a whole, around its centre.
    const float s = side(b) * (1 + 0.05f * std::sin(ft(c) * 4));
    const Vec2 o = b.center();
    // The two circles overlap by 0.04 s on each side of the middle, and the triangle below closes
    // them to a point. All three share one solid colour, which hides the overlaps; a see-through
    // one would show them.
    p.circle(o + Vec2{-s * 0.18f, s * 0.1f}, s * 0.22f, rgb(0xe0304a));
    p.circle(o + Vec2{s * 0.18f, s * 0.1f}, s * 0.22f, rgb(0xe0304a));
    p.triangle(o + Vec2{-s * 0.39f, s * 0.03f}, o + Vec2{s * 0.39f, s * 0.03f},
               o + Vec2{0, -s * 0.4f}, rgb(0xe0304a));
    p.ellipse(o + Vec2{-s * 0.2f, s * 0.18f}, s * 0.08f, s * 0.05f, rgb(0xffffff, 0.6f), 30);
}

} // namespace game::looks
