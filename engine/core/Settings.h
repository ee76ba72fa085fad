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
//     app_id = "fenu-app-0001"
//
// Keys (the section, if any, comes first, joined with a dot):
//     ads.app_id, ads.unit.banner_top, ads.unit.banner_bottom, ads.unit.interstitial,
//     ads.unit.reward_coins, ads.unit.reward_revive, ads.unit.reward_double_prize,
//     ads.unit.reward_power, ads.unit.reward_mission_1, ads.unit.reward_mission_2,
//     ads.unit.reward_free_box, ads.unit.reward_store_double_prize, ads.unit.reward_store_coins
//                                  text, not empty
//     ads.fill                     number, 0..1: chance that an ad load fills
//     ads.load_delay               number, >= 0: seconds from load to loaded/failed
//     ads.video_length             number, > 0: seconds a rewarded video runs
//     ads.interstitial_length      number, > 0: seconds an interstitial runs
//     probe.url                    an http:// or https:// address with a host
//     probe.connect_timeout        number, 0.001..600: seconds
//     probe.total_timeout          number, 0.001..600: seconds
//     font.path                    text; empty means look for DejaVu Sans at run time
//
// Keys not set keep their defaults. Anything else is refused with the file and line named: a line
// that is not `key = value`, a comment or a section, an unknown or repeated key, a value that is
// not a number or is out of range.
#include <filesystem>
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
    // advertising
    std::string ads_app_id = "fenu-app-0001";
    std::string ad_unit_banner_top = "fenu-banner-top";
    std::string ad_unit_banner_bottom = "fenu-banner-bottom";
    std::string ad_unit_interstitial = "fenu-interstitial";
    std::string ad_unit_reward_coins = "fenu-reward-coins";
    std::string ad_unit_reward_revive = "fenu-reward-revive";
    std::string ad_unit_reward_double_prize = "fenu-reward-double-prize";
    std::string ad_unit_reward_power = "fenu-reward-power";
    std::string ad_unit_reward_mission_1 = "fenu-reward-mission-1";
    std::string ad_unit_reward_mission_2 = "fenu-reward-mission-2";
    std::string ad_unit_reward_free_box = "fenu-reward-free-box";
    std::string ad_unit_reward_store_double_prize = "fenu-reward-store-double-prize";
    std::string ad_unit_reward_store_coins = "fenu-reward-store-coins";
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

    static Settings defaults() { return {}; }
    bool operator==(const Settings&) const = default;
    // Both throw SettingsError; load() also when the file cannot be read.
    static Settings load(const std::filesystem::path& file);
    static Settings parse(std::string_view text, std::string_view file_name);
};

} // namespace engine
