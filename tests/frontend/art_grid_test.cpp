// Every game look drawn offscreen in a labelled grid, pages of 40 cells. The PNGs stay in the
// build folder (art_grid_1.png ...) for a person to look at; the checks catch a look that is
// missing (the magenta placeholder), draws nothing, or ignores the animator parameters it reads.
#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Looks.h"
#include "engine/render/Sprite.h"
#include "engine/render/Window.h"
#include "engine/ui/Widgets.h"
#include "game/art/Looks.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Eight columns of 160 and five rows of 144 make 1280 x 720, exactly the size of a screenshot, so
// a cell's place in the world and in the image can be worked out from its index alone.
constexpr int kCols = 8, kRows = 5, kCellW = 160, kCellH = 144;
// measure() compares against a literal 128 per channel, which is this grey at 0.5, so a change
// here needs the same change there.
const engine::Color kBackground{0.5f, 0.5f, 0.5f, 1}; // a grey no look uses much of

// With params empty the object gets no Animator at all. label is both the object's name and the
// caption.
struct Cell {
    std::string look;
    std::function<void(engine::Animator&)> params; // optional
    std::string label;
};

bool wide(const std::string& look) {
    for (const char* w :
         {"ground", "backdrop", "sky", "water", "wind", "log", "platform", "stars", "cloak"})
        if (look.starts_with(w)) return true;
    return false;
}

// Owns the loaded picture and frees it in the destructor, so pass it by reference as measure()
// does. s is null when the file does not load, and at() may then not be called.
struct Surface {
    SDL_Surface* s = nullptr;
    explicit Surface(const std::string& path) : s(IMG_Load(path.c_str())) {
        if (s) {
            // at() reads pixels as 32-bit ARGB, while a PNG may load in another layout. The
            // conversion makes a new surface, so the loaded one is freed here.
            SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(s);
            s = c;
        }
    }
    ~Surface() { SDL_FreeSurface(s); }
    SDL_Color at(int x, int y) const {
        // pitch counts bytes and may include padding, so the row is found through a byte pointer
        // before it is read as 32-bit pixels. Nothing checks x and y against the picture's size.
        const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
        const Uint32 v = reinterpret_cast<const Uint32*>(row)[x];
        return {static_cast<Uint8>(v >> 16), static_cast<Uint8>(v >> 8), static_cast<Uint8>(v),
                255};
    }
};

struct CellStats {
    double drawn = 0;   // share of the cell's art area that differs from the background
    double magenta = 0; // share that is placeholder magenta
    std::vector<Uint8> pixels;
};

// The cell's art area in image pixels (y down).
SDL_Rect art_rect(int index) {
    const int col = index % kCols, row = index / kCols;
    // Index 9 is column 1, row 1: x 168, y 148, 144 wide and 114 high. The art ends 26 pixels
    // above the cell's bottom edge, which leaves the caption's strip out of the measurement.
    return {col * kCellW + 8, row * kCellH + 4, kCellW - 16, kCellH - 30};
}

CellStats measure(const Surface& img, int index) {
    const SDL_Rect r = art_rect(index);
    CellStats st;
    long drawn = 0, magenta = 0, total = 0;
    for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x) {
            const SDL_Color c = img.at(x, y);
            ++total;
            st.pixels.insert(st.pixels.end(), {c.r, c.g, c.b});
            // The three differences are summed, and the slack of 24 absorbs rounding of the
            // background (0.5 may become 127 or 128). Parts of a look close to this grey count as
            // not drawn.
            if (std::abs(c.r - 128) + std::abs(c.g - 128) + std::abs(c.b - 128) > 24) ++drawn;
            if (c.r > 220 && c.g < 40 && c.b > 220) ++magenta;
        }
    st.drawn = static_cast<double>(drawn) / static_cast<double>(total);
    st.magenta = static_cast<double>(magenta) / static_cast<double>(total);
    return st;
}

// Draws one page of cells and reads it back.
std::vector<CellStats> draw_page(const std::vector<Cell>& cells, const std::string& png) {
    // Does not split its input: more than 40 cells would put art_rect() below the image, and
    // measure() would read past its pixels.
    engine::World w;
    w.make_current();
    auto& cam_obj = w.create("Camera");
    cam_obj.set_position({640, 360});
    auto& cam = cam_obj.add<engine::Camera>();
    cam.size = 360; // one world unit per pixel
    cam.background = kBackground;
    auto& canvas = w.create("Canvas");
    canvas.add<engine::Canvas>();
    for (size_t i = 0; i < cells.size(); ++i) {
        const int col = static_cast<int>(i) % kCols, row = static_cast<int>(i) / kCols;
        const float cx = static_cast<float>(col * kCellW + kCellW / 2);
        const float top = 720.0f - static_cast<float>(row * kCellH);
        const SDL_Rect r = art_rect(static_cast<int>(i));
        auto& o = w.create(cells[i].label);
        // World y runs up and image y down, so this must land on the centre of art_rect(): for
        // index 9, top is 576 and y 515, which is image row 205 = 148 + 57.
        o.set_position({cx, top - 4 - static_cast<float>(r.h) / 2});
        auto& s = o.add<engine::Sprite>();
        s.look = cells[i].look;
        s.size = wide(cells[i].look)
                     ? engine::Vec2{static_cast<float>(r.w), static_cast<float>(r.h) * 0.7f}
                     : engine::Vec2{static_cast<float>(r.h), static_cast<float>(r.h)};
        if (cells[i].params) cells[i].params(o.add<engine::Animator>());
        auto& label = w.create("label", &canvas);
        label.set_position({cx, top - static_cast<float>(kCellH) + 13});
        auto& t = label.add<engine::Text>();
        t.text = cells[i].label;
        t.font_size = 15;
        t.size = {kCellW - 6, 22};
        t.color = {0.05f, 0.05f, 0.1f, 1};
    }
    std::string err;
    // ASSERT cannot be used in a function that returns a value, so a failure is only recorded
    // here; callers see an empty result and stop on its size.
    EXPECT_TRUE(engine::screenshot(w, png, &err)) << err;
    Surface img(png);
    EXPECT_NE(img.s, nullptr) << IMG_GetError();
    std::vector<CellStats> out;
    if (!img.s) return out;
    for (size_t i = 0; i < cells.size(); ++i)
        out.push_back(measure(img, static_cast<int>(i)));
    return out;
}

std::string page_png(int page) {
    std::string base = ART_GRID_PNG;
    // Cuts a four-character extension to put the number before it. Numbers 0 and 9 belong to two
    // tests below, and the look pages count from 1.
    return base.substr(0, base.size() - 4) + "_" + std::to_string(page) + ".png";
}

class ArtGrid : public ::testing::Test {
protected:
    static void SetUpTestSuite() { game::register_game_looks(); }
};

TEST_F(ArtGrid, EveryLookIsRegistered) {
    for (const auto& name : game::game_look_names())
        EXPECT_TRUE(engine::look_exists(name)) << name;
}

TEST_F(ArtGrid, EveryLookDrawsSomethingAndNoneIsThePlaceholder) {
    const auto names = game::game_look_names();
    std::vector<Cell> all;
    for (const auto& n : names)
        all.push_back({n, {}, n});
    for (size_t first = 0, page = 1; first < all.size(); first += kCols * kRows, ++page) {
        const std::vector<Cell> cells(
            all.begin() + static_cast<long>(first),
            all.begin() + static_cast<long>(std::min(all.size(), first + kCols * kRows)));
        const auto stats = draw_page(cells, page_png(static_cast<int>(page)));
        ASSERT_EQ(stats.size(), cells.size());
        for (size_t i = 0; i < cells.size(); ++i) {
            SCOPED_TRACE(cells[i].look);
            // Star sets are sparse by nature; everything else fills a fair part of its cell.
            const double least = cells[i].look.starts_with("stars") ? 0.01 : 0.04;
            EXPECT_GT(stats[i].drawn, least) << "draws (almost) nothing";
            EXPECT_LT(stats[i].magenta, 0.02) << "looks like the missing-art placeholder";
        }
    }
}

TEST_F(ArtGrid, UnknownLookDrawsThePlaceholder) {
    // Proves that measure() recognises the placeholder; without it the magenta limit in the test
    // above could pass for a placeholder of another colour.
    const auto stats = draw_page({{"no_such_look", {}, "no_such_look"}}, page_png(0));
    ASSERT_EQ(stats.size(), 1u);
    EXPECT_GT(stats[0].magenta, 0.2);
}

// Looks that read animator parameters must change with them; a table of (look, parameter set,
// the look it must differ from).
TEST_F(ArtGrid, AnimatorParametersChangeTheLook) {
    using A = engine::Animator;
    // The pairs below refer to these cells by position, so add new ones at the end. Cell 3 sets
    // salto to false and must still differ from cell 0, which leaves it unset: the two are not the
    // same to the bear.
    const std::vector<Cell> cells = {
        {"bear", [](A& a) { a.set_float("Velocidad_oso", 0); }, "bear standing"},
        {"bear", [](A& a) { a.set_bool("rodar", true); }, "bear rodar"},
        {"bear", [](A& a) { a.set_bool("capa", true); }, "bear capa"},
        {"bear", [](A& a) { a.set_bool("salto", false); }, "bear salto=false"},
        {"bear", [](A& a) { a.set_bool("choque_pedra", true); }, "bear choque_pedra"},
        {"coin", {}, "coin"},
        {"coin", [](A& a) { a.set_bool("monedas_dobles", true); }, "coin x2"},
        {"coin",
         [](A& a) {
             a.set_bool("moneda_4", true);
             a.set_bool("monedas_dobles", true);
         },
         "coin x4"},
        {"stone", [](A& a) { a.set_int("zona_enemigo", 1); }, "stone 1"},
        {"stone", [](A& a) { a.set_int("zona_enemigo", 12); }, "stone 12"},
        {"golem", [](A& a) { a.set_int("zona_enemigo", 3); }, "golem 3"},
        {"golem", [](A& a) { a.set_int("zona_enemigo", 9); }, "golem 9"},
        {"sky", [](A& a) { a.set_int("cielo", 1); }, "sky 1"},
        {"sky", [](A& a) { a.set_int("cielo", 3); }, "sky 3"},
        {"water", [](A& a) { a.set_int("agua", 1); }, "water 1"},
        {"water", [](A& a) { a.set_int("agua", 2); }, "water 2"},
        {"gift", [](A& a) { a.set_int("abrir", 0); }, "gift shut"},
        {"gift", [](A& a) { a.set_int("abrir", 1); }, "gift open"},
    };
    // Pairs that must differ: (index, index).
    const std::pair<int, int> differ[] = {{0, 1}, {0, 2}, {0, 3},   {0, 4},   {5, 6},   {6, 7},
                                          {5, 7}, {8, 9}, {10, 11}, {12, 13}, {14, 15}, {16, 17}};
    const auto stats = draw_page(cells, page_png(9));
    ASSERT_EQ(stats.size(), cells.size());
    for (auto [a, b] : differ) {
        SCOPED_TRACE(cells[static_cast<size_t>(a)].label + " vs " +
                     cells[static_cast<size_t>(b)].label);
        const auto& pa = stats[static_cast<size_t>(a)].pixels;
        const auto& pb = stats[static_cast<size_t>(b)].pixels;
        ASSERT_EQ(pa.size(), pb.size());
        size_t changed = 0;
        // Uint8 values are promoted to int before the subtraction, so differences can be negative
        // and std::abs works; each step of 3 is one pixel.
        for (size_t i = 0; i < pa.size(); i += 3)
            if (std::abs(pa[i] - pb[i]) + std::abs(pa[i + 1] - pb[i + 1]) +
                    std::abs(pa[i + 2] - pb[i + 2]) >
                30)
                ++changed;
        // More than 3% of 16416 pixels, so at least 493 must change.
        EXPECT_GT(static_cast<double>(changed) / static_cast<double>(pa.size() / 3), 0.03);
    }
}

} // namespace
