#include "engine/render/Window.h"

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/SdlKeys.h"
#include "engine/ui/AdCard.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_syswm.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <thread>

namespace engine {
namespace {

// One deleter with an overload for each SDL type, so SdlPtr picks the matching destroy call from
// its pointer type.
struct SdlDelete {
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
template <class T> using SdlPtr = std::unique_ptr<T, SdlDelete>;

// Follows the Linux link to the running binary and drops the directory and the last extension:
// /opt/sky-run.bin gives "Sky-run". Where the link cannot be read the title is "Game".
std::string program_title() {
    std::error_code ec;
    std::string name = std::filesystem::read_symlink("/proc/self/exe", ec).stem().string();
    if (ec || name.empty()) return "Game";
    // toupper is undefined for negative values, which a plain char can hold for bytes above 127,
    // hence the cast to unsigned char.
    name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return name;
}

// Writes the renderer's current target (`w` x `h` pixels) to a PNG.
bool save_target(SDL_Renderer* r, int w, int h, const std::string& path, std::string* error) {
    SdlPtr<SDL_Surface> surf(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surf) {
        if (error) *error = std::string("cannot make a surface: ") + SDL_GetError();
        return false;
    }
    // A null rectangle reads the whole viewport, so the caller must have bound a target no larger
    // than w by h, the size of the surface receiving the pixels.
    if (SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, surf->pixels, surf->pitch) !=
        0) {
        if (error) *error = std::string("cannot read the picture back: ") + SDL_GetError();
        return false;
    }
    if (IMG_SavePNG(surf.get(), path.c_str()) != 0) {
        if (error) *error = "cannot write " + path + ": " + IMG_GetError();
        return false;
    }
    return true;
}

// Uses the error_code form of exists(), so a path that cannot be examined counts as absent instead
// of throwing.
bool any_file(std::initializer_list<const char*> paths) {
    std::error_code ec;
    for (const char* p : paths)
        if (std::filesystem::exists(p, ec)) return true;
    return false;
}

// On Linux a GPU is inferred from device nodes alone: a render or card node under /dev/dri, or one
// of NVIDIA's own. Nothing is opened, so a node without access rights still counts.
bool has_gpu_device() {
#ifdef __linux__
    std::error_code ec;
    if (std::filesystem::is_directory("/dev/dri", ec))
        for (const auto& e : std::filesystem::directory_iterator("/dev/dri", ec)) {
            const std::string name = e.path().filename().string();
            if (name.starts_with("renderD") || name.starts_with("card")) return true;
        }
    return any_file({"/dev/nvidiactl", "/dev/nvidia0"});
#else
    // Other systems are not probed; open() tries the accelerated renderer there and falls back if
    // SDL cannot make one.
    return true;
#endif
}

#if defined(SDL_VIDEO_DRIVER_X11)
// Whether the X server lets clients render directly on a GPU. A virtual server (Xvfb, a VNC
// server) offers none of these, and Mesa then rasterizes on the CPU. libX11 is the one SDL has
// loaded already.
bool x_server_renders_directly(SDL_Window* w) {
    SDL_SysWMinfo info;
    // SDL_GetWindowWMInfo checks this version to know the layout of the struct, so it must be
    // filled in before the call.
    SDL_VERSION(&info.version);
    // Every doubtful case in this function answers true, which leaves the accelerated renderer in
    // play. A window that is not on X11, such as one on Wayland, is such a case.
    if (!SDL_GetWindowWMInfo(w, &info) || info.subsystem != SDL_SYSWM_X11) return true;
    void* lib = SDL_LoadObject("libX11.so.6");
    if (!lib) return true;
    using QueryExtension = int (*)(Display*, const char*, int*, int*, int*);
    auto query = reinterpret_cast<QueryExtension>(SDL_LoadFunction(lib, "XQueryExtension"));
    bool direct = true;
    if (query) {
        // Once the server can be asked, the answer turns to false and a single extension found is
        // enough to make it true again.
        direct = false;
        for (const char* ext : {"DRI3", "DRI2", "NV-GLX"}) {
            int op = 0, event = 0, error = 0;
            if (query(info.info.x11.display, ext, &op, &event, &error)) direct = true;
        }
    }
    // Gives back only the reference taken by SDL_LoadObject above.
    SDL_UnloadObject(lib);
    return direct;
}
#else
bool x_server_renders_directly(SDL_Window*) {
    return true;
}
#endif

// True when an accelerated renderer would only be a rasterizer on the CPU in disguise: asked
// for, no GPU for the driver to reach, or an X server without direct rendering. SDL's own
// software renderer then opens in milliseconds instead of a tenth of a second, draws the kept
// pictures of the looks at least as fast, and leaves the GL driver and its shader compiler
// (some 70 MiB resident) unloaded.
bool gl_would_run_on_the_cpu(SDL_Window* w) {
    // Unset, empty and "0" mean not asked for; another value, such as "1", means software GL.
    if (const char* s = std::getenv("LIBGL_ALWAYS_SOFTWARE"); s && *s && std::string(s) != "0")
        return true;
    // The X server is asked only when a GPU device was found.
    return !has_gpu_device() || !x_server_renders_directly(w);
}

// Lets a save fail with a clear message before anything is drawn. A bare name such as "shot.png"
// has an empty parent and passes, since it goes to the current directory. A missing directory is
// reported, not created.
bool check_dir_of(const std::string& path, std::string* error) {
    const auto dir = std::filesystem::path(path).parent_path();
    std::error_code ec;
    if (!dir.empty() && !std::filesystem::is_directory(dir, ec)) {
        if (error) *error = "cannot write " + path + ": no directory " + dir.string();
        return false;
    }
    return true;
}

} // namespace

// Defined here so that the header can do with forward declarations of the SDL types.
struct Window::SdlHandles {
    SdlPtr<SDL_Window> window;
    SdlPtr<SDL_Renderer> renderer;
    SdlPtr<SDL_Texture> target; // the design-size picture
    // Set only after SDL_InitSubSystem succeeds, so a failed start does not quit a subsystem it
    // never began.
    bool video_started = false;
    // The texture belongs to the renderer and the renderer to the window, so they go in that
    // order. The resets are explicit because members are otherwise destroyed after this body, when
    // video would already have been shut down.
    ~SdlHandles() {
        target.reset();
        renderer.reset();
        window.reset();
        if (video_started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

std::unique_ptr<Window> Window::open(const Settings& settings, std::string* error,
                                     const WindowOptions& options) {
    auto fail = [&](const std::string& what) -> std::unique_ptr<Window> {
        if (error) *error = what + ": " + SDL_GetError();
        return nullptr;
    };
    std::unique_ptr<Window> win(new Window());
    win->sdl_ = std::make_unique<SdlHandles>();
#if defined(__GLIBC__)
    // Pictures and sounds come and go in blocks of hundreds of kilobytes to megabytes. Each gets
    // memory of its own, handed back when it is freed; glibc would otherwise raise this limit
    // after the first such free and keep later blocks in heaps that never shrink. Two heaps are
    // enough for the few threads (sound making, the probe); one per core would each hold pages.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    mallopt(M_ARENA_MAX, 2);
#endif
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        return fail("SDL video does not start");
    win->sdl_->video_started = true;

    // Start no larger than the usable display, keeping the landscape shape.
    int w = std::max(options.width, 320), h = std::max(options.height, 180);
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        const float s =
            std::min({1.0f, 0.95f * static_cast<float>(usable.w) / static_cast<float>(w),
                      0.9f * static_cast<float>(usable.h) / static_cast<float>(h)});
        w = static_cast<int>(static_cast<float>(w) * s),
        h = static_cast<int>(static_cast<float>(h) * s);
    }
    const std::string title = options.title.empty() ? program_title() : options.title;
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    win->sdl_->window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED,
                                             SDL_WINDOWPOS_CENTERED, w, h, flags));
    if (!win->sdl_->window) return fail("cannot open a window");
    SDL_SetWindowMinimumSize(win->sdl_->window.get(), 320, 180);

    // Accelerated with vsync where a GPU draws; otherwise, or when that fails, SDL's software
    // renderer straight into the window (not through a GL texture). SDL_RENDER_DRIVER, when set,
    // chooses instead.
    const Uint32 base = SDL_RENDERER_TARGETTEXTURE;
    const Uint32 vsync = options.vsync ? static_cast<Uint32>(SDL_RENDERER_PRESENTVSYNC) : 0u;
    const bool chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
    const bool cpu = !chosen && gl_would_run_on_the_cpu(win->sdl_->window.get());
    const Uint32 tries[] = {base | SDL_RENDERER_ACCELERATED | vsync,
                            base | SDL_RENDERER_ACCELERATED, base | SDL_RENDERER_SOFTWARE};
    for (Uint32 f : tries) {
        if (cpu && (f & SDL_RENDERER_ACCELERATED)) continue;
        if (f & SDL_RENDERER_SOFTWARE) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        win->sdl_->renderer.reset(SDL_CreateRenderer(win->sdl_->window.get(), -1, f));
        if (win->sdl_->renderer) break;
    }
    if (!win->sdl_->renderer) return fail("cannot make a renderer");
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(win->sdl_->renderer.get(), &info) == 0) {
        // SDL's software renderer says it has vsync but never waits: the loop holds the pace.
        win->vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 &&
                      (info.flags & SDL_RENDERER_SOFTWARE) == 0;
        win->renderer_name_ = info.name ? info.name : "";
    }
    // A GPU draws the design-size picture and scales it into the window for nothing; on the CPU
    // the frame is drawn into the window directly.
    win->direct_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    if (!win->direct_) {
        win->sdl_->target.reset(
            SDL_CreateTexture(win->sdl_->renderer.get(), SDL_PIXELFORMAT_ARGB8888,
                              SDL_TEXTUREACCESS_TARGET, kDesignWidth, kDesignHeight));
        if (!win->sdl_->target) return fail("cannot make the drawing target");
    }
    win->renderer_ = std::make_unique<Renderer>(win->sdl_->renderer.get(), settings.font_path);
    if (!win->renderer_->fonts().ok()) log(win->renderer_->fonts().error());
    // No present yet: the first frame goes on screen as soon as it is drawn, with no pace to hold.
    win->last_tick_ = win->pump_started_ = Clock::now();
    return win;
}

// Defined in this file because unique_ptr needs the full SdlHandles to delete it. renderer_ is
// declared after sdl_, so it is destroyed first, while the SDL renderer it was built on still
// exists.
Window::~Window() = default;

// Measured in window points, the unit of SDL's mouse positions. present() fits its own letterbox
// in output pixels, which differ on high-DPI screens, so the two must not be exchanged.
Letterbox Window::letterbox() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(sdl_->window.get(), &w, &h);
    return Letterbox::fit({static_cast<float>(w), static_cast<float>(h)});
}

unsigned Window::id() const {
    return SDL_GetWindowID(sdl_->window.get());
}

double Window::frame_time() {
    const auto now = Clock::now();
    // open() has already set last_tick_, so it is drawn_ that holds the step at 1/60 until the
    // first present(). Time spent loading before that never reaches the world.
    if (last_tick_ == Clock::time_point{} || !drawn_) {
        last_tick_ = now;
        return 1.0 / 60;
    }
    const double dt = std::chrono::duration<double>(now - last_tick_).count();
    last_tick_ = now;
    // A stall of 2 s is passed on as 0.1 s: the world falls behind real time instead of leaping
    // ahead.
    return std::min(std::max(dt, 0.0), 0.1);
}

// Desktop full screen keeps the display's current mode, and the letterbox does the scaling.
void Window::set_fullscreen(bool on) {
    SDL_SetWindowFullscreen(sdl_->window.get(), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

bool Window::fullscreen() const {
    // SDL_WINDOW_FULLSCREEN_DESKTOP includes the SDL_WINDOW_FULLSCREEN bit, so either kind of full
    // screen counts.
    return (SDL_GetWindowFlags(sdl_->window.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

bool Window::pump(World& world) {
    pump_started_ = Clock::now();
    world.make_current();
    bool open = true;
    SDL_Event e;
    // The queue is drained even after a close event, so later events are still handled and the
    // false result is kept.
    while (SDL_PollEvent(&e))
        if (!handle_event(world, &e)) open = false;
    return open;
}

bool Window::handle_event(World& world, const void* raw) {
    const SDL_Event& e = *static_cast<const SDL_Event*>(raw);
    Input& in = world.input();
    const Letterbox lb = letterbox();
    auto mouse_point = [&](int x, int y) {
        return Vec2{static_cast<float>(x), static_cast<float>(y)};
    };
    auto finger_point = [&](float nx, float ny) {
        int w = 0, h = 0;
        SDL_GetWindowSize(sdl_->window.get(), &w, &h);
        return Vec2{nx * static_cast<float>(w), ny * static_cast<float>(h)};
    };

    switch (e.type) {
    case SDL_QUIT:
        return false;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) return false;
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED && !has_focus_) {
            has_focus_ = true;
            world.focus(true);
        } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && has_focus_) {
            has_focus_ = false;
            pointer_.focus_lost(world);
            world.focus(false);
        }
        return true;
    case SDL_KEYDOWN: {
        if (e.key.repeat) return true;
        const SDL_Keycode k = e.key.keysym.sym;
        const bool alt = (e.key.keysym.mod & KMOD_ALT) != 0;
        if (k == SDLK_F11 || (alt && (k == SDLK_RETURN || k == SDLK_KP_ENTER))) {
            set_fullscreen(!fullscreen());
            if (alt) return true; // Alt+Enter is the window's, not the game's Return
        }
        if (k == SDLK_F12) take_screenshot(world);
        if (k == SDLK_F3) toggle_overlay();
        if (auto name = sdl_key_name(k); !name.empty()) in.press_key(name);
        return true;
    }
    case SDL_KEYUP:
        if (auto name = sdl_key_name(e.key.keysym.sym); !name.empty()) in.release_key(name);
        return true;
    case SDL_MOUSEBUTTONDOWN:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return true;
        if (auto p = lb.to_screen_inside(mouse_point(e.button.x, e.button.y)))
            pointer_.mouse_down(world, *p);
        return true;
    case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return true;
        pointer_.mouse_up(world, lb.to_screen(mouse_point(e.button.x, e.button.y)));
        return true;
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) return true;
        pointer_.mouse_move(world, lb.to_screen(mouse_point(e.motion.x, e.motion.y)));
        return true;
    case SDL_MOUSEWHEEL: {
        if (e.wheel.which == SDL_TOUCH_MOUSEID) return true;
#if SDL_VERSION_ATLEAST(2, 0, 18)
        float notches = e.wheel.preciseY; // a touchpad scrolls by fractions of a notch
#else
        float notches = static_cast<float>(e.wheel.y);
#endif
        if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
        if (notches == 0) return true;
        int x = 0, y = 0;
#if SDL_VERSION_ATLEAST(2, 26, 0)
        x = e.wheel.mouseX, y = e.wheel.mouseY; // where the pointer was when it turned
#else
        SDL_GetMouseState(&x, &y);
#endif
        if (auto p = lb.to_screen_inside(mouse_point(x, y))) pointer_.wheel(world, *p, notches);
        return true;
    }
    case SDL_FINGERDOWN: {
        const auto p = lb.to_screen_inside(finger_point(e.tfinger.x, e.tfinger.y));
        if (!p) return true;
        pointer_.finger_down(world, e.tfinger.fingerId, *p);
        return true;
    }
    case SDL_FINGERMOTION: {
        pointer_.finger_move(world, e.tfinger.fingerId,
                             lb.to_screen(finger_point(e.tfinger.x, e.tfinger.y)));
        return true;
    }
    case SDL_FINGERUP: {
        pointer_.finger_up(world, e.tfinger.fingerId,
                           lb.to_screen(finger_point(e.tfinger.x, e.tfinger.y)));
        return true;
    }
    default:
        return true;
    }
}

// The black bars around the letterboxed picture, as whole pixels.
static void fill_bars(SDL_Renderer* r, const Letterbox& lb, int ow, int oh) {
    // The near edge rounds down and the far edge up, so a bar never covers part of the picture.
    // With lb.y 18.75 and lb.h 562.5 in an output 600 high, y0 is 18 and y1 is 582, leaving two
    // bars of 18 rows.
    const int x0 = static_cast<int>(std::floor(lb.x)), y0 = static_cast<int>(std::floor(lb.y));
    const int x1 = static_cast<int>(std::ceil(lb.x + lb.w)),
              y1 = static_cast<int>(std::ceil(lb.y + lb.h));
    // The top and bottom bars span the full width and the side bars fit between them, so no corner
    // is painted twice.
    const SDL_Rect bars[4] = {
        {0, 0, ow, y0}, {0, y1, ow, oh - y1}, {0, y0, x0, y1 - y0}, {x1, y0, ow - x1, y1 - y0}};
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    // The blend mode belongs to the renderer, which the painter shares, so it is read here and put
    // back after the fill.
    SDL_GetRenderDrawBlendMode(r, &mode);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    for (const SDL_Rect& b : bars)
        if (b.w > 0 && b.h > 0) SDL_RenderFillRect(r, &b);
    SDL_SetRenderDrawBlendMode(r, mode);
}

void Window::draw_frame(World& world) {
    SDL_Renderer* r = sdl_->renderer.get();
    // Letterbox into the drawable, which is larger than the window on high-DPI screens.
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(r, &ow, &oh);
    const Letterbox lb = Letterbox::fit({static_cast<float>(ow), static_cast<float>(oh)});
    if (direct_) {
        // Drawn on the CPU: straight into the window at its own scale. A design-size picture
        // scaled into the window would cost a full-screen filtered copy every frame.
        SDL_SetRenderTarget(r, nullptr);
        fill_bars(r, lb, ow, oh);
        renderer_->draw(world, lb);
        if (overlay_) renderer_->draw_overlay(stats_);
        renderer_->painter().flush();
    } else {
        SDL_SetRenderTarget(r, sdl_->target.get());
        renderer_->draw(world);
        if (overlay_) renderer_->draw_overlay(stats_);
        renderer_->painter().flush();
        SDL_SetRenderTarget(r, nullptr);
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        const SDL_FRect dst{lb.x, lb.y, lb.w, lb.h};
        SDL_RenderCopyF(r, sdl_->target.get(), nullptr, &dst);
    }
}

void Window::present(World& world) {
    const auto draw_started = Clock::now();
    draw_frame(world);
    SDL_Renderer* r = sdl_->renderer.get();
    SDL_RenderFlush(r); // the drawing SDL queued happens now, inside the time measured
    const auto before_flip = Clock::now();
    stats_.cpu_ms = std::chrono::duration<double, std::milli>(before_flip - pump_started_).count();
    stats_.draw_ms = std::chrono::duration<double, std::milli>(before_flip - draw_started).count();
    SDL_RenderPresent(r);
    drawn_ = true;

    // Without vsync, do not spin: hold to about 60 frames a second.
    const bool first = last_present_ == Clock::time_point{};
    if (!vsync_ && !first) {
        const auto next = last_present_ + std::chrono::microseconds(16'600);
        if (Clock::now() < next) std::this_thread::sleep_until(next);
    }
    const auto now = Clock::now();
    if (!first)
        stats_.frame_ms = std::chrono::duration<double, std::milli>(now - last_present_).count();
    last_present_ = now;
    if (overlay_) stats_.objects = world.object_count(); // a count over every object: when shown
    const double t = std::chrono::duration<double>(now.time_since_epoch()).count();
    ++fps_frames_;
    if (t - fps_window_start_ >= 0.5) {
        if (fps_window_start_ > 0) stats_.fps = fps_frames_ / (t - fps_window_start_);
        fps_window_start_ = t;
        fps_frames_ = 0;
    }
}

// Draws the world again without the overlay, so the saved picture lacks it even while it is shown.
// On the GPU path it reuses the texture of present(), which draws it anew next frame.
bool Window::capture(World& world, const std::string& png_path, std::string* error) {
    if (!check_dir_of(png_path, error)) return false;
    SDL_Renderer* r = sdl_->renderer.get();
    SdlPtr<SDL_Texture> own;
    SDL_Texture* target = sdl_->target.get();
    if (!target) { // drawn directly into the window: a design-size picture for this one
        own.reset(SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                    kDesignWidth, kDesignHeight));
        target = own.get();
    }
    if (!target) {
        if (error) *error = std::string("cannot make a picture to save: ") + SDL_GetError();
        return false;
    }
    SDL_SetRenderTarget(r, target);
    renderer_->draw(world);
    renderer_->painter().flush();
    // Reads the current target, so it must run before the target is set back to the window.
    const bool ok = save_target(r, kDesignWidth, kDesignHeight, png_path, error);
    SDL_SetRenderTarget(r, nullptr);
    return ok;
}

bool Window::capture_shown(World& world, const std::string& png_path, std::string* error) {
    if (!check_dir_of(png_path, error)) return false;
    draw_frame(world);
    SDL_Renderer* r = sdl_->renderer.get();
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(r, &ow, &oh);
    return save_target(r, ow, oh, png_path, error);
}

void Window::take_screenshot(World& world) {
    char stamp[32];
    const std::time_t now = std::time(nullptr);
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::localtime(&now));
    // With no directory set, pictures go to the current one.
    const std::filesystem::path dir = screenshot_dir_.empty()
                                          ? std::filesystem::current_path()
                                          : std::filesystem::path(screenshot_dir_);
    std::filesystem::path file = dir / ("screenshot-" + std::string(stamp) + ".png");
    // The stamp counts whole seconds, so a second picture within the same second gets "-2", the
    // next "-3".
    for (int i = 2; std::filesystem::exists(file); ++i)
        file = dir / ("screenshot-" + std::string(stamp) + "-" + std::to_string(i) + ".png");
    std::string err;
    // last_screenshot_ changes only on success and keeps the previous path after a failure.
    if (capture(world, file.string(), &err)) {
        last_screenshot_ = file.string();
        log("screenshot saved: " + last_screenshot_);
    } else {
        log("screenshot failed: " + err);
    }
}

// The software renderer writes into a plain surface, so neither a window nor SDL's video subsystem
// is involved.
bool screenshot(World& world, const std::string& png_path, std::string* error) {
    if (!check_dir_of(png_path, error)) return false;
    SdlPtr<SDL_Surface> surf(SDL_CreateRGBSurfaceWithFormat(0, kDesignWidth, kDesignHeight, 32,
                                                            SDL_PIXELFORMAT_ARGB8888));
    if (!surf) {
        if (error) *error = std::string("cannot make a surface: ") + SDL_GetError();
        return false;
    }
    // Declared after surf and so destroyed before it, since it draws into that surface's pixels.
    SdlPtr<SDL_Renderer> r(SDL_CreateSoftwareRenderer(surf.get()));
    if (!r) {
        if (error) *error = std::string("cannot make a software renderer: ") + SDL_GetError();
        return false;
    }
    {
        Renderer drawer(r.get(), world.settings().font_path);
        drawer.draw(world);
        drawer.painter().flush();
    }
    // SDL may still hold queued drawing; without the flush the PNG could be saved before it
    // reaches the surface.
    SDL_RenderFlush(r.get());
    if (IMG_SavePNG(surf.get(), png_path.c_str()) != 0) {
        if (error) *error = "cannot write " + png_path + ": " + IMG_GetError();
        return false;
    }
    return true;
}

} // namespace engine
