#include "engine/core/Log.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace engine {

void Log::write(std::string_view text) {
    if (lines_.size() >= kKeptLines) lines_.pop_front();
    lines_.emplace_back(text);
    if (echo_) std::fprintf(stderr, "log: %.*s\n", static_cast<int>(text.size()), text.data());
    if (file_.is_open()) write_file(text);
}

void Log::write_file(std::string_view text) {
    errno = 0;
    file_ << text << '\n';
    file_.flush();
    if (file_) return;
    // A full disk or a broken device: say so once and keep going without the file, rather
    // than losing every later line in silence.
    const int error = errno;
    file_.close(); // told once: the file is not tried again
    std::fprintf(stderr, "fenu: cannot write the log file %s: %s; the log goes on without it\n",
                 file_path_.c_str(), error ? std::strerror(error) : "write failed");
}

bool Log::open_file(const std::string& path) {
    file_path_ = path;
    file_.open(path, std::ios::out | std::ios::app);
    return file_.is_open();
}

Log& log_sink() {
    static Log instance;
    return instance;
}

} // namespace engine
