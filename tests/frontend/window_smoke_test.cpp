// The real window under a virtual X server (ctest runs this through xvfb-run): it opens, draws a
// small scene for 120 frames, and its picture shows the scene where the scene says; SDL events
// reach the game through the letterbox, focus changes arrive, and a touch clicks once.
#include "engine/core/Inspect.h"
#include "engine/core/Settings.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/Window.h"
#include "engine/ui/Widgets.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace {

// Stands in for game code at the receiving end: the button's click lands in Pulsar, and each focus
// change adds to one of two counters, so a test can require exactly one call rather than at least
// one.
struct Counter final : engine::Behaviour<Counter> {
    int clicks = 0;
    int focus_lost = 0, focus_gained = 0;
    void Pulsar() { ++clicks; }
    void on_focus(bool has) override { ++(has ? focus_gained : focus_lost); }
};

} // namespace

// Stands at global scope, which is why the unnamed namespace closes before it and opens again
// after. The button names this action by the string "Counter.Pulsar", so a rename here has to be
// made there too.
ENGINE_ACTIONS(Counter, Pulsar);

namespace {

// The button's centre, not its corner: with the size below it covers x 190 to 410 and y 155 to
// 245.
constexpr engine::Vec2 kButtonAt{300, 200}; // screen pixels, bottom-left origin
constexpr engine::Vec2 kButtonSize{220, 90};
constexpr engine::Vec2 kTextAt{900, 600};

class WindowSmoke : public ::testing::Test {
protected:
    // One window serves the whole suite while each test gets its own world, so a test that changes
    // the window itself, such as its size, affects those that run after it.
    static void SetUpTestSuite() {
        std::string err;
        window_ = engine::Window::open(engine::Settings::defaults(), &err, {.title = "Smoke"});
        ASSERT_NE(window_, nullptr) << err;
    }
    static void TearDownTestSuite() { window_.reset(); }

    void SetUp() override {
        // If the window failed to open, this fails each test before its body can use the null
        // pointer.
        ASSERT_NE(window_, nullptr);
        world_ = std::make_unique<engine::World>();
        engine::World& w = *world_;
        w.make_current();
        auto& cam = w.create("Camera");
        cam.add<engine::Camera>().background = {0.9f, 0.8f, 0.3f, 1};
        // Five squares at x = -6, -3, 0, 3 and 6, with red rising from 0 to 0.8, so that each adds
        // a colour of its own to the picture.
        for (int i = 0; i < 5; ++i) {
            auto& o = w.create("Sprite" + std::to_string(i));
            o.set_position({-6.0f + 3.0f * static_cast<float>(i), 2.0f});
            auto& s = o.add<engine::Sprite>();
            s.look = i % 2 ? "round" : "white";
            s.color = {0.2f * static_cast<float>(i), 0.8f, 0.3f, 1};
            s.size = {2, 2};
        }
        auto& canvas = w.create("Canvas");
        canvas.add<engine::Canvas>();
        auto& label = w.create("Label", &canvas);
        label.set_position(kTextAt);
        auto& t = label.add<engine::Text>();
        t.text = "Ça marche — ñandú, Ärger, cœur";
        t.size = {500, 60};
        t.color = {1, 1, 1, 1};
        auto& button = w.create("Boton", &canvas);
        button.set_position(kButtonAt);
        auto& b = button.add<engine::Button>();
        b.size = kButtonSize;
        b.add_action("Counter.Pulsar");
        // The world owns the counter; this pointer is good only until the next SetUp replaces the
        // world.
        counter_ = &w.create("Counter").add<Counter>();
    }

    // Pump comes first so that events pushed beforehand reach the world in the same turn; a pushed
    // event has no effect until this runs.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            ASSERT_TRUE(window_->pump(*world_));
            world_->frame(1.0 / 60);
            window_->present(*world_);
        }
    }

    // A screen point as the window sees it, through the current letterbox.
    SDL_Point window_point(engine::Vec2 screen) {
        // The result holds only for the window's present shape, so ask again after a resize.
        // Dropping the fraction can move the point by up to a window pixel.
        const engine::Vec2 p = window_->letterbox().to_window(screen);
        return {static_cast<int>(p.x), static_cast<int>(p.y)};
    }

    // The default device, 0, is an ordinary mouse; SDL_TOUCH_MOUSEID marks a mouse event that SDL
    // makes from a touch.
    void push_mouse(Uint32 type, SDL_Point p, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.which = which;
        e.button.x = p.x, e.button.y = p.y;
        e.button.windowID = window_id();
        SDL_PushEvent(&e);
    }

    void push_finger(Uint32 type, engine::Vec2 screen, SDL_FingerID id) {
        int w = 0, h = 0;
        // SDL gives finger positions as fractions of the window, 0 to 1, unlike the mouse's
        // pixels, so the current size is needed for the division.
        SDL_GetWindowSize(SDL_GetWindowFromID(window_id()), &w, &h);
        const SDL_Point p = window_point(screen);
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = static_cast<float>(p.x) / static_cast<float>(w);
        e.tfinger.y = static_cast<float>(p.y) / static_cast<float>(h);
        SDL_PushEvent(&e);
    }

    static Uint32 window_id() { return window_->id(); }

    static std::unique_ptr<engine::Window> window_;
    std::unique_ptr<engine::World> world_;
    Counter* counter_ = nullptr;
};

std::unique_ptr<engine::Window> WindowSmoke::window_;

TEST_F(WindowSmoke, DrawsTheSceneWhereItSays) {
    frames(120);
    std::string err;
    ASSERT_TRUE(window_->capture(*world_, SMOKE_PNG, &err)) << err;
    SDL_Surface* raw = IMG_Load(SMOKE_PNG);
    ASSERT_NE(raw, nullptr) << IMG_GetError();
    // A fixed pixel format makes the shifts below right whatever format the PNG loaded in. The
    // conversion is a copy, so the loaded surface can go at once.
    SDL_Surface* img = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    ASSERT_EQ(img->w, 1280);
    ASSERT_EQ(img->h, 720);
    auto at = [&](int x, int y) {
        // The pitch counts bytes, so the row is found through a byte pointer before the cast to
        // 32-bit pixels.
        const Uint32 v = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(img->pixels) +
                                                         y * img->pitch)[x];
        return SDL_Color{static_cast<Uint8>(v >> 16), static_cast<Uint8>(v >> 8),
                         static_cast<Uint8>(v), 255};
    };
    // Not blank, not one colour.
    std::set<Uint32> colours;
    for (int y = 0; y < 720; y += 7)
        for (int x = 0; x < 1280; x += 7) {
            const SDL_Color c = at(x, y);
            colours.insert(static_cast<Uint32>(c.r) << 16 | static_cast<Uint32>(c.g) << 8 | c.b);
        }
    EXPECT_GT(colours.size(), 8u);
    // The sky (camera background) in a corner.
    const SDL_Color sky = at(1270, 10);
    // The camera's background scaled to bytes: 0.9 * 255 is about 230 and 0.3 * 255 about 77.
    EXPECT_NEAR(sky.r, 230, 3);
    EXPECT_NEAR(sky.b, 77, 3);
    // The button is blue where it says it is (image rows run top-down), and not outside it.
    const int bx = static_cast<int>(kButtonAt.x), by = 720 - static_cast<int>(kButtonAt.y);
    const SDL_Color inside = at(bx, by);
    EXPECT_GT(inside.b, inside.r + 60) << "button centre is not the button's blue";
    EXPECT_NE(inside.g, sky.g);
    // 300 + 110 + 12 = 422, twelve pixels past the button's right edge at 410.
    const SDL_Color beyond = at(bx + static_cast<int>(kButtonSize.x / 2) + 12, by);
    EXPECT_NEAR(beyond.b, sky.b, 3);
    // The label drew light pixels inside its box.
    int light = 0;
    // The label's box, y 570 to 630 from the bottom, becomes rows 90 to 149 from the top; the
    // columns stay 10 pixels inside its sides. The sky's blue of 77 keeps it from counting as
    // light.
    for (int y = 720 - 630; y < 720 - 570; ++y)
        for (int x = 660; x < 1140; ++x) {
            const SDL_Color c = at(x, y);
            if (c.r > 220 && c.g > 220 && c.b > 220) ++light;
        }
    EXPECT_GT(light, 200) << "the label's text is missing";
    SDL_FreeSurface(img);
}

TEST_F(WindowSmoke, MouseClickPressesTheButtonThroughTheLetterbox) {
    // A window of another shape: bars appear, the mapping must follow.
    SDL_Window* sdlw = SDL_GetWindowFromID(window_id());
    ASSERT_NE(sdlw, nullptr);
    SDL_SetWindowSize(sdlw, 900, 700);
    // The resize has to be taken in before window_point is asked, or the point would come from the
    // old letterbox.
    frames(5);
    const SDL_Point p = window_point(kButtonAt);
    push_mouse(SDL_MOUSEBUTTONDOWN, p);
    frames(1);
    EXPECT_TRUE(world_->input().mouse_button(0));
    // At 900 wide a window pixel spans about 1.4 screen pixels (1280 / 900), so the rounded point
    // cannot come back exact.
    EXPECT_NEAR(world_->input().mouse_position().x, kButtonAt.x, 3);
    EXPECT_NEAR(world_->input().mouse_position().y, kButtonAt.y, 3);
    push_mouse(SDL_MOUSEBUTTONUP, p);
    frames(1);
    EXPECT_EQ(counter_->clicks, 1);
    // A click beside the button does nothing.
    const SDL_Point off = window_point({kButtonAt.x + kButtonSize.x, kButtonAt.y});
    push_mouse(SDL_MOUSEBUTTONDOWN, off);
    push_mouse(SDL_MOUSEBUTTONUP, off);
    frames(1);
    EXPECT_EQ(counter_->clicks, 1);
    // The window outlives this test, so it is left in a 16:9 shape, without bars, for the next
    // one.
    SDL_SetWindowSize(sdlw, 1152, 648);
    frames(2);
}

TEST_F(WindowSmoke, TouchClicksOnceEvenWithSdlsSynthesizedMouse) {
    frames(1);
    push_finger(SDL_FINGERDOWN, kButtonAt, 7);
    // The same press again, as SDL would repeat it for a touch; were both taken, the count at the
    // end would be 2.
    push_mouse(SDL_MOUSEBUTTONDOWN, window_point(kButtonAt), SDL_TOUCH_MOUSEID);
    frames(1);
    ASSERT_EQ(world_->input().touch_count(), 1);
    EXPECT_EQ(world_->input().touch(0).finger_id, 7);
    push_finger(SDL_FINGERUP, kButtonAt, 7);
    push_mouse(SDL_MOUSEBUTTONUP, window_point(kButtonAt), SDL_TOUCH_MOUSEID);
    frames(1);
    EXPECT_EQ(counter_->clicks, 1);
}

TEST_F(WindowSmoke, KeysAndFocusReachTheGame) {
    frames(1);
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_SPACE;
    e.key.windowID = window_id();
    SDL_PushEvent(&e);
    // The turn is spelled out here instead of calling frames(1), so that the key is read right
    // after the world's frame and before the picture is presented.
    ASSERT_TRUE(window_->pump(*world_));
    world_->frame(1.0 / 60);
    EXPECT_TRUE(world_->input().key_down("Space"));
    window_->present(*world_);

    // Each event gets a frame of its own, so the loss is delivered before the gain is pushed.
    for (Uint8 ev : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED}) {
        SDL_Event f{};
        f.type = SDL_WINDOWEVENT;
        f.window.event = ev;
        f.window.windowID = window_id();
        SDL_PushEvent(&f);
        frames(1);
    }
    EXPECT_EQ(counter_->focus_lost, 1);
    EXPECT_EQ(counter_->focus_gained, 1);
}

TEST_F(WindowSmoke, ClosingTheWindowEndsThePump) {
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
    // Pump is called directly because frames() takes a false return as a failure, and here false
    // is the expected answer.
    EXPECT_FALSE(window_->pump(*world_));
}

} // namespace
