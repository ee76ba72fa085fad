// Frames per second of the headless play scene: the whole run (bear, zones, power-ups, HUD) with
// nothing drawn, as the scenario runner and the tests drive it. The run is kept alive, as a
// good player keeps it: a tap every 0.4 s keeps the bear jumping, and the developer key for the
// super shield gives a new one whenever a hazard spent the last. live_share is the part of the
// measured frames in which the run had not ended (1 is a fully live measurement).
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/powerups/Power_ups.h"
#include "game/run/Oso.h"

#include <benchmark/benchmark.h>

namespace {

void BM_PlaySceneLiveFrame(benchmark::State& state) {
    engine::World w;
    w.make_current();
    w.load_scene_now("Juego");
    w.frame(1.0 / 60);
    Oso* oso = w.find_component<Oso>();
    Power_ups* pu = w.find_component<Power_ups>();
    if (!oso || !pu) {
        state.SkipWithError("the play scene has no bear");
        return;
    }
    long frame = 0, live = 0;
    bool key_held = false;
    for (auto _ : state) {
        if (frame % 24 == 0) w.input().touch_begin(0, {640, 360});
        if (frame % 24 == 1) w.input().touch_end(0, {640, 360});
        if (key_held) {
            w.input().release_key("A");
            key_held = false;
        } else if (pu->super_escudo != 1) {
            w.input().press_key("A");
            key_held = true;
        }
        w.frame(1.0 / 60);
        if (!oso->Game_over) ++live;
        ++frame;
    }
    state.counters["live_fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["live_share"] = static_cast<double>(live) / static_cast<double>(frame);
    state.counters["objects"] = static_cast<double>(w.object_count());
}
BENCHMARK(BM_PlaySceneLiveFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

} // namespace
