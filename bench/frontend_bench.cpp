// Front-end figures, measured and printed, never asserted. Run under a display, for example:
//     xvfb-run -a -s "-screen 0 1280x720x24" ./frontend_bench
// Counters: first_frame_ms (window open to the first frame on screen), frame CPU time p50/p99
// over 600 frames (input, game frame and drawing, up to handing the frame to the screen; not the
// wait for it) of a busy run-like scene and of the play scene "Juego" itself, the frames a second
// the window held, the look pictures drawn anew per frame, the offscreen screenshot's time, and
// resident memory (VmRSS) after each, with the part that is the GL driver's own libraries.
// SDL_RENDER_DRIVER=opengl or =software picks the renderer, to compare them.
#include "engine/audio/Audio.h"
#include "engine/audio/Synth.h"
#include "engine/core/Settings.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Particles.h"
#include "engine/render/Sprite.h"
#include "engine/render/Window.h"
#include "engine/ui/Widgets.h"
#include "game/art/Looks.h"
#include "game/art/Sonidos.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <fstream>
#include <memory>
#include <sstream>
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

// Resident memory of the GL driver's libraries (Mesa, LLVM, GL dispatch), from smaps.
double gl_rss_mib() {
    std::ifstream f("/proc/self/smaps");
    std::string line;
    bool gl = false;
    double kb = 0;
    while (std::getline(f, line)) {
        if (!line.empty() && std::isxdigit(static_cast<unsigned char>(line[0])) &&
            line.find('-') < 16) {
            const auto slash = line.rfind('/');
            const std::string file = slash == std::string::npos ? "" : line.substr(slash + 1);
            gl = file.starts_with("libLLVM") || file.find("_dri.so") != std::string::npos ||
                 file.starts_with("libGL") || file.starts_with("libgallium") ||
                 file.starts_with("libglapi") || file.starts_with("libEGL");
        } else if (gl && line.starts_with("Rss:")) {
            std::istringstream in(line.substr(4));
            double v = 0;
            in >> v;
            kb += v;
        }
    }
    return kb / 1024;
}

void memory_counters(benchmark::State& state) {
    state.counters["rss_MiB"] = rss_mib();
    state.counters["rss_gl_MiB"] = gl_rss_mib();
}

std::unique_ptr<engine::Window> open_window(benchmark::State& state) {
    std::string err;
    auto win = engine::Window::open(engine::Settings::defaults(), &err,
                                    {.title = "bench", .vsync = false});
    if (!win) state.SkipWithError(("no window: " + err).c_str());
    return win;
}

// The measured frames: CPU times in milliseconds (all, and the drawing's part), and pictures drawn.
struct Frames {
    std::vector<double> cpu, draw;
    size_t pictures_drawn = 0;
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();

    static double pct(std::vector<double>& v, double q) {
        std::sort(v.begin(), v.end());
        return v[std::min(v.size() - 1, static_cast<size_t>(q * static_cast<double>(v.size())))];
    }
    void report(benchmark::State& state, engine::Window& win, engine::World& w) {
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.counters["fps"] = static_cast<double>(cpu.size()) / seconds;
        state.counters["cpu_p50_ms"] = pct(cpu, 0.5);
        state.counters["cpu_p99_ms"] = pct(cpu, 0.99);
        state.counters["draw_p50_ms"] = pct(draw, 0.5);
        state.counters["draw_p99_ms"] = pct(draw, 0.99);
        state.counters["objects"] = static_cast<double>(w.object_count());
        state.counters["drawn_per_frame"] =
            static_cast<double>(pictures_drawn) / static_cast<double>(cpu.size());
        state.counters["kept_MiB"] =
            static_cast<double>(win.renderer().looks().bytes()) / (1024.0 * 1024.0);
        memory_counters(state);
        state.SetLabel(win.renderer_name());
    }
};

// One frame as the app's loop runs it.
double frame(engine::Window& win, engine::World& w, Frames* frames = nullptr) {
    const size_t drawn = win.renderer().looks().stats().drawn;
    win.pump(w);
    w.frame(1.0 / 60);
    win.present(w);
    if (frames) {
        frames->cpu.push_back(win.stats().cpu_ms);
        frames->draw.push_back(win.stats().draw_ms);
        frames->pictures_drawn += win.renderer().looks().stats().drawn - drawn;
    }
    return win.stats().cpu_ms;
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
        auto win = open_window(state);
        if (!win) return;
        engine::World w;
        busy_scene(w);
        frame(*win, w);
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                .count();
        state.SetIterationTime(ms / 1000);
        state.counters["first_frame_ms"] = ms;
        memory_counters(state);
        state.SetLabel(win->renderer_name());
    }
}
BENCHMARK(BM_FirstFrame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_BusyFrame(benchmark::State& state) {
    auto win = open_window(state);
    if (!win) return;
    engine::World w;
    busy_scene(w);
    for (int i = 0; i < 10; ++i) // warm the caches and the driver
        frame(*win, w);
    Frames frames;
    for (auto _ : state)
        state.SetIterationTime(frame(*win, w, &frames) / 1000);
    frames.report(state, *win, w);
}
BENCHMARK(BM_BusyFrame)->Iterations(600)->UseManualTime()->Unit(benchmark::kMillisecond);

// The play scene as the game builds it, in the window: a run with the bear jumping every 0.4 s
// (as a player taps), zones and hazards coming, the HUD. first_frame_ms is the window opening to
// the scene's first frame on screen; then two seconds of warming, then the measured frames.
void BM_PlaySceneFrame(benchmark::State& state) {
    if (!engine::scene_exists("Juego")) {
        state.SkipWithError("no scene \"Juego\" linked in");
        return;
    }
    const auto t0 = std::chrono::steady_clock::now();
    auto win = open_window(state);
    if (!win) return;
    engine::World w;
    w.make_current();
    auto audio = std::make_unique<engine::NullAudio>();
    engine::register_clip_lengths(*audio);
    w.set_audio(std::move(audio));
    const auto b0 = std::chrono::steady_clock::now();
    w.load_scene_now("Juego");
    state.counters["build_ms"] = // of the first frame, what building the scene took
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - b0).count();
    long n = 0;
    auto tap_frame = [&](Frames* frames) {
        if (n % 24 == 0) w.input().touch_begin(0, {640, 360});
        if (n % 24 == 1) w.input().touch_end(0, {640, 360});
        ++n;
        return frame(*win, w, frames);
    };
    tap_frame(nullptr);
    state.counters["first_frame_ms"] =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    for (int i = 0; i < 120; ++i)
        tap_frame(nullptr);
    Frames frames;
    for (auto _ : state)
        state.SetIterationTime(tap_frame(&frames) / 1000);
    frames.report(state, *win, w);
}
BENCHMARK(BM_PlaySceneFrame)->Iterations(600)->UseManualTime()->Unit(benchmark::kMillisecond);

// A menu screen as the game builds it, in the window: first_frame_ms is the window opening to
// the screen's first frame on screen, the store beside the start screen it is opened from.
void BM_ScreenFirstFrameInWindow(benchmark::State& state, const char* scene) {
    if (!engine::scene_exists(scene)) {
        state.SkipWithError("scene not linked in");
        return;
    }
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        auto win = open_window(state);
        if (!win) return;
        engine::World w;
        w.make_current();
        w.prefs().set_int("primera_vez_idioma", 1);
        w.prefs().set_int("idioma_n", 2);
        w.load_scene_now(scene);
        frame(*win, w);
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                .count();
        state.SetIterationTime(ms / 1000);
        state.counters["first_frame_ms"] = ms;
        state.counters["objects"] = static_cast<double>(w.object_count());
        memory_counters(state);
        state.SetLabel(win->renderer_name());
    }
}
BENCHMARK_CAPTURE(BM_ScreenFirstFrameInWindow, Inicio, "Inicio")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ScreenFirstFrameInWindow, Tienda, "Tienda")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_OffscreenScreenshot(benchmark::State& state) {
    engine::World w;
    busy_scene(w);
    w.frame(1.0 / 60);
    const std::string path = "/tmp/frontend_bench_shot.png";
    for (auto _ : state) {
        std::string err;
        if (!engine::screenshot(w, path, &err)) state.SkipWithError(err.c_str());
    }
    memory_counters(state);
}
BENCHMARK(BM_OffscreenScreenshot)->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    game::register_game_looks();
    game::register_game_sounds();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
