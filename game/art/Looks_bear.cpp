// The bear: its poses, head and legs.
#include "game/art/Looks_parts.h"

namespace game::looks {

// ---------------------------------------------------------------- the bear

enum class Pose { Stand, Run, Jump, Roll, Fly, Hurt };

// The first match wins: a forced variant, then the animator's flags in the order tested, then the
// speed. lean must not be null; it is written on every path, and is other than 0 just for the two
// ends of the cloak flight.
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
    // Start and end are tested before the plain "capa", which may be set at the same time and
    // would lose the lean.
    if (c.get_bool("capa_inicio")) return *lean = 20, Pose::Fly;
    if (c.get_bool("capa_final")) return *lean = -15, Pose::Fly;
    if (c.get_bool("capa")) return Pose::Fly;
    if (c.get_bool("choque_pedra")) return Pose::Hurt;
    // The has() tests keep an animator without "salto" or "Toca_suelo" from counting as off the
    // ground; a bear with no parameters at all runs.
    const bool airborne = c.get_bool("saltar") || (c.has("salto") && !c.get_bool("salto")) ||
                          (c.has("Toca_suelo") && !c.get_bool("Toca_suelo"));
    if (airborne) return Pose::Jump;
    // A missing speed means running, not standing. 0.05 stands, while exactly 0.1 already runs.
    if (c.has("Velocidad_oso") && c.get_float("Velocidad_oso") < 0.1f) return Pose::Stand;
    return Pose::Run;
}

const Color kFur = rgb(0xa8703f);
const Color kFurDark = rgb(0x7a4c28);
const Color kMuzzle = rgb(0xe8c89a);
const Color kInk = rgb(0x20140c);

// Offsets are fractions of r, so the head scales as one piece. The order is back to front: the
// skull covers the lower part of the ears, and the snout lies over the skull.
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
            // One full turn per kBearCycle brings the stars back to their start when the cycle
            // repeats. 2.1 radians is about 120 degrees, which spaces the three evenly.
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
    // At 0 degrees the leg hangs straight down, and positive angles swing the foot forwards, to
    // the right: a length of 10 at 30 degrees puts the foot 5 ahead of the hip and 8.7 below it.
    const Vec2 foot = hip + rotate({0, -len}, deg);
    p.line(hip, foot, w, col);
    p.ellipse(foot + Vec2{w * 0.15f, 0}, w * 0.62f, w * 0.45f, shade(col, 0.8f));
}

void draw_bear(Painter& p, const Box& b, const LookContext& c) {
    float lean = 0;
    const Pose pose = bear_pose(c, &lean);
    const float s = side(b);
    // The seed shifts the clock, so bears with different seeds do not move in step.
    const float t = ft(c) + c.seed * 10;
    const Vec2 ctr = b.center();

    if (pose == Pose::Roll) {
        // A ball of fur spinning forwards, ears and a glimpse of the face going round.
        const float r = s * 0.42f;
        const Vec2 o = ctr + Vec2{0, -s * 0.06f};
        // Negative degrees turn clockwise, which is rolling to the right. 720 degrees a cycle is
        // two whole turns, so the face is back in place when the cycle repeats.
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

    // One swing there and back takes 2 pi / 14, about 0.45 s. kBearCycle has to hold a whole
    // number of them, or the legs jump at the repeat.
    const float run_phase = std::sin(t * 14);
    float bob = 0, body_deg = 0, leg_swing = 0;
    switch (pose) {
    case Pose::Run:
        // The absolute value lifts the body twice a swing, highest when the legs are furthest
        // apart: up to 4 for a side of 100.
        bob = std::fabs(run_phase) * s * 0.04f, leg_swing = 35;
        break;
    case Pose::Jump:
        body_deg = 8;
        break;
    case Pose::Fly:
        // Level flight is -8 degrees; the take-off lean of 20 makes it 12, nose up, and the
        // landing lean of -15 makes it -23, nose down.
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
    // Turns a point given relative to the body into the box's coordinates. It moves positions
    // only, so legs and ellipses are also given body_deg for their own angle.
    auto at = [&](Vec2 local) { return body + rotate(local, body_deg); };

    // Back legs and arm (behind the body): darker.
    const float lw = r * 0.42f, ll = r * 0.75f;
    if (pose == Pose::Fly) { // the cloak streams back from the shoulders
        const float wt = t * (2 * kPi / kBearCycle);
        // The outline starts at the neck, follows the upper edge to the tail and returns along the
        // lower one. The wave is multiplied by u, so the cloth is still at the shoulders and moves
        // most at the end.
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
        // The far legs swing against each other, and the near pair below uses the opposite signs,
        // so diagonal legs move together. Standing and hurt bears also come here, with a swing of
        // 0.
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
        // These angles leave out body_deg: the hind foot points forwards and the front one back,
        // which draws the feet together under the body.
        bear_leg(p, at({-r * 0.3f, -r * 0.5f}), ll, lw, 25, kFur);
        bear_leg(p, at({r * 0.7f, -r * 0.45f}), ll, lw, -25, kFur);
    } else {
        bear_leg(p, at({-r * 0.3f, -r * 0.5f}), ll, lw, body_deg + leg_swing * run_phase, kFur);
        bear_leg(p, at({r * 0.72f, -r * 0.5f}), ll, lw, body_deg - leg_swing * run_phase, kFur);
    }

    // In flight the head sits lower and further forward, in line with the body. Only its centre
    // turns with the body; the face itself stays upright.
    const Vec2 head = pose == Pose::Fly ? at({r * 1.35f, r * 0.45f}) : at({r * 1.05f, r * 0.75f});
    bear_head(p, head, r * 0.72f, pose == Pose::Hurt, t);
}

} // namespace game::looks
