// The headless benchmark program: every *_bench.cpp, plus the start-up runs of each scene. On the
// console, the figures that matter to a player are gathered at the end (start-up from exec per
// scene, resident memory per scene, live headless frames per second, the world step's growth with
// the zone pieces), with the machine's load, since other work on the machine moves every figure.
#include "bench/Startup.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

class SummaryReporter : public benchmark::ConsoleReporter {
public:
    // As the library's own console: colours on a terminal only, counters in line.
    SummaryReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Color : OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (!r.error_occurred) note(r);
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        if (lines_.empty()) return;
        std::printf("\nFigures (load average %s):\n", load_average().c_str());
        for (const std::string& l : lines_)
            std::printf("  %s\n", l.c_str());
    }

private:
    static double counter(const Run& r, const std::string& name) {
        const auto it = r.counters.find(name);
        return it == r.counters.end() ? -1 : it->second.value;
    }

    // The scene or argument between a benchmark's name and its run options.
    static std::string part_after(const std::string& name, std::string_view prefix) {
        std::string rest = name.substr(prefix.size());
        return rest.substr(0, rest.find('/'));
    }

    static std::string load_average() {
        std::ifstream in("/proc/loadavg");
        std::string one, five, fifteen;
        in >> one >> five >> fifteen;
        return in ? one + ", " + five + ", " + fifteen : "unknown";
    }

    void add(const char* format, auto... values) {
        char line[256];
        std::snprintf(line, sizeof line, format, values...);
        lines_.emplace_back(line);
    }

    void note(const Run& r) {
        const std::string name = r.benchmark_name();
        constexpr std::string_view startup = "BM_StartUp/", growth = "BM_ZoneStepGrowth/",
                                   resident = "BM_Resident/";
        if (name.starts_with(startup)) {
            add("start-up, %-13s first drawn frame %.1f ms from exec (slowest %.1f ms)",
                part_after(name, startup).c_str(), counter(r, "first_frame_ms"),
                counter(r, "first_frame_max_ms"));
        } else if (name.starts_with(resident)) {
            add("resident, %-13s %.1f MiB at 5.5 s in a window (most %.1f MiB)",
                part_after(name, resident).c_str(), counter(r, "resident_MiB"),
                counter(r, "resident_most_MiB"));
        } else if (name.starts_with("BM_PlaySceneLiveFrame")) {
            add("headless live play: %.0f frames/s (live share %.2f)", counter(r, "live_fps"),
                counter(r, "live_share"));
        } else if (name.starts_with(growth)) {
            const int n = std::stoi(part_after(name, growth));
            add("world step, %d -> %d zone pieces: %.3f -> %.3f us per piece, cost x%.1f", n,
                n * 10, counter(r, "us_per_piece_1x"), counter(r, "us_per_piece_10x"),
                counter(r, "cost_ratio_10x"));
        }
    }

    std::vector<std::string> lines_;
};

bool console_output(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (a.starts_with("--benchmark_format=") && a != "--benchmark_format=console") return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    bench::register_startup_benchmarks();
    const bool console = console_output(argc, argv); // before the library takes its flags out
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    if (console) {
        SummaryReporter reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
    } else {
        benchmark::RunSpecifiedBenchmarks();
    }
    benchmark::Shutdown();
    return 0;
}
