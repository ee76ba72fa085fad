/*
 * Turns the argument words into an Options value, or into an OptionsError that carries the message
 * to print. parse_options walks the words from left to right; an option that takes a value
 * consumes the next word as well, and to_number checks numbers before they are stored. The first
 * bad word ends the parse, and a repeated option keeps its last value.
 */
#include "app/Options.h"

#include <charconv>

namespace app {
namespace {
// from_chars stops at the first character it cannot use, so the end check is what rejects "12x".
// It takes no leading space or plus sign, and no minus for an unsigned type, so --seed -1 fails.
template <class N> bool to_number(const std::string& s, N& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size() && !s.empty();
}
} // namespace

std::string usage() {
    return "usage: fenu [options]\n"
           "  --headless          run without a window or audio device, at a fixed frame rate\n"
           "  --script FILE       run a scenario script (- reads standard input)\n"
           "  --scene NAME        start in this scene (default: Splash)\n"
           "  --seed N            seed the random generator\n"
           "  --data-dir DIR      where the preferences are kept (default: $XDG_DATA_HOME/fenu)\n"
           "  --settings FILE     settings file (default: settings.ini in the data directory)\n"
           "  --frames N          run N frames (after the script, if any), then quit\n"
           "  --fps N             headless frames per second of game time (default 60)\n"
           "  --log FILE          also write the debug log to FILE\n"
           "  --help              show this help\n"
           "  --version           show the version\n";
}

std::variant<Options, OptionsError> parse_options(const std::vector<std::string>& args) {
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves i on to the value so that the loop does not read it as an option. The word is
        // taken whatever it looks like: --scene --help asks for a scene called --help.
        auto value = [&](std::string& out) -> bool {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless")
            o.headless = true;
        else if (a == "--help" || a == "-h")
            o.help = true;
        else if (a == "--version")
            o.version = true;
        else if (a == "--script" || a == "--scene" || a == "--data-dir" || a == "--settings" ||
                 a == "--log" || a == "--seed" || a == "--frames" || a == "--fps") {
            if (!value(v)) return OptionsError{"option " + a + " needs a value"};
            if (a == "--script")
                o.script = v;
            else if (a == "--scene")
                o.scene = v;
            else if (a == "--data-dir")
                o.data_dir = v;
            else if (a == "--settings")
                o.settings = v;
            else if (a == "--log")
                o.log_file = v;
            else if (a == "--seed") {
                uint64_t n;
                if (!to_number(v, n))
                    return OptionsError{"--seed needs a whole number, not '" + v + "'"};
                o.seed = n;
            } else if (a == "--frames") {
                long n;
                // The range is tested after the parse has succeeded, since n may hold nothing
                // before that.
                if (!to_number(v, n) || n < 0)
                    return OptionsError{"--frames needs a number >= 0, not '" + v + "'"};
                o.frames = n;
            } else {
                int n;
                if (!to_number(v, n) || n < 1 || n > 1000)
                    return OptionsError{"--fps needs a number from 1 to 1000, not '" + v + "'"};
                o.fps = n;
            }
        } else {
            return OptionsError{"unknown option '" + a + "'"};
        }
    }
    return o;
}

} // namespace app
