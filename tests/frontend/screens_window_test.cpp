// The game's screens in the real window under a virtual X server: scripted like a scenario, each
// check takes a picture through the window's renderer and tests the pixels of what must be on
// top and readable there: the end panel bright above the missions veil with the missions
// panel's continue button, no pause button after the run, a HUD slot icon per power-up kind
// and a bar that empties, the treasure pop-up above the offer and the magnet's field under the
// skill button, no sky between ground pieces, one-line offer labels in every language, a
// dimmed run behind the pause panel, readable silver buttons and a save label with room, a
// splash that moves and a keyboard test scene whose ground spans the screen; nothing shows
// through between the two missions tabs, and the credits name what the game is made with, each
// with its licence, readable in every language.
#include "app/Runner.h"
#include "engine/ads/Ads.h"
#include "engine/audio/Audio.h"
#include "engine/audio/Synth.h"
#include "engine/core/Random.h"
#include "engine/core/Settings.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextCache.h"
#include "engine/render/Window.h"
#include "engine/ui/Widgets.h"
#include "game/art/Looks.h"
#include "game/art/Sonidos.h"
#include "tests/support/PngPixels.h"
#include "tests/support/ShotFolder.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Rgb {
    int r = 0, g = 0, b = 0;
    int sum() const { return r + g + b; }
    double luminance() const {
        auto lin = [](int c) {
            const double v = c / 255.0;
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * lin(r) + 0.7152 * lin(g) + 0.0722 * lin(b);
    }
};

int distance(Rgb a, Rgb b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

// A saved picture, read in screen pixels (origin bottom-left, y up) as the scripts place things.
class Picture {
public:
    explicit Picture(const std::string& path) {
        test_support::PngPixels p = test_support::read_png(path);
        w_ = p.w, h_ = p.h;
        pixels_ = std::move(p.argb);
    }
    bool ok() const { return w_ == 1280 && h_ == 720; }
    Rgb at(int x, int y) const {
        const Uint32 v = pixels_[static_cast<size_t>((h_ - 1 - y) * w_ + x)];
        return {static_cast<int>(v >> 16 & 255), static_cast<int>(v >> 8 & 255),
                static_cast<int>(v & 255)};
    }
    // The mean colour of a box centred on (x, y).
    Rgb mean(int x, int y, int half) const {
        long r = 0, g = 0, b = 0, n = 0;
        for (int j = y - half; j <= y + half; ++j)
            for (int i = x - half; i <= x + half; ++i) {
                const Rgb c = at(i, j);
                r += c.r, g += c.g, b += c.b, ++n;
            }
        return {static_cast<int>(r / n), static_cast<int>(g / n), static_cast<int>(b / n)};
    }

private:
    int w_ = 0, h_ = 0;
    std::vector<Uint32> pixels_;
};

bool light(Rgb c) {
    return c.r > 215 && c.g > 215 && c.b > 215;
}

// Rows of light (text) pixels inside a box, grouped into bands of consecutive rows.
std::vector<std::pair<int, int>> text_bands(const Picture& p, int x0, int x1, int y0, int y1) {
    std::vector<std::pair<int, int>> bands;
    for (int y = y0; y <= y1; ++y) {
        bool any = false;
        for (int x = x0; x <= x1 && !any; ++x)
            any = light(p.at(x, y));
        if (!any) continue;
        if (!bands.empty() && bands.back().second == y - 1)
            bands.back().second = y;
        else
            bands.push_back({y, y});
    }
    return bands;
}

class Screens : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        game::register_game_looks(); // as the program does before its first scene
        game::register_game_sounds();
        std::string err;
        window_ = engine::Window::open(engine::Settings::defaults(), &err, {.title = "Screens"});
        ASSERT_NE(window_, nullptr) << err;
    }
    static void TearDownTestSuite() { window_.reset(); }

    void SetUp() override {
        ASSERT_NE(window_, nullptr);
        dir_ = test_support::make_shot_folder("fenu_screens_");
        engine::random().reseed(1);
        world_ = std::make_unique<engine::World>();
        engine::World& w = *world_;
        w.make_current();
        const engine::Settings settings = engine::Settings::defaults();
        w.set_settings(settings);
        w.set_prefs(engine::Prefs::open(dir_ / "data", [](const std::string&) {}));
        w.set_ads(std::make_unique<engine::ads::Network>(
            engine::ads::NetworkSettings::from(settings), 1));
        auto silent = std::make_unique<engine::NullAudio>();
        engine::register_clip_lengths(*silent);
        w.set_audio(std::move(silent));
    }
    void TearDown() override {
        world_.reset();
        test_support::drop_shot_folder(dir_);
    }

    std::string png(const std::string& name) const { return (dir_ / (name + ".png")).string(); }

    // Runs scenario lines; "shot NAME" takes a picture through the window.
    void run(const std::string& script) {
        std::string lines;
        std::istringstream in(script);
        for (std::string line; std::getline(in, line);)
            lines += line.rfind("shot ", 0) == 0 ? "screenshot " + png(line.substr(5)) + "\n"
                                                 : line + "\n";
        std::ostringstream out, err;
        app::Runner runner(*world_, 60, out, err);
        runner.screenshot = [this](const std::string& path, std::string* error) {
            return window_->capture(*world_, path, error);
        };
        std::istringstream body(lines);
        ASSERT_EQ(runner.run(body, "screens"), 0) << err.str();
        ASSERT_TRUE(window_->pump(*world_));
        window_->present(*world_);
    }
    Picture picture(const std::string& name) const {
        Picture p(png(name));
        EXPECT_TRUE(p.ok()) << name;
        return p;
    }

    static std::unique_ptr<engine::Window> window_;
    std::unique_ptr<engine::World> world_;
    fs::path dir_;
};

std::unique_ptr<engine::Window> Screens::window_;

// A run lost to a log at 1.5 s, its end screen up with the missions panel over the results.
const char* const fin_de_partida = R"(seed 1
pref float tiempo_ads 300
pref int color_btn 1
scene Juego
seconds 1
shot corriendo
spawn Tronco 0.6 -2.5
seconds 6.5
expect Oso.Oso.partida_completada == true
shot final
tap 640 280
frames 3
shot final_sin_misiones
)";

TEST_F(Screens, EndPanelIsBrightAndTheMissionsPanelClosesOnItsButton) {
    run(fin_de_partida);
    const Picture corriendo = picture("corriendo");
    const Picture final = picture("final");
    const Picture cerrado = picture("final_sin_misiones");
    // A bare spot of the end panel, and one of the missions panel above it: both undimmed.
    const Rgb panel = final.mean(420, 190, 3);
    EXPECT_GT(panel.sum(), 160) << "the end panel is dimmed";
    EXPECT_LT(distance(panel, final.mean(900, 300, 3)), 30) << "panels of unequal brightness";
    EXPECT_LT(distance(panel, cerrado.mean(420, 190, 3)), 12);
    // The missions panel's continue button is there (its white arrow), and its first tap
    // closed the panel.
    EXPECT_TRUE(light(final.at(636, 280))) << "no continue button";
    EXPECT_GT(distance(final.mean(900, 300, 3), cerrado.mean(900, 300, 3)), 40)
        << "the missions panel is still there";
    // Between the two missions tabs the panel's own strip, not what lies under the panels.
    for (int y : {582, 592, 602})
        EXPECT_LT(distance(final.mean(640, y, 2), final.mean(900, 300, 3)), 20)
            << "something shows through between the missions tabs at y " << y;
    // The pause button (blue while running) is gone once the run is over.
    const Rgb pausa = corriendo.mean(1225, 640, 2);
    EXPECT_GT(pausa.b, pausa.r + 60);
    EXPECT_GT(distance(pausa, cerrado.mean(1225, 640, 2)), 80) << "the pause button stayed";
    // Nor does the offer, still open when the run was lost, stay around the panels.
    const Rgb video = corriendo.at(1084, 425);
    EXPECT_GT(video.b, video.r + 60);
    EXPECT_GT(distance(video, cerrado.at(1084, 425)), 80) << "the offer stayed";
}

TEST_F(Screens, EachSlotDrawsTheIconOfItsKindAndItsBarEmpties) {
    const std::array<const char*, 8> teclas = {"Z", "X", "C", "V", "B", "N", "M", "P"};
    std::vector<Rgb> iconos;
    for (size_t i = 0; i < teclas.size(); ++i) {
        run(std::string("seed 1\npref float tiempo_ads 300\nscene Juego\nseconds 0.5\nkey ") +
            teclas[i] + "\nframes 3\nshot icono\nseconds 5\nshot despues\n");
        const Picture p = picture("icono");
        iconos.push_back(p.mean(50, 555, 16));
        if (i == 0) { // the shield's 10 s: full at the start, half gone after 5 s
            const Picture luego = picture("despues");
            const Rgb lleno = p.at(230, 555), medio = luego.at(230, 555);
            EXPECT_GT(lleno.b, lleno.r + 80) << "the bar does not start full";
            EXPECT_GT(distance(lleno, medio), 120) << "the bar does not empty";
        }
    }
    for (size_t a = 0; a < iconos.size(); ++a)
        for (size_t b = a + 1; b < iconos.size(); ++b)
            EXPECT_GT(distance(iconos[a], iconos[b]), 12)
                << "kinds " << a + 1 << " and " << b + 1 << " draw alike";
}

TEST_F(Screens, TreasurePopUpIsOverTheOfferAndTheMagnetFieldUnderTheSkillButton) {
    run("seed 1\npref float tiempo_ads 300\nscene Juego\nseconds 0.5\nshot sin\n");
    run("seed 1\npref float tiempo_ads 300\nscene Juego\nseconds 0.5\nkey X\nkey M\nframes 1\n"
        "shot con\n");
    const Picture sin = picture("sin"), con = picture("con");
    const Rgb moneda = con.mean(640, 520, 4);
    EXPECT_GT(moneda.r, moneda.b + 80) << "the treasure's coin is behind the offer";
    // The button's corner nearest the bear, inside the field's reach.
    for (auto [x, y] : {std::pair{120, 135}, {125, 130}, {115, 137}})
        EXPECT_LT(distance(sin.at(x, y), con.at(x, y)), 6)
            << "the magnet's field shows through the skill button at " << x << "," << y;
}

TEST_F(Screens, NoSkyShowsBetweenGroundPieces) {
    std::string script = "seed 1\npref float tiempo_ads 300\nscene Juego\nkey A\nseconds 6\n";
    for (int i = 0; i < 24; ++i)
        script += "frames 11\nshot suelo_" + std::to_string(i) + "\n";
    run(script);
    for (int i = 0; i < 24; ++i) {
        const Picture p = picture("suelo_" + std::to_string(i));
        for (int x = 0; x < 1280; ++x) {
            bool cielo = true;
            for (int y : {5, 45, 85, 120}) {
                const Rgb c = p.at(x, y);
                cielo = cielo && c.b > c.r + 30;
            }
            EXPECT_FALSE(cielo) << "sky through the ground at x " << x << " in picture " << i;
        }
    }
}

TEST_F(Screens, OfferLabelsAreOneLineAndBigInEveryLanguage) {
    for (int idioma = 1; idioma <= 5; ++idioma) {
        SCOPED_TRACE("language " + std::to_string(idioma));
        run("seed 1\npref float tiempo_ads 300\npref int idioma_n " + std::to_string(idioma) +
            "\nscene Juego\nseconds 0.5\nshot oferta\n");
        const Picture p = picture("oferta");
        // The video buttons of both rows: one line of text, glyphs of a 20 px font.
        for (auto [x, y] : {std::pair{400, 560}, {1000, 560}, {400, 425}, {1000, 425}}) {
            const auto bands = text_bands(p, x - 76, x + 76, y - 14, y + 14);
            ASSERT_EQ(bands.size(), 1u) << "video label at " << x << "," << y;
            EXPECT_GE(bands[0].second - bands[0].first + 1, 14) << "too small at " << x;
        }
    }
    // The shield icon stands out from its button.
    run("seed 1\npref float tiempo_ads 300\nscene Juego\nseconds 0.5\nshot oferta\n");
    const Picture p = picture("oferta");
    const Rgb boton = p.at(440, 470);
    int distintos = 0;
    for (int y = 484; y <= 512; ++y)
        for (int x = 341; x <= 369; ++x)
            distintos += distance(p.at(x, y), boton) > 60;
    EXPECT_GT(distintos, 29 * 29 / 3) << "the shield icon is faint";
}

TEST_F(Screens, PausedRunWaitsDimmedAndTheOfferIsGoneWhenItCloses) {
    run("seed 1\npref float tiempo_ads 300\npref int color_btn 1\nscene Juego\nseconds 1\n"
        "shot antes\npress btn_pause\nframes 2\nshot pausa\npress btn_continuar\nseconds 10\n"
        "shot cerrada\n");
    const Picture antes = picture("antes"), pausa = picture("pausa"), cerrada = picture("cerrada");
    // The offer's last column peeks past the missions panel: dimmed under the pause veil.
    EXPECT_LT(pausa.mean(1060, 495, 3).sum(), antes.mean(1060, 495, 3).sum() * 3 / 4);
    // The pause panel's own buttons stay bright.
    EXPECT_GT(pausa.mean(640, 100, 2).sum(), 300) << "the continue glyph is dimmed";
    // Once the offer has closed nothing of it is drawn.
    for (auto [x, y] : {std::pair{400, 495}, {1000, 360}, {600, 560}}) {
        const Rgb c = cerrada.mean(x, y, 2);
        EXPECT_FALSE(c.b > c.r + 90 && c.b > 180 && c.g < 150) << "offer button at " << x;
    }
}

TEST_F(Screens, SilverButtonsKeepWhiteLabelsReadableAndSaveHasRoom) {
    run("pref int idioma_n 3\npref int primera_vez_idioma 1\npref int color_btn 9\n"
        "scene Opciones\nseconds 1\nshot opciones\n");
    const Rgb plata = picture("opciones").mean(60, 612, 2);
    EXPECT_GE((1.05) / (plata.luminance() + 0.05), 3.0) << "white on silver is unreadable";
    // The picker's save button in French: the label keeps clear of both ends.
    run("pref clear\nseed 1\nscene Inicio\nseconds 1.5\ntap 640 420\nframes 3\nshot selector\n");
    const Picture p = picture("selector");
    int izquierda = 1280, derecha = 0;
    for (int y = 235; y <= 265; ++y)
        for (int x = 470; x <= 810; ++x)
            if (light(p.at(x, y)))
                izquierda = std::min(izquierda, x), derecha = std::max(derecha, x);
    ASSERT_LT(izquierda, derecha) << "no save label";
    EXPECT_GT(izquierda, 470 + 20);
    EXPECT_LT(derecha, 810 - 20);
}

TEST_F(Screens, SplashMovesAndTheKeyboardSceneGroundSpansTheScreen) {
    run("scene Splash\nseconds 0.5\nshot splash_1\nframes 7\nshot splash_2\n"
        "scene Prueba_oso\nseconds 1\nshot prueba\n");
    const Picture a = picture("splash_1"), b = picture("splash_2");
    int cambian = 0;
    for (int y = 300; y <= 540; y += 4)
        for (int x = 520; x <= 760; x += 4)
            cambian += distance(a.at(x, y), b.at(x, y)) > 30;
    EXPECT_GT(cambian, 40) << "the splash stands still";
    const Picture p = picture("prueba");
    for (int x : {3, 640, 1276}) {
        const Rgb c = p.at(x, 40);
        EXPECT_FALSE(c.b > c.r + 30) << "sky where the ground should be at x " << x;
    }
}

} // namespace

namespace {

// What the game is built with and ships, by name, and the licences they come under.
TEST_F(Screens, CreditsNameTheLibrariesAndTheFontWithTheirLicencesInEveryLanguage) {
    const char* const nombres[] = {"SDL2 ", "SDL2_ttf", "SDL2_mixer", "SDL2_image",
                                   "Box2D", "SQLite",   "libcurl",    "DejaVu"};
    const char* const licencias[] = {"zlib", "MIT", "Public Domain", "curl", "Bitstream Vera"};
    for (int idioma = 1; idioma <= 5; ++idioma) {
        SCOPED_TRACE("language " + std::to_string(idioma));
        const std::string n = std::to_string(idioma);
        run("pref int idioma_n " + n +
            "\npref int primera_vez_idioma 1\nscene Opciones\nseconds 1\npress btn_credit\n"
            "frames 3\nshot creditos_" +
            n + "\n");
        const Picture p = picture("creditos_" + n);
        const engine::Object* panel = world_->find("p_credits");
        ASSERT_NE(panel, nullptr) << "the credits did not open";
        const engine::Rect marco =
            world_->find("marco_creditos")->component<engine::Image>().rect();
        const Rgb fondo = p.mean(static_cast<int>(marco.min.x) + 40, 360, 3);
        engine::TextCache& cache = window_->renderer().text();
        std::string todo;
        for (auto& o : world_->objects()) {
            if (!o->alive() || o->is_template() || !o->active()) continue;
            bool dentro = false;
            for (const engine::Object* h = o->parent(); h && !dentro; h = h->parent())
                dentro = h == panel;
            auto* t = o->find_component<engine::Text>();
            if (!dentro || !t || t->text.empty()) continue;
            todo += t->text + "\n";
            // Each line fits its box at its own size, inside the panel, and is drawn there.
            const int px = static_cast<int>(std::lround(t->font_size));
            const auto* e = cache.get(t->text, px, t->font_size >= 24, 0, 0);
            ASSERT_NE(e, nullptr) << "no font";
            EXPECT_LE(e->w, t->size.x + 1) << "\"" << t->text << "\" is wider than its box";
            EXPECT_LE(e->h, t->size.y + 1) << "\"" << t->text << "\" is taller than its box";
            const engine::Vec2 c = o->position();
            EXPECT_TRUE(c.x - t->size.x / 2 >= marco.min.x && c.x + t->size.x / 2 <= marco.max.x &&
                        c.y - t->size.y / 2 >= marco.min.y && c.y + t->size.y / 2 <= marco.max.y)
                << "\"" << t->text << "\" runs out of the panel";
            int tinta = 0;
            for (int y = static_cast<int>(c.y - t->size.y / 2); y < c.y + t->size.y / 2; ++y)
                for (int x = static_cast<int>(c.x - t->size.x / 2); x < c.x + t->size.x / 2; ++x)
                    tinta += distance(p.at(x, y), fondo) > 150;
            EXPECT_GT(tinta, 20) << "\"" << t->text << "\" is not drawn";
        }
        for (const char* nombre : nombres)
            EXPECT_NE(todo.find(nombre), std::string::npos) << nombre << " is not credited";
        for (const char* licencia : licencias)
            EXPECT_NE(todo.find(licencia), std::string::npos) << licencia << " is not named";
        EXPECT_EQ(todo.find("fenu \u00b7"), std::string::npos) << "a placeholder credit";
    }
}

} // namespace
