#pragma once
// Audio sources and the back end that makes them sound. Clips are named; the back end knows their
// lengths (synthesized at start-up by the front end). The null back end plays nothing and records
// every call for tests.
#include "engine/core/Object.h"

#include <map>
#include <string>
#include <vector>

namespace engine {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // A voice id is returned so the back end can stop or re-volume it.
    virtual int play(const std::string& clip, float volume, bool loop) = 0;
    virtual void stop(int voice) = 0;
    virtual void set_volume(int voice, float volume) = 0;
    virtual float clip_length(const std::string& clip) const = 0; // seconds; 0 when unknown
    virtual void update(double /*real_dt*/) {}
};

class NullAudio final : public AudioBackend {
public:
    int play(const std::string& clip, float volume, bool loop) override;
    void stop(int voice) override;
    void set_volume(int voice, float volume) override;
    float clip_length(const std::string& clip) const override;
    void set_clip_length(const std::string& clip, float seconds) { lengths_[clip] = seconds; }
    const std::vector<std::string>& calls() const { return calls_; }

private:
    int next_ = 1;
    std::map<std::string, float> lengths_;
    std::vector<std::string> calls_;
};

class AudioSource final : public Behaviour<AudioSource> {
public:
    std::string clip;
    float volume = 1;
    bool loop = false;
    bool mute = false;
    bool play_on_create = false;

    AudioSource() = default;
    AudioSource(const AudioSource& o); // a copy does not share the original's voice
    ~AudioSource() override;

    void on_create() override;
    void play(); // from the start
    void stop();
    bool is_playing() const;
    void set_volume(float v);
    void set_mute(bool m);

private:
    int voice_ = 0;
    double ends_at_ = 0; // unscaled seconds; sounds play in real time, also while paused
};

double audio_clock(); // unscaled seconds since the start, advanced by the frame loop
void advance_audio_clock(double real_dt);

} // namespace engine
