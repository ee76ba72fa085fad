#pragma once
// The debug log: trace lines go to stderr as "log: TEXT", optionally to a file, and are kept in
// memory so a scenario can print them.
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Log {
public:
    void write(std::string_view text);
    bool open_file(const std::string& path); // false when the file cannot be opened
    void set_echo(bool on) { echo_ = on; }
    const std::vector<std::string>& lines() const { return lines_; }
    void clear() { lines_.clear(); }

private:
    std::vector<std::string> lines_;
    std::ofstream file_;
    bool echo_ = true;
};

Log& log_sink();
inline void log(std::string_view text) {
    log_sink().write(text);
}

} // namespace engine
