#pragma once
// A scroll view: a viewport (this object's rectangle, centred on it) through which a taller
// content object is seen. Scrolling moves the content up and down; what lies outside the
// viewport is not drawn and cannot be pressed. The pointer drags it (PointerRouter), the wheel
// steps it, and an optional vertical slider is its scroll bar: dragging the bar scrolls, and
// scrolling moves the bar.
#include "engine/core/Object.h"
#include "engine/render/Camera.h"

namespace engine {

class World;
class Slider;

class ScrollView final : public Behaviour<ScrollView> {
public:
    Vec2 size{600, 400};     // the viewport, canvas pixels
    float content_height = 0; // the content's full height; no scrolling when within the viewport
    Ref<Object> content;      // moved by the scroll; its children move with it
    Ref<Object> scroll_bar;   // an object with a Slider (value 0 top .. 1 bottom), optional
    float wheel_step = 80;    // pixels one wheel notch scrolls

    // How far the content is scrolled down, 0 .. max_offset(), pixels.
    float offset() const { return offset_; }
    float max_offset() const;
    float fraction() const; // 0 at the top, 1 at the bottom; 0 when nothing scrolls
    void set_offset(float pixels);
    void set_fraction(float f);
    void scroll_by(float pixels) { set_offset(offset_ + pixels); }
    void wheel(float notches) { scroll_by(-notches * wheel_step); } // up (positive) shows above

    Rect rect() const;
    void on_start() override;
    void on_frame() override; // follows a scroll bar moved by something else (the runner)

private:
    void place_content();
    float home_y_ = 0;        // the content's local y at offset 0
    bool home_known_ = false;
    float offset_ = 0;
    float bar_seen_ = -1;     // the bar value this view last set or followed
};

// The topmost active scroll view under a canvas point (canvas order, then the last created).
ScrollView* scroll_view_at(World& w, Vec2 p);
// Whether a canvas point on a widget is inside every scroll viewport above it, so that a widget
// scrolled out of sight cannot be pressed.
bool visible_through_scrolls(const Object& o, Vec2 p);

} // namespace engine
