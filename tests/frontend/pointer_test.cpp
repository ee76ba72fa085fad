// What a press does to the widgets and the advert card, without a window: the click lands on the
// topmost button and only when released over it, sliders follow the drag, and while a full-screen
// advert shows nothing reaches the game; its close button pays a rewarded video only at the end;
// a banner takes the presses on its own area.
#include "engine/ads/Ads.h"
#include "engine/core/Inspect.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/AdCard.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Widgets.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Presses final : engine::Behaviour<Presses> {
    int low = 0, high = 0, moved = 0;
    std::string heard; // press (d), click (c) and release (u) of the low button, in order
    void Low() { ++low, heard += 'c'; }
    void High() { ++high; }
    void Moved() { ++moved; }
    void Down() { heard += 'd'; }
    void Up() { heard += 'u'; }
};

} // namespace

ENGINE_ACTIONS(Presses, Low, High, Moved, Down, Up);

namespace {

using engine::Vec2;

class PointerFixture : public ::testing::Test {
protected:
    void SetUp() override {
        w.make_current();
        presses = &w.create("Presses").add<Presses>();
        auto& low_canvas = w.create("Low canvas");
        low_canvas.add<engine::Canvas>().order = 0;
        auto& high_canvas = w.create("High canvas");
        high_canvas.add<engine::Canvas>().order = 3;
        // The high button is created first but its canvas is on top.
        high = &button(high_canvas, {400, 300}, "Presses.High");
        low = &button(low_canvas, {450, 300}, "Presses.Low");
        auto& s = w.create("Slider", &low_canvas);
        s.set_position({640, 100});
        slider = &s.add<engine::Slider>();
        slider->size = {400, 30};
        slider->on_change.push_back({{}, "Presses.Moved"});
    }
    engine::Button& button(engine::Object& canvas, Vec2 at, const char* action) {
        auto& o = w.create(action, &canvas);
        o.set_position(at);
        auto& b = o.add<engine::Button>();
        b.size = {200, 80};
        b.add_action(action);
        return b;
    }
    void tap(Vec2 down, Vec2 up) {
        router.press(w, down);
        router.release(w, up);
    }
    engine::World w;
    engine::PointerRouter router;
    Presses* presses = nullptr;
    engine::Button* high = nullptr;
    engine::Button* low = nullptr;
    engine::Slider* slider = nullptr;
};

TEST_F(PointerFixture, ClicksLandOnTheTopmostButtonOnRelease) {
    struct Case {
        const char* what;
        Vec2 down, up;
        int high, low;
    };
    const Case cases[] = {
        {"overlap: the higher canvas wins", {420, 300}, {420, 300}, 1, 0},
        {"only the low button here", {530, 300}, {530, 300}, 0, 1},
        {"released off the button", {530, 300}, {800, 500}, 0, 0},
        {"dragged from one button onto another", {310, 300}, {530, 300}, 0, 0},
        {"nothing under the press", {900, 600}, {900, 600}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        presses->high = presses->low = 0;
        tap(c.down, c.up);
        EXPECT_EQ(presses->high, c.high);
        EXPECT_EQ(presses->low, c.low);
        EXPECT_FALSE(high->pressed_visual || low->pressed_visual) << "still drawn pressed";
    }
}

TEST_F(PointerFixture, PressedLookWhileHeldAndOnlyOverTheButton) {
    router.press(w, {530, 300});
    EXPECT_TRUE(low->pressed_visual);
    router.move(w, {800, 500});
    EXPECT_FALSE(low->pressed_visual);
    router.move(w, {530, 310});
    EXPECT_TRUE(low->pressed_visual);
    router.release(w, {530, 310});
    EXPECT_FALSE(low->pressed_visual);
    EXPECT_EQ(presses->low, 1);
}

TEST_F(PointerFixture, ANotInteractableButtonOnTopBlocksTheOneBelow) {
    high->interactable = false;
    tap({420, 300}, {420, 300});
    EXPECT_FALSE(high->pressed_visual);
    EXPECT_EQ(presses->high, 0);
    EXPECT_EQ(presses->low, 0);
}

// Press and release actions bracket every press of the button, clicked or not, greyed out or
// not, and a press lost with the focus still hears its release.
TEST_F(PointerFixture, PressAndReleaseActionsBracketEveryPress) {
    low->add_press_actions("Presses.Down", "Presses.Up");
    struct Case {
        const char* what;
        Vec2 down, up;
        bool interactable, cancel;
        const char* heard;
    };
    const Case cases[] = {
        {"a click", {530, 300}, {530, 300}, true, false, "dcu"},
        {"released off the button", {530, 300}, {800, 500}, true, false, "du"},
        {"greyed out: no click", {530, 300}, {530, 300}, false, false, "du"},
        {"focus lost while held", {530, 300}, {530, 300}, true, true, "du"},
        {"pressed elsewhere", {900, 600}, {530, 300}, true, false, ""},
        {"the button above takes it", {420, 300}, {420, 300}, true, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        presses->heard.clear();
        low->interactable = c.interactable;
        router.press(w, c.down);
        if (c.cancel) router.cancel();
        router.release(w, c.up);
        EXPECT_EQ(presses->heard, c.heard);
    }
}

TEST_F(PointerFixture, DraggingASliderSetsItsValue) {
    router.press(w, {540, 100}); // a quarter along
    EXPECT_NEAR(slider->value, 0.25f, 0.01f);
    router.move(w, {2000, 100}); // past the end: clamped
    EXPECT_NEAR(slider->value, 1.0f, 0.001f);
    router.release(w, {2000, 100});
    router.move(w, {440, 100}); // not held any more
    EXPECT_NEAR(slider->value, 1.0f, 0.001f);
    EXPECT_EQ(presses->moved, 2);
}

class AdvertCard : public PointerFixture {
protected:
    void show_rewarded() {
        auto& net = w.ads();
        net.rewarded().load("unit");
        net.update(10);
        ASSERT_TRUE(net.rewarded().is_loaded());
        reward_id = net.rewarded().subscribe([this](const engine::ads::Reward&) { ++rewards; });
        net.rewarded().show();
        ASSERT_TRUE(net.showing().has_value());
    }
    Vec2 close_point() const {
        const engine::Rect r = engine::advert_close_button();
        return (r.min + r.max) / 2;
    }
    int rewards = 0;
    int reward_id = 0;
};

TEST_F(AdvertCard, TakesEveryPressWhileItShows) {
    show_rewarded();
    EXPECT_TRUE(router.press(w, {530, 300})) << "the game would see this press";
    router.release(w, {530, 300});
    EXPECT_EQ(presses->low, 0);
    EXPECT_TRUE(w.ads().showing().has_value()) << "a press beside the close button closed it";
}

TEST_F(AdvertCard, ClosingEarlyGivesNoReward) {
    show_rewarded();
    w.ads().update(1.0); // not yet at the end
    router.press(w, close_point());
    router.release(w, close_point());
    EXPECT_FALSE(w.ads().showing().has_value());
    w.ads().update(0.1);
    EXPECT_EQ(rewards, 0);
}

TEST_F(AdvertCard, ClosingAfterTheEndGivesTheReward) {
    show_rewarded();
    w.ads().update(1000);
    ASSERT_TRUE(w.ads().showing().has_value()) << "the card should wait for its close button";
    router.press(w, close_point());
    router.release(w, close_point());
    EXPECT_FALSE(w.ads().showing().has_value());
    w.ads().update(0.1);
    EXPECT_EQ(rewards, 1);
    // Once it is gone, presses reach the buttons again.
    tap({530, 300}, {530, 300});
    EXPECT_EQ(presses->low, 1);
}

// A banner takes the presses on its own area: the button under it is not clicked and the game
// does not see the touch; beside it, both work as ever. The window and the scripts share this
// route (PointerInput).
TEST_F(PointerFixture, ABannerTakesThePressesOnItsOwnArea) {
    button(*low->object().parent(), {640, 50}, "Presses.Low"); // a button under the banner
    engine::ads::BannerView banner(w.ads(), "unit", engine::ads::Position::Bottom);
    banner.load();
    banner.show();
    w.ads().update(10);
    ASSERT_TRUE(banner.visible());
    engine::PointerInput input;
    struct Case {
        const char* what;
        Vec2 at;
        int clicks;
        bool game_sees;
    };
    const Case cases[] = {
        {"on the banner", {640, 50}, 0, false},
        {"above the banner", {640, 110}, 0, true},
        {"the low button, clear of the banner", {530, 300}, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        presses->low = 0;
        input.finger_down(w, 0, c.at);
        w.input().sample();
        EXPECT_EQ(w.input().mouse_button_down(0), c.game_sees);
        input.finger_up(w, 0, c.at);
        w.input().sample();
        EXPECT_EQ(presses->low, c.clicks);
    }
    // A mouse click on the banner is the banner's too.
    presses->low = 0;
    input.mouse_down(w, {640, 50});
    input.mouse_up(w, {640, 50});
    EXPECT_EQ(presses->low, 0);
}

} // namespace
