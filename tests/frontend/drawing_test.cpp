// What the renderer draws and in which order, offscreen with SDL's software renderer (no
// display needed): sorting, what is skipped, widgets over the world, image fill, text with every
// accent of the five languages, the text cache's bound, and the advert card.
#include "engine/ads/Ads.h"
#include "engine/core/Settings.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Looks.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextCache.h"
#include "engine/render/Window.h"
#include "engine/ui/AdCard.h"
#include "engine/ui/Scroll.h"
#include "engine/ui/Widgets.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace {

using engine::Color;
using engine::Vec2;

// Both handle types share one deleter: overloading on the pointer type lets the same struct serve
// a unique_ptr to a surface and one to a renderer.
struct SurfaceDelete {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};

// A 1280 x 720 software target and the colour at a screen point (bottom-left origin).
class Offscreen {
public:
    // The software renderer paints straight into surface_'s pixels, so the surface has to exist
    // first. Members are built in the order they are declared, which gives that.
    Offscreen()
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888)),
          sdl_(SDL_CreateSoftwareRenderer(surface_.get())) {}
    // Each call builds its own engine::Renderer, so nothing that renderer holds carries over from
    // one draw to the next. Both flushes come before any pixel is read: SDL queues its commands,
    // and at() would otherwise see the surface as it was before them.
    void draw(engine::World& w) {
        engine::Renderer r(sdl_.get(), w.settings().font_path);
        r.draw(w);
        r.painter().flush();
        SDL_RenderFlush(sdl_.get());
    }
    // The point must lie inside 1280 x 720, as nothing is clamped here. SDL's row 0 is the top
    // one, so y is turned over: {650, 360} reads column 650 of row 359.
    SDL_Color at(Vec2 screen) const {
        const int x = static_cast<int>(screen.x), y = 719 - static_cast<int>(screen.y);
        // The pitch counts bytes, so the row is reached through a byte pointer and only then read
        // as 32-bit pixels.
        const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
        const Uint32 v = reinterpret_cast<const Uint32*>(row)[x];
        // ARGB8888 holds red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7; the cast to
        // Uint8 drops the bits above. Alpha is not read back but given as 255.
        return {static_cast<Uint8>(v >> 16), static_cast<Uint8>(v >> 8), static_cast<Uint8>(v),
                255};
    }

private:
    // Declared before sdl_ so that it is destroyed after it: the renderer must go while its target
    // still exists.
    std::unique_ptr<SDL_Surface, SurfaceDelete> surface_;
    std::unique_ptr<SDL_Renderer, SurfaceDelete> sdl_;
};

// Leaves room for rounding: each channel may be off by less than 6 steps of 255. For kSky, 0.5 *
// 255 = 127.5, so 122 to 133 pass. Alpha is not compared.
bool near(SDL_Color c, Color want) {
    return std::abs(c.r - want.r * 255) < 6 && std::abs(c.g - want.g * 255) < 6 &&
           std::abs(c.b - want.b * 255) < 6;
}

// The sky is mid grey so that it differs from each of the three pure colours by about half the
// range in every channel; near() cannot take one for the other.
const Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1}, kSky{0.5f, 0.5f, 0.5f, 1};

// A camera seeing world units as pixels, centred on the screen.
void add_camera(engine::World& w) {
    auto& cam = w.create("Camera");
    cam.set_position({640, 360});
    auto& c = cam.add<engine::Camera>();
    // The size is half the view's height in world units: 720 pixels / (2 * 360) gives one pixel a
    // unit. With the camera at {640, 360}, world {0, 0} falls on the bottom-left corner, so
    // positions in the tests can be read as screen points.
    c.size = 360;
    c.background = kSky;
}

// The sprite is 100 units square about its position, so under add_camera's view it reaches 50
// pixels to each side. The caller can change the returned component before drawing.
engine::Sprite& add_sprite(engine::World& w, const char* name, Vec2 at, Color col, int order = 0,
                           const char* look = "white") {
    auto& o = w.create(name);
    o.set_position(at);
    auto& s = o.add<engine::Sprite>();
    s.look = look, s.color = col, s.order = order, s.size = {100, 100};
    return s;
}

class Scene : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each TEST_F, so every test starts with its own world and
    // surface, holding just this camera.
    void SetUp() override {
        w.make_current();
        add_camera(w);
    }
    engine::Sprite& sprite(const char* name, Vec2 at, Color col, int order = 0,
                           const char* look = "white") {
        return add_sprite(w, name, at, col, order, look);
    }
    // Widgets are made as children of the returned object; its order decides which canvas lies on
    // top.
    engine::Object& canvas(int order = 0) {
        auto& c = w.create("Canvas");
        c.add<engine::Canvas>().order = order;
        return c;
    }
    engine::World w;
    Offscreen img;
};

TEST(Sorting, OrderThenCreationOrder) {
    struct Case {
        const char* what;
        int first_order, second_order;
        Color on_top;
    };
    const Case cases[] = {
        {"higher order wins though created first", 5, 1, kRed},
        {"same order: the later one", 2, 2, kGreen},
        {"negative orders sort too", -1, -3, kRed},
    };
    Offscreen img;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new world for each case, so sprites of the case before cannot cover the point; the
        // surface is shared and is painted over by the next draw.
        engine::World w;
        w.make_current();
        add_camera(w);
        add_sprite(w, "a", {640, 360}, kRed, c.first_order);
        add_sprite(w, "b", {660, 360}, kGreen, c.second_order);
        img.draw(w);
        // The first sprite spans x 590 to 690 and the second 610 to 710, so x = 650 is under both
        // and shows whichever was drawn last.
        EXPECT_TRUE(near(img.at({650, 360}), c.on_top));
    }
}

// Each way of being unseen gets its own spot, 200 pixels from the next, so a failure names the
// culprit by its x.
TEST_F(Scene, SkipsWhatThePlayerCannotSee) {
    auto& hidden = sprite("hidden", {200, 200}, kRed);
    hidden.visible = false;
    auto& off = sprite("inactive", {400, 200}, kRed);
    off.object().set_active(false);
    auto& parent = w.create("inactive parent");
    parent.set_active(false);
    // The child itself stays active; it has to be skipped because of its parent.
    auto& child = w.create("child", &parent);
    child.set_position({600, 200});
    child.add<engine::Sprite>().size = {100, 100};
    auto& tmpl = w.create_template("template");
    tmpl.set_position({800, 200});
    tmpl.add<engine::Sprite>().size = {100, 100};
    auto& dead = sprite("dead", {1000, 200}, kRed);
    // No frame runs between this and the draw, so the renderer itself has to pass over the dead
    // object.
    w.destroy(dead.object()); // dead at once, removed at the end of the frame
    // No pixel is checked for this one. What counts is that a NaN position and an infinite width
    // do not stop the draw or keep the blue sprite, made after it, from showing.
    auto& nan = sprite("bad numbers", {std::nanf(""), 200}, kRed);
    nan.size = {INFINITY, 100};
    sprite("shown", {1150, 200}, kBlue);
    img.draw(w);
    for (float x : {200.0f, 400.0f, 600.0f, 800.0f, 1000.0f})
        EXPECT_TRUE(near(img.at({x, 200}), kSky)) << x;
    EXPECT_TRUE(near(img.at({1150, 200}), kBlue));
}

TEST_F(Scene, CameraPlacesSpritesAndFlipsNothingUpsideDown) {
    w.camera()->object().set_position({0, 0});
    w.camera()->size = 5; // 72 pixels a world unit
    auto& s = sprite("s", {2, 1}, kRed);
    s.size = {1, 1};
    img.draw(w);
    // At 72 pixels a unit, {2, 1} lands 144 right of and 72 above the centre. The sprite reaches
    // only 36 pixels each way, so the mirrored points below are clear of it.
    EXPECT_TRUE(near(img.at({640 + 144, 360 + 72}), kRed));
    EXPECT_TRUE(near(img.at({640 + 144, 360 - 72}), kSky)) << "drawn mirrored in y";
    EXPECT_TRUE(near(img.at({640 - 144, 360 + 72}), kSky)) << "drawn mirrored in x";
}

TEST_F(Scene, WidgetsDrawOverTheWorldByCanvasOrder) {
    // An order far above both canvases' shows that sprite orders are not weighed against canvas
    // orders.
    sprite("world", {300, 300}, kRed, 1000);
    auto& low = canvas(0);
    auto& high = canvas(5);
    auto& under = w.create("under", &high); // created first but on the higher canvas
    under.set_position({300, 300});
    auto& i1 = under.add<engine::Image>();
    i1.look = "white", i1.color = kBlue, i1.size = {60, 60};
    auto& over = w.create("over", &low);
    over.set_position({300, 300});
    auto& i2 = over.add<engine::Image>();
    i2.look = "white", i2.color = kGreen, i2.size = {80, 80};
    img.draw(w);
    // The three squares share a centre and reach 30, 40 and 50 pixels from it. So x = 300 is on
    // all of them, 335 is past the blue one and 345 is past the green one too, which uncovers one
    // layer at a time.
    EXPECT_TRUE(near(img.at({300, 300}), kBlue)) << "the higher canvas is on top";
    EXPECT_TRUE(near(img.at({335, 300}), kGreen)) << "the lower canvas over the world";
    EXPECT_TRUE(near(img.at({345, 300}), kRed));
}

TEST_F(Scene, ImageFillDrawsFromTheLeft) {
    auto& c = canvas();
    auto& o = w.create("bar", &c);
    o.set_position({640, 360});
    auto& im = o.add<engine::Image>();
    im.look = "white", im.color = kGreen, im.size = {400, 40}, im.fill = 0.25f;
    img.draw(w);
    // The bar spans x 440 to 840 and a quarter of it is 100 pixels, so green ends at 540: 460 is
    // inside, 560 beyond.
    EXPECT_TRUE(near(img.at({460, 360}), kGreen));
    EXPECT_TRUE(near(img.at({560, 360}), kSky));
    im.fill = std::nanf("");
    // Drawn onto the same surface: the sky at 460 also shows that the green of the first draw was
    // painted over.
    img.draw(w);
    EXPECT_TRUE(near(img.at({460, 360}), kSky)) << "NaN shows empty";
}

TEST_F(Scene, ScrollViewClipsItsContentToTheViewport) {
    // A 200 x 200 viewport at (640, 360); inside it a tall green strip, and a half-filled blue
    // bar whose own clip must not undo the viewport's.
    auto& c = canvas();
    auto& vo = w.create("view", &c);
    vo.set_position({640, 360});
    auto& v = vo.add<engine::ScrollView>();
    // The viewport covers x 540 to 740 and y 260 to 460, the limits that the points below are
    // chosen against.
    v.size = {200, 200};
    v.content_height = 600;
    auto& content = w.create("content", &vo);
    content.set_position({640, 360});
    // The view is told which object it scrolls; being its child is not the whole link, so both are
    // set.
    v.content = content.ref();
    auto& strip = w.create("strip", &content);
    strip.set_position({600, 160}); // its top at the viewport's top
    auto& g = strip.add<engine::Image>();
    g.look = "white", g.color = kGreen, g.size = {60, 600};
    auto& bar = w.create("bar", &content);
    bar.set_position({700, 300});
    auto& b = bar.add<engine::Image>();
    // The bar runs from y 50 to 550, past the viewport at both ends. Any fill below 1 cuts the
    // image from the right, here by under a pixel, so x = 700 stays inside the filled part.
    b.look = "white", b.color = kBlue, b.size = {60, 500}, b.fill = 0.99f;
    auto& after = w.create("after", &c); // drawn after the view: not clipped
    after.set_position({900, 100});
    auto& r = after.add<engine::Image>();
    r.look = "white", r.color = kRed, r.size = {40, 40};
    img.draw(w);
    EXPECT_TRUE(near(img.at({600, 360}), kGreen));
    EXPECT_TRUE(near(img.at({600, 500}), kSky)) << "drawn above the viewport";
    // The strip runs from y -140 to 460 and does cover this point, so only the viewport's clip
    // keeps it sky.
    EXPECT_TRUE(near(img.at({600, 200}), kSky)) << "drawn below the viewport";
    EXPECT_TRUE(near(img.at({700, 300}), kBlue));
    EXPECT_TRUE(near(img.at({700, 150}), kSky)) << "the fill's clip undid the viewport's";
    EXPECT_TRUE(near(img.at({900, 100}), kRed)) << "the clip outlived the view";
    // Scrolled to the end: the strip's lower part shows, and still only inside.
    v.set_fraction(1);
    // With 600 of content in a 200 viewport the travel is 400, which lifts the strip to y 260 to
    // 860. Its lower end meets the viewport's lower edge, so 265 is just inside and 250 just
    // outside.
    img.draw(w);
    EXPECT_TRUE(near(img.at({600, 265}), kGreen));
    EXPECT_TRUE(near(img.at({600, 250}), kSky));
}

TEST_F(Scene, UnknownLookShowsThePlaceholderNotNothing) {
    sprite("missing", {640, 360}, {1, 1, 1, 1}, 0, "no_such_look");
    img.draw(w);
    const SDL_Color c = img.at({620, 322}); // clear of the cross and the label
    // High red and blue with low green means magenta. The sky's 127 or so would fail all three
    // checks, so a sprite that was not drawn is caught.
    EXPECT_GT(c.r, 200);
    EXPECT_GT(c.b, 200);
    EXPECT_LT(c.g, 60);
}

TEST_F(Scene, ButtonLooksPressedAndGreyedOut) {
    auto& c = canvas();
    auto& o = w.create("b", &c);
    o.set_position({640, 360});
    auto& b = o.add<engine::Button>();
    b.size = {200, 80};
    // Draws the world anew on each call, so it reads the button's state as it stands then, and
    // adds up the three channels at a point a little below the button's centre.
    auto brightness = [&] {
        img.draw(w);
        const SDL_Color p = img.at({640, 350});
        return p.r + p.g + p.b;
    };
    const int normal = brightness();
    b.pressed_visual = true;
    const int pressed = brightness();
    // Released again before the button is disabled, so the last picture shows the disabled look
    // alone.
    b.pressed_visual = false;
    b.interactable = false;
    img.draw(w);
    const SDL_Color grey = img.at({640, 350});
    EXPECT_LT(pressed, normal - 30);
    EXPECT_LT(std::abs(grey.r - grey.b), 20) << "not interactable: drawn grey";
}

TEST_F(Scene, AdvertCardCoversTheGameWithItsCloseButton) {
    sprite("game", {640, 360}, kRed);
    auto& net = w.ads();
    net.rewarded().load("test-unit");
    // The order matters: the advert is asked for, the network is moved on so that the load can
    // finish, and only then is it shown. The ASSERT below stops the test if none came up, since
    // the picture would then prove nothing.
    net.update(10);
    net.rewarded().show();
    ASSERT_TRUE(net.showing().has_value());
    img.draw(w);
    EXPECT_FALSE(near(img.at({640, 360}), kRed)) << "the game shows through the card";
    const engine::Rect close = engine::advert_close_button();
    const SDL_Color x = img.at((close.min + close.max) / 2 + Vec2{0.5f, 0.5f});
    // The mark must be light: of a possible 765, the sky adds up to about 380 and the red sprite
    // to 255, so neither could pass for it.
    EXPECT_GT(x.r + x.g + x.b, 500) << "no close button mark";
}

TEST_F(Scene, ScreenshotWritesAPngOrSaysWhyNot) {
    sprite("s", {640, 360}, kRed);
    const auto dir = std::filesystem::temp_directory_path();
    const std::string good = (dir / "drawing_test_shot.png").string();
    std::string err;
    ASSERT_TRUE(engine::screenshot(w, good, &err)) << err;
    // Reading the file back proves that it is a real image of the full screen size, not just that
    // a file was made. The loaded surface belongs to the test, which frees it.
    SDL_Surface* back = IMG_Load(good.c_str());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->w, 1280);
    EXPECT_EQ(back->h, 720);
    SDL_FreeSurface(back);
    std::filesystem::remove(good);
    // Emptied so that the path looked for below can only come from the second call.
    err.clear();
    EXPECT_FALSE(engine::screenshot(w, "/no/such/dir/shot.png", &err));
    EXPECT_NE(err.find("/no/such/dir"), std::string::npos) << err;
}

// ---- text

TEST(Fonts, EveryAccentOfTheFiveLanguagesHasAGlyph) {
    engine::Fonts fonts("");
    ASSERT_TRUE(fonts.ok()) << fonts.error();
    const char* accents = "áéíóúàèìòùâêîôûäëïöüÿçñãõœæÁÉÍÓÚÀÈÌÒÙÂÊÎÔÛÄËÏÖÜŸÇÑÃÕŒÆ¿¡«»ºª€—’";
    for (bool bold : {false, true}) {
        TTF_Font* f = fonts.get(24, bold);
        ASSERT_NE(f, nullptr);
        for (const char* p = accents; *p;) {
            Uint32 cp = 0;
            // Plain char may be signed; without the cast a lead byte could be negative and be
            // taken for a one-byte character.
            const auto c = static_cast<unsigned char>(*p);
            // In UTF-8 the lead byte tells the length: below 0x80 one byte, below 0xE0 two, below
            // 0xF0 three, else four. The string must be well formed, as the bytes that follow are
            // not checked.
            const int len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
            // The mask drops the length bits of the lead byte, and each later byte adds six more
            // bits. For é, C3 A9: C3 & 1F = 3, then 3 << 6 | 29 hex = E9, which is U+00E9.
            cp = len == 1 ? c : c & (0xFF >> (len + 1));
            for (int i = 1; i < len; ++i)
                cp = (cp << 6) | (static_cast<unsigned char>(p[i]) & 0x3F);
            // An EXPECT, not an ASSERT, so one run lists all the missing glyphs in both weights.
            EXPECT_TRUE(TTF_GlyphIsProvided32(f, cp))
                << "U+" << std::hex << cp << (bold ? " bold" : "");
            p += len;
        }
    }
}

TEST(Fonts, AMissingFontIsAClearErrorAndTextIsSkipped) {
    engine::Fonts fonts("/no/such/font.ttf");
    EXPECT_FALSE(fonts.ok());
    EXPECT_NE(fonts.error().find("/no/such/font.ttf"), std::string::npos);
    EXPECT_EQ(fonts.get(20, false), nullptr);
    std::unique_ptr<SDL_Surface, SurfaceDelete> s(
        SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888));
    std::unique_ptr<SDL_Renderer, SurfaceDelete> r(SDL_CreateSoftwareRenderer(s.get()));
    engine::TextCache cache(r.get(), fonts);
    // Without a font the cache answers null instead of an entry, and the painter below has to cope
    // with that.
    EXPECT_EQ(cache.get("hola", 20, false), nullptr);
    engine::Painter p(r.get(), &cache);
    p.text("hola", {10, 10}, 20, {1, 1, 1, 1}); // nothing drawn, nothing broken
}

// What the start-up check says of a font.path setting: only a font that opens passes.
TEST(Fonts, AFontPathIsCheckedBeforeUse) {
    const auto dir = std::filesystem::temp_directory_path() / "font-path-check";
    std::filesystem::create_directories(dir);
    const auto text = dir / "words.ttf";
    {
        std::FILE* f = std::fopen(text.c_str(), "w");
        std::fputs("definitely not a font", f);
        std::fclose(f);
    }
    // Each path gets one step further than the last: nothing there, a folder, a device that exists
    // but has no end to read to, and a regular file whose contents are no font.
    const std::pair<std::string, const char*> refused[] = {
        {(dir / "missing.ttf").string(), "font file not found"},
        {dir.string(), "is a folder"},
        {"/dev/zero", "is not a regular file"},
        {text.string(), "does not open"},
    };
    for (const auto& [path, why] : refused) {
        const std::string problem = engine::font_problem(path);
        EXPECT_NE(problem.find(why), std::string::npos) << path << ": " << problem;
        EXPECT_NE(problem.find(path), std::string::npos) << problem;
    }
    EXPECT_EQ(engine::font_problem(""), ""); // the default is looked for when drawing
    const engine::FontFiles found = engine::find_font_files("");
    // A machine may have no default font; the check is made only when one was found, and then the
    // search and the check must agree.
    if (found.error.empty()) {
        EXPECT_EQ(engine::font_problem(found.regular), "");
    }
    // A folder is no longer reported as a missing file when drawing either.
    EXPECT_NE(engine::Fonts(dir.string()).error().find("is a folder"), std::string::npos);
    std::filesystem::remove_all(dir);
}

TEST(Fonts, ANonFontFileDisablesTextWithAMessage) {
    const auto bad = std::filesystem::temp_directory_path() / "not_a_font.ttf";
    {
        std::FILE* f = std::fopen(bad.c_str(), "w");
        std::fputs("definitely not a font", f);
        // Closed before Fonts opens the file, so that the buffered words are really on disk.
        std::fclose(f);
    }
    engine::Fonts fonts(bad.string());
    // The font is asked for before ok() and error() are read, so those two are checked after a
    // real attempt to use it.
    EXPECT_EQ(fonts.get(20, false), nullptr);
    EXPECT_FALSE(fonts.ok());
    EXPECT_NE(fonts.error().find("does not open"), std::string::npos) << fonts.error();
    std::filesystem::remove(bad);
}

TEST(TextCache, StaysWithinItsBoundAndKeepsRecentStrings) {
    engine::Fonts fonts("");
    ASSERT_TRUE(fonts.ok()) << fonts.error();
    std::unique_ptr<SDL_Surface, SurfaceDelete> s(
        SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888));
    std::unique_ptr<SDL_Renderer, SurfaceDelete> r(SDL_CreateSoftwareRenderer(s.get()));
    // A bound of 8 against 40 different strings forces evictions: with the kept string and scores
    // 0 to 6 the cache is full, and score 7 must push one out.
    engine::TextCache cache(r.get(), fonts, 8);
    const auto* keep = cache.get("Monedas: 0", 20, true);
    ASSERT_NE(keep, nullptr);
    for (int i = 0; i < 40; ++i) {
        ASSERT_NE(cache.get("score " + std::to_string(i), 20, false), nullptr);
        cache.get("Monedas: 0", 20, true); // used every frame: must survive
        EXPECT_LE(cache.size(), 8u);
    }
    // Comparing addresses, not contents, since a string rendered again would look just the same.
    EXPECT_EQ(cache.get("Monedas: 0", 20, true), keep)
        << "a string in use was evicted and rendered again";
    // Size, weight, wrap width and alignment are part of the key.
    EXPECT_NE(cache.get("Monedas: 0", 21, true), cache.get("Monedas: 0", 20, true));
    // This pointer is read again after two more lookups; that is well within the bound of 8, so
    // its entry is still there.
    const auto* regular = cache.get("Monedas: 0", 20, false);
    EXPECT_NE(regular, cache.get("Monedas: 0", 20, true));
    const auto* wrapped = cache.get("Monedas: 0 — una línea larga", 20, false, 80);
    ASSERT_NE(wrapped, nullptr);
    EXPECT_GT(wrapped->h, regular->h) << "a wrapped string should take more than one line";
}

// How text sits in a box, in design pixels: on one line when it fits, else on lines made even
// (no lone last word), shrunk until it fits, keeping the text's own blanks and line breaks.
TEST(TextLayout, LinesAreBalancedAndTheTextKeptAsWritten) {
    engine::Fonts fonts("");
    ASSERT_TRUE(fonts.ok()) << fonts.error();
    // Made without a renderer: a layout is only measured from the fonts, and no texture is drawn.
    engine::TextCache cache(nullptr, fonts);
    struct Case {
        const char* text;
        float size, w, h;
        const char* lines;
    };
    const Case cases[] = {
        {"Autumn forest", 24, 230, 50, "Autumn forest"},
        {"Autumn forest 2", 24, 190, 60, "Autumn\nforest 2"},
        {"Duplicateur de score", 24, 200, 60, "Duplicateur\nde score"},
        {"You have the maximum amount of this power up", 30, 760, 120,
         "You have the maximum\namount of this power up"},
        {"Simulated banner  \xc2\xb7  unit", 24, 600, 80, "Simulated banner  \xc2\xb7  unit"},
        {"Nv\n3", 24, 300, 80, "Nv\n3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The last two arguments ask for bold and set 10 as the smallest pixel size.
        const auto* l = cache.layout(c.text, c.size, c.w, c.h, true, 10);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->lines, c.lines);
        EXPECT_TRUE(l->fits);
        // These boxes are all big enough at the full size, so breaking the line must be tried
        // before shrinking: "Autumn forest 2" takes two lines at 24 and is not made smaller to
        // stay on one.
        EXPECT_EQ(l->pixel_size, static_cast<int>(c.size));
    }
    // Too long for one line and too low for two: shrunk onto one line.
    const auto* shrunk = cache.layout("Power Up By Game", 24, 232, 44, true, 10);
    ASSERT_NE(shrunk, nullptr);
    EXPECT_LT(shrunk->pixel_size, 24);
    EXPECT_EQ(shrunk->lines, "Power Up By Game");
    // A word wider than the box at the smallest size still shows, overflowing.
    const auto* wide = cache.layout("Equipaggiare", 28, 20, 40, true, 10);
    ASSERT_NE(wide, nullptr);
    EXPECT_EQ(wide->pixel_size, 10);
    // The size stops at the floor of 10 and the word is not split, so fits is how a caller learns
    // that the text runs over its box.
    EXPECT_FALSE(wide->fits);
    EXPECT_EQ(wide->lines, "Equipaggiare");
}

} // namespace
