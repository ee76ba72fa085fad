// The first drawn frame of each screen, side by side: the scene built, its first frame run and
// drawn once at the design size by the same renderer the window uses (SDL's software renderer
// into a picture, no display needed), with a cold look cache and text cache, as when a player
// opens the screen. The store is the largest menu screen; it must stay within the others' range
// (first_frame_ms against "Inicio", "Estadisticas" and "Opciones").
#include "engine/core/Settings.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Renderer.h"
#include "game/art/Looks.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

void BM_ScreenFirstFrame(benchmark::State& state, const char* scene) {
    static const bool looks = [] {
        game::register_game_looks();
        return true;
    }();
    (void)looks;
    if (!engine::scene_exists(scene)) {
        state.SkipWithError("scene not linked in");
        return;
    }
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> picture(
        SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888),
        SDL_FreeSurface);
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> sdl(
        SDL_CreateSoftwareRenderer(picture.get()), SDL_DestroyRenderer);
    if (!sdl) {
        state.SkipWithError("no software renderer");
        return;
    }
    double build = 0, total = 0;
    size_t objects = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        engine::World w;
        w.make_current();
        // Offline and repeatable: the store's probe asks a local port where nothing listens.
        engine::Settings settings = engine::Settings::defaults();
        settings.probe_url = "https://127.0.0.1:9/";
        w.set_settings(settings);
        w.prefs().set_int("idioma_n", 2);
        w.prefs().set_int("primera_vez_idioma", 1);
        w.load_scene_now(scene);
        w.frame(1.0 / 60);
        const auto t1 = std::chrono::steady_clock::now();
        engine::Renderer r(sdl.get(), w.settings().font_path);
        r.draw(w);
        r.painter().flush();
        SDL_RenderFlush(sdl.get());
        const auto t2 = std::chrono::steady_clock::now();
        build += std::chrono::duration<double, std::milli>(t1 - t0).count();
        total += std::chrono::duration<double, std::milli>(t2 - t0).count();
        objects = w.object_count();
        state.SetIterationTime(std::chrono::duration<double>(t2 - t0).count());
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["first_frame_ms"] = total / n;
    state.counters["build_and_frame_ms"] = build / n;
    state.counters["objects"] = static_cast<double>(objects);
}

BENCHMARK_CAPTURE(BM_ScreenFirstFrame, Inicio, "Inicio")
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ScreenFirstFrame, Estadisticas, "Estadisticas")
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ScreenFirstFrame, Opciones, "Opciones")
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ScreenFirstFrame, Tienda, "Tienda")
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ScreenFirstFrame, Juego, "Juego")
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
