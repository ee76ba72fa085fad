#pragma once
// A scenario script read straight from a file descriptor. Unlike a file stream, a failed read
// (a folder, a device error) is not mistaken for the end of the file: underflow() throws
// std::system_error, which the runner reports as a script error.
#include <memory>
#include <streambuf>
#include <string>

namespace app {

class ScriptFile : public std::streambuf {
public:
    // "-" reads standard input (not closed afterwards). Returns null and sets error when the file
    // cannot be opened.
    static std::unique_ptr<ScriptFile> open(const std::string& path, std::string& error);
    ~ScriptFile() override;
    ScriptFile(const ScriptFile&) = delete;
    ScriptFile& operator=(const ScriptFile&) = delete;

protected:
    int_type underflow() override;

private:
    ScriptFile(int fd, bool owned) : fd_(fd), owned_(owned) {}
    int fd_;
    bool owned_;
    char buffer_[64 * 1024];
};

} // namespace app
