#include "engine/ui/Pointer.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/AdCard.h"
#include "engine/ui/Scroll.h"
#include "engine/ui/Widgets.h"

#include <cmath>
#include <limits>
#include <utility>

namespace engine {
namespace {
template <class W> W* topmost(World& w, Vec2 p, bool need_interactable) {
    W* best = nullptr;
    int best_order = std::numeric_limits<int>::min();
    for (auto& o : w.objects()) {
        if (!o->alive() || o->is_template() || !o->active()) continue;
        auto* c = o->find_component<W>();
        if (!c || !c->enabled || (need_interactable && !c->interactable) ||
            !c->rect().contains(p) || !visible_through_scrolls(*o, p))
            continue;
        const Canvas* canvas = o->find_in_parents<Canvas>();
        if (!canvas) continue;
        if (canvas->order >= best_order) best = c, best_order = canvas->order;
    }
    return best;
}

float slider_fraction(const Slider& s, Vec2 p) {
    const Rect r = s.rect();
    if (s.vertical) { // the top is the minimum, as a scroll bar reads
        const float h = r.max.y - r.min.y;
        return h > 0 ? clamp((r.max.y - p.y) / h, 0, 1) : 0;
    }
    const float w = r.max.x - r.min.x;
    return w > 0 ? clamp((p.x - r.min.x) / w, 0, 1) : 0;
}

// Where a widget is in the drawing order: its canvas order, then its creation.
std::pair<int, size_t> stacking(World& w, const Object& o) {
    const Canvas* canvas = o.find_in_parents<Canvas>();
    size_t index = 0;
    for (const auto& x : w.objects()) {
        if (x.get() == &o) break;
        ++index;
    }
    return {canvas ? canvas->order : std::numeric_limits<int>::min(), index};
}

ScrollView* enclosing_view(Object& o, Vec2 p) {
    for (Object* a = o.parent(); a; a = a->parent())
        if (auto* v = a->find_component<ScrollView>(); v && v->enabled && v->rect().contains(p))
            return v;
    return nullptr;
}
} // namespace

Button* button_at(World& w, Vec2 p) {
    return topmost<Button>(w, p, false);
}
Slider* slider_at(World& w, Vec2 p) {
    return topmost<Slider>(w, p, true);
}

ScrollView* scroll_target(World& w, Vec2 p) {
    Button* b = button_at(w, p);
    if (b)
        if (ScrollView* inside = enclosing_view(b->object(), p)) return inside;
    ScrollView* v = scroll_view_at(w, p);
    if (!v || !b) return v;
    // Both a view and a button outside it: whichever is drawn on top takes the drag.
    return stacking(w, v->object()) > stacking(w, b->object()) ? v : nullptr;
}

bool PointerRouter::press(World& w, Vec2 p) {
    w.make_current();
    held_ = true;
    dragging_ = false;
    view_ = {};
    if (advert_blocks_input(w)) {
        advert_click(w, p);
        button_ = {}, slider_ = {};
        return true;
    }
    if (advert_banner_at(w, p)) { // the banner's own tap: nothing under it hears it
        button_ = {}, slider_ = {};
        return true;
    }
    Button* b = button_at(w, p);
    Slider* s = b ? nullptr : slider_at(w, p);
    if (b) {
        button_ = b->object().ref();
        if (b->interactable) b->pressed_visual = true;
        if (b->press()) pressed_ = button_;
    } else if (s) {
        slider_ = s->object().ref();
        s->set_from_drag(slider_fraction(*s, p));
    }
    // A slider's drag is its own; anywhere else a press may turn into a scroll.
    if (ScrollView* v = s ? nullptr : scroll_target(w, p)) {
        view_ = v->object().ref();
        start_ = p;
        start_offset_ = v->offset();
    }
    return false;
}

bool PointerRouter::move(World& w, Vec2 p) {
    w.make_current();
    if (advert_blocks_input(w)) return true;
    if (!held_) return false;
    if (Object* vo = view_.get(); vo && vo->active()) {
        auto* v = vo->find_component<ScrollView>();
        if (v && !dragging_ && std::fabs(p.y - start_.y) > drag_threshold) {
            // A scroll now, not a press: the button under the start pops back up.
            dragging_ = true;
            if (Object* o = button_.get())
                if (auto* b = o->find_component<Button>()) b->pressed_visual = false;
            button_ = {};
        }
        // The content follows the finger: moving up shows what lies below.
        if (v && dragging_) v->set_offset(start_offset_ + (p.y - start_.y));
    }
    if (Object* o = button_.get()) {
        // The pressed look follows the pointer: off the button, it pops back up.
        if (auto* b = o->find_component<Button>())
            b->pressed_visual = b->interactable && button_at(w, p) == b;
    }
    if (Object* o = slider_.get())
        if (auto* s = o->find_component<Slider>(); s && o->active())
            s->set_from_drag(slider_fraction(*s, p));
    return false;
}

void PointerRouter::release(World& w, Vec2 p) {
    w.make_current();
    held_ = false;
    Object* o = button_.get();
    Object* pressed = pressed_.get();
    button_ = {}, slider_ = {}, view_ = {}, pressed_ = {};
    dragging_ = false;
    if (o)
        if (auto* b = o->find_component<Button>()) {
            b->pressed_visual = false;
            // A click counts only when released over the button it started on.
            if (!advert_blocks_input(w) && button_at(w, p) == b) click_at(w, p);
        }
    // The button that took the press hears the release, clicked, scrolled away or not.
    if (pressed)
        if (auto* b = pressed->find_component<Button>()) b->release();
}

void PointerRouter::cancel() {
    if (Object* o = button_.get())
        if (auto* b = o->find_component<Button>()) b->pressed_visual = false;
    if (Object* o = pressed_.get())
        if (auto* b = o->find_component<Button>()) b->release();
    button_ = {}, slider_ = {}, view_ = {}, pressed_ = {};
    held_ = false;
    dragging_ = false;
}

bool PointerRouter::wheel(World& w, Vec2 p, float notches) {
    w.make_current();
    if (advert_blocks_input(w)) return true;
    if (held_ && dragging_) return false; // the drag holds the view
    if (advert_banner_at(w, p)) return true;
    if (ScrollView* v = scroll_target(w, p)) v->wheel(notches);
    return false;
}

void PointerInput::mouse_down(World& w, Vec2 p) {
    if (!router_.press(w, p)) w.input().press_mouse(p);
}

void PointerInput::mouse_up(World& w, Vec2 p) {
    router_.release(w, p);
    w.input().release_mouse(p);
}

void PointerInput::mouse_move(World& w, Vec2 p) {
    if (!router_.move(w, p)) w.input().move_mouse(p);
}

void PointerInput::wheel(World& w, Vec2 p, float notches) {
    router_.wheel(w, p, notches);
}

void PointerInput::finger_down(World& w, long long finger, Vec2 p) {
    bool taken = false;
    if (fingers_down_++ == 0) {
        primary_finger_ = finger;
        taken = router_.press(w, p);
    }
    if (!taken && !advert_blocks_input(w)) w.input().touch_begin(static_cast<int>(finger), p);
}

void PointerInput::finger_move(World& w, long long finger, Vec2 p) {
    const bool taken = finger == primary_finger_ && router_.move(w, p);
    if (!taken) w.input().touch_move(static_cast<int>(finger), p);
}

void PointerInput::finger_up(World& w, long long finger, Vec2 p) {
    if (fingers_down_ > 0) --fingers_down_;
    if (finger == primary_finger_) {
        router_.release(w, p);
        primary_finger_ = -1;
    }
    w.input().touch_end(static_cast<int>(finger), p);
}

void PointerInput::focus_lost(World& w) {
    router_.cancel();
    w.input().release_all(); // keys and buttons held when focus left would never come up
    fingers_down_ = 0, primary_finger_ = -1;
}

} // namespace engine
