// Cost of one physics step in a running scene: a scrolling zone of static floor pieces and coin
// triggers (the engine's own overlap test runs for every coin), with a body running over it.
// Also the cost the step pays for objects that have nothing to do with physics.
#include "engine/core/World.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"

#include <benchmark/benchmark.h>

namespace {
using namespace engine;

struct Scroller : Behaviour<Scroller> {
    void on_physics() override { object().translate({-0.1f, 0}); }
};

void step_frames(benchmark::State& state, World& w) {
    w.frame(w.fixed_delta_time());
    for (auto _ : state)
        w.frame(w.fixed_delta_time());
    state.counters["steps/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_ScrollingZoneStep(benchmark::State& state) {
    const int pieces = static_cast<int>(state.range(0));
    World w;
    w.make_current();
    Object& zone = w.create("zone");
    zone.add<Scroller>();
    for (int i = 0; i < pieces; ++i) {
        Object& floor = w.create("floor", &zone);
        floor.set_local_position({i * 2.0f, 0});
        floor.add<BoxCollider>(Vec2{2, 1});
        Object& coin = w.create("coin", &zone);
        coin.set_local_position({i * 2.0f, 1.5f});
        coin.add<CircleCollider>(0.3f).is_trigger = true;
    }
    Object& runner = w.create("runner");
    runner.set_position({5, 1.5f});
    runner.add<RigidBody>();
    runner.add<BoxCollider>();
    Object& foot = w.create("foot", &runner);
    foot.set_local_position({0, -0.5f});
    foot.add<BoxCollider>(Vec2{0.8f, 0.2f}).is_trigger = true;
    step_frames(state, w);
}
BENCHMARK(BM_ScrollingZoneStep)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_StepAmongPlainObjects(benchmark::State& state) {
    World w;
    w.make_current();
    for (int i = 0; i < state.range(0); ++i)
        w.create("plain").add<Scroller>();
    Object& floor = w.create("floor");
    floor.add<BoxCollider>(Vec2{20, 1});
    Object& body = w.create("body");
    body.set_position({0, 3});
    body.add<RigidBody>();
    body.add<BoxCollider>();
    step_frames(state, w);
}
BENCHMARK(BM_StepAmongPlainObjects)->Arg(0)->Arg(5000)->Unit(benchmark::kMicrosecond);

} // namespace
