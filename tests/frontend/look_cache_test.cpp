// The look cache, offscreen with SDL's software renderer: a kept picture copied looks like the
// look drawn directly (turned, mirrored, tinted, see-through), a look is drawn again exactly when
// what it read changes (animator parameters, its time at its pose rate, its seed, its
// registration), memory stays within the budget and idle pictures go; and the CPU raster and
// blending under it: shared edges cover each pixel once, blending matches the formula.
#include "engine/render/Animator.h"
#include "engine/render/Blend.h"
#include "engine/render/LookCache.h"
#include "engine/render/Looks.h"
#include "engine/render/Raster.h"
#include "engine/render/TextCache.h"
#include "game/art/Looks.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

namespace {

using engine::Box;
using engine::Color;
using engine::LookContext;
using engine::Painter;
using engine::Vec2;

// One deleter type serves both owners: unique_ptr calls it with its own pointer type, and overload
// resolution picks the matching SDL function.
struct SdlDelete {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};

// A 240 x 240 software target with a painter that can draw through a look cache or directly.
class Canvas {
public:
    Canvas()
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, 240, 240, 32, SDL_PIXELFORMAT_ARGB8888)),
          sdl_(SDL_CreateSoftwareRenderer(surface_.get())), fonts_(""), text_(sdl_.get(), fonts_),
          painter_(sdl_.get(), &text_), cache_(sdl_.get(), fonts_) {}

    // Clears to grey, then draws `look` centred, `size` pixels, turned and mirrored, tinted.
    void draw(const char* look, Vec2 size, float degrees, bool mirror, Color tint,
              const LookContext& ctx, bool cached) {
        // The previous draw's pixels must go, or they would show through see-through looks and
        // spoil the comparison. Grey also leaves room for a look to come out lighter or darker
        // than its background.
        SDL_SetRenderDrawColor(sdl_.get(), 128, 128, 128, 255);
        SDL_RenderClear(sdl_.get());
        // A null cache makes the painter draw directly, which gives the reference picture. It is
        // set on each call because one Canvas serves both ways in turn.
        painter_.set_look_cache(cached ? &cache_ : nullptr);
        const Box box{0, 0, size.x, size.y};
        painter_.transform = engine::Transform::place(box, {120, 120}, size, degrees, mirror);
        painter_.tint = tint;
        painter_.look(look, box, ctx);
        // The order matters: the painter hands over what it has batched first, then SDL executes
        // its queued commands. Only after both does the surface hold the finished picture.
        painter_.flush();
        SDL_RenderFlush(sdl_.get());
        // Reads the surface as one block, which works because a 240-pixel row of 32-bit pixels
        // takes exactly 960 bytes and has no padding. A width or format with a padded pitch would
        // need a copy row by row.
        pixels_.assign(static_cast<const Uint32*>(surface_->pixels),
                       static_cast<const Uint32*>(surface_->pixels) + 240 * 240);
    }
    // The reference is to a buffer that the next draw overwrites, so a test that compares two
    // draws must copy the first.
    const std::vector<Uint32>& pixels() const { return pixels_; }
    engine::LookCache& cache() { return cache_; }

private:
    // Declaration order is part of the design: members are built from top to bottom and destroyed
    // from bottom to top. The cache and text therefore go before the renderer they were given, and
    // the renderer before the surface it draws into.
    std::unique_ptr<SDL_Surface, SdlDelete> surface_;
    std::unique_ptr<SDL_Renderer, SdlDelete> sdl_;
    engine::Fonts fonts_;
    engine::TextCache text_;
    Painter painter_;
    engine::LookCache cache_;
    std::vector<Uint32> pixels_;
};

// The two numbers catch different faults: the mean sees a slight shift spread over the picture,
// while far_off sees a few pixels that are badly wrong and would vanish in the mean.
struct Difference {
    double mean = 0;    // per channel, 0..255
    double far_off = 0; // share of pixels off by more than 48 in a channel (edges only)
};

// Both pictures must have the same size and not be empty, since b is indexed by a's length and the
// sums are divided by it. For 0x808080 against 0x80c080 only green differs, by 64: the sum grows
// by 64, and the pixel counts as far off because 64 is above 48.
Difference compare(const std::vector<Uint32>& a, const std::vector<Uint32>& b) {
    Difference d;
    long far = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        int worst = 0;
        // Shifts 0, 8 and 16 are blue, green and red of an ARGB8888 pixel; alpha is left out of
        // the comparison.
        for (int s = 0; s < 24; s += 8) {
            const int e = std::abs(static_cast<int>((a[i] >> s) & 0xff) -
                                   static_cast<int>((b[i] >> s) & 0xff));
            d.mean += e;
            worst = std::max(worst, e);
        }
        if (worst > 48) ++far;
    }
    d.mean /= static_cast<double>(a.size() * 3);
    d.far_off = static_cast<double>(far) / static_cast<double>(a.size());
    return d;
}

// See-through shapes that overlap: kept with its alpha, it must still blend shape by shape.
void draw_layers(Painter& p, const Box& b, const LookContext&) {
    // At 150 pixels wide the centres lie at x 60 and 90, close enough for the circles to overlap.
    // Red on the left and blue on the right make the look lopsided, so a lost mirroring would
    // show.
    p.circle(b.at(0.4f, 0.5f), b.w * 0.3f, engine::rgb(0xd04040, 0.6f));
    p.circle(b.at(0.6f, 0.5f), b.w * 0.3f, engine::rgb(0x4040d0, 0.6f));
    p.rect(b.sub(0.1f, 0.1f, 0.9f, 0.25f), engine::rgb(0xf0e020));
}

TEST(LookCache, AKeptPictureLooksLikeTheLookDrawnDirectly) {
    engine::register_look("t_layers", draw_layers);
    struct Case {
        const char* what;
        const char* look;
        Vec2 size;
        float degrees;
        bool mirror;
        Color tint;
    };
    const Case cases[] = {
        {"upright", "panel", {180, 120}, 0, false, {1, 1, 1, 1}},
        {"tinted", "button", {160, 70}, 0, false, {0.9f, 0.5f, 0.3f, 1}},
        {"turned", "button", {160, 70}, 30, false, {1, 1, 1, 1}},
        {"mirrored", "t_layers", {150, 150}, 0, true, {1, 1, 1, 1}},
        {"see-through, overlapping shapes", "t_layers", {150, 150}, 0, false, {1, 1, 1, 0.5f}},
        {"see-through, one shape", "round", {100, 100}, 0, false, {0.2f, 0.8f, 0.2f, 0.4f}},
        {"small", "slider_handle", {14, 14}, 0, false, {1, 1, 1, 1}},
    };
    Canvas canvas;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        canvas.draw(c.look, c.size, c.degrees, c.mirror, c.tint, {}, false);
        // This has to be a copy. With a reference, the second draw would overwrite the buffer and
        // the picture would be compared with itself, so the test could not fail.
        const auto direct = canvas.pixels();
        canvas.draw(c.look, c.size, c.degrees, c.mirror, c.tint, {}, true);
        const Difference d = compare(direct, canvas.pixels());
        // Exact equality is not asked for, since resampling a kept picture may shift edge pixels a
        // little. The second limit allows fewer than 576 of the 57,600 pixels to be far off.
        EXPECT_LT(d.mean, 1.5);
        EXPECT_LT(d.far_off, 0.01);
    }
}

// Test looks that count their drawings.
struct Counted {
    int draws = 0;
    int overlays = 0;
};
// Global because the looks are registered once for the whole suite and outlive each test's fixture
// object. They have to count somewhere that lasts as long as they do.
Counted counted;

class LookCacheReads : public ::testing::Test {
protected:
    // Runs once, before the first test of the suite. Each look raises its counter inside its
    // drawing function, so showing a kept picture leaves the count as it was.
    static void SetUpTestSuite() {
        engine::register_look("t_by_param", [](Painter& p, const Box& b, const LookContext& c) {
            ++counted.draws;
            // This read of "n" is the look's only use of the context, so neither time nor seed nor
            // another parameter may cause a new drawing.
            p.rect(b, game::button_palette(c.get_int("n")));
        });
        engine::register_look("t_clock", [](Painter& p, const Box& b, const LookContext& c) {
            ++counted.draws;
            // The sine runs from -1 to 1, so the alpha stays within 0 and 1.
            p.rect(b, engine::rgb(0x808080, 0.5f + 0.5f * static_cast<float>(std::sin(c.time))));
        });
        engine::register_look(
            "t_turning",
            [](Painter& p, const Box& b, const LookContext& c) {
                ++counted.draws;
                // The picture truly repeats each second, as the period of 1 given below promises.
                // A look whose period did not match its drawing would be shown with the wrong
                // pose.
                p.rect(b, engine::rgb(0x808080, static_cast<float>(std::fmod(c.time, 1.0))));
            },
            engine::LookOptions{.period = 1});
        engine::register_look("t_by_seed", [](Painter& p, const Box& b, const LookContext& c) {
            ++counted.draws;
            p.rect(b, engine::rgb(0x808080, c.seed));
        });
        engine::register_look(
            "t_with_overlay",
            [](Painter& p, const Box& b, const LookContext&) {
                ++counted.draws;
                p.rect(b, engine::rgb(0x2040c0));
            },
            engine::LookOptions{.overlay = [](Painter& p, const Box& b, const LookContext&) {
                ++counted.overlays;
                // In the 60-pixel box used here this square spans 24 to 36 both ways, so it covers
                // the pixel that centre() reads.
                p.rect(b.sub(0.4f, 0.4f, 0.6f, 0.6f), engine::rgb(0xff0000));
            }});
    }
    // GoogleTest builds a new fixture for each test, so the canvas and its cache start empty; only
    // the global counters need resetting by hand.
    void SetUp() override { counted = {}; }

    // Returns the running total since SetUp, not the drawings of this one call. An unchanged total
    // means the kept picture was used.
    int draws_after(const char* look, const LookContext& ctx) {
        canvas.draw(look, {60, 60}, 0, false, {1, 1, 1, 1}, ctx, true);
        return counted.draws;
    }
    // Row 120, column 120. A 60-pixel look centred on the canvas spans 90 to 150, so this pixel
    // lies well inside it.
    Uint32 centre() const { return canvas.pixels()[120 * 240 + 120]; }

    Canvas canvas;
};

TEST_F(LookCacheReads, AnimatorParametersItReadsAndOnlyThose) {
    engine::Animator a;
    a.set_int("n", 2);
    LookContext c;
    c.animator = &a;
    EXPECT_EQ(draws_after("t_by_param", c), 1);
    EXPECT_EQ(draws_after("t_by_param", c), 1) << "the same state drew again";
    a.set_int("n", 5);
    EXPECT_EQ(draws_after("t_by_param", c), 2) << "a parameter it reads changed: stale picture";
    a.set_float("unrelated", 3);
    EXPECT_EQ(draws_after("t_by_param", c), 2) << "a parameter it does not read drew again";
    // Going back to 2 after 5 shows that one look can hold several pictures at once, told apart by
    // the values it read.
    a.set_int("n", 2);
    EXPECT_EQ(draws_after("t_by_param", c), 2) << "the first picture should still be kept";
}

TEST_F(LookCacheReads, TimeAtThePoseRateAndTheSeedInSteps) {
    // A pose lasts 1/12 s, about 0.083: times 0.00 and 0.05 share pose 0, while 0.10 * 12 = 1.2 is
    // pose 1. With a period of 1, 5.21 becomes 0.21, and 0.21 * 12 = 2.52 is pose 2, as is 0.2 *
    // 12 = 2.4. Seeds 0.01 and 0.02 fall in step 0 of eight, 0.5 in step 4.
    struct Step {
        const char* look;
        double time;
        float seed;
        int draws; // drawings so far
    };
    // Twelve poses a second; a one-second period; eight seed steps.
    const Step steps[] = {
        {"t_clock", 0.00, 0, 1},    {"t_clock", 0.05, 0, 1},     {"t_clock", 0.10, 0, 2},
        {"t_turning", 0.2, 0, 3},   {"t_turning", 1.2, 0, 3},    {"t_turning", 5.21, 0, 3},
        {"t_by_seed", 7, 0.01f, 4}, {"t_by_seed", 9, 0.02f, 4},  {"t_by_seed", 9, 0.5f, 5},
        {"t_by_param", 1, 0, 6},    {"t_by_param", 99, 0.9f, 6},
    };
    // The expected counts add up across looks, so the steps depend on their order; adding or
    // moving one changes the numbers after it.
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.look) + " at " + std::to_string(s.time));
        LookContext c;
        c.time = s.time;
        c.seed = s.seed;
        EXPECT_EQ(draws_after(s.look, c), s.draws);
    }
}

TEST_F(LookCacheReads, AReplacedLookIsDrawnAgain) {
    engine::register_look("t_replaced", [](Painter& p, const Box& b, const LookContext&) {
        p.rect(b, engine::rgb(0xff0000));
    });
    // The size and context are the same in both draws, so the new registration is the only thing
    // that can tell the cache its picture is out of date.
    draws_after("t_replaced", {});
    const Uint32 before = centre();
    engine::register_look("t_replaced", [](Painter& p, const Box& b, const LookContext&) {
        p.rect(b, engine::rgb(0x00ff00));
    });
    draws_after("t_replaced", {});
    EXPECT_NE(centre(), before) << "the old look's picture was shown";
    EXPECT_EQ(centre() & 0xffffff, 0x00ff00u);
}

TEST_F(LookCacheReads, TheOverlayIsDrawnOverEveryCopyAndNeverKept) {
    for (int i = 0; i < 3; ++i)
        draws_after("t_with_overlay", {});
    EXPECT_EQ(counted.draws, 1);
    EXPECT_EQ(counted.overlays, 3);
    EXPECT_EQ(centre() & 0xffffff, 0xff0000u) << "the overlay is not on top";
}

TEST(LookCache, StaysWithinItsBudgetAndLetsIdlePicturesGo) {
    auto surface = std::unique_ptr<SDL_Surface, SdlDelete>(
        SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, SDL_PIXELFORMAT_ARGB8888));
    auto sdl = std::unique_ptr<SDL_Renderer, SdlDelete>(SDL_CreateSoftwareRenderer(surface.get()));
    engine::Fonts fonts("");
    engine::TextCache text(sdl.get(), fonts);
    Painter p(sdl.get(), &text);
    // At four bytes a pixel, the 34 sizes from 20 to 119 would add up to about 775,000 bytes,
    // nearly twelve times this budget. The largest alone, 119 * 119 * 4 = 56,644 bytes, would
    // still fit.
    const size_t budget = 64 * 1024;
    engine::LookCache cache(sdl.get(), fonts, budget);
    p.set_look_cache(&cache);
    for (int size = 20; size < 120; size += 3) { // every size its own picture
        const Box box{0, 0, static_cast<float>(size), static_cast<float>(size)};
        p.transform = engine::Transform::place(box, {128, 128}, {box.w, box.h}, 0, false);
        p.look("white", box, {});
        // Checked after each look rather than once at the end, so even a brief overshoot fails.
        EXPECT_LE(cache.bytes(), budget);
    }
    // Without this, a cache that kept nothing would meet the budget and pass.
    EXPECT_GT(cache.pictures(), 0u);
    // The <= gives kIdleFrames + 1 frames with nothing drawn, so the pictures go past the idle
    // limit instead of just reaching it.
    for (unsigned long i = 0; i <= engine::LookCache::kIdleFrames; ++i)
        cache.end_frame();
    EXPECT_EQ(cache.pictures(), 0u);
    // The byte count must fall to zero together with the pictures; a remainder would slowly eat
    // into the budget.
    EXPECT_EQ(cache.bytes(), 0u);
}

// ---- the CPU raster and blending under the cache

SDL_Vertex vertex(float x, float y, Uint8 alpha) {
    return {{x, y}, {255, 255, 255, alpha}, {0, 0}};
}

// Over clear pixels one layer of alpha 128 leaves 128, a missed pixel leaves 0, and a second layer
// would give about 128 + 128 * 127 / 255 = 192. The alpha alone thus tells how often a pixel was
// covered.
TEST(LookRaster, SharedEdgesCoverEachPixelOnce) {
    // Half-transparent shapes split into triangles: a pixel covered twice (or missed) shows as a
    // seam. Inside the shape every pixel must have exactly one layer of alpha.
    struct Case {
        const char* what;
        int sides; // a regular polygon around (32, 32), drawn as a fan from its centre
        float radius;
        float turn;
    };
    const Case cases[] = {
        {"square, diagonal split", 4, 20, 0.785398f},
        {"square, turned", 4, 20, 0.3f},
        {"triangle", 3, 22, 0.1f},
        {"octagon fan", 8, 24, 0},
        {"many thin slices", 48, 26, 0.05f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint32_t> pixels(64 * 64, 0);
        const engine::PixelTarget target{pixels.data(), 64, 64, 64};
        std::vector<SDL_Vertex> v{vertex(32, 32, 128)};
        std::vector<int> idx;
        for (int i = 0; i < c.sides; ++i) {
            const float a =
                c.turn + 6.2831853f * static_cast<float>(i) / static_cast<float>(c.sides);
            v.push_back(vertex(32 + c.radius * std::cos(a), 32 + c.radius * std::sin(a), 128));
            // Vertex 0 is the centre and the rim starts at 1. The modulo closes the fan: with 4
            // sides the last triangle is 0, 4, 1.
            idx.insert(idx.end(), {0, 1 + i, 1 + (i + 1) % c.sides});
        }
        engine::fill_triangles(target, v, idx);
        // A polygon's edges come closest to its centre at radius * cos(pi / sides). For the
        // triangle that is 22 * 0.5 = 11, and less the 1.5 margin 9.5, so pixels on the edge stay
        // out of the check.
        const float inner = c.radius * std::cos(3.14159265f / static_cast<float>(c.sides)) - 1.5f;
        int checked = 0;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                // Distances are measured from the pixel's centre, hence the half.
                const float dx = static_cast<float>(x) + 0.5f - 32,
                            dy = static_cast<float>(y) + 0.5f - 32;
                const uint32_t a = pixels[static_cast<size_t>(y * 64 + x)] >> 24;
                // Pixels between inner and radius + 1 are not judged, because the outline passes
                // through that ring.
                if (std::sqrt(dx * dx + dy * dy) < inner) {
                    ++checked;
                    EXPECT_EQ(a, 128u) << "at " << x << "," << y;
                } else if (std::sqrt(dx * dx + dy * dy) > c.radius + 1) {
                    EXPECT_EQ(a, 0u) << "drawn outside at " << x << "," << y;
                }
            }
        // Makes sure the loop really tested something. The smallest circle, radius 9.5, holds
        // about 280 pixels.
        EXPECT_GT(checked, 100);
    }
}

TEST(LookBlend, RowsBlendAsTheFormulaSaysWithAndWithoutTint) {
    std::mt19937 rng(7);
    auto premultiplied = [&] {
        // Each test draws a new number, so a quarter of the pixels are clear, 3/16 are opaque and
        // the rest have a random alpha. Clear and opaque would otherwise be rare.
        const uint32_t a = rng() % 4 == 0 ? 0 : rng() % 4 == 1 ? 255 : rng() % 256;
        auto c = [&] { return (rng() % 256) * a / 255; };
        return a << 24 | c() << 16 | c() << 8 | c();
    };
    for (engine::Tint8 tint : {engine::Tint8{}, engine::Tint8{200, 100, 50, 180}}) {
        // Lengths 1 and 3 never fill a group of four, 4 and 64 leave no remainder, and 7 needs
        // both paths.
        for (int n : {1, 3, 4, 7, 64}) { // the four-at-a-time part and the rest
            std::vector<uint32_t> src(static_cast<size_t>(n)), dst(static_cast<size_t>(n));
            for (auto& s : src)
                s = premultiplied();
            for (auto& d : dst)
                d = rng();
            auto out = dst;
            engine::blend_row(out.data(), src.data(), n, tint);
            for (int i = 0; i < n; ++i) {
                const uint32_t s = src[static_cast<size_t>(i)], d = dst[static_cast<size_t>(i)];
                // The tint's alpha scales the source's coverage: with tint.a at 180, am is 0.706,
                // so an opaque source still lets 0.294 of the destination through.
                const double am = tint.a / 255.0, a = (s >> 24) / 255.0 * am;
                // Listed blue, green, red, alpha to match the bytes from the low end of the word.
                // The colours are multiplied by am as well, because a premultiplied colour must
                // shrink with its alpha.
                const double mod[4] = {tint.b * am / 255, tint.g * am / 255, tint.r * am / 255, am};
                for (int ch = 0; ch < 4; ++ch) {
                    const double sc = ((s >> (8 * ch)) & 0xff) * mod[ch];
                    const double want = sc + ((d >> (8 * ch)) & 0xff) * (1 - a);
                    const double got = (out[static_cast<size_t>(i)] >> (8 * ch)) & 0xff;
                    // The reference is computed in floating point and the row in 8-bit values, so
                    // rounding may put them more than one step apart.
                    EXPECT_NEAR(got, std::min(255.0, want), 1.6)
                        << "pixel " << i << " channel " << ch;
                }
            }
        }
    }
}

TEST(LookBlend, APictureKeptAsRunsBlendsExactlyAsItsWholeRows) {
    // Flat colours with stretches of their own pixels between them: clear air, opaque hills, a
    // see-through haze, and noisy edges; rows longer than one run can hold.
    std::mt19937 rng(11);
    const int w = 70000, h = 6;
    const uint32_t flats[] = {0, 0xff3a6b2c, 0x80402010, 0xffffffff};
    std::vector<uint32_t> pixels;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w;) {
            // Stretches are at most 40 pixels long while x is below 400, so the narrow range 3 to
            // 17 meets short ones; further on they reach 9,000.
            const int n = 1 + static_cast<int>(rng() % (x < 400 ? 40 : 9000));
            const bool noisy = rng() % 3 == 0;
            const uint32_t flat = flats[rng() % 4];
            // The inner loop advances x itself and stops at w, so each row gets exactly w pixels.
            // Finding a row at y * w later relies on that.
            for (int i = 0; i < n && x < w; ++i, ++x) {
                const uint32_t a = rng() % 256;
                // Green is drawn from 0 to a, which keeps the noisy pixels validly premultiplied.
                pixels.push_back(noisy ? a << 24 | (rng() % (a + 1)) << 8 : flat);
            }
        }
    const engine::RunPixels runs = engine::to_runs(pixels.data(), w, h, 8);
    ASSERT_FALSE(runs.empty());
    // Three bytes a pixel, against four when kept whole: the runs must save at least a quarter,
    // here 420,000 of 1,680,000 bytes.
    EXPECT_LE(runs.bytes(), pixels.size() * 3);
    EXPECT_EQ(engine::from_runs(runs), pixels);
    for (engine::Tint8 tint : {engine::Tint8{}, engine::Tint8{200, 100, 50, 180}})
        for (bool copy : {false, true})
            for (auto [x0, x1] : {std::pair{0, w}, std::pair{3, 17}, std::pair{65530, 65541}}) {
                for (int y = 0; y < h; ++y) {
                    std::vector<uint32_t> want(static_cast<size_t>(w)), got;
                    for (auto& d : want)
                        d = rng();
                    got = want;
                    const uint32_t* row = pixels.data() + static_cast<long>(y) * w;
                    // In copy mode the pixels replace the destination as they are, and the tint
                    // has no effect even when one is passed.
                    if (copy)
                        std::copy(row + x0, row + x1, want.begin() + x0);
                    else
                        engine::blend_row(want.data() + x0, row + x0, x1 - x0, tint);
                    // Takes the start of the destination row and finds columns x0 up to but not
                    // including x1 itself, whereas blend_row above gets pointers already moved to
                    // x0 and a count.
                    engine::blend_run_row(got.data(), runs, y, x0, x1, tint, copy);
                    // Compares the full row, so a write outside x0 to x1 fails too: those columns
                    // must keep their random start values.
                    ASSERT_EQ(got, want) << "row " << y << " columns " << x0 << ".." << x1;
                }
            }
    // Noise does not get smaller as runs: it stays whole.
    std::vector<uint32_t> noise(256 * 16);
    for (auto& n : noise)
        n = rng();
    // An empty result is how to_runs declines, so a caller has to check empty() and keep the whole
    // pixels in that case.
    EXPECT_TRUE(engine::to_runs(noise.data(), 256, 16, 8).empty());
}

TEST(LookBlend, AFlatSeeThroughColourBlendsExactlyAsOnePixelAtATime) {
    // The window's see-through shapes are filled a row at a time: four pixels at once and the
    // rest one by one must agree to the bit, over any pixels, for every alpha.
    std::mt19937 rng(11);
    auto one = [](uint32_t d, uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
        // Divides by 255 with rounding, using only shifts. For 200 * 127 = 25,400 it gives (25,528
        // + 99) >> 8 = 100, where the exact quotient is 99.6.
        auto div255 = [](uint32_t x) { return (x + 128 + ((x + 128) >> 8)) >> 8; };
        const uint32_t inv = 255 - a;
        auto ch = [&](uint32_t s, int shift) {
            return std::min(255u, s + div255(((d >> shift) & 0xff) * inv)) << shift;
        };
        // The colour arrives straight and is multiplied by alpha here; alpha itself goes in
        // unscaled as its own source value.
        return ch(a, 24) | ch(div255(r * a), 16) | ch(div255(g * a), 8) | ch(div255(b * a), 0);
    };
    // Steps of 5 give 52 alphas and land on both ends, 0 and 255, where a shortcut for clear or
    // opaque would differ.
    for (uint32_t a = 0; a < 256; a += 5) {
        for (int n : {1, 3, 4, 9, 37}) {
            std::vector<uint32_t> row(static_cast<size_t>(n));
            for (auto& d : row)
                d = rng();
            // The row is blended in place, so the old pixels must be saved for the reference.
            const auto before = row;
            const uint32_t r = rng() % 256, g = rng() % 256, b = rng() % 256;
            engine::blend_solid_row(row.data(), n, static_cast<uint8_t>(r), static_cast<uint8_t>(g),
                                    static_cast<uint8_t>(b), static_cast<uint8_t>(a));
            for (int i = 0; i < n; ++i)
                ASSERT_EQ(row[static_cast<size_t>(i)],
                          one(before[static_cast<size_t>(i)], r, g, b, a))
                    << "alpha " << a << ", pixel " << i << " of " << n;
        }
    }
}

TEST(LookRaster, AClippedFillIsTheWholeFillCutToTheClip) {
    // A scroll view's viewport clips what is filled into the window: inside it the pixels are
    // exactly those of the unclipped fill, outside it nothing is touched.
    std::vector<SDL_Vertex> v{vertex(3.3f, 5.7f, 200), vertex(60.2f, 12.1f, 90),
                              vertex(20.8f, 61.4f, 255), vertex(58.9f, 55.5f, 140)};
    v[1].color.r = 40, v[2].color.g = 10; // not flat: the interpolated rows too
    const std::vector<int> idx{0, 1, 2, 1, 3, 2};
    // Both buffers start from the same non-zero background, so an untouched pixel can be told from
    // one that was cleared.
    std::vector<uint32_t> whole(64 * 64, 0x11223344u), clipped = whole;
    engine::fill_triangles({whole.data(), 64, 64, 64}, v, idx);
    engine::PixelTarget cut{clipped.data(), 64, 64, 64};
    // The clip covers columns 10 to 40 and rows 17 to 38, since 10 + 31 = 41 and 17 + 22 = 39 are
    // the first ones outside.
    cut.clip_x = 10, cut.clip_y = 17, cut.clip_w = 31, cut.clip_h = 22;
    engine::fill_triangles(cut, v, idx);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const bool in = x >= 10 && x < 41 && y >= 17 && y < 39;
            const auto i = static_cast<size_t>(y * 64 + x);
            ASSERT_EQ(clipped[i], in ? whole[i] : 0x11223344u) << "at " << x << "," << y;
        }
}

TEST(LookBlend, StraightColoursAgainAndNoDarkEdgesWhenFiltered) {
    // Premultiplied half-red becomes straight red; the clear pixel beside it takes its colour.
    std::vector<uint32_t> row{0x80800000u, 0x00000000u, 0xff00ff00u};
    EXPECT_FALSE(engine::unpremultiply_row(row.data(), 3));
    // Red 128 at alpha 128 becomes 128 * 255 / 128 = 255, and the alpha stays.
    EXPECT_EQ(row[0], 0x80ff0000u);
    // Must follow the step to straight colours: the mean of red 255 and 0 is 127, or 0x7f, while
    // the premultiplied 128 would have given only 0x40. The neighbours count equally, whatever
    // their alpha.
    engine::bleed_edges(row.data(), 3, 1, 3);
    EXPECT_EQ(row[1] >> 24, 0u) << "a clear pixel must stay clear";
    EXPECT_EQ(row[1] & 0xffffff, 0x7f7f00u) << "it takes the mean of its visible neighbours";
}

} // namespace

// The game's "button" takes its colour from the animator's button-colour parameter ("color", or
// a menu button's own "btn_..."), and is otherwise the engine's blue button.
TEST(GameButton, DrawsTheColourItsAnimatorNames) {
    game::register_game_looks();
    for (int n = 0; n <= 9; ++n)
        engine::register_look("t_button_" + std::to_string(n),
                              [n](Painter& p, const Box& b, const LookContext& c) {
                                  // Draws with a fixed palette number and never asks the animator,
                                  // so the expected picture does not depend on the lookup under
                                  // test. n is captured by value because the look outlives the
                                  // loop.
                                  engine::draw_button(p, b, game::button_palette(n), c.dimmed);
                              });
    engine::register_look("t_button_blue", [](Painter& p, const Box& b, const LookContext& c) {
        engine::draw_button(p, b, engine::rgb(0x3a7bd5), c.dimmed);
    });
    struct Case {
        const char* param; // nullptr: no colour parameter
        int number;
        const char* want;  // the look it must match
        const char* other; // a look it must not match
    };
    // Number 0 must count as a real colour and not as "unset". "zona" is set but is not a colour
    // parameter, so it falls back to blue just like having none.
    const Case cases[] = {
        {"color", 2, "t_button_2", "t_button_blue"},    {"color", 0, "t_button_0", "t_button_1"},
        {"btn_home", 5, "t_button_5", "t_button_blue"}, {"btn_info", 9, "t_button_9", "t_button_8"},
        {"zona", 3, "t_button_blue", "t_button_3"},     {nullptr, 0, "t_button_blue", "t_button_0"},
    };
    Canvas canvas;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.param ? c.param : "none") + " " + std::to_string(c.number));
        engine::Animator a;
        if (c.param) a.set_int(c.param, c.number);
        LookContext ctx;
        ctx.animator = &a;
        // Drawn without the cache, so a failure here points to the choice of colour and not to a
        // stale picture.
        canvas.draw("button", {160, 70}, 0, false, {1, 1, 1, 1}, ctx, false);
        const auto button = canvas.pixels();
        canvas.draw(c.want, {160, 70}, 0, false, {1, 1, 1, 1}, ctx, false);
        EXPECT_LT(compare(button, canvas.pixels()).mean, 0.01);
        canvas.draw(c.other, {160, 70}, 0, false, {1, 1, 1, 1}, ctx, false);
        // The button fills 11,200 of 57,600 pixels, so the mean over the canvas is diluted about
        // five times: its colours must differ by just over 5 a channel on average. This proves the
        // close match above is not due to lookalike colours.
        EXPECT_GT(compare(button, canvas.pixels()).mean, 1.0);
    }
}
