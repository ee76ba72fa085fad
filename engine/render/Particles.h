#pragma once
// A particle effect the game plays and stops; the front end draws it from its settings.
#include "engine/core/Object.h"

#include <string>

namespace engine {

class Particles final : public Behaviour<Particles> {
public:
    std::string look = "sparkle";
    Color color;
    float rate = 30;    // particles per second while playing
    float lifetime = 1; // seconds each particle lives
    float spread = 1;   // world units
    bool play_on_create = false;

    void on_create() override {
        if (play_on_create) play();
    }
    void play();
    void stop() { playing_ = false; }
    bool is_playing() const { return playing_; }
    double started_at() const { return started_at_; }

private:
    bool playing_ = false;
    double started_at_ = 0;
};

} // namespace engine
