// The settings parser on arbitrary text: it either refuses with a file and line, or returns
// settings within every documented range.
#include "fuzz/Target.h"

#include "engine/core/Settings.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

bool web_address(const std::string& url) {
    std::string head = url.substr(0, 8);
    for (char& c : head)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return head.starts_with("http://") || head.starts_with("https://");
}

bool timeout(float s) {
    return std::isfinite(s) && s >= 0.001f && s <= 600;
}

// Parsed over defaults that declare an application and two units, as a game's do.
engine::Settings defaults() {
    // The final check demands an application and both units even from input that mentions neither,
    // so they must be filled in here.
    engine::Settings d;
    d.ads_app_id = "app";
    d.ad_units = {{"banner_top", "top"}, {"reward_coins", "coins"}};
    return d;
}

bool units_set(const engine::Settings& s) {
    // Two matches the units in defaults(): a result that gains, loses or blanks one fails.
    if (s.ad_units.size() != 2) return false;
    for (const auto& [name, id] : s.ad_units)
        if (id.empty()) return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::Settings s;
    try {
        s = engine::Settings::parse(text, "fuzz.ini", defaults());
    } catch (const engine::SettingsError& e) {
        if (e.file != "fuzz.ini" || e.line < 0) std::abort();
        return 0;
    }
    // The finite tests matter for values with no upper bound, where infinity would pass the
    // comparison alone.
    const bool sound = std::isfinite(s.ad_fill) && s.ad_fill >= 0 && s.ad_fill <= 1 &&
                       std::isfinite(s.ad_load_delay) && s.ad_load_delay >= 0 &&
                       std::isfinite(s.ad_video_length) && s.ad_video_length > 0 &&
                       std::isfinite(s.ad_interstitial_length) && s.ad_interstitial_length > 0 &&
                       web_address(s.probe_url) && timeout(s.probe_connect_timeout) &&
                       timeout(s.probe_total_timeout) && !s.ads_app_id.empty() && units_set(s);
    if (!sound) std::abort();
    return 0;
}
