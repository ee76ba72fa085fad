// The HUD clock's texts, and when it counts.
#include "engine/ui/Widgets.h"
#include "game/run/Cronometro.h"
#include "game/run/Oso.h"
#include "game/world/Motor_zonas.h"
#include "tests/game/escena_prueba.h"

#include <gtest/gtest.h>

using namespace engine;

// Checks the clock's two text functions as plain static calls, then its counting inside a small
// scene. There the clock reads its state from a conveyor and a bear: while the run has started and
// neither end flag is set, a frame adds its length to the time and speed times length to the
// distance, and the labels follow. The scene tests just set flags and speed, step frames and
// compare.
TEST(CronometroTexts, TimeIsMinutesAndTwoDigitSecondsFromWholeSeconds) {
    struct Case {
        float seconds;
        const char* text;
    };
    // Fractions are dropped, so 59.99 stays "0:59", and minutes do not roll over into hours: 36061
    // = 601 * 60 + 1 gives "601:01".
    const Case cases[] = {{0, "0:00"},     {0.99f, "0:00"}, {9.5f, "0:09"},   {59.99f, "0:59"},
                          {60, "1:00"},    {61.5f, "1:01"}, {600, "10:00"},   {3599, "59:59"},
                          {3600, "60:00"}, {4500, "75:00"}, {36061, "601:01"}};
    for (const Case& c : cases)
        EXPECT_EQ(Cronometro::texto_tiempo(c.seconds), c.text) << c.seconds;
}

TEST(CronometroTexts, DistanceIsWholeMetresTruncated) {
    struct Case {
        float metres;
        const char* text;
    };
    // The million guards the plain digits, since default stream output of such a float would read
    // 1e+06.
    const Case cases[] = {
        {0, "0 Mts"}, {0.9f, "0 Mts"}, {12.99f, "12 Mts"}, {1000000, "1000000 Mts"}};
    for (const Case& c : cases)
        EXPECT_EQ(Cronometro::texto_distancia(c.metres), c.text) << c.metres;
}

namespace {

class ClockTest : public escena_prueba::Escena {
protected:
    void SetUp() override {
        Escena::SetUp();
        cargar(
            [this] {
                // Conveyor and bear only hold the flags the clock reads; their own calls stay out.
                Object& holders = crear("holders");
                // The inactive parent is what keeps their calls out; it is switched off before the
                // two are created under it.
                holders.set_active(false);
                motor = &crear<Motor_zonas>("Motor_zonas", &holders);
                oso = &crear<Oso>("Oso", &holders);
                Object& hud = crear("hud");
                tiempo = &crear<Text>("txt_tiempo", &hud);
                distancia = &crear<Text>("txt_distancia", &hud);
                reloj = &crear<Cronometro>("Cronometro");
                reloj->motor_zonas_script = *motor;
                reloj->Oso_script = *oso;
                reloj->txt_Tiempo = *tiempo;
                reloj->txt_Distancia = *distancia;
            },
            0);
    }
    // 1/16 s frames keep the sums exact.
    void seconds(int s) {
        // 1/16 is a power of two, so 16 frames add up to exactly 1 and the tests can compare with
        // EXPECT_EQ; steps of 1/60 would need a tolerance.
        for (int i = 0; i < 16 * s; ++i)
            w.frame(1.0 / 16);
    }

    Motor_zonas* motor = nullptr;
    Oso* oso = nullptr;
    Text* tiempo = nullptr;
    Text* distancia = nullptr;
    Cronometro* reloj = nullptr;
};

} // namespace

TEST_F(ClockTest, CountsTimeAndSpeedTimesTimeOnlyWhileTheRunIsLive) {
    // A speed is set before the start, so a clock that ran too early would show a distance as well
    // as a time.
    motor->velocidad = 8;
    seconds(1);
    EXPECT_EQ(reloj->tiempo, 0) << "waits for the run start";
    EXPECT_EQ(distancia->text, "");

    motor->incio_juego = true;
    // Two seconds at speed 8 give a distance of 16.
    seconds(2);
    EXPECT_EQ(reloj->tiempo, 2);
    EXPECT_EQ(reloj->distancia, 16);
    EXPECT_EQ(tiempo->text, "0:02");
    EXPECT_EQ(distancia->text, "16 Mts");

    // The revive window: the world stands still but the time runs on.
    motor->velocidad = 0;
    seconds(1);
    EXPECT_EQ(reloj->tiempo, 3);
    EXPECT_EQ(distancia->text, "16 Mts");

    // With the speed at 25 a second that still counted would add 25 to the distance. The end flags
    // are raised one at a time, because either must stop the clock by itself.
    motor->velocidad = 25;
    oso->partida_completada = true;
    seconds(1);
    oso->partida_completada = false;
    motor->juego_terminado = true;
    seconds(1);
    EXPECT_EQ(reloj->tiempo, 3) << "neither value changes once the run has ended";
    EXPECT_EQ(reloj->distancia, 16);
    EXPECT_EQ(tiempo->text, "0:03");
}

TEST_F(ClockTest, MissingLabelsDoNotStopTheCount) {
    // Drops one label and keeps the other, so the test sees that the distance still grows to 4 * 1
    // and that the time text is still written.
    reloj->txt_Distancia = nullptr;
    motor->velocidad = 4;
    motor->incio_juego = true;
    seconds(1);
    EXPECT_EQ(reloj->distancia, 4);
    EXPECT_EQ(reloj->tiempo, 1);
    EXPECT_EQ(tiempo->text, "0:01");
}
