#pragma once
// Sounds made at start-up from oscillators, noise and envelopes (there are no sound files).
//
// The game registers its clips (a name, a fixed length, whether it is a music loop, and the
// recipe that fills a Track) before the sound device opens; the device and the headless back end
// then know every clip. Every clip has a fixed length, known without synthesizing it, so the
// headless back end can answer clip_length (and so AudioSource::is_playing) exactly like the real
// one. Every note fades out inside its own length, and loop_echo wraps echoes around the end, so
// music loops can be seamless.
#include <cstdint>
#include <functional>
#include <numbers>
#include <span>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class NullAudio;

inline constexpr double kTau = 2 * std::numbers::pi;

double midi_hz(double note);

enum class Wave { Sine, Triangle, Square, Bell };

double wave(Wave w, double phase);

struct Note {
    double start, length; // seconds
    double f0, f1;        // frequency at start and end (a sweep when they differ)
    Wave shape = Wave::Sine;
    double amp = 0.5;
    double attack = 0.005, release = 0.03;
    double decay = 0;   // exponential decay rate, 1/s
    double vibrato = 0; // depth in semitones
};

// The samples of one clip being made.
class Track {
public:
    Track(size_t samples, int rate, std::stop_token stop);

    // Once asked to stop, every further note is skipped and the result is thrown away.
    bool stopped() const { return stop_.stop_requested(); }

    // Every note fades to silence inside its own length, which is what keeps loops click-free.
    void add(const Note& n);
    // Low-passed noise with an exponential decay: hits, crunches, drums.
    void noise(double start, double length, double amp, double cutoff_hz, double decay,
               uint32_t seed);
    // Echoes that wrap around the end, so a loop's tail rings into its own start.
    void loop_echo(double delay, double gain);
    // Scales the loudest sample to `peak`; a clip that is not a loop also fades out at its very
    // end. Empty when stopped.
    std::vector<float> finish(double peak, bool loop);

private:
    std::vector<float> s_;
    int rate_;
    std::stop_token stop_;
};

struct Melody {
    double note; // MIDI number; < 0 is a rest
    double beats;
};

// Plays a melody line from time 0, each note a little shorter than its beats.
void play_line(Track& t, const std::vector<Melody>& line, double beat, Wave w, double amp,
               double vibrato = 0);

// Fills the track it is given and returns Track::finish's result.
using ClipRecipe = std::function<std::vector<float>(Track)>;

struct ClipInfo {
    std::string name;
    double seconds;
    bool music; // a loop, synthesized quieter
    ClipRecipe recipe;
};

// Adds a clip, or replaces the one of the same name. Register every clip before the sound device
// opens or clip lengths are handed out; the registry is not locked.
void register_clip(std::string name, double seconds, bool music, ClipRecipe recipe);

std::span<const ClipInfo> synth_clips();         // in the order registered
double synth_clip_length(std::string_view name); // 0 for an unknown clip
size_t synth_clip_samples(std::string_view name, int sample_rate);

// Mono samples in -1..1 at `sample_rate`, exactly synth_clip_samples long; empty when unknown,
// and empty when `stop` is requested before it is done (it then returns within a note or so).
std::vector<float> synthesize(std::string_view name, int sample_rate, std::stop_token stop = {});

// Gives the headless back end the same clip lengths as the real one.
void register_clip_lengths(NullAudio& audio);

} // namespace engine
