#pragma once
// What a mouse button or the first finger does to the widgets, apart from the game's own input:
// it presses the topmost button under it (pressed look while held, the click on release over the
// same button), drags a slider, and answers the advert card. Positions are screen pixels
// (origin bottom-left, y up).
#include "engine/core/Object.h"

namespace engine {

class World;
class Button;
class Slider;

// The button a click at `p` would reach: the highest canvas order, then the last created (the
// same choice as click_at); it may be one that is not interactable.
Button* button_at(World& w, Vec2 p);
Slider* slider_at(World& w, Vec2 p); // an interactable slider under `p`

class PointerRouter {
public:
    // Each returns true when the advert card took the event, so the game must not see it.
    bool press(World& w, Vec2 p);
    bool move(World& w, Vec2 p);
    void release(World& w, Vec2 p); // the game always sees releases, so nothing stays held
    void cancel();                  // focus lost: forget the press without clicking

private:
    Ref<Object> button_;
    Ref<Object> slider_;
    bool held_ = false;
};

} // namespace engine
