#pragma once
// The bridge between the app and the desktop front end (window, drawing, sound).
#include <functional>
#include <optional>
#include <string>

namespace engine {
class World;
}

namespace app {

// Runs the game in a window until the player closes it, `stop` says so or `frames` have run.
// Returns the exit code.
int run_window(engine::World& world, std::optional<long> frames, const std::function<bool()>& stop,
               const std::string& screenshot_dir);

// Draws what the player sees into a PNG (also headless).
bool draw_screenshot(engine::World& world, const std::string& path, std::string* error);

} // namespace app
