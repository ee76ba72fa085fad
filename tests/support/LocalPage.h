/*
 * The constructor has the socket listening before it returns, so url() works at once; when
 * answering, one thread serves connections one by one until the destructor stops and joins it.
 */
#pragma once
// A web page on 127.0.0.1 for tests of the connectivity probe: every request gets an empty 200
// page, or, made silent, connections are taken (the system's queue) and never answered.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>

namespace test_support {

class LocalPage {
public:
    enum class Mode { Answers, Silent };

    explicit LocalPage(Mode mode = Mode::Answers) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t n = sizeof a;
        // The zeroed sin_port makes bind pick a free port, which getsockname writes back into a.
        if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&a), n) != 0 ||
            ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &n) != 0 || ::listen(fd_, 8) != 0)
            throw std::runtime_error("cannot listen on a local socket");
        port_ = ntohs(a.sin_port);
        if (mode == Mode::Answers) thread_ = std::thread([this] { serve(); });
    }
    ~LocalPage() {
        stop_ = true;
        // Joined before the close because serve() still uses fd_; a Silent page has no thread to
        // join.
        if (thread_.joinable()) thread_.join();
        ::close(fd_);
    }
    LocalPage(const LocalPage&) = delete;
    LocalPage& operator=(const LocalPage&) = delete;

    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

private:
    void serve() {
        while (!stop_) {
            pollfd p{fd_, POLLIN, 0};
            // While idle, poll gives up every 50 ms so stop_ is read again; blocking in accept
            // would hang the destructor's join.
            if (::poll(&p, 1, 50) <= 0) continue;
            const int c = ::accept(fd_, nullptr, nullptr);
            if (c < 0) continue;
            char buf[2048];
            (void)::recv(c, buf, sizeof buf, 0);
            // Zero length completes the reply at the headers; MSG_NOSIGNAL keeps a client that
            // hung up from killing the test with SIGPIPE.
            const std::string r =
                "HTTP/1.1 200 OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
            (void)::send(c, r.data(), r.size(), MSG_NOSIGNAL);
            ::close(c);
        }
    }

    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

} // namespace test_support
