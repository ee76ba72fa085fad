/*
 * Turns a scroll position in pixels into the local y of a content object and keeps an optional
 * slider in step with it. Offsets from drags, wheel steps, fractions and the inspector end in
 * set_offset, which clamps them, places the content and writes the slider. In the other direction,
 * on_frame notices a slider moved by something else and scrolls to match. The hit tests pick the
 * view under a point and reject points that an enclosing viewport cuts off.
 */
#include "engine/ui/Scroll.h"

#include "engine/core/Inspect.h"
#include "engine/core/World.h"
#include "engine/ui/Widgets.h"

#include <cmath>
#include <limits>

namespace engine {

float ScrollView::max_offset() const {
    const float view_h = std::fabs(size.y * object().world_scale().y);
    const float extra = content_height - view_h;
    // At scale 1, content 1000 high in a viewport 400 high gives 600. Shorter content, or a height
    // that is NaN or infinite, gives 0, so set_offset has a valid range to clamp to.
    return std::isfinite(extra) && extra > 0 ? extra : 0;
}

float ScrollView::fraction() const {
    const float m = max_offset();
    return m > 0 ? offset_ / m : 0;
}

void ScrollView::set_offset(float pixels) {
    // A NaN or infinite request goes to the top instead of reaching the content's position.
    offset_ = std::isfinite(pixels) ? clamp(pixels, 0, max_offset()) : 0;
    place_content();
    if (Object* bar = scroll_bar.get())
        if (auto* s = bar->find_component<Slider>()) {
            // Moved by the view, not dragged: its change actions stay quiet.
            s->value = s->min_value + fraction() * (s->max_value - s->min_value);
            // Without this copy, on_frame would take the view's own write for an outside move and
            // scroll again.
            bar_seen_ = s->value;
        }
}

void ScrollView::set_fraction(float f) {
    set_offset((std::isfinite(f) ? clamp(f, 0, 1) : 0) * max_offset());
}

Rect ScrollView::rect() const {
    const Vec2 c = object().position();
    const Vec2 s = object().world_scale();
    const Vec2 half{std::fabs(size.x * s.x) / 2, std::fabs(size.y * s.y) / 2};
    return {c - half, c + half};
}

void ScrollView::place_content() {
    Object* c = content.get();
    if (!c) return;
    // The starting y is captured once and each offset is added to it, not to the current y, so
    // repeated calls do not pile up: from a home of 50, offset 30 gives 80 and then offset 10
    // gives 60.
    if (!home_known_) {
        home_y_ = c->local_position().y;
        home_known_ = true;
    }
    c->set_local_position({c->local_position().x, home_y_ + offset_});
}

void ScrollView::on_start() {
    // Needed even at offset 0: it captures the content's home y and brings the bar to the view's
    // position.
    set_offset(offset_);
}

void ScrollView::on_frame() {
    Object* bar = scroll_bar.get();
    if (!bar) return;
    auto* s = bar->find_component<Slider>();
    if (!s || s->value == bar_seen_) return;
    const float span = s->max_value - s->min_value;
    // set_fraction writes the bar back, so on a 0..1 bar a value of 1.5 ends at 1, or at 0 when
    // nothing scrolls.
    set_fraction(span > 0 ? (s->value - s->min_value) / span : 0);
}

namespace {
bool inside_scrolls_above(const Object& o, Vec2 p) {
    // The walk starts at the parent, so a view is not tested against its own viewport.
    for (const Object* a = o.parent(); a; a = a->parent())
        if (const auto* v = a->find_component<ScrollView>(); v && v->enabled)
            if (!v->rect().contains(p)) return false;
    return true;
}
} // namespace

bool visible_through_scrolls(const Object& o, Vec2 p) {
    return inside_scrolls_above(o, p);
}

ScrollView* scroll_view_at(World& w, Vec2 p) {
    ScrollView* best = nullptr;
    int best_order = std::numeric_limits<int>::min();
    for (auto& o : w.objects()) {
        if (!o->alive() || o->is_template() || !o->active()) continue;
        auto* v = o->find_component<ScrollView>();
        if (!v || !v->enabled || !v->rect().contains(p) || !inside_scrolls_above(*o, p)) continue;
        const Canvas* canvas = o->find_in_parents<Canvas>();
        if (!canvas) continue;
        // Orders 1, 3, 3 pick the third view.
        if (canvas->order >= best_order) best = v, best_order = canvas->order;
    }
    return best;
}

// The runner and the overlay see the scroll as fields: "offset" in pixels and "fraction" 0..1,
// both settable (clamped as a drag would be).
[[maybe_unused]] static const bool scroll_view_inspected = [] {
    auto& ci = register_class(typeid(ScrollView), "ScrollView");
    add_field(ci, "content_height", &ScrollView::content_height);
    add_field(ci, "wheel_step", &ScrollView::wheel_step);
    ci.fields.push_back(FieldInfo{
        "offset", [](const Component& c) { return Json(static_cast<const ScrollView&>(c).offset()); },
        [](Component& c, std::string_view s) {
            float v = 0;
            parse_value(v, s);
            static_cast<ScrollView&>(c).set_offset(v);
        }});
    ci.fields.push_back(FieldInfo{
        "fraction",
        [](const Component& c) { return Json(static_cast<const ScrollView&>(c).fraction()); },
        [](Component& c, std::string_view s) {
            float v = 0;
            parse_value(v, s);
            static_cast<ScrollView&>(c).set_fraction(v);
        }});
    return true;
}();

} // namespace engine
