/*
 * Plays named clips through the back end of the current World, and logs calls in the silent one. A
 * source keeps the voice id of its last play and works out an end time from the clip's length, so
 * is_playing() reads the shared clock and asks the device nothing. If the clock is not advanced, a
 * one-shot keeps counting as playing.
 */
#include "engine/audio/Audio.h"

#include "engine/core/NumberText.h"
#include "engine/core/World.h"

namespace engine {
namespace {
double g_clock = 0;
AudioBackend* backend() {
    World* w = World::current_or_null();
    return w ? &w->audio() : nullptr;
}
} // namespace

double audio_clock() {
    return g_clock;
}
void advance_audio_clock(double dt) {
    g_clock += dt;
}

int NullAudio::play(const std::string& clip, float volume, bool loop) {
    calls_.push_back("play " + clip + " " + float_text(volume) + (loop ? " loop" : ""));
    return next_++;
}
void NullAudio::stop(int voice) {
    calls_.push_back("stop " + std::to_string(voice));
}
void NullAudio::set_volume(int voice, float volume) {
    calls_.push_back("volume " + std::to_string(voice) + " " + float_text(volume));
}
float NullAudio::clip_length(const std::string& clip) const {
    auto it = lengths_.find(clip);
    return it == lengths_.end() ? 1.0f : it->second;
}

AudioSource::AudioSource(const AudioSource& o)
    : Behaviour(o), clip(o.clip), volume(o.volume), loop(o.loop), mute(o.mute),
      play_on_create(o.play_on_create) {}

AudioSource::~AudioSource() {
    if (voice_ && World::current_or_null()) stop();
}

void AudioSource::on_create() {
    if (play_on_create) play();
}

void AudioSource::play() {
    auto* b = backend();
    if (!b || clip.empty()) return;
    // The old voice must go first: its id is overwritten next, and nothing could stop it
    // afterwards.
    if (voice_) b->stop(voice_);
    voice_ = b->play(clip, mute ? 0.0f : volume, loop);
    ends_at_ = g_clock + b->clip_length(clip);
}

void AudioSource::stop() {
    if (!voice_) return;
    if (auto* b = backend()) b->stop(voice_);
    voice_ = 0;
}

bool AudioSource::is_playing() const {
    return voice_ && (loop || g_clock < ends_at_);
}

void AudioSource::set_volume(float v) {
    volume = clamp(v, 0, 1);
    if (voice_)
        if (auto* b = backend()) b->set_volume(voice_, mute ? 0.0f : volume);
}

void AudioSource::set_mute(bool m) {
    // Sending the unchanged volume again pushes 0 or the kept level to a running voice.
    mute = m;
    set_volume(volume);
}

} // namespace engine
