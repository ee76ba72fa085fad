// Frames per second of the headless loop: an empty scene, and a busy one (1,000 objects with
// components, 200 of them physics bodies).
#include "engine/core/Inspect.h"
#include "engine/core/World.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"

#include <benchmark/benchmark.h>

namespace {
using namespace engine;

// Gives each object a script that does real work in a frame: it adds up time and moves left by
// 0.01, a step that doesn't depend on delta_time().
struct Spinner : Behaviour<Spinner> {
    float t = 0;
    void on_frame() override {
        t += delta_time();
        object().translate({-0.01f, 0});
    }
};
ENGINE_INSPECT(Spinner, t);

void BM_EmptySceneFrame(benchmark::State& state) {
    World w;
    w.make_current();
    w.create("Main Camera").add<Camera>();
    for (auto _ : state)
        w.frame(1.0 / 60);
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_EmptySceneFrame);

void BM_BusySceneFrame(benchmark::State& state) {
    World w;
    w.make_current();
    w.create("Main Camera").add<Camera>().size = 6;
    Object& ground = w.create("ground");
    ground.set_position({0, -5});
    ground.add<BoxCollider>().size = {400, 1};
    for (int i = 0; i < 1000; ++i) {
        Object& o = w.create("o" + std::to_string(i));
        // Lays the objects out in ten rows of 100, with x from -40 to 39.2: object 250 lands at x
        // = 50 * 0.8 - 40 = 0, y = 2.
        o.set_position({static_cast<float>(i % 100) * 0.8f - 40, static_cast<float>(i / 100)});
        o.add<Spinner>();
        o.add<Sprite>().look = "coin_1";
        // The bodies fill the two lowest rows. At radius 0.3 and 0.8 apart, neighbours in a row
        // start without touching.
        if (i < 200) {
            o.add<RigidBody>();
            o.add<CircleCollider>().radius = 0.3f;
        }
    }
    // Runs one frame untimed, so the one-off work of a first frame stays out of the average.
    w.frame(1.0 / 60);
    for (auto _ : state)
        w.frame(1.0 / 60);
    // kIsRate divides the iteration count by the elapsed time, which gives frames per second.
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BusySceneFrame)->Unit(benchmark::kMicrosecond);

} // namespace
