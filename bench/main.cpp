// The headless benchmark program: every *_bench.cpp, plus the start-up runs of each scene.
#include "bench/Startup.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    bench::register_startup_benchmarks();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
