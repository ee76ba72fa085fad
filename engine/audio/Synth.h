#pragma once
// The sounds, made at start-up from oscillators, noise and envelopes (there are no sound files).
//
//   effects: "coin" "jump" "hit" "stone_break" "bomb" "power_up" "click" "gift" "logo" "level_up"
//   music loops: "music_menu" (100 beats a minute, 8 bars) and "music_run" (150, 8 bars)
//
// Every clip has a fixed length, known without synthesizing it, so the headless back end can
// answer clip_length (and so AudioSource::is_playing) exactly like the real one. Music loops are
// seamless: every note fades out inside its own slot and echoes wrap around the loop.
#include <span>
#include <stop_token>
#include <string_view>
#include <vector>

namespace engine {

class NullAudio;

struct ClipInfo {
    std::string_view name;
    double seconds;
    bool music; // a loop, synthesized quieter
};

std::span<const ClipInfo> synth_clips();
double synth_clip_length(std::string_view name); // 0 for an unknown clip
size_t synth_clip_samples(std::string_view name, int sample_rate);

// Mono samples in -1..1 at `sample_rate`, exactly synth_clip_samples long; empty when unknown,
// and empty when `stop` is requested before it is done (it then returns within a note or so).
std::vector<float> synthesize(std::string_view name, int sample_rate, std::stop_token stop = {});

// Gives the headless back end the same clip lengths as the real one.
void register_clip_lengths(NullAudio& audio);

} // namespace engine
