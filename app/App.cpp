/*
 * Turns a command line into one complete run of the game and returns its exit code. Options, log
 * file, settings, font and preferences are checked in that order, and a failure there returns
 * before a World is built. The World is then given its services, the caller's set-up runs and a
 * first scene may load. From there a Runner drives the frames without a window, or run_window
 * drives them with one. Both loops poll g_stop through the same callback, and both paths end in
 * the final commit that settles the exit code.
 */
#include "app/App.h"

#include "app/Frontend.h"
#include "app/Options.h"
#include "app/Runner.h"
#include "app/ScriptFile.h"
#include "engine/ads/Ads.h"
#include "engine/audio/Audio.h"
#include "engine/audio/Synth.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Settings.h"
#include "engine/core/World.h"
#include "engine/net/Connectivity.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/TextCache.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>

namespace app {
namespace {

// The stop signal that arrived (SIGINT, SIGTERM), 0 while none has.
volatile std::sig_atomic_t g_stop = 0;
// Storing the number is all that happens here, because very little else is allowed inside a signal
// handler. The loops notice it between frames.
void on_signal(int signal_number) {
    g_stop = signal_number;
}

// Without SA_RESTART, so that a script read waiting on standard input returns to see the stop.
void catch_stop_signals() {
    // The empty braces zero sa_flags as well, and that is what leaves SA_RESTART off.
    struct sigaction action {};
    action.sa_handler = on_signal;
    sigemptyset(&action.sa_mask);
    for (const int signal_number : {SIGINT, SIGTERM})
        sigaction(signal_number, &action, nullptr);
}

// A variable that is set but empty counts as unset. With XDG_DATA_HOME=/data the result is
// /data/fenu; with just HOME=/home/u it is /home/u/.local/share/fenu.
std::filesystem::path default_data_dir() {
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x)
        return std::filesystem::path(x) / "fenu";
    if (const char* h = std::getenv("HOME"); h && *h)
        return std::filesystem::path(h) / ".local/share/fenu";
    return std::filesystem::current_path() / ".fenu";
}

int fail(const std::string& message, int code) {
    std::cerr << "fenu: " << message << "\n";
    return code;
}

} // namespace

int run(int argc, char** argv, const WorldSetup& setup) {
    return run(argc, argv, engine::Settings::defaults(), setup);
}

int run(int argc, char** argv, const engine::Settings& defaults, const WorldSetup& setup) {
    // argv[0] is skipped, so argc must be at least 1.
    std::vector<std::string> args(argv + 1, argv + argc);
    auto parsed = parse_options(args);
    if (auto* err = std::get_if<OptionsError>(&parsed)) {
        std::cerr << "fenu: " << err->message << "\n" << usage();
        return 2;
    }
    const Options opt = std::get<Options>(parsed);
    if (opt.help) {
        std::cout << usage() << "\n" << Runner::command_help();
        return 0;
    }
    if (opt.version) {
        std::cout << "fenu " << FENU_VERSION << "\n";
        return 0;
    }
    if (opt.log_file && !engine::log_sink().open_file(*opt.log_file))
        return fail("cannot write the log file " + *opt.log_file, 2);

    const std::filesystem::path data_dir =
        opt.data_dir ? std::filesystem::path(*opt.data_dir) : default_data_dir();
    engine::Settings settings = defaults;
    try {
        // A settings file named in the options must load. The one in the data directory is
        // optional, and the error_code form of exists makes a failed lookup count as absent
        // instead of throwing.
        if (opt.settings) {
            settings = engine::Settings::load(*opt.settings, defaults);
        } else if (std::error_code ec; std::filesystem::exists(data_dir / "settings.ini", ec)) {
            settings = engine::Settings::load(data_dir / "settings.ini", defaults);
        }
    } catch (const engine::SettingsError& e) {
        return fail(e.what(), 2);
    }
    // Headless too: a screenshot draws text, and a bad font would leave it out in silence.
    if (const std::string why = engine::font_problem(settings.font_path); !why.empty())
        return fail(why + " (the font.path setting)", 2);

    std::unique_ptr<engine::Prefs> prefs;
    try {
        prefs = engine::Prefs::open(data_dir, [](const std::string& line) {
            std::cerr << "fenu: " << line << "\n";
            engine::log(line);
        });
    } catch (const engine::PrefsLocked& e) {
        return fail(e.what(), kExitPrefsLocked);
    } catch (const engine::PrefsError& e) {
        return fail(e.what(), kExitPrefsUnusable);
    }

    const bool headless = opt.headless || opt.script.has_value();
    // Without a given seed, headless runs use 1 so that they repeat, and window runs differ. The
    // advert network below gets the same seed.
    const uint64_t seed =
        opt.seed.value_or(headless ? 1 : static_cast<uint64_t>(std::random_device{}()));
    engine::random().reseed(seed);

    engine::World world;
    world.make_current();
    world.set_settings(settings);
    world.set_connectivity(
        std::make_unique<engine::net::Connectivity>(engine::net::ProbeOptions::from(settings)));
    world.set_prefs(std::move(prefs));
    world.set_ads(
        std::make_unique<engine::ads::Network>(engine::ads::NetworkSettings::from(settings), seed));
    // Headless sounds play nowhere but last as long as the real clips, so is-playing matches.
    auto silent = std::make_unique<engine::NullAudio>();
    engine::register_clip_lengths(*silent);
    world.set_audio(std::move(silent));
    // Runs after the services above are in place and before the scene names below are looked up.
    if (setup) setup(world);

    if (opt.scene && !engine::scene_exists(*opt.scene)) {
        std::string names;
        for (auto& n : engine::scene_names())
            names += " " + n;
        return fail("no scene named '" + *opt.scene +
                        "'; scenes:" + (names.empty() ? " (none)" : names),
                    2);
    }
    // A script picks its own scenes; otherwise the game starts at its first scene.
    if (opt.scene) {
        world.load_scene_now(*opt.scene);
    } else if (!opt.script) {
        // The first name that exists wins; if neither does, no scene is loaded here.
        for (const char* first : {"Splash", "Juego"})
            if (engine::scene_exists(first)) {
                world.load_scene_now(first);
                break;
            }
    }

    catch_stop_signals();
    const auto stopping = [] { return g_stop != 0; };

    int code = 0;
    if (headless) {
        Runner runner(world, opt.fps, std::cout, std::cerr);
        runner.stopping = stopping;
        runner.screenshot = [&world](const std::string& path, std::string* error) {
            return draw_screenshot(world, path, error);
        };
        if (opt.script) {
            std::string error;
            // Must outlive the istream below, which borrows this buffer and does not own it.
            const auto file = ScriptFile::open(*opt.script, error, stopping);
            if (!file) return fail("cannot read the script " + *opt.script + ": " + error, 2);
            std::istream in(file.get());
            code = runner.run(in, *opt.script);
        }
        // With a script, --frames adds frames after its last line, unless it failed or quit. With
        // neither option the loop lasts until a signal or the world's own quit.
        if (code == 0 && !runner.quit_requested() && !g_stop) {
            if (opt.frames) {
                for (long i = 0; i < *opt.frames && !g_stop && !world.quit_requested(); ++i)
                    runner.advance(1);
            } else if (!opt.script) {
                while (!g_stop && !world.quit_requested())
                    runner.advance(1);
            }
        }
    } else {
        code = run_window(world, opt.frames, stopping, data_dir.string());
    }
    // Progress that could not be written by now is lost: never an exit that reads as success.
    world.prefs().commit();
    // Stopped by a signal: the shell's convention, whatever the script had reached.
    if (g_stop) return 128 + g_stop;
    // Still dirty after the commit means the write failed. An earlier failure keeps its own code,
    // so a failed expectation stays 1.
    if (world.prefs().dirty() && code == 0) code = kExitPrefsUnusable;
    return code;
}

} // namespace app
