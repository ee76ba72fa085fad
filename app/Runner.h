#pragma once
// The headless scenario runner: one command a line drives the game and prints what it sees as
// JSON lines. The command set is a stable interface (stored scenarios depend on it): add
// commands, never change what one means. Each command is a row of the table in Runner.cpp (name,
// arguments, help line, handler); `fenu --help` prints that table.
//
//   seed N
//   pref int KEY VALUE | pref float KEY VALUE | pref delete KEY | pref clear
//   scene NAME                     load a scene (its creation calls run on the next frame)
//   frames N                       advance N frames (at most a day of them at the run's fps)
//   seconds S                      advance round(S x fps) frames
//   key NAME [down|up]             press for one frame, or hold / release
//   tap [X Y]                      mouse button 0 and first touch, down one frame, up the next
//                                  (the button under it hears the press and the release)
//   mouse down [X Y] | mouse up
//   swipe up|down [X Y]            one touch: begins, moves 200 pixels, ends, over three frames
//   press OBJECT                   click the button on the active object named OBJECT
//   slide OBJECT FRACTION          drag the slider on the active object named OBJECT to 0..1
//   scroll OBJECT FRACTION         scroll the scroll view on the active object OBJECT to 0 (its
//                                  top) .. 1 (its bottom), as its scroll bar would
//   wheel X Y NOTCHES              turn the mouse wheel over X Y: positive notches (away from the
//                                  player) show what is above, negative what is below
//   drag X1 Y1 X2 Y2               mouse button 0 down at X1 Y1, moved to X2 Y2 over four frames,
//                                  up there on the fifth, through the widgets as a window does: a
//                                  drag on a scroll view scrolls it and presses no button
//   action CLASS.METHOD            run that button action on the first component of CLASS
//   set OBJECT.CLASS.FIELD VALUE   set an inspected field (OBJECT may be *)
//   spawn TEMPLATE X Y             clone a template the scene registered, at world X Y
//   focus lost | focus gained
//   ad watch | ad close | ad fail | ad fill
//   print prefs | print pref KEY... | print OBJECT.CLASS.FIELD... | print object NAME
//                                  (print object: the object's name, tag, activity, position,
//                                  parent and children; with several objects of that name, a
//                                  list of them in creation order)
//   print tagged TAG | print ads | print log | print objects (how many live scene objects)
//                                  (print log: the latest log lines, up to a thousand)
//   expect EXPR OP VALUE           EXPR: pref KEY or OBJECT.CLASS.FIELD; OP: == != < <= > >=
//   screenshot FILE.png            (a name that does not end in .png is a script error)
//   quit
//
// Screen pixels: 1280 x 720, origin at the bottom-left corner, y up.
//
// Every number must be finite ("nan" and "inf" are script errors, as are `seconds` above 86400
// and `frames` above 86400 x fps).
// A line over 1 MB, a script over 64 MB or a failed read is a script error too (exit 2).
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
    void press_button(engine::Vec2 p);
    void release_button();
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
    engine::PointerRouter pointer_;       // drags and the wheel reach the widgets as in a window
    engine::Ref<engine::Object> pressed_; // the button a tap or mouse press went down on
    bool quit_ = false;
};

} // namespace app
