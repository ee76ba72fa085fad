/*
 * Turns pointer presses, clicks and slider drags into named actions run on scene components. A
 * click at a canvas point picks one button by canvas order, and that button runs its action list
 * in order through run_action, which finds the component in the current World. Slider drags end in
 * the same call. Widget rectangles are computed afresh from the object's position and scale on
 * each request, so hit tests follow moving objects.
 */
#include "engine/ui/Widgets.h"

#include "engine/core/Inspect.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Scroll.h"

#include <cmath>

namespace engine {
namespace {
Rect rect_of(const Object& o, Vec2 size) {
    const Vec2 c = o.position();
    const Vec2 s = o.world_scale();
    // A negative scale mirrors the widget, so fabs keeps the low corner below the high one: size
    // 200 x 80 at scale (-1, 1) still gives half extents 100 and 40.
    const Vec2 half{std::fabs(size.x * s.x) / 2, std::fabs(size.y * s.y) / 2};
    return {c - half, c + half};
}
} // namespace

Rect Button::rect() const {
    return rect_of(object(), size);
}
Rect Slider::rect() const {
    return rect_of(object(), size);
}
Rect Image::rect() const {
    return rect_of(object(), size);
}

bool run_action(const ButtonAction& a) {
    World& w = World::current();
    const ActionInfo* info = find_action(a.action);
    if (!info) {
        log("no action named " + a.action);
        return false;
    }
    Component* target = nullptr;
    // A target that was set but has since gone is an error, not a reason to search the scene,
    // which could run the action on some other object.
    if (Object* t = a.target.get()) {
        for (auto& c : t->components())
            if (info->cls->matches(*c)) target = c.get();
    } else if (!a.target.empty()) {
        log("action " + a.action + ": its target object is gone");
        return false;
    } else {
        target = find_first_of_class(w, *info->cls);
    }
    if (!target) {
        log("action " + a.action + ": no such component in the scene");
        return false;
    }
    w.call_guarded(*target, a.action.c_str(), [&] { info->run(*target); });
    return true;
}

bool Button::click() {
    if (!object().alive() || !object().active() || !enabled || !interactable) return false;
    // Copy: an action may change this button's list or load another scene.
    const auto list = actions;
    // The result says that the button accepted the click; an action that fails is logged by
    // run_action and does not stop those after it.
    for (const auto& a : list)
        run_action(a);
    return true;
}

bool Button::press() {
    // A greyed-out button is still what the finger is on: it hears the press, it only cannot
    // be clicked.
    if (!object().alive() || !object().active() || !enabled) return false;
    const auto list = press_actions;
    for (const auto& a : list)
        run_action(a);
    return true;
}

void Button::release() {
    if (!object().alive()) return;
    const auto list = release_actions;
    for (const auto& a : list)
        run_action(a);
}

float Slider::fill_fraction() const {
    if (std::isnan(value)) return 0;
    const float span = max_value - min_value;
    // An empty or reversed range would divide by zero or flip the fraction, so the bar is either
    // full or empty: with both limits 1, value 1 gives 1 and value 0.5 gives 0.
    if (span <= 0) return value >= max_value ? 1.0f : 0.0f;
    return clamp((value - min_value) / span, 0.0f, 1.0f);
}

void Slider::set_from_drag(float fraction) {
    if (!interactable) return;
    // Dragging past an end stops at that limit; with limits 10 and 20, fraction 0.25 gives 12.5
    // and 1.3 gives 20.
    value = min_value + clamp(fraction, 0, 1) * (max_value - min_value);
    const auto list = on_change;
    for (const auto& a : list)
        run_action(a);
}

namespace {
// The topmost button under `p`: the highest canvas order, then the last created.
Button* topmost_button(World& w, Vec2 p) {
    Button* best = nullptr;
    int best_order = std::numeric_limits<int>::min();
    for (auto& o : w.objects()) {
        if (!o->alive() || o->is_template() || !o->active()) continue;
        auto* b = o->find_component<Button>();
        if (!b || !b->enabled || !b->rect().contains(p) || !visible_through_scrolls(*o, p))
            continue;
        const Canvas* canvas = o->find_in_parents<Canvas>();
        if (!canvas) continue;
        // Equality lets a later object win a tie: canvas orders 0, 5, 5 choose the third button.
        if (canvas->order >= best_order) best = b, best_order = canvas->order;
    }
    return best;
}
} // namespace

bool click_at(World& w, Vec2 p) {
    // A greyed-out button on top is still picked and refuses the click, so buttons beneath it do
    // not receive it.
    Button* b = topmost_button(w, p);
    return b && b->click();
}

Json inspect_ref(const Text& t) {
    return Json(t.text);
}
Json inspect_ref(const Button& b) {
    return Json::object().set("active", b.object().active()).set("interactable", b.interactable);
}
Json inspect_ref(const Slider& s) {
    return Json(s.value);
}

} // namespace engine
