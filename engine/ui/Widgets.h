#pragma once
// Widget models. A widget's object sits under an object with a Canvas; its world position is its
// centre in canvas pixels (1280 x 720, origin bottom-left, y up) and `size` its extent.
#include "engine/core/Json.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"

#include <limits>
#include <string>
#include <vector>

namespace engine {

class Canvas final : public Behaviour<Canvas> {
public:
    int order = 0; // canvases draw above the world, higher orders on top
};

enum class Align { Left, Center, Right };

class Text final : public Behaviour<Text> {
public:
    std::string text; // UTF-8
    float font_size = 32;
    Color color{1, 1, 1, 1};
    Align align = Align::Center;
    Vec2 size{300, 60};
    bool visible = true;
    // Labels that name the same group (the titles of one row of cards) are drawn at one size:
    // the largest at which every shown one of them fits its box. Empty: sized on its own.
    std::string fit_group;
};

// One entry of a button's click list: run the action "Class.Method" on the first component of
// Class on `target`, or in the whole scene when `target` is not set.
struct ButtonAction {
    Ref<Object> target;
    std::string action;
};

class Button final : public Behaviour<Button> {
public:
    bool interactable = true;
    std::vector<ButtonAction> actions;
    Vec2 size{200, 80};
    Color color{1, 1, 1, 1};
    std::string look = "button"; // drawn background; the colour animator, if any, tints it
    bool pressed_visual = false; // held down under the pointer (drawing only)

    // Run when the pointer goes down on the button, and when it comes up again (after the
    // click, if it was one), whether or not it clicked: a pair of them brackets every tap.
    std::vector<ButtonAction> press_actions;
    std::vector<ButtonAction> release_actions;

    void add_action(std::string action, Ref<Object> target = {}) {
        actions.push_back({std::move(target), std::move(action)});
    }
    void add_press_actions(std::string on_press, std::string on_release, Ref<Object> target = {}) {
        if (!on_press.empty()) press_actions.push_back({target, std::move(on_press)});
        if (!on_release.empty()) release_actions.push_back({target, std::move(on_release)});
    }
    // A click reaches only an active, interactable button. Returns false when it did not.
    bool click();
    // The pointer went down on / came up from this button: an active one, interactable or not
    // (a greyed-out button is still where the finger is). The release runs even when the button
    // has been hidden meanwhile, so a press never stays held.
    bool press();
    void release();
    Rect rect() const;
};

class Slider final : public Behaviour<Slider> {
public:
    float value = 0;
    float min_value = 0;
    float max_value = 1;
    Vec2 size{300, 30};
    bool interactable = true;
    Color fill_color{0.3f, 0.8f, 0.3f, 1};
    bool vertical = false;               // a scroll bar: dragged up and down, min_value at the top
    std::vector<ButtonAction> on_change; // run after a drag changes the value

    // Fraction drawn filled: NaN shows empty, above the maximum shows full.
    float fill_fraction() const;
    void set_from_drag(float fraction); // the player dragged the handle
    Rect rect() const;
};

class Image final : public Behaviour<Image> {
public:
    std::string look = "panel";
    Color color{1, 1, 1, 1};
    float fill = 1; // 0..1, horizontal fill
    Vec2 size{100, 100};
    bool visible = true;
    Rect rect() const;
};

// Runs a named action ("Class.Method"); false when there is no such action or component.
bool run_action(const ButtonAction& a);
// Clicks the topmost active, interactable button under a canvas point; false when none is there.
// A button scrolled out of its scroll view's viewport is not there.
bool click_at(World& w, Vec2 canvas_point);

// How the inspector prints a field that refers to a widget: a label's text, a button's state, a
// slider's value.
Json inspect_ref(const Text& t);
Json inspect_ref(const Button& b);
Json inspect_ref(const Slider& s);

} // namespace engine
