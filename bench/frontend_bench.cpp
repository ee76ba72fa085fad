// Front-end figures, measured and printed, never asserted. `make bench` runs it under a virtual
// display:
//     xvfb-run -a -s "-screen 0 1280x720x24" build/bench/frontend_bench
// BM_SceneInWindow: each of the game's scenes in the window, in a process of its own (see there):
// frame CPU p50/p99 (idle, the store also scrolling, a run with taps), resident memory and what
// it is made of, and the same with 15 busy processes beside it. The rest: first_frame_ms (window
// open to the first frame on screen), frame CPU time p50/p99 over 600 frames of a busy run-like
// scene, the look pictures drawn anew per frame, the offscreen screenshot's time, and resident
// memory (VmRSS) after each, with the part that is the GL driver's own libraries.
// SDL_RENDER_DRIVER=opengl or =software picks the renderer, to compare them.
#include "engine/audio/Audio.h"
#include "engine/audio/SdlAudio.h"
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
#include "engine/ui/Scroll.h"
#include "engine/ui/Widgets.h"
#include "game/art/Looks.h"
#include "game/art/Sonidos.h"

#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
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

// ---- The game's scenes in the window, each in a process of its own (forked before it opens its
// window), so that its resident memory is what a player's program holds there and not what the
// benchmarks before it left behind. The child plays a path of scenes as a player does (the start
// screen first), with the sound opened as the app opens it (SDL's dummy device unless
// SDL_AUDIODRIVER says otherwise), and measures the last scene: two seconds of warming, then
// 600 frames. Counters:
//   cpu_p50_ms, cpu_p99_ms   the main thread's CPU time per frame (input, game frame, drawing)
//   frame_p50_ms, frame_p99_ms  real time per frame up to handing it to the screen, as the
//                            window's own figure (F3); under load it also holds the waits
//   process_cpu_ms           the whole process's CPU time per frame (sound and other threads too)
//   rss_MiB, heap_MiB, anon_MiB, files_MiB  resident memory at the end: in all, of it the heap,
//                            other anonymous memory and mapped files (the libraries)
//   kept_MiB                 the look pictures kept
//   strings                  the rendered strings kept
// With busy > 0, that many processes spin beside it on the same machine (one a core or more).

struct Memory {
    double rss = 0, heap = 0, anon = 0, files = 0; // MiB
};

Memory memory_now() {
    Memory m;
    m.rss = rss_mib();
    std::ifstream f("/proc/self/smaps");
    std::string line, kind;
    while (std::getline(f, line)) {
        if (!line.empty() && std::isxdigit(static_cast<unsigned char>(line[0])) &&
            line.find('-') < 16) {
            // address perms offset dev inode [path]
            std::istringstream in(line);
            std::string addr, perms, offset, dev, inode, path;
            in >> addr >> perms >> offset >> dev >> inode >> path;
            kind = path == "[heap]"                 ? "heap"
                   : path.empty() || path[0] == '[' ? "anon"
                   : path.starts_with("/memfd:")    ? "anon"
                                                    : "files";
        } else if (line.starts_with("Rss:")) {
            std::istringstream in(line.substr(4));
            double kb = 0;
            in >> kb;
            (kind == "heap" ? m.heap : kind == "anon" ? m.anon : m.files) += kb / 1024;
        }
    }
    return m;
}

double thread_cpu_ms() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double process_cpu_ms() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    auto ms = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
    };
    return ms(u.ru_utime) + ms(u.ru_stime);
}

enum class Play { Idle, Scroll, Taps };

struct Step {
    const char* scene;
    int frames;
};

struct SceneFigures {
    double cpu_p50 = 0, cpu_p99 = 0, frame_p50 = 0, frame_p99 = 0, process_cpu = 0, kept = 0;
    double strings = 0;
    Memory mem;
    int ok = 0;
};

// The open panel's list of the store, scrolled up and down as a finger would, a little each frame.
engine::ScrollView* open_list(engine::World& w) {
    for (const char* name : {"vista_habilidades", "vista_power_up", "vista_super_power_up",
                             "vista_packs", "vista_mapas"})
        if (engine::Object* o = w.find(name); o && o->active())
            if (auto* v = o->find_component<engine::ScrollView>(); v && v->max_offset() > 0)
                return v;
    return nullptr;
}

SceneFigures play_in_window(const std::vector<Step>& path, Play play) {
    SceneFigures out;
    std::string err;
    auto win = engine::Window::open(engine::Settings::defaults(), &err,
                                    {.title = "bench", .vsync = false});
    if (!win) return out;
    engine::World w;
    w.make_current();
    engine::Settings settings = engine::Settings::defaults();
    settings.probe_url = "https://127.0.0.1:9/"; // offline and repeatable
    w.set_settings(settings);
    w.prefs().set_int("primera_vez_idioma", 1);
    w.prefs().set_int("idioma_n", 2);
    w.prefs().set_float("Monedas_totales", 50000);
    if (auto audio = engine::open_sdl_audio(&err, /*wait_for_clips=*/false))
        w.set_audio(std::move(audio));
    long n = 0;
    double scroll = 7;
    auto one = [&](Frames* frames, std::vector<double>* cpu) {
        if (play == Play::Taps) {
            if (n % 24 == 0) w.input().touch_begin(0, {640, 360});
            if (n % 24 == 1) w.input().touch_end(0, {640, 360});
        } else if (play == Play::Scroll) {
            if (auto* v = open_list(w)) {
                if (v->offset() + scroll > v->max_offset() || v->offset() + scroll < 0)
                    scroll = -scroll;
                v->scroll_by(static_cast<float>(scroll));
            }
        }
        ++n;
        const double t0 = thread_cpu_ms();
        frame(*win, w, frames);
        if (cpu) cpu->push_back(thread_cpu_ms() - t0);
    };
    for (size_t i = 0; i < path.size(); ++i) {
        w.load_scene_now(path[i].scene);
        const bool last = i + 1 == path.size();
        for (int k = 0; k < (last ? 120 : path[i].frames); ++k)
            one(nullptr, nullptr);
    }
    Frames frames;
    std::vector<double> cpu;
    const double p0 = process_cpu_ms();
    for (int k = 0; k < 600; ++k)
        one(&frames, &cpu);
    out.process_cpu = (process_cpu_ms() - p0) / 600;
    out.cpu_p50 = Frames::pct(cpu, 0.5);
    out.cpu_p99 = Frames::pct(cpu, 0.99);
    out.frame_p50 = Frames::pct(frames.cpu, 0.5);
    out.frame_p99 = Frames::pct(frames.cpu, 0.99);
    out.kept = static_cast<double>(win->renderer().looks().bytes()) / (1024.0 * 1024.0);
    out.strings = static_cast<double>(win->renderer().text().size());
    out.mem = memory_now();
    out.ok = 1;
    return out;
}

// Processes that only spin, for as long as this lives.
struct BusyProcesses {
    std::vector<pid_t> pids;
    explicit BusyProcesses(int n) {
        for (int i = 0; i < n; ++i) {
            const pid_t pid = fork();
            if (pid == 0) {
                volatile unsigned long x = 0;
                for (;;)
                    x = x + 1;
            }
            if (pid > 0) pids.push_back(pid);
        }
    }
    ~BusyProcesses() {
        for (pid_t p : pids)
            kill(p, SIGKILL);
        for (pid_t p : pids)
            waitpid(p, nullptr, 0);
    }
};

void BM_SceneInWindow(benchmark::State& state, std::vector<Step> path, Play play, int busy) {
    for (const Step& s : path)
        if (!engine::scene_exists(s.scene)) {
            state.SkipWithError("scene not linked in");
            return;
        }
    for (auto _ : state) {
        int fds[2];
        if (pipe(fds) != 0) {
            state.SkipWithError("no pipe");
            return;
        }
        const pid_t pid = fork();
        if (pid == 0) {
            close(fds[0]);
            SceneFigures f;
            {
                BusyProcesses others(busy);
                f = play_in_window(path, play);
            }
            const ssize_t wrote = write(fds[1], &f, sizeof f);
            _exit(wrote == static_cast<ssize_t>(sizeof f) ? 0 : 1);
        }
        close(fds[1]);
        SceneFigures f;
        const ssize_t got = pid > 0 ? read(fds[0], &f, sizeof f) : 0;
        close(fds[0]);
        if (pid > 0) waitpid(pid, nullptr, 0);
        if (got != static_cast<ssize_t>(sizeof f) || !f.ok) {
            state.SkipWithError("the scene did not run in a window");
            return;
        }
        state.SetIterationTime(f.frame_p50 / 1000);
        state.counters["cpu_p50_ms"] = f.cpu_p50;
        state.counters["cpu_p99_ms"] = f.cpu_p99;
        state.counters["frame_p50_ms"] = f.frame_p50;
        state.counters["frame_p99_ms"] = f.frame_p99;
        state.counters["process_cpu_ms"] = f.process_cpu;
        state.counters["rss_MiB"] = f.mem.rss;
        state.counters["heap_MiB"] = f.mem.heap;
        state.counters["anon_MiB"] = f.mem.anon;
        state.counters["files_MiB"] = f.mem.files;
        state.counters["kept_MiB"] = f.kept;
        state.counters["strings"] = f.strings;
    }
}

const std::vector<Step> kInicio{{"Inicio", 0}};
const std::vector<Step> kTienda{{"Inicio", 60}, {"Tienda", 0}};
const std::vector<Step> kJuego{{"Inicio", 60}, {"Juego", 0}};
const std::vector<Step> kBackHome{{"Inicio", 60}, {"Tienda", 300}, {"Inicio", 0}};
const std::vector<Step> kJuegoAfterStore{{"Inicio", 60}, {"Tienda", 300}, {"Juego", 0}};

#define SCENE_IN_WINDOW(name, path, play, busy)                                                    \
    BENCHMARK_CAPTURE(BM_SceneInWindow, name, path, play, busy)                                    \
        ->Iterations(1)                                                                            \
        ->UseManualTime()                                                                          \
        ->Unit(benchmark::kMillisecond)
SCENE_IN_WINDOW(Inicio, kInicio, Play::Idle, 0);
SCENE_IN_WINDOW(Tienda, kTienda, Play::Idle, 0);
SCENE_IN_WINDOW(Tienda_scrolling, kTienda, Play::Scroll, 0);
SCENE_IN_WINDOW(Juego, kJuego, Play::Taps, 0);
SCENE_IN_WINDOW(Inicio_after_Tienda, kBackHome, Play::Idle, 0);
SCENE_IN_WINDOW(Juego_after_Tienda, kJuegoAfterStore, Play::Taps, 0);
SCENE_IN_WINDOW(Juego_15_busy_beside, kJuego, Play::Taps, 15);
SCENE_IN_WINDOW(Tienda_scrolling_15_busy_beside, kTienda, Play::Scroll, 15);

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
    // Sounds are made and mixed as for a player, on a device nobody hears.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    game::register_game_looks();
    game::register_game_sounds();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
