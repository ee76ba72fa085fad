#include "engine/ui/Pointer.h"

#include "engine/core/World.h"
#include "engine/ui/AdCard.h"
#include "engine/ui/Widgets.h"

#include <limits>

namespace engine {
namespace {
template <class W> W* topmost(World& w, Vec2 p, bool need_interactable) {
    W* best = nullptr;
    int best_order = std::numeric_limits<int>::min();
    for (auto& o : w.objects()) {
        if (!o->alive() || o->is_template() || !o->active()) continue;
        auto* c = o->find_component<W>();
        if (!c || !c->enabled || (need_interactable && !c->interactable) || !c->rect().contains(p))
            continue;
        const Canvas* canvas = o->find_in_parents<Canvas>();
        if (!canvas) continue;
        if (canvas->order >= best_order) best = c, best_order = canvas->order;
    }
    return best;
}

float slider_fraction(const Slider& s, Vec2 p) {
    const Rect r = s.rect();
    const float w = r.max.x - r.min.x;
    return w > 0 ? clamp((p.x - r.min.x) / w, 0, 1) : 0;
}
} // namespace

Button* button_at(World& w, Vec2 p) {
    return topmost<Button>(w, p, false);
}
Slider* slider_at(World& w, Vec2 p) {
    return topmost<Slider>(w, p, true);
}

bool PointerRouter::press(World& w, Vec2 p) {
    w.make_current();
    held_ = true;
    if (advert_blocks_input(w)) {
        advert_click(w, p);
        button_ = {}, slider_ = {};
        return true;
    }
    if (Button* b = button_at(w, p)) {
        button_ = b->object().ref();
        if (b->interactable) b->pressed_visual = true;
    } else if (Slider* s = slider_at(w, p)) {
        slider_ = s->object().ref();
        s->set_from_drag(slider_fraction(*s, p));
    }
    return false;
}

bool PointerRouter::move(World& w, Vec2 p) {
    w.make_current();
    if (advert_blocks_input(w)) return true;
    if (!held_) return false;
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
    button_ = {}, slider_ = {};
    if (!o) return;
    auto* b = o->find_component<Button>();
    if (!b) return;
    b->pressed_visual = false;
    if (advert_blocks_input(w)) return;
    // A click counts only when released over the button it started on.
    if (button_at(w, p) == b) click_at(w, p);
}

void PointerRouter::cancel() {
    if (Object* o = button_.get())
        if (auto* b = o->find_component<Button>()) b->pressed_visual = false;
    button_ = {}, slider_ = {};
    held_ = false;
}

} // namespace engine
