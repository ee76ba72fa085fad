/*
 * Renders ten sound effects and two music loops from notes and noise bursts, and registers each
 * under a name. A recipe writes its parts into a Track, and the samples come from finish(). The
 * effects go through efecto, which hands each recipe the track and a Tono bound to it; the two
 * loops are registered directly and work in beats. The recipes share no changing state, so their
 * order of registration doesn't matter to the samples.
 */
#include "game/art/Sonidos.h"

#include "engine/audio/Synth.h"

#include <algorithm>
#include <utility>

namespace game {
namespace {

using engine::Melody;
using engine::midi_hz;
using engine::Wave;

// Beats of the two loops: 8 bars of 4 beats.
constexpr double kMenuBeat = 60.0 / 100;
// A beat is 0.6 s in the menu and 0.4 s in the run, so 32 beats last 19.2 s and 12.8 s. The loops
// are registered with those lengths, so their tables have to fill exactly 32 beats.
constexpr double kRunBeat = 60.0 / 150;

std::vector<float> musica_menu(engine::Track t) {
    const double b = kMenuBeat;
    // Each entry is a MIDI note and its length in beats. Every row adds up to 4, which keeps the
    // lead in step with the bars below; the last row gets there with its {-1, 1} entry (3 + 1).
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
    // Semitones from each root to its third: 3 makes the two A bars minor, 4 makes the others
    // major. Change it together with roots.
    const int thirds[8] = {4, 3, 4, 4, 4, 3, 4, 4};
    for (int bar = 0; bar < 8; ++bar) {
        const double at = bar * 4 * b;
        for (int half = 0; half < 2; ++half) {
            const int root = (bar == 6 && half == 1) ? 43 : roots[bar]; // F then G in bar 7
            const double f = midi_hz(root - 12);
            // The bass plays an octave under the root for half a bar. At 0.96 of 1.2 s it stops
            // about 0.05 s before the next one, so repeated notes stay apart.
            t.add({at + half * 2 * b, 2 * b * 0.96, f, f, Wave::Sine, 0.38, 0.01, 0.12, 0.6});
            // A soft pad chord an octave up.
            for (int iv : {0, thirds[bar], 7}) {
                // In the first bar this gives 60, 64 and 67 (C major), in the second 57, 60 and 64
                // (A minor).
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
    // The loops pass true here and to register_clip, the effects false to both; keep the two flags
    // equal.
    return t.finish(0.55, true);
}

std::vector<float> musica_carrera(engine::Track t) {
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
    // One root per bar, following the chords named beside the lead's rows.
    const int roots[8] = {45, 41, 48, 43, 45, 41, 43, 40};
    for (int bar = 0; bar < 8; ++bar) {
        const double at = bar * 4 * b;
        for (int e = 0; e < 8; ++e) {
            // Even eighths take the low octave and odd ones the root itself, so the first bar
            // alternates 33 and 45.
            const double f = midi_hz(roots[bar] - 12 + (e % 2 ? 12 : 0));
            t.add({at + e * b / 2, b / 2 * 0.85, f, f, Wave::Triangle, 0.34, 0.004, 0.04, 3});
        }
        for (int beat = 0; beat < 4; ++beat) {
            const double bt = at + beat * b;
            // Beats 0 and 2 get the kick, 1 and 3 the snare.
            if (beat % 2 == 0)
                t.add({bt, 0.18, 110, 45, Wave::Sine, 0.7, 0.002, 0.04, 14}); // kick
            else
                t.noise(bt, 0.16, 0.28, 3500, 22,
                        static_cast<uint32_t>(100 + bar * 4 + beat)); // snare
            // The hat falls half a beat after every kick or snare. Its last argument runs from 300
            // to 331 and the snare's stays below 132, so no two drum hits share a number.
            t.noise(bt + b / 2, 0.05, 0.08, 9000, 80,
                    static_cast<uint32_t>(300 + bar * 4 + beat)); // hat
        }
    }
    t.loop_echo(b * 0.75, 0.18);
    return t.finish(0.6, true);
}

// A short note of an effect: a quick attack, a release of a third of it (at most 50 ms).
struct Tono {
    // Held by reference, so a Tono must not outlive the track it writes to.
    engine::Track& t;
    void operator()(double at, double len, double f0, double f1, Wave w, double amp,
                    double decay) const {
        // The release shrinks with short notes so that it can't take up the whole note: 0.055 s
        // gives about 0.018 s, while 0.18 s would give 0.06 and is held at 0.05.
        t.add({at, len, f0, f1, w, amp, 0.003, std::min(0.05, len / 3), decay});
    }
};

// Effects are louder than the loops and fade out at their very end.
template <class Receta> void efecto(std::string nombre, double segundos, Receta receta) {
    // The recipe is captured by value because the parameter ends when efecto returns, while the
    // registry may call the lambda later.
    engine::register_clip(std::move(nombre), segundos, false, [receta](engine::Track t) {
        receta(t, Tono{t});
        return t.finish(0.85, false);
    });
}

} // namespace

// Every note and burst below ends within the seconds given to its efecto call, for example 0.065 +
// 0.18 = 0.245 of the coin's 0.25. Lengthen both together.
void register_game_sounds() {
    efecto("coin", 0.25, []([[maybe_unused]] engine::Track& t, const Tono& tone) {
        tone(0, 0.07, 988, 988, Wave::Square, 0.5, 0);
        // Starts 0.005 s before the first tone ends, so there is no gap between them.
        tone(0.065, 0.18, 1319, 1319, Wave::Square, 0.5, 9);
    });
    efecto("jump", 0.30, []([[maybe_unused]] engine::Track& t, const Tono& tone) {
        tone(0, 0.28, 320, 780, Wave::Sine, 0.6, 5);
        tone(0, 0.28, 640, 1560, Wave::Triangle, 0.12, 8);
    });
    efecto("hit", 0.35, []([[maybe_unused]] engine::Track& t, const Tono& tone) {
        t.noise(0, 0.2, 0.8, 1500, 20, 7);
        tone(0, 0.33, 200, 50, Wave::Sine, 0.8, 7);
    });
    efecto("stone_break", 0.45, []([[maybe_unused]] engine::Track& t, const Tono& tone) {
        t.noise(0, 0.2, 0.9, 3000, 25, 11);
        t.noise(0.06, 0.2, 0.7, 2000, 25, 12);
        t.noise(0.14, 0.3, 0.6, 1200, 14, 13);
        tone(0, 0.2, 140, 60, Wave::Sine, 0.5, 12);
    });
    efecto("bomb", 0.90, []([[maybe_unused]] engine::Track& t, const Tono& tone) {
        t.noise(0, 0.88, 1.0, 400, 4.5, 21);
        t.noise(0, 0.2, 0.5, 3000, 18, 22);
        tone(0, 0.85, 75, 28, Wave::Sine, 0.9, 3.5);
    });
    efecto("power_up", 0.60, []([[maybe_unused]] engine::Track& t, const Tono& tone) {
        const double notes[] = {72, 76, 79, 84, 88};
        // Each note starts 0.09 s after the one before and is shorter by as much, so all five end
        // together at 0.6 s: the last starts at 0.36 and lasts 0.24.
        for (int i = 0; i < 5; ++i)
            tone(i * 0.09, 0.6 - i * 0.09, midi_hz(notes[i]), midi_hz(notes[i]), Wave::Triangle,
                 0.45, 6);
    });
    efecto("click", 0.06, []([[maybe_unused]] engine::Track& t, const Tono& tone) {
        tone(0, 0.055, 1800, 1400, Wave::Sine, 0.6, 60);
        t.noise(0, 0.02, 0.25, 6000, 120, 3);
    });
    efecto("gift", 0.80, []([[maybe_unused]] engine::Track& t, const Tono& tone) {
        const double notes[] = {79, 84, 88, 91, 96};
        for (int i = 0; i < 5; ++i)
            tone(i * 0.1, 0.8 - i * 0.1, midi_hz(notes[i]), midi_hz(notes[i]), Wave::Bell, 0.32, 6);
    });
    efecto("logo", 1.40, []([[maybe_unused]] engine::Track& t, const Tono& tone) {
        // Added directly because Tono fixes the attack at 0.003 s and this chord swells in over
        // 0.12 s.
        for (double n : {60.0, 67.0, 72.0, 76.0})
            t.add({0, 1.38, midi_hz(n), midi_hz(n), Wave::Sine, 0.25, 0.12, 0.5, 1.2, 0.04});
        tone(0.15, 1.2, midi_hz(84), midi_hz(84), Wave::Bell, 0.2, 3);
    });
    efecto("level_up", 1.00, []([[maybe_unused]] engine::Track& t, const Tono& tone) {
        const double notes[] = {67, 72, 76};
        for (int i = 0; i < 3; ++i)
            tone(i * 0.11, 0.13, midi_hz(notes[i]), midi_hz(notes[i]), Wave::Square, 0.4, 0);
        // The closing chord enters at 0.33 s, just before the third note ends at 0.35. Its top
        // note, 79, is twice as loud as the other two.
        for (double n : {79.0, 76.0, 72.0})
            t.add({0.33, 0.65, midi_hz(n), midi_hz(n), Wave::Square, n == 79 ? 0.4 : 0.2, 0.01,
                   0.25, 1.5, 0.1});
    });
    engine::register_clip("music_menu", 32 * kMenuBeat, true, musica_menu);
    engine::register_clip("music_run", 32 * kRunBeat, true, musica_carrera);
}

} // namespace game
