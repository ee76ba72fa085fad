// Input sampling: per-frame edges, taps inside one frame, touches also pressing mouse button 0.
#include "engine/input/Input.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(InputTest, KeyEdgesLastOneFrame) {
    Input in;
    in.press_key("Up");
    in.sample();
    EXPECT_TRUE(in.key_down("Up"));
    EXPECT_TRUE(in.key("Up"));
    // Nothing is pressed between these samples, so the down edge clears while the held state stays
    // until release_key.
    in.sample();
    EXPECT_FALSE(in.key_down("Up"));
    EXPECT_TRUE(in.key("Up"));
    in.release_key("Up");
    in.sample();
    EXPECT_TRUE(in.key_up("Up"));
    EXPECT_FALSE(in.key("Up"));
}

TEST(InputTest, TouchPhasesAndMouseFromTouch) {
    Input in;
    in.touch_begin(0, {100, 300});
    in.sample();
    ASSERT_EQ(in.touch_count(), 1);
    EXPECT_EQ(in.touch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(in.mouse_button_down(0));
    in.touch_move(0, {100, 100});
    in.sample();
    // The delta is the new position minus the one at the last sample: y goes from 300 to 100,
    // giving -200.
    EXPECT_EQ(in.touch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(in.touch(0).delta, (Vec2{0, -200}));
    EXPECT_TRUE(in.mouse_button(0));
    in.sample();
    EXPECT_EQ(in.touch(0).phase, TouchPhase::Stationary);
    in.touch_end(0, {100, 100});
    in.sample();
    EXPECT_EQ(in.touch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(in.mouse_button_up(0));
    // An ended touch is still listed for the sample that reports Ended; the next sample drops it,
    // so the count falls to 0.
    in.sample();
    EXPECT_EQ(in.touch_count(), 0);
}

TEST(InputTest, PressAndReleaseInOneFrameStillCountsAsPressed) {
    Input in;
    in.press_mouse({1, 1});
    in.release_mouse({1, 1});
    in.sample();
    EXPECT_TRUE(in.mouse_button_down(0));
    EXPECT_TRUE(in.mouse_button_up(0));
    // Both events came before a single sample, so that sample showed both edges. This one shows
    // that the button is not left held.
    in.sample();
    EXPECT_FALSE(in.mouse_button(0));
}

TEST(InputTest, HorizontalAxisAndKeyNames) {
    Input in;
    in.press_key("Left");
    in.sample();
    EXPECT_EQ(in.axis("Horizontal"), -1);
    for (auto* good : {"Up", "Escape", "T", "7", "F3"})
        EXPECT_TRUE(Input::valid_key_name(good)) << good;
    // Names are case sensitive: "Up" passes above while "up" fails here.
    for (auto* bad : {"", "up", "Tt", "Ctrl"})
        EXPECT_FALSE(Input::valid_key_name(bad)) << bad;
}
