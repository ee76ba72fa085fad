// A plain fuzz driver for compilers without libFuzzer, and for the short seeded run in the
// tests: runs every seed input, then a fixed number of mutations of them (byte flips, inserts,
// erasures, and pieces spliced in from other seeds), the same ones for the same seed.
//
//   TARGET [-runs=N] [-seed=S] [-max_len=N] FILE_OR_FOLDER...
#include "fuzz/Target.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

void add_seed(const fs::path& p, std::vector<std::string>& seeds) {
    std::ifstream in(p, std::ios::binary);
    seeds.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void run(const std::string& input) {
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
}

std::string mutate(std::string s, const std::vector<std::string>& seeds, std::mt19937_64& rng,
                   std::size_t max_len) {
    auto pick = [&rng](std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(rng() % n); };
    const int edits = 1 + static_cast<int>(pick(4));
    for (int e = 0; e < edits; ++e) {
        switch (pick(5)) {
        case 0: // flip a bit
            if (!s.empty()) s[pick(s.size())] ^= static_cast<char>(1 << pick(8));
            break;
        case 1: // insert a byte, often a line break or a blank
            s.insert(pick(s.size() + 1), 1, "\n \"#\0x9-.e"[pick(10)]);
            break;
        case 2: // erase a run
            if (!s.empty()) {
                const std::size_t at = pick(s.size());
                s.erase(at, 1 + pick(std::min<std::size_t>(16, s.size() - at)));
            }
            break;
        case 3: // overwrite with a random byte
            if (!s.empty()) s[pick(s.size())] = static_cast<char>(rng());
            break;
        default: { // splice in a piece of another seed
            const std::string& other = seeds[pick(seeds.size())];
            if (other.empty()) break;
            const std::size_t from = pick(other.size());
            const std::size_t len = 1 + pick(std::min<std::size_t>(64, other.size() - from));
            s.insert(pick(s.size() + 1), other.substr(from, len));
        }
        }
    }
    if (s.size() > max_len) s.resize(max_len);
    return s;
}

bool option(std::string_view arg, std::string_view name, unsigned long long& value) {
    if (!arg.starts_with(name)) return false;
    value = std::strtoull(std::string(arg.substr(name.size())).c_str(), nullptr, 10);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    unsigned long long runs = 1000, seed = 1, max_len = 4096;
    std::vector<std::string> seeds;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (option(arg, "-runs=", runs) || option(arg, "-seed=", seed) ||
            option(arg, "-max_len=", max_len))
            continue;
        if (arg.starts_with("-")) continue; // libFuzzer flags this driver does not have
        std::error_code ec;
        if (fs::is_directory(arg, ec)) {
            for (const auto& entry : fs::recursive_directory_iterator(arg, ec))
                if (entry.is_regular_file()) add_seed(entry.path(), seeds);
        } else {
            add_seed(std::string(arg), seeds);
        }
    }
    if (seeds.empty()) seeds.emplace_back();
    for (const std::string& s : seeds)
        run(s);
    std::mt19937_64 rng(seed);
    for (unsigned long long i = 0; i < runs; ++i)
        run(mutate(seeds[static_cast<std::size_t>(rng() % seeds.size())], seeds, rng, max_len));
    std::printf("%zu seeds and %llu mutations ran\n", seeds.size(), runs);
    return 0;
}
