#pragma once
// How the simulated adverts look and answer clicks in a window: a banner is a bar at the top or
// bottom edge; an interstitial or rewarded video is a full-screen card with a countdown and a
// close button. The close button finishes the advert once its countdown is over and closes it
// (no reward) before that, which is the network's press_close().
#include "engine/core/Vec2.h"
#include "engine/render/Camera.h"

namespace engine {

class World;
class Painter;

// Screen pixels (origin bottom-left, y up).
Rect advert_close_button();
Rect advert_banner_rect(bool top, int width_points, int height_points);

// Draws the banners and the card on top of everything, in screen pixels.
void draw_adverts(Painter& p, World& w);

// A press or click at `screen_point`. While a full-screen advert shows it takes every click (the
// game underneath gets none) and its close button acts; returns true then.
bool advert_click(World& w, Vec2 screen_point);
bool advert_blocks_input(World& w); // a full-screen advert is up
// A banner on screen covers `screen_point`: the press is the banner's, not what lies under it.
bool advert_banner_at(World& w, Vec2 screen_point);

} // namespace engine
