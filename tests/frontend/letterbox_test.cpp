// Window positions to game screen points through the letterbox, at any window size.
#include "engine/render/Letterbox.h"

#include <gtest/gtest.h>

namespace {

// For a position on a black bar, expected holds the nearest point on the picture's edge, because
// to_screen() clamps.
struct Case {
    const char* what;
    engine::Vec2 window;   // window size
    engine::Vec2 pos;      // window position, top-left origin, y down
    engine::Vec2 expected; // game screen point, bottom-left origin, y up
    bool inside;           // on the picture (not on a black bar)
};

// The picture keeps its 16:9 shape and is centred. A 1920 x 720 window shows it 1280 wide with
// bars of 320, so x = 100 clamps to 0 and x = 1700 to 1280. At 1000 x 700 the scale is 0.78125 and
// the picture 562.5 high; the bars are 68.75, which puts its bottom edge at 631.25.
const Case kCases[] = {
    {"design size, top-left corner", {1280, 720}, {0, 0}, {0, 720}, true},
    {"design size, bottom-right corner", {1280, 720}, {1280, 720}, {1280, 0}, true},
    {"design size, a point", {1280, 720}, {100, 200}, {100, 520}, true},
    {"half size", {640, 360}, {320, 180}, {640, 360}, true},
    {"double size (high-DPI drawable)", {2560, 1440}, {2560, 0}, {1280, 720}, true},
    {"too wide: bars left and right", {1920, 720}, {320, 360}, {0, 360}, true},
    {"too wide: on the left bar", {1920, 720}, {100, 360}, {0, 360}, false},
    {"too wide: on the right bar", {1920, 720}, {1700, 100}, {1280, 620}, false},
    {"too tall: bars above and below", {1280, 1080}, {640, 180}, {640, 720}, true},
    {"too tall: on the top bar", {1280, 1080}, {640, 50}, {640, 720}, false},
    {"too tall: bottom edge of the picture", {1280, 1080}, {0, 900}, {0, 0}, true},
    {"portrait phone", {720, 1280}, {360, 640}, {640, 360}, true},
    {"odd size", {1000, 700}, {500, 350}, {640, 360}, true},
    {"odd size, picture corner", {1000, 700}, {0, 631.25f}, {0, 0}, true},
};

TEST(Letterbox, MapsWindowPositionsToScreenPoints) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        const auto lb = engine::Letterbox::fit(c.window);
        const engine::Vec2 got = lb.to_screen(c.pos);
        EXPECT_NEAR(got.x, c.expected.x, 0.01f);
        EXPECT_NEAR(got.y, c.expected.y, 0.01f);
        // to_screen() gives a point for every position; to_screen_inside() gives one only on the
        // picture, edges included.
        EXPECT_EQ(lb.to_screen_inside(c.pos).has_value(), c.inside);
        // A clamped point has lost its place on the bar, so only inside positions can make the way
        // back.
        if (c.inside) {
            // And back again.
            const engine::Vec2 back = lb.to_window(got);
            EXPECT_NEAR(back.x, c.pos.x, 0.01f);
            EXPECT_NEAR(back.y, c.pos.y, 0.01f);
        }
    }
}

TEST(Letterbox, MinimisedWindowDoesNotDivideByZero) {
    // Zero in both sizes, zero in one, and a negative size. The result need only be finite; no
    // particular point is promised.
    for (engine::Vec2 size : {engine::Vec2{0, 0}, engine::Vec2{0, 720}, engine::Vec2{1280, -1}}) {
        const auto p = engine::Letterbox::fit(size).to_screen({10, 10});
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    }
}

} // namespace
