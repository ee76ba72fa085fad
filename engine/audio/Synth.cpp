#include "engine/audio/Synth.h"

#include "engine/audio/Audio.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>

namespace engine {
namespace {

constexpr double kTau = 2 * std::numbers::pi;

// Beats of the two loops: 8 bars of 4 beats.
constexpr double kMenuBeat = 60.0 / 100;
constexpr double kRunBeat = 60.0 / 150;

constexpr ClipInfo kClips[] = {
    {"coin", 0.25, false},
    {"jump", 0.30, false},
    {"hit", 0.35, false},
    {"stone_break", 0.45, false},
    {"bomb", 0.90, false},
    {"power_up", 0.60, false},
    {"click", 0.06, false},
    {"gift", 0.80, false},
    {"logo", 1.40, false},
    {"level_up", 1.00, false},
    {"music_menu", 32 * kMenuBeat, true},
    {"music_run", 32 * kRunBeat, true},
};

double midi_hz(double note) {
    return 440.0 * std::pow(2.0, (note - 69) / 12);
}

enum class Wave { Sine, Triangle, Square, Bell };

double wave(Wave w, double phase) {
    if (w == Wave::Triangle) {
        // 2/pi asin(sin x): the same line segments, without the two calls.
        const double x = std::fmod(phase, kTau);
        const double u = (x < 0 ? x + kTau : x) * (2 / std::numbers::pi); // 0..4
        return u < 1 ? u : u < 3 ? 2 - u : u - 4;
    }
    const double s = std::sin(phase);
    switch (w) {
    case Wave::Sine:
        return s;
    case Wave::Triangle:
        break; // above
    case Wave::Square:
        return std::tanh(3.0 * s) * 0.8; // rounded, so it does not buzz
    case Wave::Bell:
        return s + 0.35 * std::sin(phase * 2.76) + 0.15 * std::sin(phase * 5.4);
    }
    return s;
}

struct Note {
    double start, length; // seconds
    double f0, f1;        // frequency at start and end (a sweep when they differ)
    Wave shape = Wave::Sine;
    double amp = 0.5;
    double attack = 0.005, release = 0.03;
    double decay = 0;   // exponential decay rate, 1/s
    double vibrato = 0; // depth in semitones
};

class Track {
public:
    Track(size_t samples, int rate, std::stop_token stop)
        : s_(samples, 0.0), rate_(rate), stop_(std::move(stop)) {}

    // Once asked to stop, every further note is skipped and the result is thrown away.
    bool stopped() const { return stop_.stop_requested(); }

    // Every note fades to silence inside its own length, which is what keeps loops click-free.
    void add(const Note& n) {
        if (stopped()) return;
        const double rate = rate_;
        const auto i0 = static_cast<size_t>(std::max(0.0, n.start * rate));
        const auto count = static_cast<size_t>(n.length * rate);
        double phase = 0;
        for (size_t k = 0; k < count && i0 + k < s_.size(); ++k) {
            const double t = static_cast<double>(k) / rate;
            const double u = n.length > 0 ? t / n.length : 0;
            double f = n.f1 == n.f0 ? n.f0 : n.f0 * std::pow(n.f1 / n.f0, u); // most hold still
            if (n.vibrato > 0) f *= std::pow(2.0, n.vibrato * std::sin(kTau * 5.5 * t) / 12);
            phase += kTau * f / rate;
            double env = std::min(1.0, t / std::max(n.attack, 1e-4));
            const double left = n.length - t;
            if (left < n.release) env *= std::max(0.0, left / n.release);
            if (n.decay > 0) env *= std::exp(-n.decay * t);
            s_[i0 + k] += static_cast<float>(n.amp * env * wave(n.shape, phase));
        }
    }

    // Low-passed noise with an exponential decay: hits, crunches, drums.
    void noise(double start, double length, double amp, double cutoff_hz, double decay,
               uint32_t seed) {
        if (stopped()) return;
        const auto i0 = static_cast<size_t>(start * rate_);
        const auto count = static_cast<size_t>(length * rate_);
        const double a = 1 - std::exp(-kTau * cutoff_hz / rate_);
        double y = 0;
        uint32_t x = seed * 2654435761u + 1;
        for (size_t k = 0; k < count && i0 + k < s_.size(); ++k) {
            x ^= x << 13, x ^= x >> 17, x ^= x << 5;
            const double white = static_cast<double>(x) / 4294967295.0 * 2 - 1;
            y += a * (white - y);
            const double t = static_cast<double>(k) / rate_;
            double env = std::exp(-decay * t) * std::min(1.0, t / 0.002);
            const double left = length - t;
            if (left < 0.01) env *= std::max(0.0, left / 0.01);
            s_[i0 + k] += static_cast<float>(amp * env * y);
        }
    }

    // Echoes that wrap around the end, so a loop's tail rings into its own start.
    void loop_echo(double delay, double gain) {
        const auto d = static_cast<size_t>(delay * rate_);
        if (d == 0 || s_.empty() || stopped()) return;
        const std::vector<float> dry = s_;
        const size_t n = s_.size();
        for (size_t i = 0; i < n; ++i) {
            s_[i] += static_cast<float>(gain * dry[(i + n - d % n) % n]);
            s_[i] += static_cast<float>(gain * gain * dry[(i + 2 * n - (2 * d) % n) % n]);
        }
    }

    std::vector<float> finish(double peak, bool loop) {
        if (stopped()) return {};
        float m = 0;
        for (float v : s_)
            m = std::max(m, std::fabs(v));
        if (m > 0)
            for (float& v : s_)
                v *= static_cast<float>(peak / m);
        if (!loop) {
            // A short fade at the very end, whatever the last note did.
            const size_t fade = std::min(s_.size(), static_cast<size_t>(rate_ * 0.008));
            for (size_t k = 0; k < fade; ++k)
                s_[s_.size() - 1 - k] *= static_cast<float>(k) / static_cast<float>(fade);
        }
        return std::move(s_);
    }

private:
    std::vector<float> s_;
    int rate_;
    std::stop_token stop_;
};

struct Melody {
    double note; // MIDI number; < 0 is a rest
    double beats;
};

void play_line(Track& t, const std::vector<Melody>& line, double beat, Wave w, double amp,
               double vibrato = 0) {
    double at = 0;
    for (const auto& m : line) {
        if (m.note >= 0) {
            const double f = midi_hz(m.note);
            Note n{at, m.beats * beat * 0.95, f, f, w, amp, 0.01, 0.06, 0, vibrato};
            t.add(n);
        }
        at += m.beats * beat;
    }
}

std::vector<float> music_menu(Track t) {
    const double b = kMenuBeat;
    const std::vector<Melody> lead = {
        {76, 1},   {79, 1},  {81, .5}, {79, .5}, {76, 1},  // C
        {72, 1},   {74, .5}, {76, .5}, {69, 2},            // Am
        {69, 1},   {72, 1},  {74, 1},  {77, 1},            // F
        {76, 1.5}, {74, .5}, {74, 2},                      // G
        {76, 1},   {79, 1},  {84, 1},  {83, .5}, {81, .5}, // C
        {79, 1},   {76, 1},  {81, 2},                      // Am
        {77, 1},   {76, 1},  {74, 1},  {71, 1},            // F G
        {72, 3},   {-1, 1},                                // C
    };
    play_line(t, lead, b, Wave::Triangle, 0.42, 0.08);
    const int roots[8] = {48, 45, 41, 43, 48, 45, 41, 48};
    const int thirds[8] = {4, 3, 4, 4, 4, 3, 4, 4};
    for (int bar = 0; bar < 8; ++bar) {
        const double at = bar * 4 * b;
        for (int half = 0; half < 2; ++half) {
            const int root = (bar == 6 && half == 1) ? 43 : roots[bar]; // F then G in bar 7
            const double f = midi_hz(root - 12);
            t.add({at + half * 2 * b, 2 * b * 0.96, f, f, Wave::Sine, 0.38, 0.01, 0.12, 0.6});
            // A soft pad chord an octave up.
            for (int iv : {0, thirds[bar], 7}) {
                const double pf = midi_hz(root + 12 + iv);
                t.add({at + half * 2 * b, 2 * b * 0.98, pf, pf, Wave::Sine, 0.06, 0.25, 0.4});
            }
        }
        // A light shaker on the off-beats.
        for (int beat = 0; beat < 4; ++beat)
            t.noise(at + (beat + 0.5) * b, 0.06, 0.05, 7000, 60,
                    static_cast<uint32_t>(bar * 8 + beat));
    }
    t.loop_echo(b * 0.75, 0.22);
    return t.finish(0.55, true);
}

std::vector<float> music_run(Track t) {
    const double b = kRunBeat;
    const std::vector<Melody> lead = {
        {69, .5}, {72, .5}, {76, .5}, {81, .5}, {79, .5}, {76, .5}, {72, .5}, {76, .5}, // Am
        {77, 1},  {76, .5}, {72, .5}, {69, 1},  {72, 1},                                // F
        {79, .5}, {76, .5}, {72, .5}, {76, .5}, {79, 1},  {84, 1},                      // C
        {83, 1},  {81, .5}, {79, .5}, {74, 2},                                          // G
        {81, .5}, {79, .5}, {76, .5}, {72, .5}, {76, .5}, {79, .5}, {81, 1},            // Am
        {84, 1},  {81, .5}, {77, .5}, {81, 1},  {84, 1},                                // F
        {83, .5}, {81, .5}, {79, .5}, {77, .5}, {76, 1},  {74, 1},                      // G
        {76, 1},  {80, 1},  {83, 1},  {-1, 1},                                          // E
    };
    play_line(t, lead, b, Wave::Square, 0.22, 0.05);
    const int roots[8] = {45, 41, 48, 43, 45, 41, 43, 40};
    for (int bar = 0; bar < 8; ++bar) {
        const double at = bar * 4 * b;
        for (int e = 0; e < 8; ++e) {
            const double f = midi_hz(roots[bar] - 12 + (e % 2 ? 12 : 0));
            t.add({at + e * b / 2, b / 2 * 0.85, f, f, Wave::Triangle, 0.34, 0.004, 0.04, 3});
        }
        for (int beat = 0; beat < 4; ++beat) {
            const double bt = at + beat * b;
            if (beat % 2 == 0)
                t.add({bt, 0.18, 110, 45, Wave::Sine, 0.7, 0.002, 0.04, 14}); // kick
            else
                t.noise(bt, 0.16, 0.28, 3500, 22,
                        static_cast<uint32_t>(100 + bar * 4 + beat)); // snare
            t.noise(bt + b / 2, 0.05, 0.08, 9000, 80,
                    static_cast<uint32_t>(300 + bar * 4 + beat)); // hat
        }
    }
    t.loop_echo(b * 0.75, 0.18);
    return t.finish(0.6, true);
}

std::vector<float> effect(std::string_view name, Track t) {
    auto tone = [&](double at, double len, double f0, double f1, Wave w, double amp, double decay) {
        t.add({at, len, f0, f1, w, amp, 0.003, std::min(0.05, len / 3), decay});
    };
    if (name == "coin") {
        tone(0, 0.07, 988, 988, Wave::Square, 0.5, 0);
        tone(0.065, 0.18, 1319, 1319, Wave::Square, 0.5, 9);
    } else if (name == "jump") {
        tone(0, 0.28, 320, 780, Wave::Sine, 0.6, 5);
        tone(0, 0.28, 640, 1560, Wave::Triangle, 0.12, 8);
    } else if (name == "hit") {
        t.noise(0, 0.2, 0.8, 1500, 20, 7);
        tone(0, 0.33, 200, 50, Wave::Sine, 0.8, 7);
    } else if (name == "stone_break") {
        t.noise(0, 0.2, 0.9, 3000, 25, 11);
        t.noise(0.06, 0.2, 0.7, 2000, 25, 12);
        t.noise(0.14, 0.3, 0.6, 1200, 14, 13);
        tone(0, 0.2, 140, 60, Wave::Sine, 0.5, 12);
    } else if (name == "bomb") {
        t.noise(0, 0.88, 1.0, 400, 4.5, 21);
        t.noise(0, 0.2, 0.5, 3000, 18, 22);
        tone(0, 0.85, 75, 28, Wave::Sine, 0.9, 3.5);
    } else if (name == "power_up") {
        const double notes[] = {72, 76, 79, 84, 88};
        for (int i = 0; i < 5; ++i)
            tone(i * 0.09, 0.6 - i * 0.09, midi_hz(notes[i]), midi_hz(notes[i]), Wave::Triangle,
                 0.45, 6);
    } else if (name == "click") {
        tone(0, 0.055, 1800, 1400, Wave::Sine, 0.6, 60);
        t.noise(0, 0.02, 0.25, 6000, 120, 3);
    } else if (name == "gift") {
        const double notes[] = {79, 84, 88, 91, 96};
        for (int i = 0; i < 5; ++i)
            tone(i * 0.1, 0.8 - i * 0.1, midi_hz(notes[i]), midi_hz(notes[i]), Wave::Bell, 0.32, 6);
    } else if (name == "logo") {
        for (double n : {60.0, 67.0, 72.0, 76.0})
            t.add({0, 1.38, midi_hz(n), midi_hz(n), Wave::Sine, 0.25, 0.12, 0.5, 1.2, 0.04});
        tone(0.15, 1.2, midi_hz(84), midi_hz(84), Wave::Bell, 0.2, 3);
    } else if (name == "level_up") {
        const double notes[] = {67, 72, 76};
        for (int i = 0; i < 3; ++i)
            tone(i * 0.11, 0.13, midi_hz(notes[i]), midi_hz(notes[i]), Wave::Square, 0.4, 0);
        for (double n : {79.0, 76.0, 72.0})
            t.add({0.33, 0.65, midi_hz(n), midi_hz(n), Wave::Square, n == 79 ? 0.4 : 0.2, 0.01,
                   0.25, 1.5, 0.1});
    } else {
        return {};
    }
    return t.finish(0.85, false);
}

} // namespace

std::span<const ClipInfo> synth_clips() {
    return kClips;
}

double synth_clip_length(std::string_view name) {
    for (const auto& c : kClips)
        if (c.name == name) return c.seconds;
    return 0;
}

size_t synth_clip_samples(std::string_view name, int sample_rate) {
    return static_cast<size_t>(std::llround(synth_clip_length(name) * sample_rate));
}

std::vector<float> synthesize(std::string_view name, int sample_rate, std::stop_token stop) {
    const size_t n = synth_clip_samples(name, sample_rate);
    if (n == 0 || sample_rate <= 0 || stop.stop_requested()) return {};
    Track t(n, sample_rate, std::move(stop));
    if (name == "music_menu") return music_menu(std::move(t));
    if (name == "music_run") return music_run(std::move(t));
    return effect(name, std::move(t));
}

void register_clip_lengths(NullAudio& audio) {
    for (const auto& c : kClips)
        audio.set_clip_length(std::string(c.name), static_cast<float>(c.seconds));
}

} // namespace engine
