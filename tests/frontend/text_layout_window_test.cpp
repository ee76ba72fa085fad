// Text in the real window at the sizes a player meets: the window chosen on a 1280 x 720 display
// (1152 x 648), the design size and full screen on a 1920 x 1080 display. Each picture is the
// window's own, as large as the window, so text drawn at the window's scale is what is checked:
// a label wraps and fits the same way at every size, wrapped lines are balanced (no lone last
// word), and the titles of one row share one size.
#include "app/Runner.h"
#include "engine/ads/Ads.h"
#include "engine/audio/Audio.h"
#include "engine/audio/Synth.h"
#include "engine/core/Random.h"
#include "engine/core/Settings.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Letterbox.h"
#include "engine/render/Window.h"
#include "game/art/Looks.h"
#include "game/art/Sonidos.h"
#include "tests/support/PngPixels.h"
#include "tests/support/ShotFolder.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Rgb {
    int r = 0, g = 0, b = 0;
};

// A window picture, read in design pixels (1280 x 720, origin bottom-left, y up) through the
// letterbox the window drew it with.
class Picture {
public:
    explicit Picture(const std::string& path) {
        test_support::PngPixels p = test_support::read_png(path);
        w_ = p.w, h_ = p.h;
        pixels_ = std::move(p.argb);
        lb_ = engine::Letterbox::fit({static_cast<float>(w_), static_cast<float>(h_)});
    }
    int width() const { return w_; }
    int height() const { return h_; }
    float scale() const { return lb_.w / 1280; }
    // Window pixel rows and columns of a design box.
    int column(float x) const { return static_cast<int>(lb_.x + x * scale()); }
    int row(float y) const { return static_cast<int>(lb_.y + (720 - y) * scale()); }
    Rgb at(int col, int row) const {
        const Uint32 v = pixels_[static_cast<size_t>(row * w_ + col)];
        return {static_cast<int>(v >> 16 & 255), static_cast<int>(v >> 8 & 255),
                static_cast<int>(v & 255)};
    }

private:
    int w_ = 0, h_ = 0;
    std::vector<Uint32> pixels_;
    engine::Letterbox lb_;
};

// One line of text: its rows and the columns its pixels span, in window pixels.
struct Band {
    int top, bottom, left, right;
    int height() const { return bottom - top + 1; }
    int width() const { return right - left + 1; }
};

// The lines of text inside a design box: runs of rows holding pixels of the text's colour.
std::vector<Band> lines_of(const Picture& p, float x0, float y0, float x1, float y1,
                           const std::function<bool(Rgb)>& ink) {
    std::vector<Band> bands;
    const int c0 = p.column(x0), c1 = p.column(x1), r0 = p.row(y1), r1 = p.row(y0);
    for (int r = r0; r <= r1; ++r) {
        int left = -1, right = -1;
        for (int c = c0; c <= c1; ++c)
            if (ink(p.at(c, r))) {
                if (left < 0) left = c;
                right = c;
            }
        if (left < 0) continue;
        if (!bands.empty() && bands.back().bottom == r - 1) {
            Band& b = bands.back();
            b.bottom = r, b.left = std::min(b.left, left), b.right = std::max(b.right, right);
        } else {
            bands.push_back({r, r, left, right});
        }
    }
    return bands;
}

bool white(Rgb c) {
    return c.r > 215 && c.g > 215 && c.b > 215;
}
bool dark(Rgb c) {
    return c.r + c.g + c.b < 330;
}
bool yellow(Rgb c) {
    return c.r > 200 && c.g > 160 && c.b < 140;
}

struct Size {
    const char* name;
    int w, h; // 0: full screen
};
// The window a 1280 x 720 display gets, the design size, and full screen on the test display.
const Size sizes[] = {{"1152x648", 1152, 648}, {"1280x720", 1280, 720}, {"fullscreen", 0, 0}};

class TextLayout : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        game::register_game_looks();
        game::register_game_sounds();
        std::string err;
        window_ = engine::Window::open(engine::Settings::defaults(), &err, {.title = "Text"});
        ASSERT_NE(window_, nullptr) << err;
    }
    static void TearDownTestSuite() { window_.reset(); }

    void SetUp() override {
        ASSERT_NE(window_, nullptr);
        dir_ = test_support::make_shot_folder("fenu_text_");
    }
    void TearDown() override {
        world_.reset();
        test_support::drop_shot_folder(dir_);
    }

    // The window at a size; waits until its picture has that size.
    void resize(const Size& s) {
        SDL_Window* win = SDL_GetWindowFromID(window_->id());
        ASSERT_NE(win, nullptr);
        if (s.w == 0) {
            window_->set_fullscreen(true);
        } else {
            window_->set_fullscreen(false);
            SDL_SetWindowSize(win, s.w, s.h);
        }
        SDL_DisplayMode mode{};
        SDL_GetDesktopDisplayMode(0, &mode);
        const int want_w = s.w ? s.w : mode.w, want_h = s.h ? s.h : mode.h;
        engine::World idle;
        for (int i = 0; i < 200; ++i) {
            window_->pump(idle);
            int w = 0, h = 0;
            SDL_GetRendererOutputSize(SDL_GetRenderer(win), &w, &h);
            if (w == want_w && h == want_h) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        FAIL() << "the window did not reach " << s.name;
    }

    // A fresh world runs the scenario lines; "shot NAME" saves the window's picture.
    void run(const std::string& script) {
        engine::random().reseed(1);
        world_ = std::make_unique<engine::World>();
        engine::World& w = *world_;
        w.make_current();
        const engine::Settings settings = engine::Settings::defaults();
        w.set_settings(settings);
        fs::remove_all(dir_ / "data");
        w.set_prefs(engine::Prefs::open(dir_ / "data", [](const std::string&) {}));
        w.set_ads(std::make_unique<engine::ads::Network>(
            engine::ads::NetworkSettings::from(settings), 1));
        auto silent = std::make_unique<engine::NullAudio>();
        engine::register_clip_lengths(*silent);
        w.set_audio(std::move(silent));

        std::string lines;
        std::istringstream in(script);
        for (std::string line; std::getline(in, line);)
            lines += line.rfind("shot ", 0) == 0 ? "screenshot " + png(line.substr(5)) + "\n"
                                                 : line + "\n";
        std::ostringstream out, err;
        app::Runner runner(w, 60, out, err);
        runner.screenshot = [this](const std::string& path, std::string* error) {
            return window_->capture_shown(*world_, path, error);
        };
        std::istringstream body(lines);
        ASSERT_EQ(runner.run(body, "text"), 0) << err.str();
    }
    std::string png(const std::string& name) const { return (dir_ / (name + ".png")).string(); }
    Picture picture(const std::string& name) const { return Picture(png(name)); }

    static std::unique_ptr<engine::Window> window_;
    std::unique_ptr<engine::World> world_;
    fs::path dir_;
};

std::unique_ptr<engine::Window> TextLayout::window_;

std::string store(int idioma) {
    return "seed 1\npref int primera_vez_idioma 1\npref int idioma_n " + std::to_string(idioma) +
           "\npref int nivel 20\npref float Monedas_totales 100000\n"
           "pref int c_super_escudo 99\nscene Tienda\nseconds 1\n";
}

TEST_F(TextLayout, BannerTextFitsOneLineAtEveryWindowSize) {
    for (const Size& s : sizes) {
        SCOPED_TRACE(s.name);
        resize(s);
        const std::string shot = std::string("tienda_") + s.name;
        run(store(1) + "shot " + shot + "\n");
        const Picture p = picture(shot);
        // The bottom banner's caption, right of its "Ad" badge and above its moving stripe.
        const auto lines = lines_of(p, 380, 12, 950, 88, dark);
        EXPECT_EQ(lines.size(), 1u) << "banner caption lines";
    }
}

// A title that needs two lines splits them evenly: the last line is not a lone word.
TEST_F(TextLayout, WrappedTextIsBalancedAtEveryWindowSize) {
    struct Case {
        const char* what;
        int idioma;
        const char* steps;
        float x0, y0, x1, y1;
        bool (*ink)(Rgb);
    };
    const Case cases[] = {
        {"Autumn forest 2", 1, "press btn_tab_4\nframes 2\n", 55, 400, 268, 462, white},
        {"Duplicateur de score", 3, "press btn_tab_2\nframes 2\n", 55, 210, 268, 270, white},
        {"maximum stock message", 1,
         "press btn_tab_2\nframes 1\npress btn_super_escudo\nframes 2\n", 240, 300, 1040, 420,
         dark},
    };
    for (const Size& s : sizes) {
        resize(s);
        for (size_t i = 0; i < std::size(cases); ++i) {
            const Case& c = cases[i];
            SCOPED_TRACE(std::string(s.name) + " " + c.what);
            const std::string shot = "texto_" + std::to_string(i) + "_" + s.name;
            run(store(c.idioma) + c.steps + "shot " + shot + "\n");
            const Picture p = picture(shot);
            const auto lines = lines_of(p, c.x0, c.y0, c.x1, c.y1, c.ink);
            ASSERT_EQ(lines.size(), 2u);
            EXPECT_GE(lines[1].width() * 2, lines[0].width())
                << "last line " << lines[1].width() << " px under a line of " << lines[0].width();
        }
    }
}

// The column titles of the statistics screen are one row: one size in every language, however
// long each is.
TEST_F(TextLayout, TitlesOfOneRowShareOneSize) {
    auto check = [&](int idioma, const char* size) {
        const std::string shot = "stats_" + std::to_string(idioma) + "_" + size;
        run("seed 1\npref int primera_vez_idioma 1\npref int idioma_n " + std::to_string(idioma) +
            "\nscene Estadisticas\nseconds 1\nshot " + shot + "\n");
        const Picture p = picture(shot);
        // "Total Power Up", "Power Up By Game", "Super Power Up" and their translations: each
        // reaches from a capital's top to a descender's foot.
        std::vector<int> heights;
        for (int c = 1; c <= 3; ++c) {
            const float x = 152 + 244.0f * static_cast<float>(c);
            const auto lines = lines_of(p, x - 116, 534, x + 116, 578, yellow);
            ASSERT_EQ(lines.size(), 1u) << "column " << c;
            heights.push_back(lines[0].height());
        }
        EXPECT_LE(std::abs(heights[0] - heights[1]), 1) << heights[0] << " " << heights[1];
        EXPECT_LE(std::abs(heights[2] - heights[1]), 1) << heights[2] << " " << heights[1];
    };
    for (const Size& s : sizes) {
        SCOPED_TRACE(s.name);
        resize(s);
        check(1, s.name);
    }
    resize(sizes[1]);
    for (int idioma = 2; idioma <= 5; ++idioma) {
        SCOPED_TRACE("language " + std::to_string(idioma));
        check(idioma, sizes[1].name);
    }
}

} // namespace
