#pragma once
// The debug log: trace lines go to stderr as "log: TEXT", optionally to a file, and the latest
// of them are kept in memory so a scenario can print them.
#include <cstddef>
#include <deque>
#include <fstream>
#include <string>
#include <string_view>

namespace engine {

class Log {
public:
    // Lines kept for `print log`: enough for any scene's story, bounded over a long session.
    static constexpr size_t kKeptLines = 1000;

    void write(std::string_view text);
    bool open_file(const std::string& path); // false when the file cannot be opened
    void set_echo(bool on) { echo_ = on; }
    // The latest lines, oldest first: at most kKeptLines.
    const std::deque<std::string>& lines() const { return lines_; }
    void clear() { lines_.clear(); }

private:
    void write_file(std::string_view text);

    std::deque<std::string> lines_;
    std::ofstream file_;
    std::string file_path_;
    bool echo_ = true;
};

Log& log_sink();
inline void log(std::string_view text) {
    log_sink().write(text);
}

} // namespace engine
