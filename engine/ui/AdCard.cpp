/*
 * Places, draws and hit-tests the simulated adverts, keeping no state of its own: each call asks
 * the world's ad network what is visible now. The two rectangle functions serve both drawing and
 * hit tests, so what the player sees and what a press hits stay the same area. Pointer routing
 * asks about the full-screen card first and about banners after it, matching the drawing order,
 * where the card covers the banners.
 */
#include "engine/ui/AdCard.h"

#include "engine/ads/Ads.h"
#include "engine/core/World.h"
#include "engine/render/Painter.h"

#include <cmath>
#include <cstdio>

namespace engine {
namespace {
constexpr float kW = 1280, kH = 720;
// Banner sizes come in points; a phone held sideways is about 360 points tall.
constexpr float kPointsToPixels = kH / 360.0f;
} // namespace

// A 72 pixel square, 24 pixels in from the right and top edges: x 1184 to 1256, y 624 to 696, as y
// grows upwards.
Rect advert_close_button() {
    return {{kW - 96, kH - 96}, {kW - 24, kH - 24}};
}

// Centred across the screen at 2 pixels a point: a 320 x 50 banner becomes 640 x 100, spanning x
// 320 to 960, and y 620 to 720 at the top or 0 to 100 at the bottom.
Rect advert_banner_rect(bool top, int wp, int hp) {
    const float w = static_cast<float>(wp) * kPointsToPixels,
                h = static_cast<float>(hp) * kPointsToPixels;
    const float x = (kW - w) / 2;
    return top ? Rect{{x, kH - h}, {x + w, kH}} : Rect{{x, 0}, {x + w, h}};
}

bool advert_blocks_input(World& w) {
    return w.ads().showing().has_value();
}

bool advert_banner_at(World& w, Vec2 p) {
    for (const auto& b : w.ads().visible_banners())
        if (advert_banner_rect(b.position == ads::Position::Top, b.width, b.height).contains(p))
            return true;
    return false;
}

// A press that misses the close button still returns true, so the card swallows it. Banners play
// no part here; callers test them with advert_banner_at.
bool advert_click(World& w, Vec2 p) {
    auto& net = w.ads();
    if (!net.showing()) return false;
    if (advert_close_button().contains(p)) net.press_close();
    return true;
}

static void draw_banner(Painter& p, const ads::BannerInfo& b, double t) {
    const Rect r = advert_banner_rect(b.position == ads::Position::Top, b.width, b.height);
    const Box box{r.min.x, r.min.y, r.max.x - r.min.x, r.max.y - r.min.y};
    p.rect(box, rgb(0xf7f7f2));
    p.gradient(box.sub(0, 0, 1, 1), rgb(0xfff3c4), rgb(0xffffff));
    p.rect_outline(box, 2, rgb(0xb0b0a8));
    // A little moving stripe so the banner reads as live content.
    const float u = static_cast<float>(std::fmod(t * 0.25, 1.0));
    // The stripe crosses once every 4 seconds. It is a tenth of the width and its left edge
    // travels nine tenths, so it never leaves the banner.
    p.rect({box.x + box.w * u * 0.9f, box.y + 4, box.w * 0.1f, 4}, rgb(0xf0a030, 0.6f));
    p.round_rect({box.x + 8, box.y + box.h - 30, 36, 22}, 4, rgb(0xf0b400));
    p.text("Ad", {box.x + 26, box.y + box.h - 19}, 15, rgb(0x202020));
    p.text_box("Simulated banner  \xc2\xb7  " + b.unit, box.sub(0.08f, 0.1f, 0.98f, 0.9f), 24,
               rgb(0x303848), 0, Painter::Weight::Bold, 10);
}

static void draw_card(Painter& p, const ads::Showing& s, double t) {
    const bool rewarded = s.kind == ads::Showing::Kind::Rewarded;
    p.gradient({0, 0, kW, kH}, rgb(0x10131c), rgb(0x2b3552));
    // The "video": a few shapes in motion inside a frame.
    const Box frame{200, 150, 880, 440};
    p.round_rect(frame, 24, rgb(0x000000, 0.35f));
    p.round_rect(frame.inset(6), 20, rewarded ? rgb(0x1f6f5a) : rgb(0x5a2f7a));
    const float ft = static_cast<float>(t);
    for (int i = 0; i < 6; ++i) {
        const float a = ft * (0.6f + 0.15f * static_cast<float>(i)) + static_cast<float>(i);
        const Vec2 c = frame.center() + Vec2{std::cos(a) * 300, std::sin(a * 1.3f) * 130};
        const int cols[6] = {0xffd24a, 0xff6b6b, 0x6bd5ff, 0x9dff6b, 0xffa64a, 0xd88bff};
        p.circle(c, 26 + 8 * std::sin(a * 2), rgb(cols[i], 0.85f));
    }
    p.text(rewarded ? "Rewarded video" : "Advertisement", frame.at(0.5f, 0.62f), 54, rgb(0xffffff));
    p.text_box("Simulated advert \xc2\xb7 " + s.unit, frame.sub(0.05f, 0.3f, 0.95f, 0.45f), 26,
               rgb(0xe0e6f0), 0, Painter::Weight::Regular, 12);

    // Countdown and progress.
    const double left = std::max(0.0, s.length - s.elapsed);
    char msg[128];
    // Rounding up makes 0.3 s left read as 1, not 0.
    if (!s.complete())
        std::snprintf(msg, sizeof msg,
                      rewarded ? "Reward in %d s \xe2\x80\x94 closing now gives no reward"
                               : "Advert ends in %d s",
                      static_cast<int>(std::ceil(left)));
    else
        std::snprintf(msg, sizeof msg, "%s",
                      rewarded ? "Reward earned! Close to collect it"
                               : "Close the advert to continue");
    p.text_box(msg, {200, 80, 880, 50}, 28, rgb(0xffffff), 0, Painter::Weight::Bold, 12);
    // A zero length counts as fully elapsed, which also avoids dividing by zero.
    const float frac =
        s.length > 0 ? static_cast<float>(std::min(1.0, s.elapsed / s.length)) : 1.0f;
    p.round_rect({200, 60, 880, 12}, 6, rgb(0xffffff, 0.2f));
    // The fill is at least as wide as its 12 pixel height, leaving room for both rounded ends of
    // radius 6.
    if (frac > 0) p.round_rect({200, 60, std::max(12.0f, 880 * frac), 12}, 6, rgb(0xffd24a));

    // Close button: a countdown ring around it until the advert is complete.
    const Rect cr = advert_close_button();
    const Vec2 c = (cr.min + cr.max) / 2;
    const float r = (cr.max.x - cr.min.x) / 2;
    p.circle(c, r, rgb(0x000000, 0.55f));
    p.ring(c, r - 3, 4, rgb(0xffffff, 0.25f));
    // The end angle falls as time passes: a quarter through, the arc spans 90 to 0 degrees.
    if (!s.complete()) p.arc(c, r - 3, 4, 90, 90 - 360 * frac, rgb(0xffd24a));
    const float k = r * 0.38f;
    const Color xcol = s.complete() ? rgb(0xffffff) : rgb(0xffffff, 0.7f);
    p.line(c + Vec2{-k, -k}, c + Vec2{k, k}, 5, xcol);
    p.line(c + Vec2{-k, k}, c + Vec2{k, -k}, 5, xcol);
}

void draw_adverts(Painter& p, World& w) {
    auto& net = w.ads();
    const double t = w.time();
    for (const auto& b : net.visible_banners())
        draw_banner(p, b, t);
    // The card animates on its own elapsed time, not world time, so its shapes move in step with
    // the countdown.
    if (auto s = net.showing()) draw_card(p, *s, s->elapsed);
}

} // namespace engine
