// The look registry: how a sprite's look name finds its drawing and its variant.
#include "engine/render/Animator.h"
#include "engine/render/Looks.h"
#include "game/art/Looks.h"

#include <gtest/gtest.h>

namespace {

// Registers four test looks in the engine's look registry once for the suite, then asks the
// registry to resolve names against them and against the engine's own looks. The later tests need
// no fixture: they build a look context over an animator to check typed parameter reads and
// variant parsing, and compare the button palette's colours pair by pair.
class LookRegistry : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The lambda copies the pointer n, which stays valid after the loop because it points to a
        // string literal.
        for (const char* n : {"t_stone", "t_rolling_stone", "t_logo_letter", "t_coin_1"})
            engine::register_look(n, [n](engine::Painter&, const engine::Box&,
                                         const engine::LookContext&) { last_drawn = n; });
    }
    static inline std::string last_drawn;
};

TEST_F(LookRegistry, NamesResolveToTheLongestRegisteredPrefix) {
    struct Case {
        const char* name;
        bool found;
        const char* variant;
    };
    const Case cases[] = {
        {"t_stone", true, ""},
        {"t_stone_7", true, "7"},
        {"t_rolling_stone_12", true, "12"}, // not "t_stone"'s "rolling_..."
        {"t_logo_letter_F", true, "F"},
        {"t_coin_1", true, ""},                 // an exact name wins over its prefix
        {"t_coin_2", false, ""},                // "t_coin" itself is not registered
        {"t_stone_debris_4", true, "debris_4"}, // cut again and again
        {"t_nothing", false, ""},
        {"", false, ""},
        {"_", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The sentinel shows that a match writes the variant even when it is empty: for "t_stone",
        // an untouched "unset" would fail against "".
        std::string_view variant = "unset";
        const auto* fn = engine::find_look(c.name, &variant);
        EXPECT_EQ(fn != nullptr, c.found);
        // On a miss the variant is not checked, so the "" in those rows is only filler.
        if (c.found) {
            EXPECT_EQ(variant, c.variant);
        }
    }
}

TEST_F(LookRegistry, EngineLooksArePresentWithoutRegistering) {
    for (const char* n :
         {"panel", "button", "slider_track", "slider_handle", "white", "round", "sparkle"})
        EXPECT_TRUE(engine::look_exists(n)) << n;
}

TEST(LookContext, ReadsAnimatorParametersWithFallbacks) {
    engine::Animator a;
    a.set_int("zona_enemigo", 7);
    a.set_float("Velocidad_oso", 3.5f);
    a.set_bool("rodar", true);
    engine::LookContext c;
    EXPECT_EQ(c.get_int("zona_enemigo", 5), 5) << "no animator: the fallback";
    // The context keeps a pointer, so the animator must outlive these reads.
    c.animator = &a;
    EXPECT_EQ(c.get_int("zona_enemigo", 5), 7);
    EXPECT_EQ(c.get_int("missing", 5), 5);
    // 3.5 has to truncate; rounding would give 4, and a failed read the fallback 0.
    EXPECT_EQ(c.get_int("Velocidad_oso", 0), 3) << "a float read as an int";
    EXPECT_FLOAT_EQ(c.get_float("zona_enemigo"), 7.0f) << "an int read as a float";
    EXPECT_TRUE(c.get_bool("rodar"));
    EXPECT_FALSE(c.get_bool("zona_enemigo")) << "an int is not a bool";
    EXPECT_TRUE(c.has("rodar"));
    EXPECT_FALSE(c.has("saltar"));
    // The whole variant must be a number: "3x" yields the fallback -1, not 3, while "-2" shows
    // that a sign is accepted.
    for (auto [v, expected] : {std::pair{"12", 12}, {"", -1}, {"F", -1}, {"3x", -1}, {"-2", -2}}) {
        c.variant = v;
        EXPECT_EQ(c.variant_number(-1), expected) << v;
    }
}

TEST(ButtonPalette, TenColoursAndBlackOutOfRange) {
    // Starting m at n + 1 compares each of the 45 pairs once.
    for (int n = 0; n <= 9; ++n)
        for (int m = n + 1; m <= 9; ++m)
            EXPECT_NE(game::button_palette(n), game::button_palette(m)) << n << " " << m;
    // One step past either end falls back to entry 0.
    EXPECT_EQ(game::button_palette(-1), game::button_palette(0));
    EXPECT_EQ(game::button_palette(10), game::button_palette(0));
}

} // namespace
