// Start-up and exit of the real program, one scene at a time (the store too): `fenu --scene NAME
// --frames 1` in a window, ten runs after one warm-up run, medians. first_frame_ms is from exec
// (the clock is read just before the program is spawned, so loading the libraries and the static
// initialisers count) to the program's "first frame on screen" line (the first frame handed to
// the screen). The window keeps its log off the terminal, so the program is asked for its log on
// the pipe the benchmark reads (`--log /dev/stderr`); the line is written and flushed as the
// frame is presented. exit_ms is from exec to its exit. The window is drawn on the display in
// DISPLAY, or on a virtual X server (Xvfb) started for these runs; the sound goes to SDL's dummy
// device unless SDL_AUDIODRIVER says otherwise, so the sounds are made as they are for a player.
// FENU_BENCH_PROGRAM runs another build of the program instead (to compare two builds).
// BM_Resident runs the real program in a window for six seconds of each scene and reads its
// resident memory from /proc as it goes: the reading at 5.5 s, and the most it held.
#include "bench/Startup.h"

#include "engine/core/World.h"

#include <benchmark/benchmark.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double ms_since(Clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

// A child process with its standard error (or the given descriptor) on a pipe.
struct Child {
    pid_t pid = -1;
    int out = -1; // read end

    static std::optional<Child> spawn(const std::vector<std::string>& args, int child_fd) {
        int fds[2];
        if (pipe(fds) != 0) return std::nullopt;
        posix_spawn_file_actions_t fa;
        posix_spawn_file_actions_init(&fa);
        if (fds[0] != child_fd) posix_spawn_file_actions_addclose(&fa, fds[0]);
        posix_spawn_file_actions_adddup2(&fa, fds[1], child_fd);
        std::vector<char*> argv;
        for (const auto& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        Child c;
        const int rc = posix_spawnp(&c.pid, argv[0], &fa, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&fa);
        close(fds[1]);
        if (rc != 0) {
            close(fds[0]);
            return std::nullopt;
        }
        c.out = fds[0];
        return c;
    }

    // Reads until `needle` shows up or the pipe closes; false when it never did.
    bool wait_for(std::string_view needle, std::string& seen, int timeout_ms = 20000) const {
        char buf[4096];
        const auto t0 = Clock::now();
        while (seen.find(needle) == std::string::npos) {
            pollfd p{out, POLLIN, 0};
            const int left = timeout_ms - static_cast<int>(ms_since(t0));
            if (left <= 0 || poll(&p, 1, left) <= 0) return false;
            const ssize_t n = read(out, buf, sizeof buf);
            if (n <= 0) return false;
            seen.append(buf, static_cast<size_t>(n));
        }
        return true;
    }

    // Drains the pipe into `seen` until the child closes its end, then waits for its exit.
    int finish(std::string* seen) {
        std::string rest;
        wait_for("\x01never", rest);
        if (seen) *seen += rest;
        close(out);
        int status = 0;
        waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};

// The virtual X server, when there is no display: started on first use, ended at exit.
class VirtualDisplay {
public:
    static bool ensure(std::string* error) {
        static VirtualDisplay d;
        if (!d.error_.empty()) *error = d.error_;
        return d.error_.empty();
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

private:
    VirtualDisplay() {
        if (const char* d = std::getenv("DISPLAY"); d && *d) return;
        // Xvfb writes its display number on the descriptor it is given.
        auto x = Child::spawn(
            {"Xvfb", "-displayfd", "3", "-screen", "0", "1280x720x24", "-nolisten", "tcp"}, 3);
        if (!x) {
            error_ = "no display and no Xvfb";
            return;
        }
        xvfb_ = *x;
        std::string number;
        if (!xvfb_.wait_for("\n", number, 10000)) {
            error_ = "Xvfb did not start";
            return;
        }
        number.erase(number.find('\n'));
        setenv("DISPLAY", (":" + number).c_str(), 1);
    }
    ~VirtualDisplay() {
        if (xvfb_.pid > 0) {
            kill(xvfb_.pid, SIGTERM);
            close(xvfb_.out);
            waitpid(xvfb_.pid, nullptr, 0);
        }
    }
    Child xvfb_;
    std::string error_;
};

struct Run {
    double first_frame_ms = 0, exit_ms = 0;
    double program_ms = -1; // the program's own figure, from its static initialisers
};

constexpr std::string_view kFirstFrame = "first frame on screen after ";

// The number of milliseconds in the program's first-frame line, or -1 when it is not whole yet.
double logged_ms(const std::string& seen) {
    const size_t at = seen.find(kFirstFrame);
    if (at == std::string::npos) return -1;
    const size_t from = at + kFirstFrame.size();
    const size_t end = seen.find(" ms", from);
    if (end == std::string::npos) return -1;
    try {
        return std::stod(seen.substr(from, end - from));
    } catch (const std::exception&) {
        return -1;
    }
}

std::string program() {
    const char* other = std::getenv("FENU_BENCH_PROGRAM");
    return other && *other ? other : FENU_PROGRAM;
}

std::optional<Run> run_once(const std::string& scene, const fs::path& data, std::string* error) {
    const auto t0 = Clock::now();
    auto child = Child::spawn({program(), "--scene", scene, "--frames", "1", "--data-dir",
                               data.string(), "--log", "/dev/stderr"},
                              STDERR_FILENO);
    if (!child) {
        *error = "cannot start " + program();
        return std::nullopt;
    }
    Run r;
    std::string err;
    const bool drawn = child->wait_for(kFirstFrame, err);
    r.first_frame_ms = ms_since(t0);
    const int code = child->finish(&err);
    r.program_ms = logged_ms(err);
    r.exit_ms = ms_since(t0);
    if (!drawn || code != 0) {
        *error = "the program drew no frame (exit " + std::to_string(code) + "): " + err;
        return std::nullopt;
    }
    return r;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

void BM_StartUp(benchmark::State& state, const std::string& scene) {
    std::string error;
    if (!VirtualDisplay::ensure(&error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const fs::path data = fs::temp_directory_path() / ("fenu-startup-" + std::to_string(getpid()));
    fs::remove_all(data);
    std::vector<double> first, exit, before_log;
    for (auto _ : state) {
        for (int i = 0; i <= 10; ++i) {
            auto r = run_once(scene, data, &error);
            if (!r) {
                state.SkipWithError(error.c_str());
                break;
            }
            if (i == 0) continue; // warm-up: a first launch, disk caches
            first.push_back(r->first_frame_ms);
            exit.push_back(r->exit_ms);
            if (r->program_ms >= 0) before_log.push_back(r->first_frame_ms - r->program_ms);
        }
        if (first.empty()) break;
        state.SetIterationTime(median(first) / 1000);
    }
    fs::remove_all(data);
    if (first.empty()) return;
    state.counters["first_frame_ms"] = median(first);
    state.counters["first_frame_max_ms"] = *std::max_element(first.begin(), first.end());
    state.counters["exit_ms"] = median(exit);
    // What the program's own figure leaves out: exec, the libraries, the static initialisers.
    if (!before_log.empty()) state.counters["before_program_clock_ms"] = median(before_log);
}

// The process's resident memory in MiB (VmRSS), or -1 once it is gone.
double resident_mib(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(in, line);)
        if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
    return -1;
}

void BM_Resident(benchmark::State& state, const std::string& scene) {
    std::string error;
    if (!VirtualDisplay::ensure(&error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const fs::path data = fs::temp_directory_path() / ("fenu-resident-" + std::to_string(getpid()));
    fs::remove_all(data);
    double last = -1, most = -1;
    for (auto _ : state) {
        last = most = -1;
        const auto t0 = Clock::now();
        auto child = Child::spawn({program(), "--scene", scene, "--frames", "360", "--data-dir",
                                   data.string(), "--log", "/dev/stderr"},
                                  STDERR_FILENO);
        if (!child) {
            state.SkipWithError(("cannot start " + program()).c_str());
            break;
        }
        // The log is drained as the program runs, so it never waits on a full pipe.
        std::string seen;
        while (true) {
            child->wait_for("\x01never", seen, 100);
            const double now = resident_mib(child->pid);
            int status = 0;
            if (now < 0 || waitpid(child->pid, &status, WNOHANG) != 0) break;
            most = std::max(most, now);
            if (last < 0 && ms_since(t0) >= 5500) last = now; // settled in the scene
        }
        child->finish(nullptr);
        state.SetIterationTime(ms_since(t0) / 1000);
    }
    fs::remove_all(data);
    if (last < 0) return;
    state.counters["resident_MiB"] = last;
    state.counters["resident_most_MiB"] = most;
}

// In-process and headless, the scene's own part of the start: building it, and its first frame
// (creation and start calls, the first physics step).
void BM_SceneBuild(benchmark::State& state, const std::string& scene) {
    double build = 0, first = 0, cold = -1;
    for (auto _ : state) {
        engine::World w;
        w.make_current();
        const auto t0 = Clock::now();
        w.load_scene_now(scene);
        build += ms_since(t0);
        if (cold < 0) cold = build; // the first build in this process
        const auto t1 = Clock::now();
        w.frame(1.0 / 60);
        first += ms_since(t1);
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["build_ms"] = build / n;
    state.counters["cold_build_ms"] = cold;
    state.counters["first_frame_ms"] = first / n;
}

} // namespace

namespace bench {

void register_startup_benchmarks() {
    for (const std::string& scene : engine::scene_names())
        benchmark::RegisterBenchmark(("BM_SceneBuild/" + scene).c_str(), BM_SceneBuild, scene)
            ->Unit(benchmark::kMillisecond);
    for (const std::string& scene : engine::scene_names())
        benchmark::RegisterBenchmark(("BM_StartUp/" + scene).c_str(), BM_StartUp, scene)
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    for (const std::string& scene : engine::scene_names())
        benchmark::RegisterBenchmark(("BM_Resident/" + scene).c_str(), BM_Resident, scene)
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
}

} // namespace bench
