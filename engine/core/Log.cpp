/*
 * Keeps each log line in memory, echoes it to stderr unless that is turned off, and appends it to
 * a file once one is open.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace engine {

void Log::write(std::string_view text) {
    lines_.emplace_back(text);
    if (echo_) std::fprintf(stderr, "log: %.*s\n", static_cast<int>(text.size()), text.data());
    if (file_.is_open()) {
        file_ << text << '\n';
        // Flushed per line so earlier lines survive a crash.
        file_.flush();
    }
}

bool Log::open_file(const std::string& path) {
    file_.open(path, std::ios::out | std::ios::app);
    return file_.is_open();
}

Log& log_sink() {
    static Log instance;
    return instance;
}

} // namespace engine
