// Cost of saving preferences at the end of a frame: one commit of a frame that changed a few
// keys, and of a frame that changed nothing.
#include "engine/prefs/Prefs.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

namespace fs = std::filesystem;

// A store the size of the game's (~500 keys) in a fresh temp folder, removed afterwards.
class BenchStore {
public:
    BenchStore() {
        std::string pattern = (fs::temp_directory_path() / "prefs-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create " + pattern);
        dir_ = pattern;
        prefs_ = engine::Prefs::open(dir_, [](const std::string&) {});
        for (int i = 0; i < 500; ++i)
            prefs_->set_int("mision_" + std::to_string(i), i);
        prefs_->commit();
    }
    BenchStore(const BenchStore&) = delete;
    BenchStore& operator=(const BenchStore&) = delete;
    ~BenchStore() {
        prefs_.reset();
        fs::remove_all(dir_);
    }
    engine::Prefs& prefs() { return *prefs_; }

private:
    fs::path dir_;
    std::unique_ptr<engine::Prefs> prefs_;
};

// What a run typically touches in one frame: counters and records of both kinds.
void write_frame(engine::Prefs& prefs, int frame) {
    prefs.set_int("coins", frame);
    prefs.set_int("mision_17", frame % 7);
    prefs.set_int("runs", frame / 3);
    prefs.set_float("Best_ditancia", static_cast<float>(frame) * 0.5f);
    prefs.set_float("music_volume", static_cast<float>(frame % 100) / 100.0f);
}

void BM_PrefsCommitFiveChangedKeys(benchmark::State& state) {
    BenchStore store;
    int frame = 1;
    for (auto _ : state) {
        write_frame(store.prefs(), frame++);
        store.prefs().commit();
    }
}
BENCHMARK(BM_PrefsCommitFiveChangedKeys);

// The same values written again, as a game storing its records every frame does, then commit.
void BM_PrefsCommitNoChangeFrame(benchmark::State& state) {
    BenchStore store;
    write_frame(store.prefs(), 42);
    store.prefs().commit();
    for (auto _ : state) {
        write_frame(store.prefs(), 42);
        store.prefs().commit();
    }
}
BENCHMARK(BM_PrefsCommitNoChangeFrame);

} // namespace
