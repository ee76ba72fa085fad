/*
 * Turns settings text into a Settings value, starting from a copy of the defaults and overwriting
 * one field per line. Loading reads the whole file within a size limit and hands it to parsing,
 * which splits it into lines and feeds them in order to one parser, since section headers and
 * repeated keys depend on what came before. A table links each fixed key to its field and its
 * limit, while advert units are looked up in the defaults' own map. The first bad line ends the
 * run with an exception, so a caller never gets half-applied settings.
 */
#include "engine/core/Settings.h"

#include "engine/net/Probe.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <utility>
#include <variant>

namespace engine {

// The base is initialised first and reads the file name, which is moved into the field only
// afterwards.
SettingsError::SettingsError(std::string file_name, int line_number, const std::string& message)
    : std::runtime_error(file_name + (line_number > 0 ? ":" + std::to_string(line_number) : "") +
                         ": " + message),
      file(std::move(file_name)), line(line_number) {}

namespace {

// Numeric limits are enforced in to_number() and text limits in apply(). A limit paired with a
// field of the other kind checks nothing.
enum class Limit { Any, NotEmpty, Unit, NotNegative, Positive, WebAddress, Timeout };

// A probe that waits longer than this is no longer a quick look at the network.
constexpr float kMaxTimeout = 600;
// Far above any real settings file; bounds what an endless stream such as /dev/zero can take.
constexpr std::streamsize kMaxFileBytes = std::streamsize{1} << 20;

struct Key {
    std::string_view name;
    // The type of the member pointer decides how the value is read: a string field takes the text
    // as it is, a float field goes through to_number().
    std::variant<std::string Settings::*, float Settings::*> field;
    Limit limit;
};

// Names are written in full, section included, because the parser adds the section prefix before
// it looks here.
constexpr std::array keys{
    Key{"ads.app_id", &Settings::ads_app_id, Limit::NotEmpty},
    Key{"ads.fill", &Settings::ad_fill, Limit::Unit},
    Key{"ads.load_delay", &Settings::ad_load_delay, Limit::NotNegative},
    Key{"ads.video_length", &Settings::ad_video_length, Limit::Positive},
    Key{"ads.interstitial_length", &Settings::ad_interstitial_length, Limit::Positive},
    Key{"probe.url", &Settings::probe_url, Limit::WebAddress},
    Key{"probe.connect_timeout", &Settings::probe_connect_timeout, Limit::Timeout},
    Key{"probe.total_timeout", &Settings::probe_total_timeout, Limit::Timeout},
    Key{"font.path", &Settings::font_path, Limit::Any},
};

constexpr std::string_view kUnitPrefix = "ads.unit.";

const Key* find_key(std::string_view name) {
    for (const Key& key : keys)
        if (key.name == name) return &key;
    return nullptr;
}

std::string_view trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t");
    return s.substr(first, last - first + 1);
}

bool is_name(std::string_view s) {
    if (s.empty() || s.front() == '.' || s.back() == '.') return false;
    for (const char c : s) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                        (c >= '0' && c <= '9') || c == '_' || c == '.';
        if (!ok) return false;
    }
    return true;
}

// Carries the message up to parse(), which adds the file and line.
struct LineError {
    std::string message;
};

// Quotes must wrap the whole value and there are no escapes, so a value can never contain a double
// quote. For example, \" a \" in quotes keeps both spaces, while a\"b is refused.
std::string unquote(std::string_view raw) {
    if (raw.empty() || raw.front() != '"') {
        if (raw.find('"') != std::string_view::npos)
            throw LineError{"stray '\"' in value (quote the whole value)"};
        return std::string(raw);
    }
    // A lone quote is both the first and the last character, so the size test is what catches it.
    if (raw.size() < 2 || raw.back() != '"') throw LineError{"unterminated quoted value"};
    const std::string_view inner = raw.substr(1, raw.size() - 2);
    if (inner.find('"') != std::string_view::npos)
        throw LineError{"stray '\"' inside quoted value"};
    return std::string(inner);
}

float to_number(const std::string& text, Limit limit) {
    float value = 0;
    const char* const end = text.data() + text.size();
    // Reads the same under any locale, and takes neither leading blanks nor a plus sign.
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec == std::errc::result_out_of_range) throw LineError{text + " is out of range"};
    // Text left over after the number is an error, so 0.8s is refused. The finite test is needed
    // because from_chars accepts inf and nan, and nan would slip through the range comparisons
    // below.
    if (text.empty() || ec != std::errc{} || ptr != end || !std::isfinite(value))
        throw LineError{"'" + text + "' is not a number"};
    switch (limit) {
    case Limit::Unit:
        if (value < 0 || value > 1) throw LineError{text + " is out of range (0 to 1)"};
        break;
    case Limit::NotNegative:
        if (value < 0) throw LineError{text + " is out of range (must not be negative)"};
        break;
    case Limit::Positive:
        if (value <= 0) throw LineError{text + " is out of range (must be above 0)"};
        break;
    case Limit::Timeout:
        if (value < 0.001f || value > kMaxTimeout)
            throw LineError{text + " is out of range (0.001 to 600 seconds)"};
        break;
    case Limit::Any:
    case Limit::NotEmpty:
    case Limit::WebAddress:
        break;
    }
    return value;
}

// Only `s` is lowered, so the prefix must be given in lower case.
bool starts_with_no_case(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

// http:// or https://, a host, and nothing that cannot stand in an address.
void check_web_address(std::string_view url) {
    // Zero doubles as \"no scheme matched\", as a match sets it to the scheme's length, 7 or 8.
    size_t rest = 0;
    for (std::string_view scheme : {"http://", "https://"})
        if (starts_with_no_case(url, scheme)) rest = scheme.size();
    if (rest == 0)
        throw LineError{"'" + std::string(url) + "' is not an http:// or https:// address"};
    // The cast keeps bytes above 0x7f from counting as negative, and so as control characters,
    // where char is signed.
    for (const char c : url)
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f)
            throw LineError{"the address contains a blank or control character"};
    const std::string_view host = url.substr(rest, url.find_first_of("/?#", rest) - rest);
    const std::string_view name =
        host.substr(host.find('@') == std::string_view::npos ? 0 : host.find('@') + 1);
    if (name.empty() || name.front() == ':') throw LineError{"the address has no host name"};
    // Then as the probe itself will read it, so that no address passes here only to leave the
    // game silently offline.
    if (const std::string problem = net::url_problem(std::string(url)); !problem.empty())
        throw LineError{"'" + std::string(url) + "' is not a usable address: " + problem};
}

// The checks come before the write, so a refused value leaves the field as it was.
void apply(Settings& settings, const Key& key, std::string value) {
    if (auto* text = std::get_if<std::string Settings::*>(&key.field)) {
        if (key.limit == Limit::NotEmpty && value.empty()) throw LineError{"value is empty"};
        if (key.limit == Limit::WebAddress) check_web_address(value);
        settings.** text = std::move(value);
    } else {
        settings.*std::get<float Settings::*>(key.field) = to_number(value, key.limit);
    }
}

class Parser {
public:
    explicit Parser(const Settings& defaults) : settings_(defaults) {}

    // Handles one line, without its line break.
    void line(std::string_view raw, int number) {
        const std::string_view text = trim(raw);
        if (text.empty() || text.front() == '#' || text.front() == ';') return;
        if (text.front() == '[') return section(text);

        const auto eq = text.find('=');
        if (eq == std::string_view::npos) throw LineError{"expected 'key = value'"};
        const std::string_view local = trim(text.substr(0, eq));
        if (!is_name(local)) throw LineError{"bad key '" + std::string(local) + "'"};
        // Below [ads], fill becomes ads.fill and unit.NAME becomes ads.unit.NAME. Before the first
        // header the prefix is empty and keys must be written in full.
        const std::string name = prefix_ + std::string(local);

        const Key* key = find_key(name);
        std::string* unit = key ? nullptr : find_unit(name);
        if (!key && !unit) throw LineError{"unknown setting '" + name + "'"};
        // Compared by full name, so ads.fill at the top and fill below [ads] count as the same
        // setting.
        if (const auto seen = first_line_.find(name); seen != first_line_.end())
            throw LineError{"setting '" + name + "' repeated (first set on line " +
                            std::to_string(seen->second) + ")"};
        // Only the first equals sign separates, so an address may carry more of them in its query.
        std::string value = unquote(trim(text.substr(eq + 1)));
        if (key) {
            apply(settings_, *key, std::move(value));
        } else {
            if (value.empty()) throw LineError{"value is empty"};
            *unit = std::move(value);
        }
        first_line_.emplace(name, number);
    }

    Settings result() && { return std::move(settings_); }

private:
    // "ads.unit.NAME" of a unit the defaults declare.
    std::string* find_unit(std::string_view name) {
        // The result points into the map of the settings being built. Units are looked up but
        // never added, so the defaults fix the list.
        if (!name.starts_with(kUnitPrefix)) return nullptr;
        const auto it = settings_.ad_units.find(name.substr(kUnitPrefix.size()));
        return it == settings_.ad_units.end() ? nullptr : &it->second;
    }

    void section(std::string_view text) {
        // This also stops a lone opening bracket, so the text has at least two characters when
        // both ends are cut off below.
        if (text.back() != ']') throw LineError{"section header has no closing ']'"};
        const std::string_view name = trim(text.substr(1, text.size() - 2));
        if (!is_name(name)) throw LineError{"bad section name '" + std::string(name) + "'"};
        // A header replaces the previous prefix rather than nesting in it. An empty name is
        // refused, so no header leads back to full keys.
        prefix_ = std::string(name) + ".";
    }

    Settings settings_;
    std::string prefix_;
    // Full setting name to the line that set it, for the repeat check and its message.
    std::map<std::string, int> first_line_;
};

} // namespace

// These built-in defaults declare no advert units, so any ads.unit key is refused here; pass
// defaults with units to allow them.
Settings Settings::parse(std::string_view text, std::string_view file_name) {
    return parse(text, file_name, Settings{});
}

Settings Settings::load(const std::filesystem::path& file) {
    return load(file, Settings{});
}

std::string Settings::ad_unit(std::string_view name) const {
    const auto it = ad_units.find(name);
    return it == ad_units.end() ? std::string() : it->second;
}

Settings Settings::parse(std::string_view text, std::string_view file_name,
                         const Settings& defaults) {
    // Editors on some systems start the file with a byte-order mark.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);

    Parser parser(defaults);
    int number = 0;
    // Each pass cuts one line off the front. A final line break adds no extra line, and empty text
    // makes one harmless pass over an empty line.
    while (!text.empty() || number == 0) {
        ++number;
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // Lines may end in CR LF; the CR would otherwise become part of the value, as trim()
        // removes only spaces and tabs.
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (line.find('\0') != std::string_view::npos)
            throw SettingsError(std::string(file_name), number, "line contains a NUL byte");
        try {
            parser.line(line, number);
        } catch (const LineError& e) {
            // The parser throws without knowing the file name, and this is where its message gets
            // the file and line.
            throw SettingsError(std::string(file_name), number, e.message);
        }
    }
    return std::move(parser).result();
}

Settings Settings::load(const std::filesystem::path& file, const Settings& defaults) {
    // A folder opens as a stream that reads nothing, which would pass for an empty file.
    std::error_code ec;
    // With the error code given, a failed check does not throw but returns false, and opening the
    // file then decides.
    if (std::filesystem::is_directory(file, ec))
        throw SettingsError(file.string(), 0, "is a folder, not a file");
    std::ifstream in(file, std::ios::binary);
    if (!in) throw SettingsError(file.string(), 0, "cannot open the file");
    // One byte more than allowed is requested, so a file of exactly the limit passes and a longer
    // one shows itself without being read whole.
    std::string content(static_cast<size_t>(kMaxFileBytes) + 1, '\0');
    in.read(content.data(), kMaxFileBytes + 1);
    // Reaching the end early sets the stream's fail flag in the normal case, so only bad() means a
    // read error.
    if (in.bad()) throw SettingsError(file.string(), 0, "cannot read the file");
    if (in.gcount() > kMaxFileBytes)
        throw SettingsError(file.string(), 0, "is larger than 1 MB; not a settings file?");
    // Drops the unused zero bytes, which parse() would otherwise refuse as NUL bytes.
    content.resize(static_cast<size_t>(in.gcount()));
    return parse(content, file.string(), defaults);
}

} // namespace engine
