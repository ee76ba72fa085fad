#pragma once
// Program entry: command line, data directory, settings, preferences, then the headless or the
// windowed loop. Exit codes: 0 fine, 1 a scenario expectation failed, 2 bad command line, script,
// settings or file, 3 the preferences are in use by another running copy.
#include <functional>

namespace engine {
class World;
}

namespace app {

// Called once the world exists and before the first scene loads (the game's set-up).
using WorldSetup = std::function<void(engine::World&)>;

int run(int argc, char** argv, const WorldSetup& setup = {});

} // namespace app
