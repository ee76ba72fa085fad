// Number text, saturating conversion, random ranges, JSON output.
#include "engine/core/Json.h"
#include "engine/core/NumberText.h"
#include "engine/core/Random.h"

#include <clocale>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace engine;

// Pins number text, conversion to int, random ranges and JSON output at their edges, mostly
// through tables of input and expected result. The two float formats differ in when digits are
// rounded and whether an exponent may appear. The random test runs two equally seeded generators
// side by side, so both must make the same draws in the same order.
TEST(NumberText, GeneralFormSevenDigitsUpperCaseExponent) {
    const std::pair<float, const char*> cases[] = {
        {100.f, "100"},
        {523.9f, "523.9"},
        {0.f, "0"},
        {-0.f, "0"},
        {1e7f, "1E+07"},
        {9999999.f, "9999999"},
        {1.5f, "1.5"},
        {0.00001f, "1E-05"},
        {0.0001f, "0.0001"},
        {-2.25f, "-2.25"},
        {123456789.f, "1.234568E+08"},
        {0.1f, "0.1"},
    };
    for (auto [v, want] : cases)
        EXPECT_EQ(float_text(v), want) << v;
}

TEST(NumberText, PlainFormIsShortestAndNeverAnExponent) {
    // The nearest float to 123456789 is 123456792, and this form prints it in full where the
    // general form rounds to 1.234568E+08.
    const std::pair<float, const char*> cases[] = {
        {12345678.f, "12345678"},
        {0.f, "0"},
        {-0.f, "0"},
        {1e7f, "10000000"},
        {123456789.f, "123456792"},
        {523.9f, "523.9"},
        {0.1f, "0.1"},
        {-2.25f, "-2.25"},
        {0.00001f, "0.00001"},
        {std::nanf(""), "NaN"},
    };
    for (auto [v, want] : cases)
        EXPECT_EQ(float_text_plain(v), want) << v;
}

TEST(NumberText, IndependentOfTheProcessLocale) {
    // setlocale returns null for a locale that is not installed, so French is tried only when
    // German is missing.
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8") && !std::setlocale(LC_ALL, "fr_FR.UTF-8"))
        GTEST_SKIP() << "no locale with a decimal comma here";
    EXPECT_EQ(float_text(523.9f), "523.9");
    // The locale belongs to the whole process, so later tests would inherit it.
    std::setlocale(LC_ALL, "C");
}

TEST(NumberText, ToIntTruncatesTowardZeroAndSaturates) {
    // A plain cast of 1e20 or NaN to int is undefined in C++, so these rows need explicit handling
    // in to_int.
    const std::pair<float, int> cases[] = {
        {2.9f, 2},
        {-2.9f, -2},
        {0.f, 0},
        {1e20f, std::numeric_limits<int>::max()},
        {-1e20f, std::numeric_limits<int>::min()},
        {std::nanf(""), 0},
    };
    for (auto [v, want] : cases)
        EXPECT_EQ(to_int(v), want) << v;
}

TEST(RandomTest, RangesAndRepeatability) {
    Random a(42), b(42);
    bool saw_lo = false, saw_hi_minus_one = false, saw_lo_f = false;
    for (int i = 0; i < 5000; ++i) {
        const int v = a.range(3, 7);
        EXPECT_EQ(v, b.range(3, 7));
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 7) << "upper bound is exclusive";
        saw_lo |= v == 3;
        saw_hi_minus_one |= v == 6;
        const float f = a.range(1.0f, 2.0f);
        // The result is dropped, but without this draw b would fall behind a and the next integers
        // would differ.
        b.range(1.0f, 2.0f);
        ASSERT_GE(f, 1.0f);
        ASSERT_LE(f, 2.0f);
        saw_lo_f |= f < 1.01f;
    }
    EXPECT_TRUE(saw_lo && saw_hi_minus_one && saw_lo_f);
    EXPECT_EQ(a.range(5, 5), 5) << "empty range gives its lower end";
}

TEST(JsonTest, ObjectsKeepOrderAndNumbersRoundTrip) {
    Json o = Json::object();
    o.set("a", 5)
        .set("b", 1.5f)
        .set("s", "q\"\n")
        .set("n", Json())
        .set("l", Json(Json::Array{true, 2}));
    EXPECT_EQ(o.dump(), R"({"a":5,"b":1.5,"s":"q\"\n","n":null,"l":[true,2]})");
    EXPECT_EQ(Json(0.1f).dump(), "0.1");
    EXPECT_EQ(Json(std::nanf("")).dump(), "null");
}
