/*
 * Plays a scenario script against a World and returns 0 when it ends normally, 1 for a failed
 * expectation and 2 for a script that cannot be read or understood. A line goes from read_line
 * through split_words to execute, which finds its row in the commands() table and calls that row's
 * handler. Handlers report trouble by throwing ScriptError or ExpectFailed, which run turns into a
 * message with file name and line number. Game time moves in advance, which first fires the input
 * changes that at_frame queued. Print and expect share resolve_field and pref_value to read state.
 */
#include "app/Runner.h"

#include "engine/ads/Ads.h"
#include "engine/core/Inspect.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Scroll.h"
#include "engine/ui/Widgets.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <istream>
#include <ostream>
#include <type_traits>

namespace app {
namespace {

// Whole text only; a floating-point result must also be finite: "nan" and "inf" parse, but a
// non-finite position, time or volume means nothing to the game.
template <class N> bool to_number(const std::string& s, N& out) {
    // from_chars ignores the locale and takes no leading space or plus sign, and an unsigned N
    // refuses a minus. "12px" stops at the p and fails, but out already holds 12 by then, so
    // callers must not use out after false.
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    if (ec != std::errc() || p != s.data() + s.size() || s.empty()) return false;
    if constexpr (std::is_floating_point_v<N>) return std::isfinite(out);
    return true;
}

// "nan", "inf", "1e999": text that reads as a number, but not a finite one.
bool is_non_finite(const std::string& s) {
    double v;
    // On an out-of-range result from_chars leaves v unset, so the test below looks at the error
    // code first and reads v only when there was no error.
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return p == s.data() + s.size() && !s.empty() &&
           (ec == std::errc::result_out_of_range || (ec == std::errc() && !std::isfinite(v)));
}

// Longer than any real scenario; bounds the memory an endless or binary input can take.
constexpr size_t kMaxLineBytes = size_t{1} << 20;
// Counted over the whole script, newlines included. Starting from a size_t keeps the shift in that
// type.
constexpr size_t kMaxScriptBytes = size_t{64} << 20;
// A day of game time, far beyond any scenario and safely inside a frame count.
constexpr double kMaxSeconds = 24 * 60 * 60;

// Line may carry empty text, for a blank line. End means that nothing was left to read. The two
// TooLong results make run give up on the script.
enum class LineRead { Line, End, LineTooLong, ScriptTooLong };

// getline with limits: stops at a limit instead of growing without end. A streambuf that fails
// to read throws (see ScriptFile.h); the caller reports it.
LineRead read_line(std::istream& in, std::string& line, size_t& total) {
    line.clear();
    std::streambuf* buf = in.rdbuf();
    // A stream without a buffer counts as an empty script.
    if (!buf) return LineRead::End;
    for (;;) {
        // Reads the buffer directly because istream's own functions would catch an exception from
        // it and merely set a flag, and run would then take a failed read for the end of the
        // script.
        const int c = buf->sbumpc();
        // A last line without a newline is still delivered; the next call then finds nothing and
        // returns End.
        if (c == std::char_traits<char>::eof())
            return line.empty() ? LineRead::End : LineRead::Line;
        if (++total > kMaxScriptBytes) return LineRead::ScriptTooLong;
        if (c == '\n') return LineRead::Line;
        // Tested before the append, so a line of exactly 1048576 bytes passes and one byte more
        // does not.
        if (line.size() >= kMaxLineBytes) return LineRead::LineTooLong;
        line += static_cast<char>(c);
    }
}

// "shot.png" or "SHOT.PNG", with a name before the extension.
bool names_a_png(const std::string& name) {
    constexpr std::string_view extension = ".png";
    // The bare name ".png" is refused here. The check also keeps the subtraction from name.end()
    // below inside the string.
    if (name.size() <= extension.size()) return false;
    return std::equal(
        extension.begin(), extension.end(), name.end() - extension.size(),
        [](char want, char c) { return want == std::tolower(static_cast<unsigned char>(c)); });
}

// An active object wins over a hidden one of the same name. Dead objects and templates do not
// match in the fallback.
engine::Object* find_any(engine::World& w, const std::string& name) {
    if (auto* o = w.find(name)) return o;
    // Fields of hidden panels are worth printing too: fall back to inactive objects.
    for (auto& o : w.objects())
        if (o->alive() && !o->is_template() && o->name() == name) return o.get();
    return nullptr;
}

} // namespace

std::vector<std::string> split_words(const std::string& line) {
    std::vector<std::string> words;
    std::string cur;
    // in_word is kept apart from cur so that an empty pair of quotes still yields a word, an empty
    // one. Quotes may also open in the middle of a word: a"b c"d is the single word ab cd.
    bool in_word = false, quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            // Inside quotes a backslash escapes a quote or another backslash. Before other
            // characters it stays in the word as an ordinary character.
            if (c == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
                cur += line[++i];
            } else if (c == '"') {
                quoted = false;
            } else {
                cur += c;
            }
            continue;
        }
        // Reached outside quotes only, so "#1" in quotes keeps its mark. The comment needs no
        // space before it: in a#b the word a is still pushed after the loop.
        if (c == '#') break;
        if (c == '"') {
            quoted = in_word = true;
        } else if (c == ' ' || c == '\t' || c == '\r') {
            // Treating the carriage return as a space lets scripts with Windows line ends work.
            if (in_word) words.push_back(cur), cur.clear(), in_word = false;
        } else {
            cur += c;
            in_word = true;
        }
    }
    // run turns this into a ScriptError, so the user sees the line number with it.
    if (quoted) throw std::invalid_argument("unterminated quote");
    if (in_word) words.push_back(cur);
    return words;
}

// Both streams are kept by reference and must outlive the Runner.
Runner::Runner(engine::World& world, int fps, std::ostream& out, std::ostream& err)
    : world_(world), fps_(fps), out_(out), err_(err) {}

// The function runs just before the given frame, and frame_ + 1 is the next one to play. advance
// takes entries from the front, so scheduled_ has to stay ordered by frame.
void Runner::at_frame(long frame, std::function<void()> fn) {
    scheduled_.emplace(frame, std::move(fn));
}

void Runner::advance(long frames) {
    // May play fewer frames than asked. Once the world wants to quit, this does nothing more, but
    // run goes on with the script, so later print and expect lines can still look at the final
    // state.
    for (long i = 0; i < frames && !world_.quit_requested() && !stop_requested(); ++i) {
        const long next = frame_ + 1;
        // Input changes due before this frame; each may schedule more for later frames.
        while (!scheduled_.empty() && scheduled_.begin()->first <= next) {
            // Moved out and erased before the call because the function may add entries of its
            // own, and erasing the front afterwards could then remove the wrong one.
            auto fn = std::move(scheduled_.begin()->second);
            scheduled_.erase(scheduled_.begin());
            fn();
        }
        // A fixed step, whatever the real time taken: at 60 fps a frame is 1/60 s. This keeps a
        // scenario's timing independent of the machine's speed.
        world_.frame(1.0 / fps_);
        frame_ = next;
    }
}

int Runner::run(std::istream& in, const std::string& file_name) {
    std::string line;
    int line_no = 0;
    size_t total = 0;
    while (!quit_ && !stop_requested()) {
        LineRead got;
        try {
            got = read_line(in, line, total);
        } catch (const std::exception& e) {
            // line_no has not been raised yet, so it names the last line that was read completely.
            err_ << file_name << ": cannot read the script after line " << line_no << ": "
                 << e.what() << "\n";
            return 2;
        }
        if (got == LineRead::End) break;
        // Blank and comment lines are counted too, so the numbers in messages match a text
        // editor's.
        ++line_no;
        if (got != LineRead::Line) {
            err_ << file_name << ":" << line_no << ": "
                 << (got == LineRead::LineTooLong ? "line longer than 1 MB"
                                                  : "script longer than 64 MB")
                 << "; not a scenario script?\n";
            return 2;
        }
        // The inner try covers split_words alone. An invalid_argument thrown by a command is not
        // converted here, which is why cmd_set does that for itself.
        try {
            std::vector<std::string> words;
            try {
                words = split_words(line);
            } catch (const std::invalid_argument& e) {
                throw ScriptError(e.what());
            }
            if (words.empty()) continue;
            execute(words);
        } catch (const ScriptError& e) {
            err_ << file_name << ":" << line_no << ": " << e.what() << "\n";
            // 2 means the script itself is at fault, while 1 below means it was understood and the
            // game did not behave as expected.
            return 2;
        } catch (const ExpectFailed& e) {
            err_ << file_name << ":" << line_no << ": expect failed: " << line << "\n  "
                 << e.message << "\n";
            return 1;
        }
    }
    // Also reached after a stop signal; the caller has to look at its own flag to tell the two
    // apart.
    return 0;
}

engine::Vec2 Runner::point(const std::vector<std::string>& w, size_t at) const {
    // No words from index at onwards means the centre of the screen. Otherwise exactly two must
    // follow: for "tap 10 20" at is 1 and the size is 3.
    if (w.size() <= at) return {world_.screen_size().x / 2, world_.screen_size().y / 2};
    float x, y;
    if (w.size() != at + 2 || !to_number(w[at], x) || !to_number(w[at + 1], y))
        throw ScriptError("expected a screen point X Y (finite numbers)");
    return {x, y};
}

const std::vector<Runner::Command>& Runner::commands() {
    // The number in a row is the word count including the command itself, so seed with its one
    // argument has 2. A 0 leaves the count to the handler, for commands with optional or varying
    // arguments. A new command needs a row here, and command_help then lists it without further
    // work.
    static const std::vector<Command> table{
        {"seed", "N", "seed the random generator", 2, &Runner::cmd_seed},
        {"pref", "int KEY VALUE | float KEY VALUE | delete KEY | clear", "change the preferences",
         0, &Runner::cmd_pref},
        {"scene", "NAME", "load a scene (its creation calls run on the next frame)", 2,
         &Runner::cmd_scene},
        {"frames", "N", "advance N frames (at most a day of them at the run's fps)", 2,
         &Runner::cmd_frames},
        {"seconds", "S", "advance round(S x fps) frames (S at most 86400)", 2,
         &Runner::cmd_seconds},
        {"key", "NAME [down|up]", "press for one frame, or hold / release", 0, &Runner::cmd_key},
        {"tap", "[X Y]",
         "mouse button 0 and first touch, down one frame, up the next\n"
         "(the button under it hears the press and the release)",
         0, &Runner::cmd_tap},
        {"mouse", "down [X Y] | up", "mouse button 0 down or up", 0, &Runner::cmd_mouse},
        {"swipe", "up|down [X Y]", "one touch: begins, moves 200 pixels, ends, over three frames",
         0, &Runner::cmd_swipe},
        {"press", "OBJECT", "click the button on the active object named OBJECT", 0,
         &Runner::cmd_press},
        {"slide", "OBJECT FRACTION", "drag the slider on the active object OBJECT to 0..1", 0,
         &Runner::cmd_slide},
        {"scroll", "OBJECT FRACTION",
         "scroll the scroll view on the active object OBJECT to 0 (its top)\n"
         ".. 1 (its bottom), as its scroll bar would",
         0, &Runner::cmd_scroll},
        {"wheel", "X Y NOTCHES",
         "turn the mouse wheel over X Y: positive notches (away from the\n"
         "player) show what is above, negative what is below",
         0, &Runner::cmd_wheel},
        {"drag", "X1 Y1 X2 Y2",
         "mouse button 0 down at X1 Y1, moved to X2 Y2 over four frames, up\n"
         "there on the fifth, through the widgets as a window does: a drag on\n"
         "a scroll view scrolls it and presses no button",
         0, &Runner::cmd_drag},
        {"action", "CLASS.METHOD", "run that button action on the first component of CLASS", 0,
         &Runner::cmd_action},
        {"set", "OBJECT.CLASS.FIELD VALUE", "set an inspected field (OBJECT may be *)", 0,
         &Runner::cmd_set},
        {"spawn", "TEMPLATE X Y", "clone a template the scene registered, at world X Y", 0,
         &Runner::cmd_spawn},
        {"focus", "lost | gained", "the window loses or gains the focus", 2, &Runner::cmd_focus},
        {"ad", "watch | close | fail | fill", "answer the advert network", 0, &Runner::cmd_ad},
        {"print",
         "prefs | pref KEY... | OBJECT.CLASS.FIELD... | object NAME | tagged TAG | ads | log | "
         "objects",
         "print as a JSON line; object: the object's name, tag, activity,\n"
         "position, parent and children (with several objects of that name, a\n"
         "list of them in creation order); objects: how many live scene objects;\n"
         "log: the latest log lines, up to a thousand",
         0, &Runner::cmd_print},
        {"expect", "EXPR OP VALUE", "EXPR: pref KEY or OBJECT.CLASS.FIELD; OP: == != < <= > >=", 0,
         &Runner::cmd_expect},
        {"screenshot", "FILE.png",
         "draw the current frame to a PNG (a name not ending in .png is a script error)", 2,
         &Runner::cmd_screenshot},
        {"quit", "", "end the script", 1, &Runner::cmd_quit},
    };
    return table;
}

std::string Runner::command_help() {
    std::string text = "scenario script commands (--script), one a line, # starts a comment:\n";
    for (const Command& c : commands()) {
        std::string usage = std::string("  ") + c.name + (*c.arguments ? " " : "") + c.arguments;
        // Help text starts at column 34: 32 for the usage plus the two spaces added below. A usage
        // of 32 characters or more gets a line of its own, and the help follows at the same column
        // on the next.
        if (usage.size() < 32)
            usage.resize(32, ' ');
        else
            usage += "\n" + std::string(32, ' ');
        // A help of several lines keeps its column.
        std::string help = c.help;
        // Searching from at + 1 moves past the newline just handled; starting at it again would
        // loop forever.
        for (size_t at = help.find('\n'); at != std::string::npos; at = help.find('\n', at + 1))
            help.insert(at + 1, std::string(34, ' '));
        text += usage + "  " + help + "\n";
    }
    return text + "Screen points are pixels of the 1280 x 720 design resolution, origin at the "
                  "bottom-left\ncorner, y up. Every number must be finite (nan and inf are script "
                  "errors). A line over\n1 MB, a script over 64 MB or a failed read is a script "
                  "error too (exit 2).\n"
                  "tap, mouse, swipe, drag and wheel take the window's route: a full-screen advert "
                  "takes\nevery one of them and a banner those on its area, as they would a "
                  "player's.\n";
}

void Runner::execute(const Words& w) {
    const std::string& c = w[0];
    // w[0] must exist, which holds because run skips lines without words.
    const auto found = std::find_if(commands().begin(), commands().end(),
                                    [&](const Command& cmd) { return c == cmd.name; });
    if (found == commands().end()) throw ScriptError("unknown command '" + c + "'");
    if (found->words != 0 && w.size() != found->words)
        throw ScriptError("'" + c + "' takes " + std::to_string(found->words - 1) + " argument(s)");
    (this->*found->handler)(w);
}

void Runner::cmd_seed(const Words& w) {
    uint64_t n;
    // n is unsigned, so a negative seed is refused along with fractions and numbers beyond 64
    // bits.
    if (!to_number(w[1], n)) throw ScriptError("seed needs a whole number");
    engine::random().reseed(n);
}

void Runner::cmd_scene(const Words& w) {
    if (!engine::scene_exists(w[1])) throw ScriptError("no scene named '" + w[1] + "'");
    world_.load_scene_now(w[1]);
}

void Runner::cmd_frames(const Words& w) {
    // The same day of game time as `seconds`, in frames at this run's rate.
    const long most = std::lround(kMaxSeconds * fps_);
    long n;
    // At 60 fps the limit is 5184000 frames. A count outside the range is refused before a single
    // frame is played.
    if (!to_number(w[1], n) || n < 0 || n > most)
        throw ScriptError("frames needs a whole number from 0 to " + std::to_string(most) +
                          " (a day at " + std::to_string(fps_) + " fps)");
    advance(n);
}

void Runner::cmd_seconds(const Words& w) {
    double s;
    if (!to_number(w[1], s) || s < 0 || s > kMaxSeconds)
        throw ScriptError("seconds needs a number from 0 to 86400");
    // Rounds to the nearest frame. At 60 fps, 0.01 s is 0.6 and plays one frame, while 0.005 s is
    // 0.3 and plays none.
    advance(std::lround(s * fps_));
}

void Runner::cmd_focus(const Words& w) {
    if (w[1] != "lost" && w[1] != "gained") throw ScriptError("focus lost or focus gained");
    world_.focus(w[1] == "gained");
}

void Runner::cmd_screenshot(const Words& w) {
    // Only a picture's name: a stray word must not overwrite some other file.
    const std::string& name = w[1];
    if (!names_a_png(name))
        throw ScriptError("screenshot needs a file name ending in .png, not '" + name + "'");
    // The callback is set by whoever owns the Runner; App.cpp does so before the script starts.
    if (!screenshot) throw ScriptError("drawing is not available in this program");
    std::string error;
    if (!screenshot(w[1], &error)) throw ScriptError("screenshot failed: " + error);
}

void Runner::cmd_quit(const Words&) {
    // run tests this flag before reading another line, so the rest of the script is not even
    // parsed.
    quit_ = true;
}

void Runner::cmd_pref(const Words& w) {
    auto& p = world_.prefs();
    if (w.size() == 4 && w[1] == "int") {
        int v;
        // A value too big for an int fails here as well, instead of being cut to fit. The stored
        // preference is untouched in that case.
        if (!to_number(w[3], v)) throw ScriptError("not an int: '" + w[3] + "'");
        p.set_int(w[2], v);
    } else if (w.size() == 4 && w[1] == "float") {
        float v;
        if (!to_number(w[3], v)) throw ScriptError("not a number: '" + w[3] + "'");
        p.set_float(w[2], v);
    } else if (w.size() == 3 && w[1] == "delete") {
        p.delete_key(w[2]);
    } else if (w.size() == 2 && w[1] == "clear") {
        p.delete_all();
    } else {
        throw ScriptError(
            "pref int KEY VALUE | pref float KEY VALUE | pref delete KEY | pref clear");
    }
    // Reached by the four valid forms alone, since the other paths have thrown. The change is
    // committed at once and does not wait for the end of the run.
    p.commit();
}

void Runner::cmd_key(const Words& w) {
    if (w.size() < 2 || w.size() > 3) throw ScriptError("key NAME [down|up]");
    const std::string name = w[1];
    if (!engine::Input::valid_key_name(name)) throw ScriptError("unknown key '" + name + "'");
    auto& in = world_.input();
    if (w.size() == 2) {
        in.press_key(name);
        // If frame_ is 10, frame 11 sees the key down and the release runs just before frame 12.
        // The command plays no frames itself, so the release waits for a later frames or seconds.
        // The name is captured by copy because the lambda outlives this call.
        at_frame(frame_ + 2, [&in, name] { in.release_key(name); });
    } else if (w[2] == "down") {
        in.press_key(name);
    } else if (w[2] == "up") {
        in.release_key(name);
    } else {
        throw ScriptError("key NAME [down|up]");
    }
}

void Runner::cmd_tap(const Words& w) {
    if (w.size() != 1 && w.size() != 3) throw ScriptError("tap [X Y]");
    const engine::Vec2 p = point(w, 1);
    // Remembered so that a later "mouse up", which takes no position, has one to use.
    mouse_pos_ = p;
    // The first touch: the widgets hear it as a player's finger (it also presses mouse button 0).
    pointer_.finger_down(world_, 0, p);
    // The same timing as a key press: one frame with the finger down. Until the script plays
    // frames, the finger stays down.
    at_frame(frame_ + 2, [this, p] { pointer_.finger_up(world_, 0, p); });
}

void Runner::cmd_mouse(const Words& w) {
    if (w.size() >= 2 && w[1] == "down" && (w.size() == 2 || w.size() == 4)) {
        mouse_pos_ = point(w, 2);
        pointer_.mouse_down(world_, mouse_pos_);
    } else if (w.size() == 2 && w[1] == "up") {
        // Releases at the last position noted by mouse down, tap or drag. Nothing is queued for a
        // mouse press, so the button is held until the script says otherwise.
        pointer_.mouse_up(world_, mouse_pos_);
    } else {
        throw ScriptError("mouse down [X Y] | mouse up");
    }
}

void Runner::cmd_swipe(const Words& w) {
    if ((w.size() != 2 && w.size() != 4) || (w[1] != "up" && w[1] != "down"))
        throw ScriptError("swipe up|down [X Y]");
    const engine::Vec2 start = point(w, 2);
    // y grows upwards, so up adds: a swipe up from y 360 ends at 560, a swipe down at 160.
    const engine::Vec2 end = start + engine::Vec2{0, w[1] == "up" ? 200.0f : -200.0f};
    pointer_.finger_down(world_, 1, start);
    at_frame(frame_ + 2, [this, end] { pointer_.finger_move(world_, 1, end); });
    at_frame(frame_ + 3, [this, end] { pointer_.finger_up(world_, 1, end); });
    // Unlike tap, the command plays its own frames. The first sees the touch begin, the second
    // sees it moved and the third sees it lifted, so the next script line finds the gesture
    // finished unless the run was stopped.
    advance(3);
}

void Runner::cmd_press(const Words& w) {
    if (w.size() != 2) throw ScriptError("press OBJECT");
    engine::Object* o = world_.find(w[1]);
    if (!o) throw ScriptError("no active object named '" + w[1] + "'");
    auto* b = o->find_component<engine::Button>();
    if (!b) throw ScriptError("'" + w[1] + "' has no button");
    if (!b->interactable || !b->enabled)
        throw ScriptError("button '" + w[1] + "' is not interactable");
    // Called on the button directly and not through pointer_, so no screen position is involved.
    // That is why the interactable and enabled tests are made above.
    b->click();
}

void Runner::cmd_slide(const Words& w) {
    float fraction;
    if (w.size() != 3 || !to_number(w[2], fraction) || fraction < 0 || fraction > 1)
        throw ScriptError("slide OBJECT FRACTION (0 to 1)");
    engine::Object* o = world_.find(w[1]);
    if (!o) throw ScriptError("no active object named '" + w[1] + "'");
    auto* s = o->find_component<engine::Slider>();
    if (!s) throw ScriptError("'" + w[1] + "' has no slider");
    if (!s->interactable || !s->enabled)
        throw ScriptError("slider '" + w[1] + "' is not interactable");
    s->set_from_drag(fraction);
}

void Runner::cmd_scroll(const Words& w) {
    float fraction;
    if (w.size() != 3 || !to_number(w[2], fraction) || !(fraction >= 0 && fraction <= 1))
        throw ScriptError("scroll OBJECT FRACTION (0 to 1)");
    engine::Object* o = world_.find(w[1]);
    if (!o) throw ScriptError("no active object named '" + w[1] + "'");
    auto* v = o->find_component<engine::ScrollView>();
    // A disabled scroll view gives the same message as a missing one.
    if (!v || !v->enabled) throw ScriptError("'" + w[1] + "' has no scroll view");
    v->set_fraction(fraction);
}

void Runner::cmd_wheel(const Words& w) {
    float x, y, notches;
    if (w.size() != 4 || !to_number(w[1], x) || !to_number(w[2], y) || !to_number(w[3], notches) ||
        !std::isfinite(x) || !std::isfinite(y) || !std::isfinite(notches))
        throw ScriptError("wheel X Y NOTCHES");
    // Zero and negative notches are accepted. The turn is passed on at once, without playing a
    // frame.
    pointer_.wheel(world_, {x, y}, notches);
}

void Runner::cmd_drag(const Words& w) {
    float v[4];
    bool ok = w.size() == 5;
    // ok starts false for a wrong word count, so the loop cannot index past the end of w, and it
    // stops at the first bad number.
    for (size_t i = 0; ok && i < 4; ++i)
        ok = to_number(w[i + 1], v[i]) && std::isfinite(v[i]);
    if (!ok) throw ScriptError("drag X1 Y1 X2 Y2");
    const engine::Vec2 from{v[0], v[1]}, to{v[2], v[3]};
    mouse_pos_ = from;
    pointer_.mouse_down(world_, from);
    constexpr int steps = 4;
    for (int k = 1; k <= steps; ++k) {
        // The cast avoids integer division, which would give 0 for the first three steps. Dragging
        // from x 100 to 500 passes through 200, 300, 400 and 500.
        const float f = static_cast<float>(k) / steps;
        const engine::Vec2 p = from + (to - from) * f;
        // The first move is due before the very next frame, so that frame sees the press and the
        // first quarter of the way together.
        at_frame(frame_ + k, [this, p] { pointer_.mouse_move(world_, p); });
    }
    // One frame after the last move, so a frame is played with the pointer resting at the end
    // before the button goes up.
    at_frame(frame_ + steps + 1, [this, to] { pointer_.mouse_up(world_, to); });
    mouse_pos_ = to;
    // Five frames, enough to fire the four moves and the release before the next script line.
    advance(steps + 1);
}

void Runner::cmd_action(const Words& w) {
    if (w.size() != 2) throw ScriptError("action CLASS.METHOD");
    const engine::ActionInfo* a = engine::find_action(w[1]);
    if (!a) throw ScriptError("no action named '" + w[1] + "'");
    // Looks for an active component only, whereas resolve_field goes on to hidden objects.
    engine::Component* c = engine::find_first_of_class(world_, *a->cls);
    if (!c) throw ScriptError("no active " + a->cls->name + " in the scene");
    world_.call_guarded(*c, a->name.c_str(), [&] { a->run(*c); });
}

Runner::FieldRef Runner::resolve_field(const std::string& expr) const {
    // Split from the right, so an object name may itself contain dots: Panel.v2.Text.size is field
    // size of class Text on object Panel.v2. The test for 0 keeps last - 1 from wrapping round to
    // the largest size_t.
    const auto last = expr.rfind('.');
    const auto mid =
        last == std::string::npos || last == 0 ? std::string::npos : expr.rfind('.', last - 1);
    if (mid == std::string::npos)
        throw ScriptError("expected OBJECT.CLASS.FIELD, not '" + expr + "'");
    // For Door.Lock.open, mid is 4 and last is 9: the class is the 4 characters from 5, and the
    // field starts at 10.
    const std::string obj = expr.substr(0, mid), cls = expr.substr(mid + 1, last - mid - 1),
                      field = expr.substr(last + 1);
    const engine::ClassInfo* ci = engine::find_class(cls);
    if (!ci) throw ScriptError("unknown class '" + cls + "'");
    const engine::FieldInfo* fi = ci->field(field);
    if (!fi) throw ScriptError("class " + cls + " has no inspected field '" + field + "'");
    engine::Component* comp = nullptr;
    if (obj == "*") {
        comp = engine::find_first_of_class(world_, *ci);
        if (!comp)
            for (auto& o : world_.objects()) // a component on a hidden object still counts
                if (o->alive() && !o->is_template() && !comp)
                    for (auto& c : o->components())
                        if (ci->matches(*c)) {
                            // The break leaves the component loop only. The !comp test in the
                            // object loop is what keeps the first match from being replaced by a
                            // later one.
                            comp = c.get();
                            break;
                        }
        if (!comp) throw ScriptError("no " + cls + " in the scene");
    } else {
        engine::Object* o = find_any(world_, obj);
        if (!o) throw ScriptError("no object named '" + obj + "'");
        for (auto& c : o->components())
            if (ci->matches(*c)) {
                comp = c.get();
                break;
            }
        if (!comp) throw ScriptError("'" + obj + "' has no " + cls);
    }
    // Both pointers are borrowed, and the component belongs to its object. Callers use them at
    // once and do not keep them across frames.
    return {comp, fi};
}

void Runner::cmd_set(const Words& w) {
    if (w.size() != 3) throw ScriptError("set OBJECT.CLASS.FIELD VALUE");
    auto [comp, field] = resolve_field(w[1]);
    try {
        // The field converts the text itself and throws invalid_argument for a value it cannot
        // take.
        field->set(*comp, w[2]);
    } catch (const std::invalid_argument& e) {
        throw ScriptError(w[1] + ": " + e.what());
    }
}

void Runner::cmd_spawn(const Words& w) {
    if (w.size() != 4) throw ScriptError("spawn TEMPLATE X Y");
    engine::Object* t = world_.spawn_template(w[1]);
    // The template is looked up before the numbers are parsed, so an unknown name is reported
    // first when both are wrong. Nothing is cloned until both checks have passed.
    if (!t) throw ScriptError("the scene registered no template '" + w[1] + "'");
    float x, y;
    if (!to_number(w[2], x) || !to_number(w[3], y))
        throw ScriptError("spawn needs finite world X Y numbers");
    world_.clone(*t, engine::Vec2{x, y});
}

void Runner::cmd_ad(const Words& w) {
    if (w.size() != 2) throw ScriptError("ad watch | ad close | ad fail | ad fill");
    auto& net = world_.ads();
    if (w[1] == "watch" || w[1] == "close") {
        // Watch and close answer an advert on screen, so without one they are script errors. Fail
        // and fill below work at either time.
        if (!net.showing()) throw ScriptError("no advert is showing");
        if (w[1] == "watch")
            net.finish_showing();
        else
            net.close_showing();
    } else if (w[1] == "fail" || w[1] == "fill") {
        net.set_fill(w[1] == "fill");
    } else {
        throw ScriptError("ad watch | ad close | ad fail | ad fill");
    }
}

engine::Json Runner::pref_value(const std::string& key) const {
    for (auto& [k, v] : world_.prefs().entries())
        if (k == key)
            return v.kind == engine::PrefValue::Kind::Int ? engine::Json(v.i) : engine::Json(v.f);
    // A missing key gives null, which print shows as it is and eval turns into 0 for expect.
    return engine::Json();
}

void Runner::cmd_print(const Words& w) {
    if (w.size() < 2) throw ScriptError("print what?");
    engine::Json out;
    const std::string& what = w[1];
    // The fixed names are tried first. With a surplus word, as in "print ads x", the line falls to
    // the last branch, where ads is refused as a field expression.
    if (what == "prefs" && w.size() == 2) {
        out = engine::Json::object();
        for (auto& [k, v] : world_.prefs().entries())
            out.set(k,
                    v.kind == engine::PrefValue::Kind::Int ? engine::Json(v.i) : engine::Json(v.f));
    } else if (what == "pref") {
        if (w.size() < 3) throw ScriptError("print pref KEY...");
        out = engine::Json::object();
        for (size_t i = 2; i < w.size(); ++i)
            out.set(w[i], pref_value(w[i]));
    } else if (what == "object") {
        if (w.size() != 3) throw ScriptError("print object NAME");
        auto describe = [](const engine::Object& o) {
            engine::Json children = engine::Json::array();
            for (auto* ch : o.children())
                if (ch->alive()) children.push(ch->name());
            return engine::Json::object()
                .set("name", o.name())
                .set("tag", o.tag())
                .set("active", o.active())
                .set("position", engine::inspect_value(o.position()))
                .set("parent", o.parent() ? engine::Json(o.parent()->name()) : engine::Json())
                .set("children", children);
        };
        // Every live object of that name, in creation order: one prints on its own, several
        // as a list.
        std::vector<const engine::Object*> found;
        // Goes through the objects directly and not through find, so hidden ones are printed too.
        for (auto& o : world_.objects())
            if (o->alive() && !o->is_template() && o->name() == w[2]) found.push_back(o.get());
        if (found.empty()) throw ScriptError("no object named '" + w[2] + "'");
        if (found.size() == 1) {
            out = describe(*found.front());
        } else {
            out = engine::Json::array();
            for (const auto* o : found)
                out.push(describe(*o));
        }
    } else if (what == "tagged") {
        if (w.size() != 3) throw ScriptError("print tagged TAG");
        out = engine::Json::array();
        for (auto* o : world_.find_all_with_tag(w[2]))
            out.push(o->name());
    } else if (what == "ads" && w.size() == 2) {
        out = engine::Json::array();
        for (auto& c : world_.ads().calls())
            out.push(c);
    } else if (what == "objects" && w.size() == 2) {
        out = engine::Json(static_cast<uint64_t>(world_.object_count()));
    } else if (what == "log" && w.size() == 2) {
        out = engine::Json::array();
        for (auto& l : engine::log_sink().lines())
            out.push(l);
    } else {
        out = engine::Json::object();
        for (size_t i = 1; i < w.size(); ++i) {
            auto [comp, field] = resolve_field(w[i]);
            // The key is the expression as the script wrote it, so the reader can match answers to
            // questions.
            out.set(w[i], field->get(*comp));
        }
    }
    // Printed once everything has been resolved: one bad expression in a list throws earlier and
    // leaves no partial line.
    out_ << out.dump() << "\n";
    // Flushed per command so that a program reading the output through a pipe gets the answer
    // while the script is still running.
    out_.flush();
}

// Moves i past the expression, by two words for a preference and one for a field, so that
// cmd_expect finds the operator at w[i].
engine::Json Runner::eval(const std::vector<std::string>& w, size_t& i) const {
    if (w[i] == "pref") {
        if (i + 1 >= w.size()) throw ScriptError("expect pref KEY OP VALUE");
        const std::string key = w[i + 1];
        i += 2;
        auto v = pref_value(key);
        return v.is_null() ? engine::Json(0) : v; // a missing key reads 0
    }
    auto [comp, field] = resolve_field(w[i]);
    ++i;
    return field->get(*comp);
}

void Runner::cmd_expect(const Words& w) {
    if (w.size() < 4) throw ScriptError("expect EXPR OP VALUE");
    size_t i = 1;
    const engine::Json actual = eval(w, i);
    // For "expect pref coins >= 10" there are 5 words and i is 3, which fits. Without the 10 there
    // are 4, enough for the first check but refused here.
    if (w.size() != i + 2) throw ScriptError("expect EXPR OP VALUE");
    const std::string& op = w[i];
    const std::string& expected = w[i + 1];
    static const std::vector<std::string> ops{"==", "!=", "<", "<=", ">", ">="};
    // Checked up front because the chain of comparisons below treats whatever is left at its end
    // as >=.
    if (std::find(ops.begin(), ops.end(), op) == ops.end())
        throw ScriptError("unknown operator '" + op + "'");

    bool ok;
    double want;
    // Without this, "nan" against a number would drop to the text comparison, where != would
    // simply succeed. Ordinary words do go there.
    if (actual.is_number() && !to_number(expected, want) && is_non_finite(expected))
        throw ScriptError("'" + expected + "' is not a finite number");
    if (actual.is_number() && to_number(expected, want)) {
        const double got = actual.number();
        // Relative for large values, with a floor of 1e-6 for those below 1; at 1000 it is 0.001.
        // It absorbs float rounding: a field holding 0.1f reads as about 0.1000000015 and still
        // equals 0.1.
        const double tol = 1e-6 * std::max(1.0, std::max(std::fabs(got), std::fabs(want)));
        const bool eq = std::fabs(got - want) <= tol;
        // The strict operators exclude values within the tolerance and the others include them, so
        // exactly one of <, == and > holds for a pair of finite numbers.
        ok = op == "=="   ? eq
             : op == "!=" ? !eq
             : op == "<"  ? got < want && !eq
             : op == "<=" ? got <= want || eq
             : op == ">"  ? got > want && !eq
                          : got >= want || eq;
    } else {
        if (op != "==" && op != "!=") throw ScriptError("'" + op + "' compares numbers only");
        // A string is compared without JSON quotes. Other values use their JSON text, so a true
        // flag is matched by the word true.
        const std::string got = actual.is_string() ? actual.string() : actual.dump();
        // Both sides are yes or no: different texts with != give false == false, which passes.
        ok = (got == expected) == (op == "==");
    }
    // run catches this, adds the script line and returns 1.
    if (!ok) throw ExpectFailed{"actual: " + actual.dump() + "  expected: " + op + " " + expected};
}

} // namespace app
