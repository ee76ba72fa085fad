// Scroll views: the content moves within its limits, a drag that starts on a button scrolls
// instead of pressing it, a button scrolled out of the viewport cannot be pressed, the wheel and
// the scroll bar move the same offset, and a dialog over a view keeps the view still.
#include "engine/core/Inspect.h"
#include "engine/core/World.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Scroll.h"
#include "engine/ui/Widgets.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct Taps final : engine::Behaviour<Taps> {
    int row = 0, dialog = 0;
    void Row() { ++row; }
    void Dialog() { ++dialog; }
};

} // namespace

ENGINE_ACTIONS(Taps, Row, Dialog);

namespace {

using engine::Vec2;

// A 400 x 300 viewport centred at (640, 360), so its top edge is y 510 and its bottom 210, over
// a content list 1000 pixels tall whose first row sits at the top.
class ScrollFixture : public ::testing::Test {
protected:
    void SetUp() override {
        w.make_current();
        taps = &w.create("Taps").add<Taps>();
        canvas = &w.create("Canvas");
        canvas->add<engine::Canvas>();
        canvas->set_position({640, 360});
        auto& vo = w.create("View", canvas);
        vo.set_position({640, 360});
        view = &vo.add<engine::ScrollView>();
        view->size = {400, 300};
        view->content_height = 1000;
        content = &w.create("Content", &vo);
        content->set_position({640, 360});
        view->content = content->ref();
        // Row k at y 480 - 100 k (world, at offset 0): rows 0..2 in view, row 5 below it.
        for (int k = 0; k < 10; ++k) {
            auto& r = w.create("Row" + std::to_string(k), content);
            r.set_position({640, 480.0f - 100.0f * static_cast<float>(k)});
            auto& b = r.add<engine::Button>();
            b.size = {300, 80};
            b.add_action("Taps.Row");
        }
        auto& bar = w.create("Bar", canvas);
        bar.set_position({860, 360});
        slider = &bar.add<engine::Slider>();
        slider->vertical = true;
        slider->size = {20, 300};
        view->scroll_bar = bar.ref();
    }
    void drag(Vec2 from, Vec2 to, int steps = 4) {
        router.press(w, from);
        for (int k = 1; k <= steps; ++k)
            router.move(w, from + (to - from) * (static_cast<float>(k) / steps));
        router.release(w, to);
    }
    engine::Object& row(int k) { return *w.find("Row" + std::to_string(k)); }

    engine::World w;
    Taps* taps = nullptr;
    engine::Object* canvas = nullptr;
    engine::Object* content = nullptr;
    engine::ScrollView* view = nullptr;
    engine::Slider* slider = nullptr;
    engine::PointerRouter router;
};

TEST_F(ScrollFixture, OffsetStaysWithinTheContentAndMovesIt) {
    EXPECT_FLOAT_EQ(view->max_offset(), 700);
    struct Case {
        float set;
        float expected;
    };
    for (const Case c : {Case{250, 250}, Case{-40, 0}, Case{5000, 700}, Case{NAN, 0},
                         Case{INFINITY, 0}, Case{700, 700}}) {
        view->set_offset(c.set);
        EXPECT_FLOAT_EQ(view->offset(), c.expected) << "set " << c.set;
        // The content (and every row) moved up by the offset.
        EXPECT_FLOAT_EQ(row(0).position().y, 480 + c.expected);
    }
    // Content shorter than its viewport does not scroll at all.
    view->content_height = 200;
    view->set_offset(100);
    EXPECT_FLOAT_EQ(view->offset(), 0);
    EXPECT_FLOAT_EQ(view->fraction(), 0);
}

TEST_F(ScrollFixture, DragOnAButtonScrollsAndDoesNotPressIt) {
    // Up by 150 from row 1: the list follows the finger, no row is pressed.
    drag({640, 380}, {640, 530});
    EXPECT_FLOAT_EQ(view->offset(), 150);
    EXPECT_EQ(taps->row, 0);
    EXPECT_FALSE(row(1).find_component<engine::Button>()->pressed_visual);
    // Down again past the top: held at 0.
    drag({640, 380}, {640, 100});
    EXPECT_FLOAT_EQ(view->offset(), 0);
    EXPECT_EQ(taps->row, 0);
    // A jitter within the threshold is still a press.
    drag({640, 380}, {640, 380 + engine::PointerRouter::drag_threshold - 2});
    EXPECT_EQ(taps->row, 1);
    EXPECT_FLOAT_EQ(view->offset(), 0);
    // A sideways move is no scroll either, and the press still counts over the same button.
    drag({600, 380}, {700, 385});
    EXPECT_EQ(taps->row, 2);
}

TEST_F(ScrollFixture, OnlyWhatTheViewportShowsCanBePressed) {
    // Row 5 lies at y -20, below the viewport (bottom 210): not there for a click.
    EXPECT_FALSE(engine::click_at(w, {640, 180}));
    EXPECT_EQ(engine::button_at(w, {640, 180}), nullptr);
    // Scrolled by 500, row 5 is at 480 and row 0 at 980, out of sight above.
    view->set_offset(500);
    EXPECT_TRUE(engine::click_at(w, {640, 480}));
    EXPECT_EQ(taps->row, 1);
    EXPECT_EQ(engine::button_at(w, {640, 480}), row(5).find_component<engine::Button>());
    // A point outside the viewport over where a row is drawn to: nothing.
    EXPECT_FALSE(engine::click_at(w, {640, 580}));
    EXPECT_EQ(taps->row, 1);
}

TEST_F(ScrollFixture, WheelAndScrollBarMoveTheSameOffset) {
    router.wheel(w, {640, 300}, -2); // towards the player: further down the list
    EXPECT_FLOAT_EQ(view->offset(), 2 * view->wheel_step);
    EXPECT_FLOAT_EQ(slider->value, view->fraction());
    router.wheel(w, {640, 300}, 10);
    EXPECT_FLOAT_EQ(view->offset(), 0);
    router.wheel(w, {100, 100}, -3); // not over the view
    EXPECT_FLOAT_EQ(view->offset(), 0);

    // Dragging the bar: its top is the list's top, its bottom the end.
    router.press(w, {860, 360});
    router.move(w, {860, 210});
    router.release(w, {860, 210});
    EXPECT_FLOAT_EQ(slider->value, 1);
    view->on_frame(); // the view follows its bar on its frame
    EXPECT_FLOAT_EQ(view->offset(), 700);
    // A drag on the bar scrolled nothing through the view's own drag either.
    EXPECT_EQ(taps->row, 0);
    view->set_fraction(0.5f);
    EXPECT_FLOAT_EQ(slider->value, 0.5f);
    EXPECT_FLOAT_EQ(view->offset(), 350);
}

TEST_F(ScrollFixture, ADialogOverTheViewKeepsItStill) {
    auto& top = w.create("Dialog canvas");
    top.add<engine::Canvas>().order = 5;
    auto& d = w.create("Dialog", &top);
    d.set_position({640, 360});
    auto& b = d.add<engine::Button>();
    b.size = {200, 100};
    b.add_action("Taps.Dialog");
    EXPECT_EQ(engine::scroll_target(w, {640, 360}), nullptr);
    router.wheel(w, {640, 360}, -2);
    drag({640, 340}, {640, 500});
    EXPECT_FLOAT_EQ(view->offset(), 0);
    EXPECT_EQ(taps->row, 0);
    // Beside the dialog the view still scrolls.
    EXPECT_EQ(engine::scroll_target(w, {500, 250}), view);
}

TEST_F(ScrollFixture, AVeilBehindTheViewDoesNotStopItsDrag) {
    // A full-screen veil made before the view, on the same canvas (a modal panel's backing):
    // the view is drawn over it, so a drag between the rows still scrolls.
    auto& veil_canvas = w.create("Veil canvas");
    veil_canvas.add<engine::Canvas>().order = -1;
    auto& veil = w.create("Veil", &veil_canvas);
    veil.set_position({640, 360});
    veil.add<engine::Button>().size = {1280, 720};
    const Vec2 between{520, 430}; // left of the rows, inside the viewport
    EXPECT_EQ(engine::scroll_target(w, between), view);
    drag(between, between + Vec2{0, 100});
    EXPECT_FLOAT_EQ(view->offset(), 100);
    // Outside the viewport the veil holds the press.
    EXPECT_EQ(engine::scroll_target(w, {100, 100}), nullptr);
}

TEST_F(ScrollFixture, CancelledDragLeavesNothingHeld) {
    router.press(w, {640, 380});
    router.move(w, {640, 450});
    EXPECT_TRUE(router.scrolling());
    router.cancel();
    EXPECT_FALSE(router.scrolling());
    router.move(w, {640, 600}); // nothing held: no scroll
    EXPECT_FLOAT_EQ(view->offset(), 70);
    router.release(w, {640, 600});
    EXPECT_EQ(taps->row, 0);
}

} // namespace
