#pragma once
// The fenu command line.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace app {

struct Options {
    bool headless = false;
    std::optional<std::string> script; // "-" for standard input
    std::optional<std::string> scene;
    std::optional<uint64_t> seed;
    std::optional<std::string> data_dir;
    std::optional<std::string> settings;
    std::optional<long> frames;
    int fps = 60;
    std::optional<std::string> log_file;
    bool help = false;
    bool version = false;
};

struct OptionsError {
    std::string message;
};

// Parses argv; returns the error instead of throwing so main can print usage and exit 2.
std::variant<Options, OptionsError> parse_options(const std::vector<std::string>& args);
std::string usage();

} // namespace app
