#pragma once
// A scenario script read straight from a file descriptor. Unlike a file stream, a failed read
// (a folder, a device error) is not mistaken for the end of the file: underflow() throws
// std::system_error, which the runner reports as a script error.
#include <functional>
#include <memory>
#include <streambuf>
#include <string>

namespace app {

class ScriptFile : public std::streambuf {
public:
    // "-" reads standard input (not closed afterwards). Returns null and sets error when the file
    // cannot be opened. A read interrupted by a signal while `stopping` says so ends the script
    // (reads as its end) instead of waiting on for more input.
    static std::unique_ptr<ScriptFile> open(const std::string& path, std::string& error,
                                            std::function<bool()> stopping = {});
    ~ScriptFile() override;
    ScriptFile(const ScriptFile&) = delete;
    ScriptFile& operator=(const ScriptFile&) = delete;

protected:
    int_type underflow() override;

private:
    ScriptFile(int fd, bool owned, std::function<bool()> stopping)
        : fd_(fd), owned_(owned), stopping_(std::move(stopping)) {}
    int fd_;
    bool owned_;
    std::function<bool()> stopping_;
    char buffer_[64 * 1024];
};

} // namespace app
