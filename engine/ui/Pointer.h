#pragma once
// What a mouse button or the first finger does to the widgets, apart from the game's own input:
// it presses the topmost button under it (its press actions, the pressed look while held, the
// click on release over the same button, then its release actions), drags a slider, drags a scroll
// view, and answers the adverts: the full-screen card takes every press, a banner the presses on
// its own area. A press that moves more than `drag_threshold` on a scroll view
// (on one of its buttons too) becomes a scroll: the button pops back up and is not clicked. The
// wheel scrolls the view under the pointer. Positions are screen pixels (origin bottom-left, y up).
#include "engine/core/Object.h"

namespace engine {

class World;
class Button;
class Slider;
class ScrollView;

// The button a click at `p` would reach: the highest canvas order, then the last created (the
// same choice as click_at); it may be one that is not interactable.
Button* button_at(World& w, Vec2 p);
Slider* slider_at(World& w, Vec2 p); // an interactable slider under `p`
// The scroll view a drag or the wheel at `p` moves: the one holding the button under `p`, else
// the topmost view under `p` unless a button outside it is drawn over it (a dialog over the
// view); nullptr when there is none.
ScrollView* scroll_target(World& w, Vec2 p);

class PointerRouter {
public:
    static constexpr float drag_threshold = 12; // pixels a press moves before it is a scroll

    // Each returns true when the advert card took the event, so the game must not see it.
    bool press(World& w, Vec2 p);
    bool move(World& w, Vec2 p);
    void release(World& w, Vec2 p); // the game always sees releases, so nothing stays held
    void cancel();                  // focus lost: forget the press without clicking
    bool wheel(World& w, Vec2 p, float notches); // positive notches: away from the player
    bool scrolling() const { return dragging_; }

private:
    Ref<Object> button_;
    Ref<Object> pressed_; // the button whose press actions ran: it hears the release
    Ref<Object> slider_;
    Ref<Object> view_;
    Vec2 start_{};
    float start_offset_ = 0;
    bool held_ = false;
    bool dragging_ = false;
};

// The pointer events of the window and of a script, routed one way: the first finger and the
// mouse reach the widgets through the router; what the router leaves goes to the game's input;
// while a full-screen advert is up no finger reaches the game. A script therefore does exactly
// what a player can.
class PointerInput {
public:
    void mouse_down(World& w, Vec2 p);
    void mouse_up(World& w, Vec2 p);
    void mouse_move(World& w, Vec2 p);
    void wheel(World& w, Vec2 p, float notches);
    void finger_down(World& w, long long finger, Vec2 p);
    void finger_move(World& w, long long finger, Vec2 p);
    void finger_up(World& w, long long finger, Vec2 p);
    // Focus lost: forget the press and let go of every key, button and finger held.
    void focus_lost(World& w);

private:
    PointerRouter router_;
    long long primary_finger_ = -1;
    int fingers_down_ = 0;
};

} // namespace engine
