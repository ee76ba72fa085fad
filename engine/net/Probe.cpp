#include "engine/net/Probe.h"

#include "engine/core/Settings.h"

#include <algorithm>
#include <arpa/inet.h>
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
struct MultiFree {
    void operator()(CURLM* multi) const { curl_multi_cleanup(multi); }
};
struct TextFree {
    void operator()(char* text) const { curl_free(text); }
};
using CurlText = std::unique_ptr<char, TextFree>;

CurlText url_part(CURLU* url, CURLUPart part, unsigned flags = 0) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, flags) != CURLUE_OK) text = nullptr;
    return CurlText(text);
}

// How often a waiting attempt looks at its stop flag.
constexpr int kStopCheckMs = 20;

// curl_easy_perform, through a multi handle so that the wait can end early on `stop`.
CURLcode perform(CURL* easy, const std::atomic<bool>& stop) {
    const std::unique_ptr<CURLM, MultiFree> multi(curl_multi_init());
    if (!multi || curl_multi_add_handle(multi.get(), easy) != CURLM_OK) return CURLE_FAILED_INIT;
    CURLcode result = CURLE_ABORTED_BY_CALLBACK;
    int running = 1;
    while (running > 0 && !stop.load()) {
        if (curl_multi_perform(multi.get(), &running) != CURLM_OK ||
            (running > 0 &&
             curl_multi_poll(multi.get(), nullptr, 0, kStopCheckMs, nullptr) != CURLM_OK)) {
            result = CURLE_FAILED_INIT;
            break;
        }
    }
    if (running == 0) {
        int left = 0;
        while (const CURLMsg* message = curl_multi_info_read(multi.get(), &left))
            if (message->msg == CURLMSG_DONE && message->easy_handle == easy)
                result = message->data.result;
    }
    curl_multi_remove_handle(multi.get(), easy);
    return result;
}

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
#if LIBCURL_VERSION_NUM >= 0x075700
    // An attempt given up while a name is still being looked up must not wait for the lookup
    // (which has no time-out of its own) to end.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
#endif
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

std::string url_problem(const std::string& url) {
    // Without the library the address cannot be judged; the probe then reads offline anyway.
    if (!curl_ready()) return {};
    const std::unique_ptr<CURLU, UrlFree> parsed(curl_url());
    if (!parsed) return "out of memory";
    if (const CURLUcode code = curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0);
        code != CURLUE_OK)
        return curl_url_strerror(code);
    if (const CurlText port = url_part(parsed.get(), CURLUPART_PORT); port) {
        // The parser takes 0 to 65535; no server listens on port 0.
        if (std::string_view(port.get()) == "0") return "port 0 is out of range (1 to 65535)";
    }
    const CurlText host = url_part(parsed.get(), CURLUPART_HOST);
    if (!host || !*host.get()) return "no host name";
    // Every top-level domain is made of letters, so a host ending in a number is meant as an
    // IPv4 address; the parser has already written any valid form as a dotted quad.
    std::string_view name(host.get());
    if (name.front() != '[') {
        if (name.ends_with('.')) name.remove_suffix(1);
        const std::string_view last = name.substr(name.rfind('.') + 1);
        const bool numeric = !last.empty() && std::all_of(last.begin(), last.end(), [](char c) {
            return c >= '0' && c <= '9';
        });
        in_addr address{};
        if (numeric && inet_pton(AF_INET, std::string(name).c_str(), &address) != 1)
            return "'" + std::string(host.get()) + "' is not an IPv4 address";
    }
    return {};
}

bool probe(const ProbeOptions& options) noexcept {
    const std::atomic<bool> never{false};
    return probe(options, never);
}

bool probe(const ProbeOptions& options, const std::atomic<bool>& stop) noexcept {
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

    const CURLcode result = perform(easy.get(), stop);
    if (result != CURLE_OK && !(result == CURLE_WRITE_ERROR && body_started)) return false;

    long status = 0;
    if (curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status) != CURLE_OK) return false;
    return status >= 200 && status < 300;
}

} // namespace engine::net
