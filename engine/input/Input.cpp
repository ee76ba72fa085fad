/*
 * Turns raw input events into state that holds steady for a whole frame. The press, release, move
 * and touch calls only queue events or store a pending position, and sample() replays each queue
 * in arrival order, so queries between two samples keep giving the same answers. Finger tracking
 * is the exception: it updates as touches are fed, because it decides which of them also become
 * mouse events.
 */
#include "engine/input/Input.h"

#include <algorithm>

namespace engine {

bool Input::mouse_button_down(int button) const {
    return button == 0 && mouse_down_;
}
bool Input::mouse_button(int button) const {
    return button == 0 && mouse_held_;
}
bool Input::mouse_button_up(int button) const {
    return button == 0 && mouse_up_;
}

bool Input::key_down(std::string_view name) const {
    return keys_down_.contains(name);
}
bool Input::key(std::string_view name) const {
    return keys_held_.contains(name);
}
bool Input::key_up(std::string_view name) const {
    return keys_up_.contains(name);
}

// Both keys of a direction count once, so Left with A gives -1, not -2, while Left with D cancels
// to 0. An unknown axis name reads as 0.
float Input::axis(std::string_view name) const {
    if (name != "Horizontal" && name != "Vertical") return 0;
    const bool horizontal = name == "Horizontal";
    float v = 0;
    if (key(horizontal ? "Left" : "Down") || key(horizontal ? "A" : "S")) v -= 1;
    if (key(horizontal ? "Right" : "Up") || key(horizontal ? "D" : "W")) v += 1;
    return v;
}

void Input::press_mouse(Vec2 pos) {
    mouse_events_.push_back({true, pos}), pending_mouse_pos_ = pos;
}
void Input::release_mouse(Vec2 pos) {
    mouse_events_.push_back({false, pos}), pending_mouse_pos_ = pos;
}
void Input::move_mouse(Vec2 pos) {
    pending_mouse_pos_ = pos;
}
void Input::press_key(std::string name) {
    key_events_.push_back({true, std::move(name)});
}
void Input::release_key(std::string name) {
    key_events_.push_back({false, std::move(name)});
}
// A touch also counts as mouse button 0, as on a phone: the first finger down presses it and the
// last finger up releases it.
void Input::touch_begin(int finger, Vec2 pos) {
    touch_events_.push_back({finger, pos, TouchPhase::Began});
    // Must run before the insert below, since an empty set is what marks this as the first finger.
    if (fingers_down_.empty()) press_mouse(pos);
    fingers_down_.insert(finger);
}
void Input::touch_move(int finger, Vec2 pos) {
    touch_events_.push_back({finger, pos, TouchPhase::Moved});
    // With two or more fingers down the mouse stays put; once a single finger remains, that one
    // drives it, even if it was not the first.
    if (fingers_down_.size() == 1 && fingers_down_.contains(finger)) move_mouse(pos);
}
void Input::touch_end(int finger, Vec2 pos) {
    touch_events_.push_back({finger, pos, TouchPhase::Ended});
    // erase() returns 0 for a finger that was not down, so a stray end queues no mouse release.
    if (fingers_down_.erase(finger) && fingers_down_.empty()) release_mouse(pos);
}

// Queues releases for what the last sample() reported as held, so the game sees them after the
// next one. The loops can walk the live containers because release_key and touch_end add only to
// the event queues.
void Input::release_all() {
    if (mouse_held_) release_mouse(mouse_pos_);
    for (auto& k : keys_held_)
        release_key(k);
    for (auto& t : touches_)
        if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled)
            touch_end(t.finger_id, t.position);
}

void Input::sample() {
    // Mouse: a press and a release queued in one frame still count as pressed this frame.
    mouse_down_ = mouse_up_ = false;
    for (auto& [press, pos] : mouse_events_) {
        if (press && !mouse_held_) mouse_down_ = true, mouse_held_ = true;
        if (!press && mouse_held_) {
            mouse_up_ = true;
            // A release in the same frame as its press keeps the button down until next frame.
            if (!mouse_down_) mouse_held_ = false;
        }
    }
    if (mouse_down_ && mouse_up_) mouse_held_ = false;
    mouse_events_.clear();
    mouse_pos_ = pending_mouse_pos_;

    keys_down_.clear();
    keys_up_.clear();
    for (auto& [press, name] : key_events_) {
        if (press) {
            // A repeated press of a held key does not count as down again. A press and release in
            // one batch set both down and up and leave the key not held.
            if (!keys_held_.contains(name)) keys_down_.insert(name);
            keys_held_.insert(name);
        } else if (keys_held_.erase(name)) {
            keys_up_.insert(name);
        }
    }
    key_events_.clear();

    // Touches: ended ones leave the list; the rest become stationary unless moved this frame.
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    // Reset before the replay, so phase and delta describe this frame alone.
    for (auto& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.delta = {};
    }
    for (auto& e : touch_events_) {
        auto it = std::find_if(touches_.begin(), touches_.end(),
                               [&](const Touch& t) { return t.finger_id == e.finger; });
        if (e.phase == TouchPhase::Began) {
            if (it == touches_.end()) touches_.push_back({e.finger, e.pos, {}, TouchPhase::Began});
            continue;
        }
        if (it == touches_.end()) continue;
        // Deltas add up over the batch: moves from x 10 to 12 and then 15 give 5.
        it->delta = it->delta + (e.pos - it->position);
        it->position = e.pos;
        // A touch that began this frame stays "began" even if it already moved.
        if (e.phase == TouchPhase::Ended)
            it->phase = TouchPhase::Ended;
        else if (it->phase != TouchPhase::Began)
            it->phase = TouchPhase::Moved;
    }
    touch_events_.clear();
}

// Matching is exact and case-sensitive: "A" and "F12" pass, "a" and "F13" do not.
bool Input::valid_key_name(std::string_view n) {
    static const char* named[] = {"Up", "Down", "Left", "Right", "Space", "Escape", "Return",
                                  "F1", "F2",   "F3",   "F4",    "F5",    "F6",     "F7",
                                  "F8", "F9",   "F10",  "F11",   "F12"};
    for (auto* k : named)
        if (n == k) return true;
    return n.size() == 1 && ((n[0] >= 'A' && n[0] <= 'Z') || (n[0] >= '0' && n[0] <= '9'));
}

} // namespace engine
