/*
 * Builds sound clips from registered recipes. synthesize() finds a clip by name, sizes a Track
 * from its fixed length and hands it to the recipe, which adds notes and noise into one buffer and
 * ends with finish(). The registry has no lock and may move its entries as it grows, so
 * registration has to be over before threads read it or spans into it are held. A stop request is
 * looked at between steps, not inside their sample loops.
 */
#include "engine/audio/Synth.h"

#include "engine/audio/Audio.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

std::vector<ClipInfo>& clips() {
    static std::vector<ClipInfo> c;
    return c;
}

const ClipInfo* find_clip(std::string_view name) {
    for (const auto& c : clips())
        if (c.name == name) return &c;
    return nullptr;
}

} // namespace

double midi_hz(double note) {
    return 440.0 * std::pow(2.0, (note - 69) / 12);
}

double wave(Wave w, double phase) {
    if (w == Wave::Triangle) {
        // 2/pi asin(sin x): the same line segments, without the two calls.
        const double x = std::fmod(phase, kTau);
        // u counts quarter turns: phase pi/2 gives 1 and the peak 2 - 1 = 1, and 3pi/2 gives 3 and
        // 3 - 4 = -1. fmod keeps the sign of its input, so a negative phase needs a full turn
        // added.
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
        // The overtones are not whole multiples of the base, which makes the tone metallic. The
        // sum can exceed 1; finish() rescales the whole track later.
        return s + 0.35 * std::sin(phase * 2.76) + 0.15 * std::sin(phase * 5.4);
    }
    return s;
}

Track::Track(size_t samples, int rate, std::stop_token stop)
    : s_(samples, 0.0), rate_(rate), stop_(std::move(stop)) {}

void Track::add(const Note& n) {
    if (stopped()) return;
    const double rate = rate_;
    const auto i0 = static_cast<size_t>(std::max(0.0, n.start * rate));
    const auto count = static_cast<size_t>(n.length * rate);
    double phase = 0;
    for (size_t k = 0; k < count && i0 + k < s_.size(); ++k) {
        const double t = static_cast<double>(k) / rate;
        const double u = n.length > 0 ? t / n.length : 0;
        // Sweeps by equal ratios, so 200 to 800 Hz passes 400 halfway. Both frequencies must be
        // above zero when they differ.
        double f = n.f1 == n.f0 ? n.f0 : n.f0 * std::pow(n.f1 / n.f0, u); // most hold still
        if (n.vibrato > 0) f *= std::pow(2.0, n.vibrato * std::sin(kTau * 5.5 * t) / 12);
        // Summing the phase step by step keeps the wave continuous while the pitch moves;
        // multiplying the current frequency by t would make it jump.
        phase += kTau * f / rate;
        double env = std::min(1.0, t / std::max(n.attack, 1e-4));
        const double left = n.length - t;
        if (left < n.release) env *= std::max(0.0, left / n.release);
        if (n.decay > 0) env *= std::exp(-n.decay * t);
        s_[i0 + k] += static_cast<float>(n.amp * env * wave(n.shape, phase));
    }
}

void Track::noise(double start, double length, double amp, double cutoff_hz, double decay,
                  uint32_t seed) {
    if (stopped()) return;
    const auto i0 = static_cast<size_t>(start * rate_);
    const auto count = static_cast<size_t>(length * rate_);
    const double a = 1 - std::exp(-kTau * cutoff_hz / rate_);
    double y = 0;
    // The same seed gives the same noise. The + 1 starts seed 0 at 1, since a state of 0 would
    // stay 0 through the shifts below.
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

void Track::loop_echo(double delay, double gain) {
    const auto d = static_cast<size_t>(delay * rate_);
    if (d == 0 || s_.empty() || stopped()) return;
    // Echoes read from this copy; reading s_ itself would echo samples that already hold echoes.
    const std::vector<float> dry = s_;
    const size_t n = s_.size();
    for (size_t i = 0; i < n; ++i) {
        // Adding n before subtracting keeps the unsigned index from wrapping below zero. With n =
        // 10, d = 3 and i = 1 this reads sample 8, and the second echo reads sample 5.
        s_[i] += static_cast<float>(gain * dry[(i + n - d % n) % n]);
        s_[i] += static_cast<float>(gain * gain * dry[(i + 2 * n - (2 * d) % n) % n]);
    }
}

std::vector<float> Track::finish(double peak, bool loop) {
    if (stopped()) return {};
    float m = 0;
    for (float v : s_)
        m = std::max(m, std::fabs(v));
    // A silent track is left as it is, which also avoids dividing by zero.
    if (m > 0)
        for (float& v : s_)
            v *= static_cast<float>(peak / m);
    if (!loop) {
        // A short fade at the very end, whatever the last note did.
        const size_t fade = std::min(s_.size(), static_cast<size_t>(rate_ * 0.008));
        for (size_t k = 0; k < fade; ++k)
            s_[s_.size() - 1 - k] *= static_cast<float>(k) / static_cast<float>(fade);
    }
    // Gives the buffer away, so this has to be the last call on the track.
    return std::move(s_);
}

void play_line(Track& t, const std::vector<Melody>& line, double beat, Wave w, double amp,
               double vibrato) {
    double at = 0;
    for (const auto& m : line) {
        if (m.note >= 0) {
            const double f = midi_hz(m.note);
            // With a beat of 0.5 s, a two-beat note owns 1 s but sounds for 0.95 s, while `at`
            // still moves on by the full second.
            Note n{at, m.beats * beat * 0.95, f, f, w, amp, 0.01, 0.06, 0, vibrato};
            t.add(n);
        }
        at += m.beats * beat;
    }
}

void register_clip(std::string name, double seconds, bool music, ClipRecipe recipe) {
    ClipInfo info{std::move(name), seconds, music, std::move(recipe)};
    for (auto& c : clips())
        if (c.name == info.name) {
            // Replacing in place keeps the clip's position in the registration order.
            c = std::move(info);
            return;
        }
    clips().push_back(std::move(info));
}

std::span<const ClipInfo> synth_clips() {
    return clips();
}

double synth_clip_length(std::string_view name) {
    const ClipInfo* c = find_clip(name);
    return c ? c->seconds : 0;
}

size_t synth_clip_samples(std::string_view name, int sample_rate) {
    // Rounds to the nearest sample, so a product that lands just under a whole number does not
    // lose one.
    return static_cast<size_t>(std::llround(synth_clip_length(name) * sample_rate));
}

std::vector<float> synthesize(std::string_view name, int sample_rate, std::stop_token stop) {
    const ClipInfo* c = find_clip(name);
    const size_t n = synth_clip_samples(name, sample_rate);
    if (!c || !c->recipe || n == 0 || sample_rate <= 0 || stop.stop_requested()) return {};
    return c->recipe(Track(n, sample_rate, std::move(stop)));
}

void register_clip_lengths(NullAudio& audio) {
    for (const auto& c : clips())
        audio.set_clip_length(c.name, static_cast<float>(c.seconds));
}

} // namespace engine
