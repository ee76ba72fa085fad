#pragma once
// The connectivity probe: one bounded attempt to open an address, to tell whether the outside
// network can be reached before offering anything that needs it.
#include <atomic>
#include <string>
#include <string_view>

namespace engine {
struct Settings;
}

namespace engine::net {

struct ProbeOptions {
    std::string url;            // http:// or https://, scheme required
    double connect_timeout = 3; // seconds, > 0
    double total_timeout = 5;   // seconds, > 0, for the whole attempt including redirects

    static ProbeOptions from(const Settings& settings);
};

// True only when the address answers with HTTP 2xx after following redirects (from an https
// address only to https ones), with TLS certificates verified. Anything else (a bad URL or
// timeout setting, DNS failure, refused connection, TLS error, timeout, HTTP error) is false. The
// body is not read. Blocks for at most about total_timeout; safe to call from any thread.
bool probe(const ProbeOptions& options) noexcept;
// The same, giving up (false) within a few milliseconds of `stop` turning true.
bool probe(const ProbeOptions& options, const std::atomic<bool>& stop) noexcept;

// Why `url` cannot be the probe's address, or empty when it can: read by libcurl's own URL parser
// (so what the probe would refuse is refused up front), plus what that parser lets through but no
// probe can reach: port 0, or a numeric host that is no IPv4 address (256.256.256.256).
std::string url_problem(const std::string& url);

// The schemes a redirect may lead to from url: never from https down to plain http.
const char* redirect_protocols(std::string_view url);

} // namespace engine::net
