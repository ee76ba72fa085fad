// The rules behind the bear's frame step: the world-speed table, the score rate with its
// multiplier label, and the revive countdown label.
#include "game/run/Oso.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace {

struct CasoVelocidad {
    float t;
    std::optional<float> velocidad;
};

TEST(VelocidadDeTabla, StepsWithRunTimeAndKeepsTheLastValueAtExactBounds) {
    const CasoVelocidad casos[] = {
        {0.0f, 6.0f},           {0.016f, 6.0f},
        {14.99f, 6.0f},         {15.0f, std::nullopt},
        {15.01f, 6.5f},         {29.9f, 6.5f},
        {30.0f, std::nullopt},  {45.0f, 7.0f},
        {60.0f, std::nullopt},  {74.9f, 7.5f},
        {75.0f, std::nullopt},  {75.1f, 8.5f}, // no 8: from 7.5 straight to 8.5
        {90.0f, std::nullopt},  {100.0f, 9.0f},
        {105.0f, std::nullopt}, {110.0f, 9.5f},
        {120.0f, std::nullopt}, {149.9f, 10.0f},
        {150.0f, std::nullopt}, {150.1f, 11.0f},
        {5000.0f, 11.0f},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.t);
        EXPECT_EQ(Oso::velocidad_de_tabla(c.t), c.velocidad);
    }
}

// The speed rule written out as conditions, one per row, each with its strict bounds.
std::optional<float> velocidad_por_condiciones(float t) {
    if (t < 15) return 6.0f;
    if (t > 15 && t < 30) return 6.5f;
    if (t > 30 && t < 60) return 7.0f;
    if (t > 60 && t < 75) return 7.5f;
    if (t > 75 && t < 90) return 8.5f;
    if (t > 90 && t < 105) return 9.0f;
    if (t > 105 && t < 120) return 9.5f;
    if (t > 120 && t < 150) return 10.0f;
    if (t > 150) return 11.0f;
    return std::nullopt;
}

TEST(VelocidadDeTabla, AnswersAsTheConditionsAtEveryBoundAndBetween) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    const float bordes[] = {15, 30, 60, 75, 90, 105, 120, 150};
    std::vector<float> casos = {-inf,  -1000.0f, -15.0f,
                                -0.0f, 0.0f,     1e-30f,
                                1e9f,  inf,      std::numeric_limits<float>::quiet_NaN()};
    float antes = 0;
    for (const float b : bordes) {
        // The bound itself, the nearest floats on either side, and the middle of the row below.
        casos.insert(casos.end(), {b, std::nextafter(b, -inf), std::nextafter(b, inf),
                                   (antes + b) / 2, b - 0.01f, b + 0.01f});
        antes = b;
    }
    for (float t = -2; t <= 200; t += 0.125f)
        casos.push_back(t);
    for (const float t : casos) {
        SCOPED_TRACE(t);
        EXPECT_EQ(Oso::velocidad_de_tabla(t), velocidad_por_condiciones(t));
    }
}

struct CasoTasa {
    bool S, E, X;
    float puntos; // per second at level 3 with p = 2, e = 2
    const char* texto;
};

TEST(TasaScore, StarsMultiplyThePlayerLevel) {
    const CasoTasa casos[] = {
        {false, false, false, 3, ""},
        {false, true, false, 6, "X 2"},
        {true, false, false, 6, "X 2"},
        {true, true, false, 12, "X 4"},
        {true, true, true, 12, "X 4"},
        {true, false, true, 12, "X 4"},
        // The star skill without the super star counts as the super star squared.
        {false, false, true, 12, "X 4"},
        {false, true, true, 12, "X 4"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << "S=" << c.S << " E=" << c.E << " X=" << c.X);
        const Oso::Tasa t = Oso::tasa_score(3, 2, 2.0f, c.S, c.E, c.X);
        EXPECT_FLOAT_EQ(t.puntos_por_segundo, c.puntos);
        EXPECT_EQ(t.texto, c.texto);
    }
}

TEST(TasaScore, LevelZeroEarnsNothingButTheLabelStillFollowsTheStars) {
    const Oso::Tasa t = Oso::tasa_score(0, 2, 2.0f, true, true, false);
    EXPECT_EQ(t.puntos_por_segundo, 0);
    EXPECT_EQ(t.texto, "X 4");
}

TEST(TasaScore, TheNormalStarShowsItsCurrentValue) {
    // In the frame right after the star starts its value is still 0.
    EXPECT_EQ(Oso::tasa_score(5, 2, 0.0f, false, true, false).texto, "X 0");
    EXPECT_EQ(Oso::tasa_score(5, 2, 0.0f, false, true, false).puntos_por_segundo, 0);
}

TEST(TextoCuentaAtras, WholeSecondsAsMinutesAndTwoDigitSeconds) {
    EXPECT_EQ(Oso::texto_cuenta_atras(6.98f), "0:06");
    EXPECT_EQ(Oso::texto_cuenta_atras(1.0f), "0:01");
    EXPECT_EQ(Oso::texto_cuenta_atras(0.5f), "0:00");
    EXPECT_EQ(Oso::texto_cuenta_atras(61.2f), "1:01");
}

} // namespace
