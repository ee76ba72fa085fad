// The connectivity probe against a small HTTP server on 127.0.0.1, run inside the test; nothing
// here needs the outside network.
#include "engine/net/Probe.h"

#include "engine/net/Connectivity.h"

#include <arpa/inet.h>
#include <atomic>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using engine::net::probe;
using engine::net::ProbeOptions;

namespace {

std::string answer(const std::string& status, const std::string& headers = "",
                   const std::string& body = "") {
    return "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n" + headers + "\r\n" + body;
}

// Bound to 127.0.0.1 on a free port; not yet listening.
int bound_socket(int& port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0)
        throw std::runtime_error("cannot bind a local socket");
    port = ntohs(address.sin_port);
    return fd;
}

// Answers each request with the raw text routed to its path, one connection at a time. A path
// routed to `hang` reads the request and never answers.
class Server {
public:
    static inline const std::string hang = "hang";

    explicit Server(std::map<std::string, std::string> routes) : routes_(std::move(routes)) {
        fd_ = bound_socket(port_);
        if (::listen(fd_, 8) != 0) throw std::runtime_error("cannot listen");
        thread_ = std::thread([this] { serve(); });
    }
    ~Server() {
        stop_ = true;
        thread_.join();
        ::close(fd_);
    }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

private:
    // Waits for fd to become readable, giving up when the server stops.
    bool wait_readable(int fd) const {
        pollfd p{fd, POLLIN, 0};
        while (!stop_)
            if (::poll(&p, 1, 20) > 0) return true;
        return false;
    }

    void serve() {
        while (wait_readable(fd_)) {
            const int client = ::accept(fd_, nullptr, nullptr);
            if (client < 0) continue;
            reply(client);
            ::close(client);
        }
    }

    void reply(int client) {
        std::string request;
        char buffer[1024];
        while (request.find("\r\n\r\n") == std::string::npos) {
            if (!wait_readable(client)) return;
            const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
            if (n <= 0) return;
            request.append(buffer, static_cast<size_t>(n));
            // A TLS handshake, which a plain HTTP server refuses at once.
            if (request.front() == '\x16') return send_all(client, answer("400 Bad Request"));
        }
        // "GET /path HTTP/1.1"
        const auto start = request.find(' ') + 1;
        const auto route = routes_.find(request.substr(start, request.find(' ', start) - start));
        if (route == routes_.end()) return send_all(client, answer("404 Not Found"));
        if (route->second != hang) return send_all(client, route->second);
        // Until the client gives up.
        while (wait_readable(client) && ::recv(client, buffer, sizeof buffer, 0) > 0) {
        }
    }

    static void send_all(int client, const std::string& text) {
        for (size_t sent = 0; sent < text.size();) {
            const ssize_t n = ::send(client, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return;
            sent += static_cast<size_t>(n);
        }
    }

    std::map<std::string, std::string> routes_;
    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

ProbeOptions quick(std::string url) {
    return {std::move(url), 0.3, 0.3};
}

struct Probe : ::testing::Test {
    Server server{{
        {"/ok", answer("200 OK", "", "hello")},
        {"/no-content", answer("204 No Content")},
        {"/error", answer("500 Internal Server Error", "", "broken")},
        {"/moved", answer("302 Found", "Location: /ok\r\n", "see /ok")},
        {"/moved-to-error", answer("301 Moved Permanently", "Location: /error\r\n")},
        {"/loop", answer("302 Found", "Location: /loop\r\n")},
        {"/not-http", "hello there\r\n\r\n"},
        {"/hang", Server::hang},
    }};
};

TEST_F(Probe, TrueOnlyForASuccessfulAnswer) {
    // "/moved" sends a body with its redirect, which must not pass for the answer.
    const std::pair<const char*, bool> cases[] = {
        {"/ok", true},     {"/no-content", true}, {"/moved", true},
        {"/error", false}, {"/missing", false},   {"/moved-to-error", false},
        {"/loop", false},  {"/not-http", false},  {"/hang", false},
    };
    for (const auto& [path, want] : cases)
        EXPECT_EQ(probe(quick(server.url(path))), want) << path;
}

TEST_F(Probe, FalseForUnusableOptions) {
    const std::string ok = server.url("/ok");
    const ProbeOptions cases[] = {
        {ok, 0, 1},
        {ok, 1, 0},
        {ok, -1, 1},
        {ok, NAN, 1},
        {ok, 1, INFINITY},
        {"", 1, 1},
        {ok.substr(7), 1, 1}, // no scheme: not guessed
        {"http://", 1, 1},
        {"http://[::1", 1, 1},
        {"not a url", 1, 1},
        {"https://" + ok.substr(7), 1, 1}, // TLS to a server that only speaks plain HTTP
    };
    for (const ProbeOptions& o : cases)
        EXPECT_FALSE(probe(o)) << o.url << " " << o.connect_timeout << " " << o.total_timeout;
}

TEST(ProbeRedirects, NeverFromHttpsDownToHttp) {
    const std::pair<const char*, std::string_view> cases[] = {
        {"https://example.com/", "https"},
        {"HTTPS://example.com/", "https"},
        {"http://example.com/", "http,https"},
        {"https", "http,https"}, // no scheme at all: refused later, nothing to keep secure
    };
    for (const auto& [url, want] : cases)
        EXPECT_EQ(engine::net::redirect_protocols(url), want) << url;
}

TEST(ProbeUnreachable, False) {
    int port = 0;
    ::close(bound_socket(port)); // nothing listens there now
    EXPECT_FALSE(probe(quick("http://127.0.0.1:" + std::to_string(port) + "/")));
    EXPECT_FALSE(probe(quick("http://nonexistent.invalid/")));
}

// The background probe: pending until the first answer, then the answer; asking again keeps the
// last answer readable meanwhile.
TEST_F(Probe, TheBackgroundProbeReadsPendingThenTheLatestAnswer) {
    using Answer = engine::net::Connectivity::Answer;
    engine::net::Connectivity ok(quick(server.url("/ok")));
    ASSERT_TRUE(ok.wait_until_answered(std::chrono::seconds(10)));
    EXPECT_EQ(ok.latest(), Answer::Online);
    ok.ask_again();
    EXPECT_EQ(ok.latest(), Answer::Online);
    ASSERT_TRUE(ok.wait_until_answered(std::chrono::seconds(10)));

    engine::net::Connectivity error(quick(server.url("/error")));
    ASSERT_TRUE(error.wait_until_answered(std::chrono::seconds(10)));
    EXPECT_EQ(error.latest(), Answer::Offline);
}

// A server that never answers, with the longest time-outs the settings allow: the probe stays
// pending, and ending it (as the program does at exit) does not wait those ten minutes out.
TEST_F(Probe, EndingTheBackgroundProbeStopsAnAttemptUnderWay) {
    const std::atomic<bool> stopped{true};
    EXPECT_FALSE(probe({server.url("/ok"), 600, 600}, stopped));
    auto hanging =
        std::make_unique<engine::net::Connectivity>(ProbeOptions{server.url("/hang"), 600, 600});
    EXPECT_FALSE(hanging->wait_until_answered(std::chrono::milliseconds(200)));
    EXPECT_EQ(hanging->latest(), engine::net::Connectivity::Answer::Pending);
    hanging.reset();
}

// What the settings check refuses, read as the probe reads it.
TEST(ProbeAddress, OnlyWhatTheProbeCanAskPasses) {
    for (const char* good : {"http://127.0.0.1:9/", "https://example.com/", "HTTP://H:65535/x",
                             "http://[::1]:8080/", "http://1.2.3.4/"})
        EXPECT_EQ(engine::net::url_problem(good), "") << good;
    for (const char* bad :
         {"http://h:99999/", "http://h:-1/", "http://h:0/", "https://[::1", "http://[zz]/",
          "http://<>/", "http://h:80:80/", "http://256.256.256.256/", "example.com", "http://"})
        EXPECT_NE(engine::net::url_problem(bad), "") << bad;
}

} // namespace
