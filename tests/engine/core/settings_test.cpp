// The settings file: each accepted form of a line, each refused one named by file and line.
#include "engine/core/Settings.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace engine;

namespace {

// What a game parses over: its application and the advert units it declares.
Settings test_defaults() {
    Settings d;
    d.ads_app_id = "test-app";
    d.ad_units = {{"banner_top", "top"}, {"reward_power", "power"}, {"reward_coins", "coins"}};
    return d;
}

// Nothing is opened here: the name is just the label that errors carry, and the refusal test
// expects it back in both e.file and the message.
Settings parse(std::string_view text) {
    return Settings::parse(text, "settings.ini", test_defaults());
}

// Every documented key lands in its own field.
TEST(Settings, EveryKeySetsItsField) {
    // Pointers to members let one loop cover fields of the same type. Each pass compares the whole
    // Settings, so a key that also disturbed a second field would fail, not just one that missed
    // its own.
    const std::pair<const char*, std::string Settings::*> texts[] = {
        {"ads.app_id", &Settings::ads_app_id},
        {"probe.url", &Settings::probe_url},
        {"font.path", &Settings::font_path},
    };
    for (const auto& [key, field] : texts) {
        Settings want = test_defaults();
        const std::string value =
            std::string_view(key) == "probe.url" ? "https://changed.example/" : "changed";
        want.*field = value;
        EXPECT_TRUE(parse(std::string(key) + " = " + value) == want) << key;
    }
    const std::pair<const char*, float Settings::*> numbers[] = {
        {"ads.fill", &Settings::ad_fill},
        {"ads.load_delay", &Settings::ad_load_delay},
        {"ads.video_length", &Settings::ad_video_length},
        {"ads.interstitial_length", &Settings::ad_interstitial_length},
        {"probe.connect_timeout", &Settings::probe_connect_timeout},
        {"probe.total_timeout", &Settings::probe_total_timeout},
    };
    for (const auto& [key, field] : numbers) {
        Settings want = test_defaults();
        // 0.75 lies inside all the ranges these keys have, including the 0 to 1 of ads.fill, and
        // is exact in binary, so comparing floats with == is sound.
        want.*field = 0.75f;
        EXPECT_TRUE(parse(std::string(key) + " = 0.75") == want) << key;
    }
    // The temporary Settings lives until the loop ends because the range is a data member of it.
    // Going through a function that returns a reference would not extend its life before C++23.
    for (const auto& [unit, id] : test_defaults().ad_units) {
        Settings want = test_defaults();
        want.ad_units[unit] = "changed";
        EXPECT_TRUE(parse("ads.unit." + unit + " = changed") == want) << unit;
        EXPECT_EQ(parse("ads.unit." + unit + " = changed").ad_unit(unit), "changed") << unit;
    }
}

// Units are the game's: a file sets only those its defaults declare, and a unit it leaves alone
// keeps the default's identifier.
TEST(Settings, UnitsAreThoseTheDefaultsDeclare) {
    struct Case {
        const char* text;
        const char* unit;
        const char* want;
    };
    // Section and key are joined with a dot, so "[ads]" followed by "unit.banner_top" sets
    // ads.unit.banner_top, and blanks inside the brackets are dropped. The third row sets one unit
    // and reads another. The last shows that asking for an undeclared unit gives an empty string,
    // while setting one is an error.
    const Case cases[] = {
        {"[ ads.unit ]\nreward_power = nested", "reward_power", "nested"},
        {"[ads]\nunit.banner_top = dotted", "banner_top", "dotted"},
        {"ads.unit.banner_top = set", "reward_coins", "coins"},
        {"", "banner_top", "top"},
        {"", "reward_revive", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // An unexpected refusal is caught inside the loop, so it fails its own row with the
        // parser's message and the remaining rows still run.
        try {
            EXPECT_EQ(parse(c.text).ad_unit(c.unit), c.want);
        } catch (const SettingsError& e) {
            ADD_FAILURE() << e.what();
        }
    }
    EXPECT_TRUE(Settings::parse("", "settings.ini").ad_units.empty());
    // The two defaults differ in kind: the first declares no units at all, the second declares
    // three others. Both must refuse the name, so having some units does not open the door to new
    // ones.
    for (const Settings& defaults : {Settings{}, test_defaults()}) {
        try {
            Settings::parse("ads.unit.reward_revive = x", "settings.ini", defaults);
            ADD_FAILURE() << "an undeclared unit was accepted";
        } catch (const SettingsError& e) {
            EXPECT_NE(std::string_view(e.what()).find("unknown setting 'ads.unit.reward_revive'"),
                      std::string_view::npos)
                << e.what();
        }
    }
}

TEST(Settings, AcceptedLines) {
    struct Case {
        const char* text;
        std::string Settings::*field;
        const char* want;
    };
    // A new section header replaces the one before it, so "[ads]" then "[probe]" makes url mean
    // probe.url, not a nested name. A '#' starts a comment at the head of a line but stays part of
    // a value, as in "#top". Quotes keep outer blanks that are otherwise trimmed. font.path may be
    // empty, unlike ads.app_id. The connect_timeout row checks that the upper limit of 600 is
    // accepted, and reads the untouched app_id to do so.
    const Case cases[] = {
        {"ads.app_id=tight", &Settings::ads_app_id, "tight"},
        {"  ads.app_id \t=\t spaced  ", &Settings::ads_app_id, "spaced"},
        {"ads.app_id = \"  kept  \"", &Settings::ads_app_id, "  kept  "},
        {"ads.app_id = two words", &Settings::ads_app_id, "two words"},
        {"[ads]\napp_id = in-section", &Settings::ads_app_id, "in-section"},
        {"[ads]\n[probe]\nurl = http://last-section-wins", &Settings::probe_url,
         "http://last-section-wins"},
        {"probe.url = HTTPS://upper.example:8443", &Settings::probe_url,
         "HTTPS://upper.example:8443"},
        {"probe.connect_timeout = 600", &Settings::ads_app_id, "test-app"},
        {"probe.url = http://h/p?q=1#top", &Settings::probe_url, "http://h/p?q=1#top"},
        {"probe.url = http://h:65535/", &Settings::probe_url, "http://h:65535/"},
        {"probe.url = http://h:1/", &Settings::probe_url, "http://h:1/"},
        {"probe.url = http://[::1]:8080/", &Settings::probe_url, "http://[::1]:8080/"},
        {"probe.url = http://10.0.0.1/", &Settings::probe_url, "http://10.0.0.1/"},
        {"font.path =", &Settings::font_path, ""},
        {"font.path = \"\"", &Settings::font_path, ""},
        {"# note\n; note\n\n   \nads.app_id = after-comments", &Settings::ads_app_id,
         "after-comments"},
        {"ads.app_id = windows\r\nprobe.url = http://u\r\n", &Settings::ads_app_id, "windows"},
        {"\xEF\xBB\xBF"
         "ads.app_id = after-bom",
         &Settings::ads_app_id, "after-bom"},
        {"", &Settings::ads_app_id, "test-app"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            EXPECT_EQ(parse(c.text).*c.field, c.want);
        } catch (const SettingsError& e) {
            ADD_FAILURE() << e.what();
        }
    }
}

TEST(Settings, AcceptedNumbers) {
    struct Case {
        const char* text;
        float Settings::*field;
        float want;
    };
    // Both ends of the ads.fill range are allowed. A delay may be zero, whereas the refusal table
    // turns down a zero video length. Quoted numbers, exponents and a missing leading zero are
    // read too.
    const Case cases[] = {
        {"ads.fill = 0", &Settings::ad_fill, 0.f},
        {"ads.fill = 1", &Settings::ad_fill, 1.f},
        {"ads.fill = \"0.5\"", &Settings::ad_fill, 0.5f},
        {"ads.load_delay = 0", &Settings::ad_load_delay, 0.f},
        {"ads.video_length = 1e1", &Settings::ad_video_length, 10.f},
        {"ads.video_length = .5", &Settings::ad_video_length, 0.5f},
        {"probe.total_timeout = 0.3", &Settings::probe_total_timeout, 0.3f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            // The comparison is exact, so the text 0.3 has to give the very float that the literal
            // 0.3f does.
            EXPECT_EQ(parse(c.text).*c.field, c.want);
        } catch (const SettingsError& e) {
            ADD_FAILURE() << e.what();
        }
    }
}

TEST(Settings, RefusedLinesNameFileAndLine) {
    // text is a std::string, not a pointer as in the other tables, because the last row holds a
    // NUL byte. Its length of 16 is given by hand: 13 characters up to the value, then a, NUL and
    // b. A plain C string would stop after the a.
    struct Case {
        std::string text;
        int line;
        const char* message;
    };
    const Case cases[] = {
        {"# one\n\nads.fill = 1\n\n; five\n\nads.fil = 1", 7, "unknown setting 'ads.fil'"},
        {"[ads]\nfil = 1", 2, "unknown setting 'ads.fil'"},
        {"ADS.FILL = 1", 1, "unknown setting 'ADS.FILL'"},
        {"fill = 1", 1, "unknown setting 'fill'"},
        {"just words", 1, "expected 'key = value'"},
        {"= 5", 1, "bad key ''"},
        {"ads fill = 1", 1, "bad key 'ads fill'"},
        {"ads..fill = 1", 1, "unknown setting 'ads..fill'"},
        {"[ads", 1, "no closing ']'"},
        {"[]", 1, "bad section name ''"},
        {"[a b]", 1, "bad section name 'a b'"},
        {"ads.fill = 1\nads.fill = 0.5", 2, "'ads.fill' repeated (first set on line 1)"},
        {"ads.fill = 1\r\n[ads]\r\nfill = 1\r\n", 3, "repeated (first set on line 1)"},
        {"ads.fill = abc", 1, "'abc' is not a number"},
        {"ads.fill = 0.5x", 1, "'0.5x' is not a number"},
        {"ads.fill = 0,5", 1, "'0,5' is not a number"},
        {"ads.fill =", 1, "'' is not a number"},
        {"ads.fill = nan", 1, "not a number"},
        {"probe.total_timeout = inf", 1, "not a number"},
        {"ads.fill = 1.5", 1, "1.5 is out of range (0 to 1)"},
        {"ads.fill = -0.1", 1, "out of range (0 to 1)"},
        {"ads.load_delay = -1", 1, "out of range (must not be negative)"},
        {"ads.video_length = 0", 1, "out of range (must be above 0)"},
        {"ads.interstitial_length = -2", 1, "out of range (must be above 0)"},
        {"probe.connect_timeout = 1e99", 1, "out of range"},
        {"probe.connect_timeout = 1e30", 1, "out of range (0.001 to 600 seconds)"},
        {"probe.total_timeout = 601", 1, "out of range (0.001 to 600 seconds)"},
        {"probe.total_timeout = 0.0001", 1, "out of range (0.001 to 600 seconds)"},
        {"ads.fill = 1\nprobe.url = example.com", 2, "not an http:// or https:// address"},
        {"probe.url = ftp://example.com/", 1, "not an http:// or https:// address"},
        {"probe.url = file:///etc/passwd", 1, "not an http:// or https:// address"},
        {"probe.url = https://", 1, "no host name"},
        {"probe.url = http:///path", 1, "no host name"},
        {"probe.url = http://user@:80/", 1, "no host name"},
        {"probe.url = \"http://a b/\"", 1, "blank or control character"},
        {"probe.url =", 1, "not an http:// or https:// address"},
        // Refused by libcurl's own reading of the address, or out of any port's range.
        {"# a\nprobe.url = http://h:99999/", 2, "'http://h:99999/' is not a usable address"},
        {"probe.url = http://h:-1/", 1, "is not a usable address: Port number"},
        {"probe.url = http://h:0/", 1, "port 0 is out of range (1 to 65535)"},
        {"probe.url = http://h:80:80/", 1, "is not a usable address: Port number"},
        {"probe.url = https://[::1", 1, "is not a usable address: Bad IPv6 address"},
        {"probe.url = http://[zz]/", 1, "is not a usable address: Bad IPv6 address"},
        {"probe.url = http://<>/", 1, "is not a usable address: Bad hostname"},
        {"probe.url = http://256.256.256.256/", 1, "'256.256.256.256' is not an IPv4 address"},
        {"probe.url = http://10.0.0.300:80/", 1, "is not an IPv4 address"},
        {"ads.app_id =", 1, "value is empty"},
        {"ads.unit.reward_coins = \"\"", 1, "value is empty"},
        {"ads.unit.reward_coins = a\nads.unit.reward_coins = b", 2,
         "repeated (first set on line 1)"},
        {"ads.unit = x", 1, "unknown setting 'ads.unit'"},
        {"ads.app_id = \"open", 1, "unterminated quoted value"},
        {"ads.app_id = \"", 1, "unterminated quoted value"},
        {"ads.app_id = a\"b", 1, "stray '\"'"},
        {"ads.app_id = \"a\"b\"", 1, "stray '\"'"},
        {std::string("ads.app_id = a\0b", 16), 1, "NUL byte"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            parse(c.text);
            // Reached when parse did not throw; the failure is recorded without stopping the loop.
            ADD_FAILURE() << "accepted";
        } catch (const SettingsError& e) {
            EXPECT_EQ(e.file, "settings.ini");
            EXPECT_EQ(e.line, c.line);
            const std::string prefix = "settings.ini:" + std::to_string(c.line) + ": ";
            // The place must open the message, for instance "settings.ini:7: ", while the row's
            // text may sit anywhere after it, since many rows give just a fragment.
            EXPECT_TRUE(std::string_view(e.what()).starts_with(prefix)) << e.what();
            EXPECT_NE(std::string_view(e.what()).find(c.message), std::string_view::npos)
                << e.what();
        }
    }
}

// GoogleTest builds a fresh fixture for each test, and the process id in the folder name keeps
// test processes running at the same time out of each other's files. Within one process the tests
// share the name, so TearDown has to empty it before the next SetUp.
struct SettingsFile : ::testing::Test {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("settings-test-" + std::to_string(getpid()));
    void SetUp() override { std::filesystem::create_directories(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::filesystem::path write(const std::string& name, const std::string& text) {
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before its path is handed back. Binary mode keeps line endings as written.
        std::ofstream(dir / name, std::ios::binary) << text;
        return dir / name;
    }
};

TEST_F(SettingsFile, LoadsAFile) {
    const Settings s = Settings::load(write("good.ini", "[probe]\nurl = http://a/\n"));
    EXPECT_EQ(s.probe_url, "http://a/");
}

TEST_F(SettingsFile, ErrorsNameThePath) {
    const auto bad = write("bad.ini", "ads.fill = 2\n");
    // Only the first row carries a line number, because the others fail before any line is parsed.
    // The folder and the endless device are there to be refused with a message of their own.
    const std::pair<std::filesystem::path, const char*> cases[] = {
        {bad, ":1: 2 is out of range"},
        {dir / "missing.ini", ": cannot open the file"},
        {dir, ": is a folder"},
        {"/dev/zero", ": is larger than 1 MB"}, // an endless stream is no settings file
    };
    for (const auto& [path, message] : cases) {
        SCOPED_TRACE(path);
        try {
            Settings::load(path);
            ADD_FAILURE() << "accepted";
        } catch (const SettingsError& e) {
            // Position 0 means the message starts with the full path, so the first row wants the
            // path of bad.ini followed directly by ":1: 2 is out of range".
            EXPECT_EQ(std::string(e.what()).find(path.string() + message), 0u) << e.what();
        }
    }
}

} // namespace
