#pragma once
// Input as the game reads it: mouse button 0, the touch list, keys by name and a horizontal axis.
// A front end (SDL or the scenario runner) feeds raw events between frames; World::frame calls
// sample() first, which turns them into this frame's state ("pressed this frame" and so on).
//
// Screen positions are pixels with the origin at the bottom-left corner and y growing upwards.
#include "engine/core/Vec2.h"

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int finger_id = 0;
    Vec2 position;
    Vec2 delta;
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    // ---- what the game reads
    bool mouse_button_down(int button) const; // pressed this frame
    bool mouse_button(int button) const;      // held
    bool mouse_button_up(int button) const;   // released this frame
    Vec2 mouse_position() const { return mouse_pos_; }
    int touch_count() const { return static_cast<int>(touches_.size()); }
    const Touch& touch(int i) const { return touches_.at(static_cast<size_t>(i)); }
    const std::vector<Touch>& touches() const { return touches_; }
    bool
    key_down(std::string_view name) const; // names: Up Down Left Right Space Escape A-Z 0-9 F1..
    bool key(std::string_view name) const;
    bool key_up(std::string_view name) const;
    float axis(std::string_view name) const; // "Horizontal": Left/A -1, Right/D +1

    // ---- what a front end feeds
    void press_mouse(Vec2 pos);
    void release_mouse(Vec2 pos);
    void move_mouse(Vec2 pos);
    void press_key(std::string name);
    void release_key(std::string name);
    void touch_begin(int finger, Vec2 pos);
    void touch_move(int finger, Vec2 pos);
    void touch_end(int finger, Vec2 pos);
    void release_all();

    // Called once at the start of every frame.
    void sample();

    static bool valid_key_name(std::string_view name);

private:
    struct RawTouch {
        int finger;
        Vec2 pos;
        TouchPhase phase;
    };
    // Queued since the last sample
    std::vector<std::pair<bool, Vec2>> mouse_events_; // true = press
    std::vector<std::pair<bool, std::string>> key_events_;
    std::vector<RawTouch> touch_events_;
    Vec2 pending_mouse_pos_;
    std::set<int> fingers_down_;

    // This frame
    bool mouse_held_ = false, mouse_down_ = false, mouse_up_ = false;
    Vec2 mouse_pos_;
    std::set<std::string, std::less<>> keys_held_, keys_down_, keys_up_;
    std::vector<Touch> touches_;
};

} // namespace engine
