#pragma once
// The sound device: SDL2_mixer with a 1024-sample buffer, mono, the clips of Synth.h made at the
// device's own rate in the background: the effects from when it opens, a music loop when it is
// first played (let go again once it has been silent a while). A clip played before it is made
// waits for it: by default play() waits, and with `wait_for_clips` false (the game's window, so
// that no frame waits for a sound) it starts at the first update() after it is made. Closing the
// device stops the synthesis that is still running. Each play gets a mixer channel and plays at its
// own volume.
#include "engine/audio/Audio.h"

#include <memory>
#include <string>

namespace engine {

// nullptr and a message when there is no audio device; the app then keeps NullAudio.
std::unique_ptr<AudioBackend> open_sdl_audio(std::string* error, bool wait_for_clips = true);

} // namespace engine
