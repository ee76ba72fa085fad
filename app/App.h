#pragma once
// Program entry: command line, data directory, settings, preferences, then the headless or the
// windowed loop. Exit codes: 0 fine, 1 a scenario expectation failed, 2 bad command line, script
// or settings, 3 the preferences are in use by another running copy, 4 the preferences cannot be
// opened, created or written at all.
#include <functional>

namespace engine {
class World;
struct Settings;
} // namespace engine

namespace app {

constexpr int kExitPrefsLocked = 3;
constexpr int kExitPrefsUnusable = 4;

// Called once the world exists and before the first scene loads (the game's set-up).
using WorldSetup = std::function<void(engine::World&)>;

// `defaults` are the settings before the settings file: the game's advert identifiers and units.
int run(int argc, char** argv, const WorldSetup& setup = {});
int run(int argc, char** argv, const engine::Settings& defaults, const WorldSetup& setup = {});

} // namespace app
