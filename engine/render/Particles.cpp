/*
 * Playing again while already playing moves the start time to the world's current time.
 */
#include "engine/render/Particles.h"

#include "engine/core/World.h"

namespace engine {

void Particles::play() {
    playing_ = true;
    started_at_ = object().world().time();
}

} // namespace engine
