// Cost of one physics step in a running scene: a scrolling zone of static floor pieces and coin
// triggers (the engine's own overlap test runs for every coin), with a body running over it.
// Also the cost the step pays for objects that have nothing to do with physics. us_per_piece is
// the step's time over the pieces: flat when the cost grows linearly with them.
// BM_ZoneStepGrowth puts a number on that: the same zone with N and with 10 N pieces, stepped in
// turn (so a change in the machine's load falls on both), us_per_piece of each and
// cost_ratio_10x, the step's cost with ten times the pieces over its cost with N (10 is linear).
#include "engine/core/World.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {
using namespace engine;

// Moves its object left, and back by ten pieces every ten pieces, as a conveyor: every measured
// step sees the same scene, whatever the number of steps (the runner never runs off the end).
struct Scroller : Behaviour<Scroller> {
    void on_physics() override {
        object().translate({-0.1f, 0});
        if (object().local_position().x <= -20) object().translate({20, 0});
    }
};

// Returns the mean time of one step, in microseconds.
double step_frames(benchmark::State& state, World& w) {
    w.frame(w.fixed_delta_time());
    const auto t0 = std::chrono::steady_clock::now();
    for (auto _ : state)
        w.frame(w.fixed_delta_time());
    const double us =
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
    state.counters["steps/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    return us / static_cast<double>(state.iterations());
}

// A zone of `pieces` floor blocks with a coin over each, and a runner with a foot sensor.
void build_zone(World& w, int pieces) {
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
}

void BM_ScrollingZoneStep(benchmark::State& state) {
    const int pieces = static_cast<int>(state.range(0));
    World w;
    w.make_current();
    build_zone(w, pieces);
    state.counters["us_per_piece"] = step_frames(state, w) / pieces;
}
BENCHMARK(BM_ScrollingZoneStep)
    ->Arg(100)
    ->Arg(300)
    ->Arg(1000)
    ->Arg(3000)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond);

// One iteration steps the small zone ten times and the large one once: equal work when the cost
// is linear.
void BM_ZoneStepGrowth(benchmark::State& state) {
    const int pieces = static_cast<int>(state.range(0));
    struct Sized {
        int pieces;
        int steps;
        std::unique_ptr<World> world = std::make_unique<World>();
        double us = 0;
    };
    Sized sizes[] = {{pieces, 10}, {pieces * 10, 1}};
    for (Sized& s : sizes) {
        s.world->make_current();
        build_zone(*s.world, s.pieces);
        s.world->frame(s.world->fixed_delta_time());
    }
    for (auto _ : state) {
        for (Sized& s : sizes) {
            s.world->make_current();
            const auto t0 = std::chrono::steady_clock::now();
            for (int i = 0; i < s.steps; ++i)
                s.world->frame(s.world->fixed_delta_time());
            s.us += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0)
                        .count();
        }
    }
    const auto n = static_cast<double>(state.iterations());
    const double small = sizes[0].us / (n * sizes[0].steps);
    const double large = sizes[1].us / (n * sizes[1].steps);
    state.counters["us_per_piece_1x"] = small / sizes[0].pieces;
    state.counters["us_per_piece_10x"] = large / sizes[1].pieces;
    state.counters["cost_ratio_10x"] = large / small;
}
BENCHMARK(BM_ZoneStepGrowth)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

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
