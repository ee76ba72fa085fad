#include "app/Frontend.h"

#include "engine/audio/Audio.h"
#include "engine/audio/SdlAudio.h"
#include "engine/audio/Synth.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Window.h"

#include <chrono>
#include <iostream>
#include <string>

namespace app {
namespace {
// Close enough to the process start for the start-up figure: static initialisers run first.
const auto g_started = std::chrono::steady_clock::now();
} // namespace

int run_window(engine::World& world, std::optional<long> frames, const std::function<bool()>& stop,
               const std::string& screenshot_dir) {
    std::string error;
    auto window = engine::Window::open(world.settings(), &error, engine::WindowOptions{"Fenu"});
    if (!window) {
        std::cerr << "fenu: cannot open a window: " << error << "\n";
        return 2;
    }
    window->set_screenshot_dir(screenshot_dir); // F12
    // In the window the developer trace lines stay in the log (and in --log FILE); the terminal
    // shows only what is meant for the player, once.
    engine::log_sink().set_echo(false);
    // A sound not made yet starts when it is made: no frame waits for one.
    if (auto audio = engine::open_sdl_audio(&error, /*wait_for_clips=*/false)) {
        world.set_audio(std::move(audio));
    } else {
        // The game still plays, silently.
        std::cerr << "fenu: no sound: " << error << "\n";
        engine::log("no sound: " + error);
    }
    long count = 0;
    while (!stop() && !world.quit_requested() && (!frames || count < *frames) &&
           window->pump(world)) {
        world.frame(window->frame_time());
        window->present(world);
        if (count++ == 0) {
            const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                std::chrono::steady_clock::now() - g_started);
            engine::log("first frame on screen after " + std::to_string(ms.count()) + " ms");
        }
    }
    world.prefs().commit();
    return 0;
}

bool draw_screenshot(engine::World& world, const std::string& path, std::string* error) {
    return engine::screenshot(world, path, error);
}

} // namespace app
