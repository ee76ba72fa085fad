#pragma once
// The desktop window: SDL2, resizable, high-DPI aware, the game letterboxed into it at its
// 1280 x 720 design shape. Keys F11 and Alt+Enter toggle full screen, F12 saves a screenshot,
// F3 shows the frame overlay.
//
// The renderer: SDL's accelerated one (OpenGL) where a GPU draws, drawing the design-size picture
// and scaling it into the window. Where GL would only be a rasterizer on the CPU (no GPU device,
// an X server without direct rendering such as Xvfb, or LIBGL_ALWAYS_SOFTWARE), SDL's software
// renderer instead, drawing straight into the window at the window's own scale: it opens in
// milliseconds rather than a tenth of a second, leaves the GL driver and its compiler (some 70 MiB
// resident) unloaded, and with the looks kept as pictures (LookCache.h) draws a frame faster.
// SDL_RENDER_DRIVER, when set, chooses instead.
//
// A frame of the app's loop:
//     while (window->pump(world)) {
//         world.frame(window->frame_time());
//         window->present(world);
//     }
#include "engine/render/Letterbox.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Pointer.h"

#include <chrono>
#include <memory>
#include <string>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

struct Settings;
class World;

struct WindowOptions {
    std::string title;        // empty: the program's file name, capitalised
    int width = kDesignWidth; // initial size in screen points (shrunk to fit the display)
    int height = kDesignHeight;
    bool vsync = true;
    bool hidden = false; // for tests that need a renderer but no visible window
};

class Window {
public:
    // nullptr and a message when SDL cannot open a window or a renderer.
    static std::unique_ptr<Window> open(const Settings& settings, std::string* error,
                                        const WindowOptions& options = {});
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Handles the pending SDL events: input to world.input() in screen pixels, focus changes to
    // world.focus(), clicks to buttons, sliders and the advert card. False once the player closed
    // the window.
    bool pump(World& world);
    // Draws the frame (world, widgets, adverts, overlay) and flips.
    void present(World& world);
    // Real seconds since the previous call (1/60 the first time), at most 0.1 s, for World::frame.
    double frame_time();

    // Saves the world's frame at the design resolution as a PNG (drawn again for it: called
    // after present, it is the frame just shown).
    bool capture(World& world, const std::string& png_path, std::string* error);
    // Saves the window's own picture, as large as the window and drawn as present draws it: what
    // the player sees at this window size, bars and all.
    bool capture_shown(World& world, const std::string& png_path, std::string* error);
    void set_screenshot_dir(std::string dir) { screenshot_dir_ = std::move(dir); }
    const std::string& last_screenshot() const { return last_screenshot_; }

    void set_fullscreen(bool on);
    bool fullscreen() const;
    void toggle_overlay() { overlay_ = !overlay_; }
    bool overlay() const { return overlay_; }
    bool vsync() const { return vsync_; }
    bool draws_directly() const { return direct_; }
    const std::string& renderer_name() const { return renderer_name_; }
    const FrameStats& stats() const { return stats_; }
    Letterbox letterbox() const; // in window points, for mapping positions
    unsigned id() const;         // SDL's window id, as events carry it
    Renderer& renderer() { return *renderer_; }

private:
    Window() = default;
    struct SdlHandles;
    bool handle_event(World& world, const void* sdl_event);
    void draw_frame(World& world); // into the window's back buffer, letterboxed
    void take_screenshot(World& world);

    std::unique_ptr<SdlHandles> sdl_;
    std::unique_ptr<Renderer> renderer_;
    PointerInput pointer_;
    bool has_focus_ = true;
    bool overlay_ = false;
    bool vsync_ = false;
    bool direct_ = false; // drawn straight into the window, no design-size picture
    bool drawn_ = false;
    std::string renderer_name_;
    std::string screenshot_dir_;
    std::string last_screenshot_;
    FrameStats stats_;
    using Clock = std::chrono::steady_clock;
    Clock::time_point last_tick_{};
    Clock::time_point pump_started_{};
    Clock::time_point last_present_{};
    double fps_window_start_ = 0;
    int fps_frames_ = 0;
};

// Draws what the player sees of `world` into a PNG at 1280 x 720 with SDL's software renderer:
// works headless, with no display.
bool screenshot(World& world, const std::string& png_path, std::string* error);

} // namespace engine
