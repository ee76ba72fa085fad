// Front-end figures, measured and printed, never asserted. Run under a display, for example:
//     xvfb-run -a -s "-screen 0 1280x720x24" ./frontend_bench
// Counters: first_frame_ms (window open to the first frame on screen), frame CPU time p50/p99
// over 600 frames of a busy run-like scene (input, game frame and drawing; not the wait for the
// screen), the offscreen screenshot's time, and resident memory (VmRSS) after each.
#include "engine/core/Settings.h"
#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Particles.h"
#include "engine/render/Sprite.h"
#include "engine/render/Window.h"
#include "engine/ui/Widgets.h"
#include "game/art/Looks.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>
#include <vector>

namespace {

double rss_mib() {
    std::ifstream f("/proc/self/status");
    std::string key;
    while (f >> key) {
        if (key == "VmRSS:") {
            double kb = 0;
            f >> kb;
            return kb / 1024;
        }
        f.ignore(1 << 12, '\n');
    }
    return 0;
}

// About what a busy moment of a run shows: sky, scenery, ground, the bear with a shield, a
// screenful of coins and hazards, particles, and the run's HUD.
void busy_scene(engine::World& w) {
    w.make_current();
    auto& cam = w.create("Camera");
    cam.add<engine::Camera>().size = 5;
    auto sprite = [&](const std::string& look, engine::Vec2 at, engine::Vec2 size,
                      int order) -> engine::Object& {
        auto& o = w.create(look);
        o.set_position(at);
        auto& s = o.add<engine::Sprite>();
        s.look = look, s.size = size, s.order = order;
        return o;
    };
    sprite("sky_1", {0, 0}, {18, 10}, -100);
    sprite("backdrop_1", {-4, -0.5f}, {10, 4}, -50);
    sprite("backdrop_1", {6, -0.5f}, {10, 4}, -50);
    for (int i = 0; i < 4; ++i)
        sprite("ground_1", {-7.5f + 5.0f * static_cast<float>(i), -4}, {5, 2}, -10);
    auto& bear = sprite("bear", {-4, -2.2f}, {1.6f, 1.6f}, 10);
    bear.add<engine::Animator>().set_float("Velocidad_oso", 8);
    sprite("shield", {-4, -2.2f}, {2.2f, 2.2f}, 11);
    const char* hazards[] = {"bee",  "spider", "stone_3", "golem_4", "rolling_stone_2",
                             "fire", "log",    "cactus"};
    for (int i = 0; i < 8; ++i)
        sprite(hazards[i], {-2.0f + 1.4f * static_cast<float>(i), (i % 2 ? 1.0f : -2.2f)},
               {1.1f, 1.1f}, 5);
    for (int i = 0; i < 60; ++i) {
        const char* coin = i % 7 == 0 ? "coin_4" : i % 3 == 0 ? "coin_2" : "coin_1";
        sprite(coin,
               {-8.0f + 0.27f * static_cast<float>(i),
                0.5f + std::sin(static_cast<float>(i) * 0.4f) * 1.5f},
               {0.5f, 0.5f}, 4);
    }
    auto& fx = sprite("stone_debris_5", {3, -2}, {0.4f, 0.4f}, 6);
    auto& p = fx.add<engine::Particles>();
    p.look = "stone_debris_5", p.rate = 60, p.lifetime = 1, p.spread = 1.5f,
    p.play_on_create = true;
    auto& canvas = w.create("Canvas");
    canvas.add<engine::Canvas>();
    auto label = [&](const std::string& text, engine::Vec2 at) {
        auto& o = w.create("txt", &canvas);
        o.set_position(at);
        auto& t = o.add<engine::Text>();
        t.text = text, t.size = {300, 50}, t.font_size = 34;
        return &t;
    };
    label("Monedas: 1234", {200, 680});
    label("Puntos: 98765", {640, 680});
    auto& pause = w.create("pause", &canvas);
    pause.set_position({1220, 670});
    pause.add<engine::Button>().size = {80, 80};
    auto& bar = w.create("bar", &canvas);
    bar.set_position({640, 40});
    auto& im = bar.add<engine::Image>();
    im.size = {400, 24}, im.fill = 0.6f;
}

void BM_FirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        std::string err;
        auto win = engine::Window::open(engine::Settings::defaults(), &err,
                                        {.title = "bench", .vsync = false});
        if (!win) {
            state.SkipWithError(("no window: " + err).c_str());
            return;
        }
        engine::World w;
        busy_scene(w);
        win->pump(w);
        w.frame(1.0 / 60);
        win->present(w);
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                .count();
        state.SetIterationTime(ms / 1000);
        state.counters["first_frame_ms"] = ms;
        state.counters["rss_MiB"] = rss_mib();
        state.SetLabel(win->renderer_name());
    }
}
BENCHMARK(BM_FirstFrame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_BusyFrame(benchmark::State& state) {
    std::string err;
    auto win = engine::Window::open(engine::Settings::defaults(), &err,
                                    {.title = "bench", .vsync = false});
    if (!win) {
        state.SkipWithError(("no window: " + err).c_str());
        return;
    }
    engine::World w;
    busy_scene(w);
    for (int i = 0; i < 10; ++i) { // warm the text cache and the driver
        win->pump(w);
        w.frame(1.0 / 60);
        win->present(w);
    }
    std::vector<double> cpu;
    for (auto _ : state) {
        win->pump(w);
        w.frame(1.0 / 60);
        win->present(w);
        cpu.push_back(win->stats().cpu_ms);
        state.SetIterationTime(cpu.back() / 1000);
    }
    std::sort(cpu.begin(), cpu.end());
    auto pct = [&](double q) {
        return cpu[std::min(cpu.size() - 1,
                            static_cast<size_t>(q * static_cast<double>(cpu.size())))];
    };
    state.counters["cpu_p50_ms"] = pct(0.5);
    state.counters["cpu_p99_ms"] = pct(0.99);
    state.counters["objects"] = static_cast<double>(w.object_count());
    state.counters["rss_MiB"] = rss_mib();
    state.SetLabel(win->renderer_name());
}
BENCHMARK(BM_BusyFrame)->Iterations(600)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_OffscreenScreenshot(benchmark::State& state) {
    engine::World w;
    busy_scene(w);
    w.frame(1.0 / 60);
    const std::string path = "/tmp/frontend_bench_shot.png";
    for (auto _ : state) {
        std::string err;
        if (!engine::screenshot(w, path, &err)) state.SkipWithError(err.c_str());
    }
    state.counters["rss_MiB"] = rss_mib();
}
BENCHMARK(BM_OffscreenScreenshot)->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    game::register_game_looks();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
