#pragma once
// The headless scenario runner: one command a line drives the game and prints what it sees as
// JSON lines. The command set is a stable interface (stored scenarios depend on it): add
// commands, never change what one means. The one list of the commands is the table in
// Runner.cpp (name, arguments, help, handler), with the rules every command shares after it in
// `command_help`; `fenu --help` prints both.
#include "engine/core/Json.h"
#include "engine/core/Vec2.h"
#include "engine/ui/Pointer.h"

#include <functional>
#include <iosfwd>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
class World;
class Component;
struct FieldInfo;
} // namespace engine

namespace app {

// Splits a script line into words: blanks separate, double quotes group, # starts a comment.
std::vector<std::string> split_words(const std::string& line);

class Runner {
public:
    Runner(engine::World& world, int fps, std::ostream& out, std::ostream& err);

    // Draws the current frame to a PNG; set by the app when drawing is available.
    std::function<bool(const std::string& path, std::string* error)> screenshot;
    // True once the run must end (a stop signal): checked before every frame and every line,
    // and the script ends there as if it had.
    std::function<bool()> stopping;

    // Runs a whole script. Returns the process exit code: 0, 1 (an expect failed) or 2 (a
    // script error). `quit` ends the script early with 0.
    int run(std::istream& in, const std::string& file_name);
    void advance(long frames);
    // The command list, one line a command, as `--help` prints it.
    static std::string command_help();
    bool quit_requested() const { return quit_; }
    bool stop_requested() const { return stopping && stopping(); }

private:
    struct ScriptError : std::runtime_error {
        using std::runtime_error::runtime_error;
    };
    struct ExpectFailed {
        std::string message;
    };
    using Words = std::vector<std::string>;
    // One scenario command: its name, its arguments and help line for `--help`, how many words
    // a line of it has (0: the handler checks), and what it does.
    struct Command {
        const char* name;
        const char* arguments;
        const char* help;
        size_t words;
        void (Runner::*handler)(const Words&);
    };
    static const std::vector<Command>& commands();
    void execute(const Words& w);
    void cmd_seed(const Words& w);
    void cmd_pref(const Words& w);
    void cmd_scene(const Words& w);
    void cmd_frames(const Words& w);
    void cmd_seconds(const Words& w);
    void cmd_key(const Words& w);
    void cmd_tap(const Words& w);
    void cmd_mouse(const Words& w);
    void cmd_swipe(const Words& w);
    void cmd_press(const Words& w);
    void cmd_slide(const Words& w);
    void cmd_scroll(const Words& w);
    void cmd_wheel(const Words& w);
    void cmd_drag(const Words& w);
    void cmd_action(const Words& w);
    void cmd_set(const Words& w);
    void cmd_spawn(const Words& w);
    void cmd_focus(const Words& w);
    void cmd_ad(const Words& w);
    void cmd_print(const Words& w);
    void cmd_expect(const Words& w);
    void cmd_screenshot(const Words& w);
    void cmd_quit(const Words& w);

    struct FieldRef {
        engine::Component* component;
        const engine::FieldInfo* field;
    };
    FieldRef resolve_field(const std::string& expr) const;
    engine::Json eval(const std::vector<std::string>& w, size_t& i) const;
    engine::Json pref_value(const std::string& key) const;
    engine::Vec2 point(const std::vector<std::string>& w, size_t at) const;
    void at_frame(long frame, std::function<void()> fn);

    engine::World& world_;
    int fps_;
    std::ostream& out_;
    std::ostream& err_;
    long frame_ = 0;                                       // frames advanced so far
    std::multimap<long, std::function<void()>> scheduled_; // input changes due before a frame
    engine::Vec2 mouse_pos_{640, 360};
    engine::PointerInput pointer_; // every pointer command takes the window's route
    bool quit_ = false;
};

} // namespace app
