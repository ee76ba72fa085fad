// The gift screens in a real window under a virtual X server, in each of the five languages: the
// run's super and normal gift screens after a lost run, and the store's mystery-box screen. A
// picture of each box closed and opened with its prize is saved in the build folder for a person
// to look at (gift_*.png); the prize picture is drawn where the box was, the prize is granted,
// and no label runs out of its button. The screens are laid out alike: Open and Next in the
// middle, the duplicate-prize button in the video look, the prize in place of the box with none
// of the box around it, its amount beside it, and the count of boxes beside a small box, clear
// of the prize's rays; the store opens the box it sells.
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

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace {

using engine::Vec2;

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
        world_ = std::make_unique<engine::World>();
        engine::World& w = *world_;
        w.make_current();
        engine::Settings s = engine::Settings::defaults();
        s.probe_url = "https://127.0.0.1:9/"; // offline: nothing leaves the machine
        w.set_settings(s);
        w.prefs().set_int("idioma_n", language);
        w.prefs().set_int("primera_vez_idioma", 1);
        w.prefs().set_float("Monedas_totales", coins);
        w.prefs().set_float("tiempo_ads", 300);
        // No honey: these runs were timed with the honey kept at its entry point.
        w.prefs().set_int("t_miel", 0);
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

    // A saved picture, read in canvas pixels (origin bottom-left).
    struct Shot {
        SDL_Surface* s = nullptr;
        ~Shot() { SDL_FreeSurface(s); }
        SDL_Color at(float cx, float cy) const {
            const int x = std::clamp(static_cast<int>(cx * s->w / 1280), 0, s->w - 1);
            const int y = std::clamp(s->h - 1 - static_cast<int>(cy * s->h / 720), 0, s->h - 1);
            const Uint32 v = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) +
                                                             y * s->pitch)[x];
            return {static_cast<Uint8>(v >> 16), static_cast<Uint8>(v >> 8), static_cast<Uint8>(v),
                    255};
        }
        // The mean colour over a 60-pixel square around a canvas point.
        SDL_Color mean(Vec2 p) const {
            long r = 0, g = 0, b = 0, n = 0;
            for (int dy = -30; dy < 30; ++dy)
                for (int dx = -30; dx < 30; ++dx) {
                    const SDL_Color c =
                        at(p.x + static_cast<float>(dx), p.y + static_cast<float>(dy));
                    r += c.r, g += c.g, b += c.b, ++n;
                }
            return {static_cast<Uint8>(r / n), static_cast<Uint8>(g / n), static_cast<Uint8>(b / n),
                    255};
        }
    };
    std::unique_ptr<Shot> shoot(const std::string& name) {
        const std::string path = std::string(GIFT_PNG_DIR) + "/gift_" + name + ".png";
        std::string err;
        EXPECT_TRUE(window_->capture(*world_, path, &err)) << err;
        auto shot = std::make_unique<Shot>();
        SDL_Surface* raw = IMG_Load(path.c_str());
        EXPECT_NE(raw, nullptr) << IMG_GetError();
        if (raw) shot->s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(raw);
        return shot;
    }
    // Saves the picture and returns its mean colour over a 60-pixel square around a canvas point.
    SDL_Color capture(const std::string& name, Vec2 at) { return shoot(name)->mean(at); }

    // The box colours: the red and purple bodies and lids of the boxes.
    static bool red_box(SDL_Color c) { return c.r > 150 && c.g < 80 && c.b < 80; }
    static bool purple_box(SDL_Color c) { return c.b > 150 && c.r > 80 && c.r < 160 && c.g < 90; }
    // Pixels of the box colours inside an image's rectangle, leaving out a disc (none: radius 0).
    static int box_pixels(const Shot& shot, const engine::Image& box, Vec2 hole, float radius,
                          bool (*colour)(SDL_Color)) {
        const engine::Rect r = box.rect();
        int n = 0;
        for (float y = r.min.y; y < r.max.y; y += 2)
            for (float x = r.min.x; x < r.max.x; x += 2) {
                const Vec2 d = Vec2{x, y} - hole;
                if (radius > 0 && d.x * d.x + d.y * d.y < radius * radius) continue;
                n += colour(shot.at(x, y));
            }
        return n;
    }

    engine::Object* shown(const std::string& name) {
        engine::Object* o = world_->find(name);
        return o && o->active() ? o : nullptr;
    }

    // Open and Next (whichever is up) in the middle of their panel, and the duplicate-prize
    // button, when up, in the video look all three screens share.
    void buttons_centred(const std::string& where, float middle) {
        for (const char* name : {"btn_abrir_regalo", "btn_siguiente", "btn_abrir_regalo_super",
                                 "btn_siguiente_super", "btn_regalo_abrir", "btn_regalo_siguiente"})
            if (engine::Object* o = shown(name)) {
                const engine::Rect r = o->component<engine::Button>().rect();
                EXPECT_NEAR((r.min.x + r.max.x) / 2, middle, 2)
                    << where << ": " << name << " is off-centre";
            }
        if (engine::Object* o = shown("btn_duplicar_premio")) {
            EXPECT_EQ(o->component<engine::Button>().look, "store_video")
                << where << ": the duplicate-prize button is not in the video look";
        }
    }

    // With the prize up: the prize where the box was with none of the box around it, its amount
    // beside it on its row, and the count of boxes beside a small box and clear of the rays.
    void prize_in_place_of_the_box(const std::string& where, const Shot& shot,
                                   const engine::Image& box, const std::string& count) {
        const engine::Image& prize =
            object("Store").component<Store>().img_regalo_objeto->component<engine::Image>();
        const Vec2 at = prize.object().position();
        const float disc = prize.size.x * 0.44f + 4, rays = prize.size.x * 0.62f;
        EXPECT_LT(box_pixels(shot, box, at, disc, red_box) +
                      box_pixels(shot, box, at, disc, purple_box),
                  12)
            << where << ": the box still shows around its prize";
        // The amount: on the prize's row, starting clear of its disc.
        const engine::Text& amount = object("Store")
                                         .component<Store>()
                                         .txt_img_objeto_regalo->object()
                                         .component<engine::Text>();
        const Vec2 a = amount.object().position();
        EXPECT_NEAR(a.y, at.y, 12)
            << where << ": \"" << amount.text << "\" is not beside its prize";
        const float left =
            amount.align == engine::Align::Left ? a.x - amount.size.x / 2 : a.x - amount.size.x / 4;
        EXPECT_GE(left, at.x + disc - 4)
            << where << ": \"" << amount.text << "\" is not beside its prize";
        // The count: its box clear of the rays, a small box just left of it.
        const engine::Text& n = object(count).component<engine::Text>();
        const Vec2 c = n.object().position();
        const engine::Rect r{c - n.size / 2, c + n.size / 2};
        const Vec2 near{std::clamp(at.x, r.min.x, r.max.x), std::clamp(at.y, r.min.y, r.max.y)};
        const Vec2 d = near - at;
        EXPECT_GT(d.x * d.x + d.y * d.y, rays * rays) << where << ": the count lies on the rays";
        bool labelled = false;
        for (auto& o : world_->objects()) {
            if (!o->alive() || o->is_template() || !o->active()) continue;
            auto* img = o->find_component<engine::Image>();
            if (!img || img == &box || img->size.x > 80) continue;
            if (img->look != "gift" && img->look != "gift_super" && img->look != "store_box")
                continue;
            const engine::Rect ir = img->rect();
            labelled = labelled || (std::abs(ir.max.x - r.min.x) < 24 &&
                                    std::abs((ir.min.y + ir.max.y) / 2 - c.y) < 12);
        }
        EXPECT_TRUE(labelled) << where << ": the count has no box beside it";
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
        for (int i = 0; i < 600; ++i) // past the start-of-run offer, undrawn
            world_->frame(1.0 / 60);
        Oso& oso = object("Oso").component<Oso>();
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
            const bool super = oso.regalos_super == 1;
            const std::string cual = std::string(super ? "super" : "normal") + l;
            const SDL_Color cerrada = capture("run_" + cual + "_closed", caja);
            labels_fit("run " + cual);
            buttons_centred("run " + cual, 640);
            const float saldo = world_->prefs().get_float("Monedas_totales");
            press(super ? "btn_abrir_regalo_super" : "btn_abrir_regalo");
            seconds(1.6f);
            const auto foto = shoot("run_" + cual + "_prize");
            EXPECT_TRUE(differs(cerrada, foto->mean(caja))) << cual << ": no prize drawn";
            labels_fit("run " + cual + " prize");
            buttons_centred("run " + cual + " prize", 640);
            prize_in_place_of_the_box(
                "run " + cual, *foto,
                object(super ? "super_regalo_abrir" : "regalo_abrir").component<engine::Image>(),
                "n_regalos");
            Store& store = object("Store").component<Store>();
            EXPECT_GT(store.img_regalo_num, 0);
            if (store.img_regalo_num == 12) {
                EXPECT_EQ(world_->prefs().get_float("Monedas_totales"),
                          saldo + static_cast<float>(store.dinero_ganado));
            }
            press(super ? "btn_siguiente_super" : "btn_siguiente");
            seconds(1.3f);
        }
        EXPECT_TRUE(oso.partida_completada);
        // The end of the run after the gifts, as the player sees it once the gift panel has
        // gone (its own scenario checks that it goes): between the two missions tabs only the
        // panel's own strip, nothing of what lies under the panels.
        seconds(3);
        if (engine::Object* regalos = shown("p_regalos")) regalos->set_active(false);
        frames(2);
        const auto fin = shoot("run_end" + l);
        const engine::Image& misiones = object("P_misiones").component<engine::Image>();
        const float arriba = misiones.rect().max.y;
        const SDL_Color panel = fin->mean({900, 300}); // a bare spot of the missions panel
        for (float y : {arriba + 12, arriba + 22, arriba + 32}) {
            long r = 0, g = 0, b = 0, n = 0;
            for (float dy = -2; dy <= 2; ++dy)
                for (float dx = -3; dx <= 3; ++dx) {
                    const SDL_Color c = fin->at(640 + dx, y + dy);
                    r += c.r, g += c.g, b += c.b, ++n;
                }
            const SDL_Color hueco{static_cast<Uint8>(r / n), static_cast<Uint8>(g / n),
                                  static_cast<Uint8>(b / n), 255};
            EXPECT_FALSE(differs(hueco, panel))
                << "something shows through between the missions tabs at y " << y;
        }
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
        EXPECT_EQ(world_->prefs().get_float("Monedas_totales"), 0);
        const auto cerrada = shoot("store_closed" + l);
        labels_fit("store" + l);
        buttons_centred("store" + l, 640);
        // The box opened is the box on sale: the purple mystery box, nothing of a red one.
        const engine::Image& box = object("regalo_store").component<engine::Image>();
        EXPECT_GT(box_pixels(*cerrada, box, {}, 0, purple_box), 400) << "not the box on sale";
        EXPECT_LT(box_pixels(*cerrada, box, {}, 0, red_box), 12) << "a red box, not the one sold";
        press("btn_regalo_abrir");
        seconds(1.6f);
        const auto abierta = shoot("store_prize" + l);
        EXPECT_TRUE(differs(cerrada->mean(caja), abierta->mean(caja))) << "no prize drawn";
        labels_fit("store prize" + l);
        buttons_centred("store prize" + l, 640);
        prize_in_place_of_the_box("store" + l, *abierta, box, "txt_cajas_misteriosas");
        Store& store = object("Store").component<Store>();
        if (store.img_regalo_num == 12) {
            EXPECT_EQ(world_->prefs().get_float("Monedas_totales"),
                      static_cast<float>(store.dinero_ganado));
        }
        press("btn_regalo_siguiente");
        seconds(1);
        EXPECT_TRUE(object("todo_canvas").active());
        capture("store_back" + l, caja);
    }
}

} // namespace
