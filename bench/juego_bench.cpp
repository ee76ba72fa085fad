// Frames per second of the headless play scene: the whole run (bear, zones, power-ups, HUD) with
// nothing drawn, as the scenario runner and the tests drive it.
#include "engine/core/World.h"
#include "engine/input/Input.h"

#include <benchmark/benchmark.h>

namespace {

void BM_PlaySceneFrame(benchmark::State& state) {
    engine::World w;
    w.make_current();
    w.load_scene_now("Juego");
    // A tap every 0.4 s keeps the bear jumping, as a player would.
    long frame = 0;
    for (auto _ : state) {
        if (frame % 24 == 0) w.input().touch_begin(0, {640, 360});
        if (frame % 24 == 1) w.input().touch_end(0, {640, 360});
        w.frame(1.0 / 60);
        ++frame;
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["objects"] = static_cast<double>(w.object_count());
}
BENCHMARK(BM_PlaySceneFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

} // namespace
