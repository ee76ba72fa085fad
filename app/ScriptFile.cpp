/*
 * Feeds a script to an input stream in blocks of up to 64 KiB straight from a descriptor, asking
 * the stop callback before each block and again when a signal interrupts the read.
 */
#include "app/ScriptFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

namespace app {

std::unique_ptr<ScriptFile> ScriptFile::open(const std::string& path, std::string& error,
                                             std::function<bool()> stopping) {
    if (path == "-")
        return std::unique_ptr<ScriptFile>(
            new ScriptFile(STDIN_FILENO, false, std::move(stopping)));
    int fd;
    do {
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        error = std::strerror(errno);
        return nullptr;
    }
    return std::unique_ptr<ScriptFile>(new ScriptFile(fd, true, std::move(stopping)));
}

ScriptFile::~ScriptFile() {
    if (owned_) ::close(fd_);
}

ScriptFile::int_type ScriptFile::underflow() {
    // Bytes already buffered are served before the stop check, so a stop ends the input here only
    // once they are used up.
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    if (stopping_ && stopping_()) return traits_type::eof();
    ssize_t n;
    do {
        n = ::read(fd_, buffer_, sizeof buffer_);
        if (n < 0 && errno == EINTR && stopping_ && stopping_()) return traits_type::eof();
    } while (n < 0 && errno == EINTR);
    if (n < 0) throw std::system_error(errno, std::generic_category(), "read");
    if (n == 0) return traits_type::eof();
    // A short read is enough: 5 bytes make a get area of 5, and the next call reads on.
    setg(buffer_, buffer_, buffer_ + n);
    return traits_type::to_int_type(*gptr());
}

} // namespace app
