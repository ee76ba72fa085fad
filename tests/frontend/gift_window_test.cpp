// The gift screens in a real window under a virtual X server, in each of the five languages: the
// run's super and normal gift screens after a lost run, and the store's mystery-box screen. A
// picture of each box closed and opened with its prize is saved in the build folder for a person
// to look at (gift_*.png); the prize picture is drawn where the box was, the prize is granted,
// and no label runs out of its button.
#include "engine/core/Settings.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextCache.h"
#include "engine/render/Window.h"
#include "engine/ui/Widgets.h"
#include "game/art/Looks.h"
#include "game/run/Oso.h"
#include "game/store/Store.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace {

using engine::Vec2;

// All tests of the suite share one window, while each call of open() builds a new world.
// References obtained through object() belong to the current world and die with the next open(),
// so a test fetches them again for every language.
class GiftWindow : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        game::register_game_looks();
        std::string err;
        // With vsync off, present() does not wait for the display, so the thousands of frames
        // below run as fast as the machine allows.
        window_ = engine::Window::open(engine::Settings::defaults(), &err,
                                       {.title = "Gifts", .vsync = false});
        ASSERT_NE(window_, nullptr) << err;
    }
    static void TearDownTestSuite() { window_.reset(); }

    void open(const std::string& scene, int language, float coins) {
        // The assignment builds the new world before it destroys the old one; make_current() comes
        // after both, so the current world is the one that lives on.
        world_ = std::make_unique<engine::World>();
        engine::World& w = *world_;
        w.make_current();
        engine::Settings s = engine::Settings::defaults();
        s.probe_url = "https://127.0.0.1:9/"; // offline: nothing leaves the machine
        w.set_settings(s);
        // Preferences are written before the scene loads, so the scene's objects already find the
        // language, the coins and the other values when they start.
        w.prefs().set_int("idioma_n", language);
        w.prefs().set_int("primera_vez_idioma", 1);
        w.prefs().set_float("Monedas_totales", coins);
        w.prefs().set_float("tiempo_ads", 300);
        ASSERT_TRUE(engine::scene_exists(scene));
        w.load_scene_now(scene);
        frames(40); // past the fader's opening
    }

    // One frame is input, then a fixed step of 1/60 second, then drawing. Time is therefore
    // counted in frames and not by the clock, and a slow machine sees the same animation states. A
    // failed ASSERT leaves only this helper; the calling test goes on.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            ASSERT_TRUE(window_->pump(*world_));
            world_->frame(1.0 / 60);
            window_->present(*world_);
        }
    }
    // Rounds to the nearest frame, so a product that lands just under a whole number does not lose
    // one: 1.6 s gives 96 frames, 1.3 s gives 78.
    void seconds(float s) { frames(static_cast<int>(std::lround(s * 60))); }

    engine::Object& object(const std::string& name) {
        engine::Object* o = world_->find(name);
        EXPECT_NE(o, nullptr) << name << " is not on screen";
        return *o;
    }
    void press(const std::string& name) {
        engine::Object* o = world_->find(name);
        ASSERT_NE(o, nullptr) << name << " is not on screen";
        auto* b = o->find_component<engine::Button>();
        ASSERT_NE(b, nullptr) << name;
        // The click goes straight to the Button component, without a pointer position. A button
        // that refuses the click fails the test here, rather than later as a missing prize.
        ASSERT_TRUE(b->click()) << name << " took no click";
    }

    // Saves the picture and returns its mean colour over a 60-pixel square around a canvas point.
    SDL_Color capture(const std::string& name, Vec2 at) {
        const std::string path = std::string(GIFT_PNG_DIR) + "/gift_" + name + ".png";
        std::string err;
        // The colour is measured from the saved file, so the numbers describe the same picture a
        // person will look at.
        EXPECT_TRUE(window_->capture(*world_, path, &err)) << err;
        SDL_Surface* raw = IMG_Load(path.c_str());
        EXPECT_NE(raw, nullptr) << IMG_GetError();
        if (!raw) return {};
        // A PNG may load in various pixel layouts; after this conversion the red, green and blue
        // shifts of 16, 8 and 0 hold for every picture.
        SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(raw);
        long r = 0, g = 0, b = 0, n = 0;
        for (int dy = -30; dy < 30; ++dy)
            for (int dx = -30; dx < 30; ++dx) {
                // Canvas points are in 1280 x 720 units and are scaled to the picture's real size;
                // the 60-pixel square itself is in picture pixels. Nothing is clamped, so the
                // point must lie at least 30 pixels inside the picture.
                const int x = static_cast<int>(at.x * s->w / 1280) + dx;
                // Canvas y runs up from the bottom and picture rows run down from the top. In a
                // 720-row picture, y = 460 becomes row 720 - 1 - 460 = 259.
                const int y = s->h - 1 - static_cast<int>(at.y * s->h / 720) + dy;
                // The pitch counts bytes, so the row is found on a byte pointer first and only
                // then indexed as 32-bit pixels.
                const Uint32 v = reinterpret_cast<const Uint32*>(
                    static_cast<const Uint8*>(s->pixels) + y * s->pitch)[x];
                r += (v >> 16) & 0xff, g += (v >> 8) & 0xff, b += v & 0xff, ++n;
            }
        SDL_FreeSurface(s);
        return {static_cast<Uint8>(r / n), static_cast<Uint8>(g / n), static_cast<Uint8>(b / n),
                255};
    }

    // Every label on an active button fits its box at a readable size, as the renderer fits it.
    void labels_fit(const std::string& where) {
        engine::TextCache& cache = window_->renderer().text();
        for (auto& o : world_->objects()) {
            if (!o->alive() || o->is_template() || !o->active()) continue;
            auto* text = o->find_component<engine::Text>();
            if (!text || !text->visible || text->text.empty()) continue;
            engine::Button* button = nullptr;
            // The search starts at the label itself and climbs to the nearest Button, so a label
            // nested several levels deep is still measured against the button that holds it.
            for (const engine::Object* h = o.get(); h && !button; h = h->parent())
                button = h->find_component<engine::Button>();
            // Labels without a button are skipped, and so are buttons as wide as the whole canvas,
            // whose width says nothing about a label's fit.
            if (!button || button->size.x >= 1280) continue;
            // rfind with position 0 is a "starts with" test; only these names are checked.
            if (o->name().rfind("txt_regalo", 0) != 0 && o->name() != "txt_duplicar_premio" &&
                o->name().rfind("btn_", 0) != 0)
                continue;
            const int wrap = static_cast<int>(text->size.x);
            int px = static_cast<int>(std::lround(text->font_size));
            const engine::TextCache::Entry* e = nullptr;
            // Shrinks by 12 percent, rounded down, until the text fits its box with one unit to
            // spare or reaches 10. From 30 the sizes are 26, 22, 19, 16, 14, 12, 10. Rounding down
            // makes each step smaller, so the loop ends.
            for (;;) {
                // The third argument depends on the label's own font size and not on px, so it
                // stays the same while the text shrinks.
                e = cache.get(text->text, px, text->font_size >= 24, wrap, 0);
                ASSERT_NE(e, nullptr) << "no font";
                if ((e->h <= text->size.y + 1 && e->w <= wrap + 1) || px <= 10) break;
                px = std::max(10, static_cast<int>(static_cast<float>(px) * 0.88f));
            }
            // The loop may go down to 10, but 14 is the least accepted here: in the series from
            // 30, a label that fits at 14 passes and one that needs 12 fails.
            EXPECT_GE(px, 14) << where << ": \"" << text->text << "\" (" << o->name()
                              << ") shrinks to an unreadable size";
            // The loop measured against the text's own box, which can be wider than the button, so
            // the button's width needs its own check.
            EXPECT_LE(e->w, button->size.x) << where << ": \"" << text->text << "\" is wider than "
                                            << "its button";
        }
    }

    static bool differs(SDL_Color a, SDL_Color b) {
        // Adds the three channel differences and ignores alpha. Ten in each channel gives 30 and
        // still counts as equal; one more in any channel counts as different.
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 30;
    }

    static inline std::unique_ptr<engine::Window> window_;
    std::unique_ptr<engine::World> world_;
};

TEST_F(GiftWindow, RunGiftScreensOpenSuperThenNormalBoxesInEveryLanguage) {
    const Vec2 caja{640, 460}; // the gift panel's box, a little above its centre
    for (int lang = 1; lang <= 5; ++lang) {
        SCOPED_TRACE(lang);
        const std::string l = "_" + std::to_string(lang);
        open("Juego", lang, 0);
        // Ten seconds of game time, stepped without input or drawing to save time.
        for (int i = 0; i < 600; ++i) // past the start-of-run offer, undrawn
            world_->frame(1.0 / 60);
        Oso& oso = object("Oso").component<Oso>();
        // The gift state is set by hand instead of being won in play: one super box and one normal
        // box. No frame runs between these lines, so the run sees the boxes and the lost game
        // together.
        oso.regalos_activos = true;
        oso.regalo_por_abrir = true;
        oso.regalos_super = 1;
        oso.super_regalos = 1;
        oso.regalos_normales = 1;
        oso.regalos = 1;
        oso.Game_over = true;
        frames(10);
        // Every box the run holds, super ones first; a box may win more boxes.
        for (int caja_n = 0; caja_n < 12 && !oso.partida_completada; ++caja_n) {
            // Read once before the press, so the picture names and both buttons belong to the same
            // kind of box, whatever opening does to regalos_super.
            const bool super = oso.regalos_super == 1;
            // The name holds the kind and the language but not the box's number, so a second box
            // of one kind overwrites the first one's pictures.
            const std::string cual = std::string(super ? "super" : "normal") + l;
            const SDL_Color cerrada = capture("run_" + cual + "_closed", caja);
            labels_fit("run " + cual);
            // The balance must be read before the box opens, as the coin prize below is checked as
            // a gain over it.
            const float saldo = world_->prefs().get_float("Monedas_totales");
            press(super ? "btn_abrir_regalo_super" : "btn_abrir_regalo");
            seconds(1.6f);
            const SDL_Color abierta = capture("run_" + cual + "_prize", caja);
            EXPECT_TRUE(differs(cerrada, abierta)) << cual << ": no prize drawn over the box";
            labels_fit("run " + cual + " prize");
            Store& store = object("Store").component<Store>();
            EXPECT_GT(store.img_regalo_num, 0);
            // Only prize 12 is checked against the balance: with 50 coins before and dinero_ganado
            // at 100, exactly 150 must be stored.
            if (store.img_regalo_num == 12) {
                EXPECT_EQ(world_->prefs().get_float("Monedas_totales"),
                          saldo + static_cast<float>(store.dinero_ganado));
            }
            press(super ? "btn_siguiente_super" : "btn_siguiente");
            seconds(1.3f);
        }
        // The loop also stops after twelve boxes, so this tells a finished run from one that kept
        // offering boxes.
        EXPECT_TRUE(oso.partida_completada);
    }
}

TEST_F(GiftWindow, StoreMysteryBoxIsBoughtAndOpenedInEveryLanguage) {
    const Vec2 caja{640, 430};
    for (int lang = 1; lang <= 5; ++lang) {
        SCOPED_TRACE(lang);
        const std::string l = "_" + std::to_string(lang);
        open("Tienda", lang, 600);
        press("btn_tab_2");
        frames(14);
        press("btn_caja_misteriosa");
        seconds(0.5f);
        // The scene opened with 600 coins and the box must take all of them. The coin prize below
        // can then be compared with dinero_ganado alone.
        EXPECT_EQ(world_->prefs().get_float("Monedas_totales"), 0);
        const SDL_Color cerrada = capture("store_closed" + l, caja);
        labels_fit("store" + l);
        press("btn_regalo_abrir");
        seconds(1.6f);
        const SDL_Color abierta = capture("store_prize" + l, caja);
        EXPECT_TRUE(differs(cerrada, abierta)) << "the prize is not drawn over the box";
        labels_fit("store prize" + l);
        Store& store = object("Store").component<Store>();
        if (store.img_regalo_num == 12) {
            EXPECT_EQ(world_->prefs().get_float("Monedas_totales"),
                      static_cast<float>(store.dinero_ganado));
        }
        press("btn_regalo_siguiente");
        seconds(1);
        // Going on from the prize must bring the store's own canvas back, not leave the gift
        // screen up.
        EXPECT_TRUE(object("todo_canvas").active());
        // Taken only for the saved picture; the returned colour is not used.
        capture("store_back" + l, caja);
    }
}

} // namespace
