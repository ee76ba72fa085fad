#pragma once
// Watches a rewarded video a component showed, so that a video closed before its end pays
// nothing: once the video has been off screen for a whole frame with its request flag still set,
// no reward is coming for it and the flag is to be cleared. (A reward arrives in the frame after
// the video closes, after the components' frame calls.)
#include "engine/ads/Ads.h"

namespace anuncios {

class Vigia_video {
public:
    void mostrado() { cuadros_fuera_ = 0; }
    // Each frame, with whether a request flag of the component is still set. True once: the
    // video closed without a reward.
    bool cerrado_sin_premio(const engine::ads::Network& red, bool pendiente) {
        if (!pendiente || cuadros_fuera_ < 0) {
            cuadros_fuera_ = -1;
            return false;
        }
        if (red.showing()) {
            cuadros_fuera_ = 0;
            return false;
        }
        if (++cuadros_fuera_ < 2) return false;
        cuadros_fuera_ = -1;
        return true;
    }

private:
    int cuadros_fuera_ = -1; // frames seen without the video on screen; -1 nothing watched
};

} // namespace anuncios
