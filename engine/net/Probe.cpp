#include "engine/net/Probe.h"

#include "engine/core/Settings.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <curl/curl.h>
#include <memory>
#include <string_view>

namespace engine::net {

ProbeOptions ProbeOptions::from(const Settings& settings) {
    return {settings.probe_url, settings.probe_connect_timeout, settings.probe_total_timeout};
}

namespace {

// curl_global_init must run once before any other libcurl call; a function-local static gives
// that, thread-safely, on first use.
class CurlLibrary {
public:
    CurlLibrary() : status_(curl_global_init(CURL_GLOBAL_DEFAULT)) {}
    ~CurlLibrary() {
        if (ready()) curl_global_cleanup();
    }
    CurlLibrary(const CurlLibrary&) = delete;
    CurlLibrary& operator=(const CurlLibrary&) = delete;
    bool ready() const { return status_ == CURLE_OK; }

private:
    CURLcode status_;
};

bool curl_ready() {
    static const CurlLibrary library;
    return library.ready();
}

struct EasyFree {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};
struct UrlFree {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};

// libcurl reads a timeout of 0 as "none", so only a positive, sane number of seconds will do.
bool usable_timeout(double seconds) {
    return seconds > 0 && seconds <= 24 * 60 * 60;
}
long milliseconds(double seconds) {
    return static_cast<long>(std::ceil(seconds * 1000));
}

// The status line and headers are all the probe needs: stop at the first byte of the body, so
// a large or endless body costs nothing. curl then reports a write error, which we expect.
size_t stop_at_body(char*, size_t, size_t, void* started) {
    *static_cast<bool*>(started) = true;
    return 0;
}

bool configure(CURL* easy, CURLU* url, const ProbeOptions& options, bool* body_started) {
    const char* redirects = redirect_protocols(options.url);
    const CURLcode results[] = {
        curl_easy_setopt(easy, CURLOPT_CURLU, url),
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https"),
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, redirects),
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L),
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 10L),
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L),
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L),
        // Signals for DNS timeouts do not mix with threads.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L),
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, milliseconds(options.connect_timeout)),
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, milliseconds(options.total_timeout)),
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, stop_at_body),
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, body_started),
    };
    for (const CURLcode result : results)
        if (result != CURLE_OK) return false;
    return true;
}

} // namespace

// An https probe is a check on a secure address: a redirect down to plain http fails it.
const char* redirect_protocols(std::string_view url) {
    constexpr std::string_view secure = "https:";
    const bool https = url.size() >= secure.size() &&
                       std::equal(secure.begin(), secure.end(), url.begin(), [](char a, char b) {
                           return a == std::tolower(static_cast<unsigned char>(b));
                       });
    return https ? "https" : "http,https";
}

bool probe(const ProbeOptions& options) noexcept {
    if (options.url.empty() || !usable_timeout(options.connect_timeout) ||
        !usable_timeout(options.total_timeout) || !curl_ready())
        return false;

    // Parsed without guessing a scheme: "example.com" is refused rather than tried as http.
    const std::unique_ptr<CURLU, UrlFree> url(curl_url());
    if (!url || curl_url_set(url.get(), CURLUPART_URL, options.url.c_str(), 0) != CURLUE_OK)
        return false;

    const std::unique_ptr<CURL, EasyFree> easy(curl_easy_init());
    bool body_started = false;
    if (!easy || !configure(easy.get(), url.get(), options, &body_started)) return false;

    const CURLcode result = curl_easy_perform(easy.get());
    if (result != CURLE_OK && !(result == CURLE_WRITE_ERROR && body_started)) return false;

    long status = 0;
    if (curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status) != CURLE_OK) return false;
    return status >= 200 && status < 300;
}

} // namespace engine::net
