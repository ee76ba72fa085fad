// The follow camera and the run start.
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/run/Camara_movimiento.h"
#include "game/run/Comienzo.h"
#include "game/settings/Sonido_fondo.h"
#include "game/world/Motor_zonas.h"
#include "tests/game/escena_prueba.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace engine;

namespace {

// Runs the follow camera and the run start in small hand-built scenes. The camera fixture places a
// target and a camera bounded from (-2, -1) to (3, 4) with a delay of 0.3; its tests move or
// remove the target, step frames and read the camera's position. The second fixture builds the
// music source and counts its play lines in the call log of the null audio device, so the moment
// the music starts shows up as a frame count.
class CameraTest : public escena_prueba::Escena {
protected:
    void SetUp() override {
        Escena::SetUp();
        cargar(
            [this] {
                objetivo = &crear("Target_oso");
                camara = &crear("Main Camera");
                sigue = &camara->add<Camara_movimiento>();
                sigue->seguimiento = *objetivo;
                sigue->min_camara_pos = {-2, -1};
                sigue->max_camara_pos = {3, 4};
                sigue->retardo_de_seguimiento = 0.3f;
            },
            0);
    }
    // Hides the base function of the same name, so a plain frames(n) in the camera tests steps
    // 1/50 s; the run start tests use the base one with its own step.
    void frames(int n) { Escena::frames(n, 1.0 / 50); } // one physics step a frame

    Object* objetivo = nullptr;
    Object* camara = nullptr;
    Camara_movimiento* sigue = nullptr;
};

} // namespace

TEST_F(CameraTest, SettlesOnTheTargetOrTheNearestBound) {
    struct Case {
        Vec2 target, settles;
    };
    // Each axis is clamped on its own: for the target (10, 2) x stops at the bound 3 while y still
    // reaches 2.
    const Case cases[] = {
        {{1, 2}, {1, 2}},     // inside
        {{10, 2}, {3, 2}},    // right of the bounds
        {{-9, -9}, {-2, -1}}, // below and left
        {{0, 50}, {0, 4}},    // above
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.target.x) + "," + std::to_string(c.target.y));
        objetivo->set_position(c.target);
        // 200 frames of 1/50 s make 4 seconds, long against the delay of 0.3, so what is left of
        // the way is below 1e-3. Each case starts from where the last one left the camera.
        frames(200);
        EXPECT_NEAR(camara->position().x, c.settles.x, 1e-3);
        EXPECT_NEAR(camara->position().y, c.settles.y, 1e-3);
    }
}

TEST_F(CameraTest, ApproachesSmoothlyAndNeverLeavesTheBounds) {
    // The target sits on the upper corner of the bounds, so an overshoot would show as x above 3
    // as well as in a later step back.
    objetivo->set_position({3, 4});
    frames(1);
    const Vec2 first = camara->position();
    EXPECT_GT(first.x, 0);
    EXPECT_LT(first.x, 1) << "one step covers only part of the way";
    float last_x = first.x;
    for (int i = 0; i < 100; ++i) {
        frames(1);
        const Vec2 p = camara->position();
        EXPECT_GE(p.x, last_x) << "no overshoot, no turning back";
        EXPECT_LE(p.x, 3);
        EXPECT_LE(p.y, 4);
        last_x = p.x;
    }
    EXPECT_GT(sigue->velocidad_camara.x, -1e-3);
}

TEST_F(CameraTest, MissingTargetLeavesTheCameraWhereItIs) {
    // (1, 1) lies inside the bounds, so clamping alone would not move the camera and the result
    // depends on the null target.
    camara->set_position({1, 1});
    sigue->seguimiento = nullptr;
    frames(10);
    EXPECT_EQ(camara->position(), Vec2(1, 1));
}

// The run start and its music; the conveyor only holds the flag it is started by.
class ComienzoTest : public escena_prueba::Escena {
protected:
    Sonido_fondo& musica() {
        auto [fuente, fondo] = crear<AudioSource, Sonido_fondo>("Musica");
        // Must match the clip name in the log line that music_started counts.
        fondo.Audio_fondo = "musica_juego";
        return fondo;
    }
    long music_started() {
        // Casting to a reference throws when the audio device is of another type, so the test
        // fails instead of counting nothing.
        auto& audio = dynamic_cast<NullAudio&>(w.audio());
        return std::ranges::count(audio.calls(), std::string("play musica_juego 1"));
    }
};

TEST_F(ComienzoTest, StartsTheWorldAtOnceAndTheMusicOneSecondLater) {
    Motor_zonas* motor = nullptr;
    cargar(
        [&] {
            Object& holders = crear("holders");
            // The inactive parent keeps the conveyor's own frame calls from running and changing
            // the flag.
            holders.set_active(false);
            motor = &crear<Motor_zonas>("Motor_zonas", &holders);
            Sonido_fondo& fondo = musica();
            auto& c = crear<Comienzo>("Comienzo");
            c.motor_zonas_script = *motor;
            c.audio_script_fondo = fondo;
        },
        0);
    frames(1);
    EXPECT_TRUE(motor->incio_juego);
    frames(58);
    // The second must run out between frame 59 (1 + 58) and frame 62, which leaves some slack for
    // the exact frame on which the wait ends.
    EXPECT_EQ(music_started(), 0);
    frames(3);
    EXPECT_EQ(music_started(), 1);
    frames(120);
    EXPECT_EQ(music_started(), 1) << "once per scene load";
}

TEST_F(ComienzoTest, MissingConveyorStillStartsTheMusic) {
    cargar(
        [this] {
            Sonido_fondo& fondo = musica();
            // motor_zonas_script stays unset, so the start has to get past the missing conveyor to
            // reach the music.
            crear<Comienzo>("Comienzo").audio_script_fondo = fondo;
        },
        90);
    EXPECT_EQ(music_started(), 1);
}
