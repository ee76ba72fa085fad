#pragma once
// Run-time settings read from a small text file, so the ad network's behaviour, the connectivity
// probe and the font can be changed without a rebuild.
//
// File format, one setting per line:
//
//     # a comment (also ';'); comments take a whole line, so values may contain '#' or ';'
//     probe.url = https://example.com/
//     [ads]
//     # keys below a section header are read as "ads.<key>", up to the next header
//     fill = 0.8
//     # double quotes keep spaces at either end
//     app_id = "my-app"
//
// Keys (the section, if any, comes first, joined with a dot):
//     ads.app_id                   text, not empty
//     ads.unit.NAME                text, not empty: the identifier of advert unit NAME; only
//                                  the units the defaults declare (the game's own list)
//     ads.fill                     number, 0..1: chance that an ad load fills
//     ads.load_delay               number, >= 0: seconds from load to loaded/failed
//     ads.video_length             number, > 0: seconds a rewarded video runs
//     ads.interstitial_length      number, > 0: seconds an interstitial runs
//     probe.url                    an http:// or https:// address with a host, as libcurl
//                                  reads it; a port, if given, 1..65535
//     probe.connect_timeout        number, 0.001..600: seconds
//     probe.total_timeout          number, 0.001..600: seconds
//     font.path                    text; empty means look for DejaVu Sans at run time (the
//                                  program checks at start-up that a font given here opens)
//
// Keys not set keep their defaults. Anything else is refused with the file and line named: a line
// that is not `key = value`, a comment or a section, an unknown or repeated key, a value that is
// not a number or is out of range. A file over 1 MB is refused whole.
#include <filesystem>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

struct SettingsError : std::runtime_error {
    // what() reads "FILE:LINE: MESSAGE", or "FILE: MESSAGE" when line is 0 (the whole file).
    SettingsError(std::string file, int line, const std::string& message);
    std::string file;
    int line = 0;
};

struct Settings {
    // advertising: the application identifier and the advert units by name. The game gives
    // both in the defaults it parses with; a unit the defaults do not declare is refused.
    std::string ads_app_id;
    std::map<std::string, std::string, std::less<>> ad_units;
    float ad_fill = 1.0f;                // 0..1 chance that a load fills
    float ad_load_delay = 0.5f;          // seconds (>= 0) from load to loaded/failed
    float ad_video_length = 5.0f;        // seconds (> 0) before a rewarded video pays out
    float ad_interstitial_length = 3.0f; // seconds (> 0)

    // connectivity probe
    std::string probe_url = "https://example.com/";
    float probe_connect_timeout = 3.0f; // seconds, 0.001..600
    float probe_total_timeout = 5.0f;   // seconds, 0.001..600

    // drawing
    std::string font_path; // empty: look for DejaVu Sans in the usual Debian places at run time

    // The identifier of advert unit `name`; empty when no such unit is declared.
    std::string ad_unit(std::string_view name) const;

    static Settings defaults() { return {}; }
    bool operator==(const Settings&) const = default;
    // Keys the text does not set keep the value of `defaults`. Both throw SettingsError; load()
    // also when the file cannot be read.
    static Settings load(const std::filesystem::path& file);
    static Settings load(const std::filesystem::path& file, const Settings& defaults);
    static Settings parse(std::string_view text, std::string_view file_name);
    static Settings parse(std::string_view text, std::string_view file_name,
                          const Settings& defaults);
};

} // namespace engine
