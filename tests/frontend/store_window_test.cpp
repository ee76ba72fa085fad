// The store screen in a real window under a virtual X server, in each of the five languages: a
// picture of every panel (upgrades, super power-ups, packs, maps, skills, the message panel and
// the purchase dialog) is saved in the build folder for a person to look at, the panel asked
// for is the one drawn on top, and no label runs out of its button: each is measured as the
// renderer fits it. Offline, the video offers go as a whole (no empty free-box card), and
// online each is drawn whole. Then the mouse drags and the wheel turns a panel through SDL's own
// events, and a drag that starts on a price button buys nothing; a finger drags as the mouse does.
#include "engine/ads/Ads.h"
#include "engine/core/Settings.h"
#include "engine/core/World.h"
#include "engine/net/Connectivity.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextCache.h"
#include "engine/render/Window.h"
#include "engine/ui/AdCard.h"
#include "engine/ui/Scroll.h"
#include "engine/ui/Widgets.h"
#include "game/art/Looks.h"
#include "tests/support/LocalPage.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::Vec2;

// Answers every request on 127.0.0.1 with an empty 200 page: the store's probe reads online.
using test_support::LocalPage;

// Nothing leaves the machine: the store's connectivity probe asks a local port where nothing
// listens (so the store shows itself offline).
engine::Settings offline_settings() {
    engine::Settings s = engine::Settings::defaults();
    s.probe_url = "https://127.0.0.1:9/";
    return s;
}

class StoreWindow : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        game::register_game_looks();
        std::string err;
        window_ = engine::Window::open(engine::Settings::defaults(), &err,
                                       {.title = "Store", .vsync = false});
        ASSERT_NE(window_, nullptr) << err;
    }
    static void TearDownTestSuite() { window_.reset(); }

    void open_store(int language, float coins = 50000, const std::string& probe = "",
                    int opening_frames = 40) {
        world_ = std::make_unique<engine::World>();
        engine::World& w = *world_;
        w.make_current();
        engine::Settings settings = offline_settings();
        if (!probe.empty()) settings.probe_url = probe;
        w.set_settings(settings);
        if (!probe.empty()) {
            // The probe asks in the background from start-up; the store reads its answer.
            w.set_connectivity(std::make_unique<engine::net::Connectivity>(
                engine::net::ProbeOptions::from(settings)));
            ASSERT_TRUE(w.connectivity()->wait_until_answered(std::chrono::seconds(10)));
        }
        w.prefs().set_int("idioma_n", language);
        w.prefs().set_int("primera_vez_idioma", 1);
        w.prefs().set_float("Monedas_totales", coins);
        ASSERT_TRUE(engine::scene_exists("Tienda"));
        w.load_scene_now("Tienda");
        frames(opening_frames); // past the fader's opening
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            ASSERT_TRUE(window_->pump(*world_));
            world_->frame(1.0 / 60);
            window_->present(*world_);
        }
    }

    engine::Object& object(const std::string& name) {
        engine::Object* o = world_->find(name);
        EXPECT_NE(o, nullptr) << name;
        return *o;
    }
    void press(const std::string& name) {
        auto* b = object(name).find_component<engine::Button>();
        ASSERT_NE(b, nullptr) << name;
        ASSERT_TRUE(b->click()) << name << " took no click";
        frames(14); // message and dialog blinks are 0.2 s
    }
    engine::ScrollView& view(const std::string& name) {
        auto* v = object(name).find_component<engine::ScrollView>();
        EXPECT_NE(v, nullptr) << name;
        return *v;
    }

    // The picture as the window draws it; pixels from the bottom-left, as the game counts.
    struct Picture {
        SDL_Surface* s = nullptr;
        ~Picture() { SDL_FreeSurface(s); }
        SDL_Color at(Vec2 p) const {
            const int x = static_cast<int>(p.x), y = 719 - static_cast<int>(p.y);
            const Uint32 v = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) +
                                                             y * s->pitch)[x];
            return {static_cast<Uint8>(v >> 16), static_cast<Uint8>(v >> 8), static_cast<Uint8>(v),
                    255};
        }
    };
    std::unique_ptr<Picture> capture(const std::string& name) {
        const std::string path = std::string(STORE_PNG_DIR) + "/store_" + name + ".png";
        std::string err;
        EXPECT_TRUE(window_->capture(*world_, path, &err)) << err;
        auto pic = std::make_unique<Picture>();
        SDL_Surface* raw = IMG_Load(path.c_str());
        EXPECT_NE(raw, nullptr) << IMG_GetError();
        if (raw) pic->s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(raw);
        return pic;
    }

    // Every label drawn on a button, fitted as the renderer fits it (shrunk to its box, never
    // below 10 pixels): it must fit its box, stay readable, break only between words, and its
    // ink must lie on the button.
    void no_label_overflows(const std::string& where) {
        engine::TextCache& cache = window_->renderer().text();
        int checked = 0;
        for (auto& o : world_->objects()) {
            if (!o->alive() || o->is_template() || !o->active()) continue;
            auto* text = o->find_component<engine::Text>();
            if (!text || !text->enabled || !text->visible || text->text.empty()) continue;
            const engine::Object* holder = o.get();
            engine::Button* button = nullptr;
            for (; holder && !button; holder = holder->parent())
                button = holder->find_component<engine::Button>();
            if (!button || button->size.x >= 1280) continue; // not on a button, or a veil
            if (!engine::visible_through_scrolls(*o, o->position())) continue; // scrolled away
            const int wrap = static_cast<int>(text->size.x);
            int px = static_cast<int>(std::lround(text->font_size));
            const bool bold = text->font_size >= 24;
            const engine::TextCache::Entry* e = nullptr;
            for (;;) {
                e = cache.get(text->text, px, bold, wrap, 0);
                ASSERT_NE(e, nullptr) << "no font";
                if ((e->h <= text->size.y + 1 && e->w <= wrap + 1) || px <= 10) break;
                px = std::max(10, static_cast<int>(static_cast<float>(px) * 0.88f));
            }
            // A line may break only between words: a word cut in two has overflowed too.
            std::string word;
            for (size_t i = 0; i <= text->text.size(); ++i) {
                const char ch = i < text->text.size() ? text->text[i] : ' ';
                if (ch != ' ' && ch != '\n') {
                    word += ch;
                    continue;
                }
                if (word.empty()) continue;
                const engine::TextCache::Entry* we = cache.get(word, px, bold, 0, 0);
                EXPECT_TRUE(we && we->w <= wrap + 1)
                    << where << ": \"" << word << "\" of \"" << text->text << "\" (" << o->name()
                    << ") is cut across two lines";
                word.clear();
            }
            const engine::Rect r = button->rect();
            const Vec2 c = o->position();
            const float left =
                text->align == engine::Align::Left ? c.x - text->size.x / 2 : c.x - e->w / 2.0f;
            const std::string what = where + ": \"" + text->text + "\" (" + o->name() + ")";
            EXPECT_LE(e->h, text->size.y + 1) << what << " is taller than its box";
            EXPECT_LE(e->w, wrap + 1) << what << " is wider than its box";
            EXPECT_GE(px, 14) << what << " had to shrink to an unreadable size";
            EXPECT_GE(left, r.min.x - 1) << what << " runs out of its button on the left";
            EXPECT_LE(left + e->w, r.max.x + 1) << what << " runs out of its button on the right";
            EXPECT_GE(c.y - e->h / 2.0f, r.min.y - 1) << what << " runs out below its button";
            EXPECT_LE(c.y + e->h / 2.0f, r.max.y + 1) << what << " runs out above its button";
            ++checked;
        }
        EXPECT_GT(checked, 0) << where << ": the labels were not found";
    }

    // With a list scrolled to its end, every button the list shows must lie clear of the banners:
    // a button a banner covers could never be pressed.
    void no_button_under_a_banner(const std::string& where, const std::string& list) {
        const engine::Object& vista = object(list);
        const auto banners = world_->ads().visible_banners();
        ASSERT_FALSE(banners.empty()) << where << ": the store shows its banner";
        for (auto& o : world_->objects()) {
            if (!o->alive() || o->is_template() || !o->active()) continue;
            auto* button = o->find_component<engine::Button>();
            if (!button || !button->interactable || button->size.x >= 1280) continue;
            if (!engine::visible_through_scrolls(*o, o->position())) continue;
            bool in_list = false;
            for (const engine::Object* p = o->parent(); p && !in_list; p = p->parent())
                in_list = p == &vista;
            if (!in_list) continue;
            const engine::Rect r = button->rect();
            for (const auto& b : banners) {
                const engine::Rect a = engine::advert_banner_rect(
                    b.position == engine::ads::Position::Top, b.width, b.height);
                const bool overlap = r.min.x < a.max.x && a.min.x < r.max.x && r.min.y < a.max.y &&
                                     a.min.y < r.max.y;
                EXPECT_FALSE(overlap) << where << ": " << o->name() << " lies under the banner";
            }
        }
    }

    // SDL's own events, through the letterbox, one frame each.
    static SDL_Point to_window(Vec2 screen) {
        const Vec2 p = window_->letterbox().to_window(screen);
        return SDL_Point{static_cast<int>(p.x), static_cast<int>(p.y)};
    }
    void mouse(Uint32 type, Vec2 at) {
        SDL_Event e{};
        e.type = type;
        const SDL_Point p = to_window(at);
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = p.x, e.motion.y = p.y, e.motion.state = SDL_BUTTON_LMASK;
            e.motion.windowID = window_->id();
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = p.x, e.button.y = p.y;
            e.button.windowID = window_->id();
        }
        SDL_PushEvent(&e);
        frames(1);
    }
    void click(Vec2 at) {
        mouse(SDL_MOUSEBUTTONDOWN, at);
        mouse(SDL_MOUSEBUTTONUP, at);
    }
    void click(const std::string& button) {
        const engine::Rect r = object(button).find_component<engine::Button>()->rect();
        click((r.min + r.max) / 2);
        frames(14);
    }
    void drag(Vec2 from, Vec2 to) {
        mouse(SDL_MOUSEBUTTONDOWN, from);
        for (int k = 1; k <= 5; ++k)
            mouse(SDL_MOUSEMOTION, from + (to - from) * (static_cast<float>(k) / 5));
        mouse(SDL_MOUSEBUTTONUP, to);
    }
    void wheel(Vec2 at, int notches) {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.y = notches;
        e.wheel.preciseY = static_cast<float>(notches);
        e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
        const SDL_Point p = to_window(at);
        e.wheel.mouseX = p.x, e.wheel.mouseY = p.y;
        e.wheel.windowID = window_->id();
        SDL_PushEvent(&e);
        frames(1);
    }
    // The free box's card against the empty place beside it, at the height of its picture (the
    // super panel scrolled to its end): true when something of the card is drawn.
    engine::Object* any_object(const std::string& name) { // active or not
        for (auto& o : world_->objects())
            if (o->alive() && !o->is_template() && o->name() == name) return o.get();
        ADD_FAILURE() << "no object " << name;
        return nullptr;
    }
    bool shown(const std::string& name) {
        const engine::Object* o = any_object(name);
        return o && o->active();
    }
    bool free_box_card_drawn(const Picture& pic) {
        const Vec2 boton = any_object("btn_caja_gratis")->position();
        const float paso = boton.x - object("btn_caja_misteriosa").position().x;
        const Vec2 dibujo = boton + Vec2{0, 124}, vacio = dibujo + Vec2{paso, 0};
        int distintos = 0;
        for (float dy = -40; dy <= 40; dy += 8)
            for (float dx = -40; dx <= 40; dx += 8) {
                const SDL_Color a = pic.at(dibujo + Vec2{dx, dy}), b = pic.at(vacio + Vec2{dx, dy});
                distintos += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 40;
            }
        return distintos > 10;
    }

    std::string label(const std::string& name) {
        return object(name).find_component<engine::Text>()->text;
    }

    static std::unique_ptr<engine::Window> window_;
    std::unique_ptr<engine::World> world_;
};

std::unique_ptr<engine::Window> StoreWindow::window_;

bool orange(SDL_Color c) { // the open tab
    return c.r > 220 && c.g > 150 && c.g < 210 && c.b < 90;
}
bool cream(SDL_Color c) { // the message card
    return c.r > 240 && c.g > 230 && c.b > 190;
}

TEST_F(StoreWindow, EveryPanelInEveryLanguage) {
    const Vec2 tab_at[4] = {{130, 570}, {380, 570}, {630, 570}, {880, 570}}; // a tab's left part
    const Vec2 card_at{330, 330};   // the message card, clear of its text and buttons
    const Vec2 close_at{1215, 614}; // the skills panel's close button, between its cross's arms
    for (int lang = 1; lang <= 5; ++lang) {
        SCOPED_TRACE("language " + std::to_string(lang));
        open_store(lang);
        const std::string l = "_" + std::to_string(lang);
        // The screen opens on the upgrades; each tab brings its panel.
        const char* panels[4] = {"upgrades", "super", "packs", "maps"};
        for (int tab = 0; tab < 4; ++tab) {
            press("btn_tab_" + std::to_string(tab + 1));
            auto pic = capture(panels[tab] + l);
            for (int other = 0; other < 4; ++other)
                EXPECT_EQ(orange(pic->at(tab_at[other])), other == tab)
                    << panels[tab] << ": tab " << other + 1;
            no_label_overflows(panels[tab] + l);
            // The bottom of the list too.
            const char* views[4] = {"vista_power_up", "vista_super_power_up", "vista_packs",
                                    "vista_mapas"};
            view(views[tab]).set_fraction(1);
            frames(2);
            auto end = capture(std::string(panels[tab]) + "_end" + l);
            // Offline the free box's video offer goes as a whole: no card without its button.
            if (tab == 1) {
                EXPECT_FALSE(shown("btn_caja_gratis"));
                EXPECT_FALSE(free_box_card_drawn(*end)) << "an empty free-box card";
            }
            no_label_overflows(std::string(panels[tab]) + "_end" + l);
            no_button_under_a_banner(std::string(panels[tab]) + "_end" + l, views[tab]);
            view(views[tab]).set_fraction(0);
        }
        // A message: the shield's info text, over the upgrades.
        press("btn_tab_1");
        press("btn_info_esc");
        {
            auto pic = capture("message" + l);
            EXPECT_TRUE(cream(pic->at(card_at))) << "the message panel is not on top";
            no_label_overflows("message" + l);
        }
        // The dialog: the shield's next level, Confirm and Cancel.
        press("btn_compra_escudo");
        {
            auto pic = capture("dialog" + l);
            EXPECT_TRUE(cream(pic->at(card_at))) << "the dialog is not on top";
            EXPECT_TRUE(object("b_compra").active());
            no_label_overflows("dialog" + l);
        }
        press("b_cancelar");
        // The skills panel over everything else, its close button drawn.
        press("btn_habilidades");
        {
            auto pic = capture("skills" + l);
            const SDL_Color x = pic->at(close_at);
            EXPECT_TRUE(x.r > 200 && x.g < 90) << "the skills panel is not on top";
            no_label_overflows("skills" + l);
        }
        view("vista_habilidades").set_fraction(1);
        frames(2);
        capture("skills_end" + l);
        no_label_overflows("skills_end" + l);
        no_button_under_a_banner("skills_end" + l, "vista_habilidades");
    }
}

// Online, each video offer is drawn whole: the coin video's button with its amount, and the free
// box's card with its picture and its button.
TEST_F(StoreWindow, OnlineEachVideoOfferIsWhole) {
    LocalPage page;
    open_store(1, 50000, page.url());
    ASSERT_TRUE(object("btn_video_monedas").active()) << "the probe did not read online";
    EXPECT_EQ(label("txt_monedas_video"), "+ 300");
    {
        auto pic = capture("online_upgrades");
        const engine::Rect r = object("btn_video_monedas").find_component<engine::Button>()->rect();
        int rosa = 0, todos = 0;
        for (float y = r.min.y + 2; y < r.max.y - 2; y += 3)
            for (float x = r.min.x + 2; x < r.max.x - 2; x += 3) {
                const SDL_Color c = pic->at({x, y});
                rosa += c.r > 150 && c.g < 110 && c.b > 90;
                ++todos;
            }
        EXPECT_GT(rosa, todos / 3) << "the coin video is not drawn";
    }
    press("btn_tab_2");
    view("vista_super_power_up").set_fraction(1);
    frames(2);
    auto pic = capture("online_super_end");
    for (const char* part : {"tarjeta_caja_gratis", "icono_caja_gratis", "btn_caja_gratis"})
        EXPECT_TRUE(shown(part)) << part;
    EXPECT_TRUE(free_box_card_drawn(*pic)) << "the free box's card is not drawn";
    EXPECT_EQ(label("txt_caja_gratis"), "Watch Video");
}

// The store opens under its fader, opaque on the first frame: that frame shows the fader alone
// and draws no picture of what it hides; the store is drawn once the fader starts to clear.
TEST_F(StoreWindow, FirstFrameUnderTheOpaqueFaderDrawsOnlyTheFader) {
    open_store(1, 50000, "", 0);
    engine::LookCache& looks = window_->renderer().looks();
    looks.clear(); // nothing kept from the tests before
    const size_t before = looks.stats().drawn;
    frames(1);
    EXPECT_EQ(looks.stats().drawn - before, 1u) << "pictures hidden under the fader were drawn";
    const std::string path = std::string(STORE_PNG_DIR) + "/store_opening.png";
    std::string err;
    ASSERT_TRUE(window_->capture_shown(*world_, path, &err)) << err;
    SDL_Surface* raw = IMG_Load(path.c_str());
    ASSERT_NE(raw, nullptr) << IMG_GetError();
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    ASSERT_NE(shot, nullptr);
    const auto* px = static_cast<const Uint32*>(shot->pixels);
    const Uint32 fader = px[(shot->h / 2) * (shot->pitch / 4) + shot->w / 2];
    int other = 0;
    for (int y = 0; y < shot->h; ++y)
        for (int x = 0; x < shot->w; ++x)
            other += px[y * (shot->pitch / 4) + x] != fader;
    SDL_FreeSurface(shot);
    EXPECT_EQ(other, 0) << "the opening frame is not the fader alone";
    frames(1);
    EXPECT_GT(looks.stats().drawn - before, 10u) << "the store is not drawn as the fader clears";
}

TEST_F(StoreWindow, MouseDragAndWheelScrollAndADragBuysNothing) {
    open_store(1, 100000);
    press("btn_tab_2");
    engine::ScrollView& v = view("vista_super_power_up");
    // Start on the shield's price button and pull up: the list follows, nothing is bought.
    const engine::Rect buy = object("btn_super_escudo").find_component<engine::Button>()->rect();
    const Vec2 start = (buy.min + buy.max) / 2;
    drag(start, start + Vec2{0, 150});
    EXPECT_NEAR(v.offset(), 150, 2);
    EXPECT_EQ(world_->prefs().get_int("c_super_escudo"), 0);
    EXPECT_FLOAT_EQ(world_->prefs().get_float("Monedas_totales"), 100000);
    capture("super_dragged");
    // The wheel, towards the player, over the list: further down; away from the player: back.
    const float before = v.offset();
    wheel({640, 300}, -1);
    EXPECT_GT(v.offset(), before);
    wheel({640, 300}, 5);
    EXPECT_FLOAT_EQ(v.offset(), 0);
    // A click without a drag still buys.
    click(start);
    EXPECT_EQ(world_->prefs().get_int("c_super_escudo"), 1);

    // A finger does what the mouse does: from the same button, up, a scroll and no purchase.
    auto finger = [&](Uint32 type, Vec2 at) {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(SDL_GetWindowFromID(window_->id()), &ww, &wh);
        const SDL_Point p = to_window(at);
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = 3;
        e.tfinger.x = static_cast<float>(p.x) / static_cast<float>(ww);
        e.tfinger.y = static_cast<float>(p.y) / static_cast<float>(wh);
        SDL_PushEvent(&e);
        frames(1);
    };
    finger(SDL_FINGERDOWN, start);
    for (int k = 1; k <= 5; ++k)
        finger(SDL_FINGERMOTION, start + Vec2{0, 20.0f * static_cast<float>(k)});
    finger(SDL_FINGERUP, start + Vec2{0, 100});
    EXPECT_NEAR(v.offset(), 100, 3);
    EXPECT_EQ(world_->prefs().get_int("c_super_escudo"), 1);
}

// A player's visit, all through the mouse: from the start screen into the store, every panel
// dragged and wheeled, a purchase that lowers the balance and raises the stock on screen, and
// home again, where the start screen shows the new balance.
TEST_F(StoreWindow, FromTheStartScreenThroughEveryPanelAndHome) {
    world_ = std::make_unique<engine::World>();
    world_->make_current();
    world_->set_settings(offline_settings());
    world_->prefs().set_int("idioma_n", 2);
    world_->prefs().set_int("primera_vez_idioma", 1);
    world_->prefs().set_float("Monedas_totales", 5000);
    world_->load_scene_now("Inicio");
    frames(40);
    click("btn_store");
    frames(90);
    ASSERT_NE(world_->find("Store"), nullptr) << "the store did not open";
    EXPECT_EQ(label("txt_Monedas_totales_store"), "5000");

    struct Panel {
        const char* open;
        const char* view;
    };
    const Panel panels[] = {{"btn_tab_1", "vista_power_up"},
                            {"btn_tab_2", "vista_super_power_up"},
                            {"btn_tab_3", "vista_packs"},
                            {"btn_tab_4", "vista_mapas"},
                            {"btn_habilidades", "vista_habilidades"}};
    const Vec2 inside{560, 300}; // a point of every panel's viewport
    for (const Panel& p : panels) {
        SCOPED_TRACE(p.view);
        click(p.open);
        engine::ScrollView& v = view(p.view);
        ASSERT_TRUE(v.object().active()) << "the panel did not open";
        drag(inside, inside + Vec2{0, 120});
        EXPECT_NEAR(v.offset(), 120, 2) << "the drag did not scroll";
        wheel(inside, -1);
        EXPECT_NEAR(v.offset(), 120 + v.wheel_step, 2) << "the wheel did not scroll";
        wheel(inside, 10);
        EXPECT_FLOAT_EQ(v.offset(), 0);
    }
    click("btn_cerrar_habilidades");
    EXPECT_EQ(world_->find("vista_habilidades"), nullptr) << "the skills panel did not close";

    // The shield, one at a time: the balance and the stock on screen follow at once.
    click("btn_tab_2");
    click("btn_super_escudo");
    frames(2);
    EXPECT_EQ(label("txt_Monedas_totales_store"), "4500");
    EXPECT_EQ(label("txt_c_escudo"), "1");
    capture("visit_bought");

    click("btn_home");
    frames(90);
    ASSERT_NE(world_->find("txt_Monedas_totales_inicio"), nullptr) << "not back home";
    EXPECT_EQ(label("txt_Monedas_totales_inicio"), "4500");
}

} // namespace
