// Scene flow: the splash's timing and the fader's fades, loads and dark cover.
#include "game/settings/Cambiar_escena.h"
#include "game/settings/Control_sonido.h"
#include "game/settings/Fundido.h"

#include "engine/audio/Audio.h"
#include "engine/core/Inspect.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Widgets.h"
#include "tests/game/escena_prueba.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace engine;

namespace {

// Matches the fragment anywhere in a captured line, so a prefix on the message does not matter.
// Lines stay until log_sink().clear(), so clear before the action whose message is checked.
bool en_log(const std::string& trozo) {
    const auto& l = log_sink().lines();
    return std::any_of(l.begin(), l.end(),
                       [&](const std::string& s) { return s.find(trozo) != std::string::npos; });
}

// The pointers below belong to the scene that cargar_fundido() built. Tests read alfa() only while
// that scene is still the current one, never after a load of another has succeeded.
class EscenasTest : public escena_prueba::Escena {
protected:
    void SetUp() override {
        Escena::SetUp();
        log_sink().clear();
        // The cast is unchecked and holds only while the test world runs on NullAudio.
        auto& audio = static_cast<NullAudio&>(w.audio());
        audio.set_clip_length("click", 1);
        audio.set_clip_length("logo", 2);
        register_scene("destino_test", [](World& world) { world.create("destino"); });
    }
    // Frames until `s` more seconds of game time have passed.
    void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }

    void cargar_fundido() {
        w.prefs().set_float("volumen_efectos", 0.3f);
        cargar([this] {
            auto& cs = crear<Control_sonido>("Control_sonido");
            auto [im, fu] = crear<Image, Fundido>("Fundido");
            imagen = &im;
            fundido = &fu;
            imagen->color = {0, 0, 0, 1}; // opaque in the scene
            fundido->fundido = *imagen;
            // Index 0 is registered in SetUp. Index 1 is in the list but its name is not
            // registered, so it fails at the load rather than at the index check.
            fundido->escenas = {"destino_test", "no_existe"};
            click = &crear<AudioSource>("click");
            click->clip = "click";
            fundido->efecto_click = *click;
            fundido->control_sonido_script = cs;
        });
    }
    float alfa() const { return imagen->color.a; }

    Fundido* fundido = nullptr;
    Image* imagen = nullptr;
    AudioSource* click = nullptr;
};

TEST_F(EscenasTest, EachSceneOpensWithATenthOfASecondFadeIn) {
    cargar_fundido();
    EXPECT_GT(alfa(), 0.5f);
    // Three frames, about halfway through the fade; the wide bounds leave room for a frame either
    // way. The next wait adds four, reaching 0.117 s, past the end.
    seconds(0.05);
    EXPECT_GT(alfa(), 0.2f);
    EXPECT_LT(alfa(), 0.8f);
    seconds(0.06);
    EXPECT_FLOAT_EQ(alfa(), 0);
}

TEST_F(EscenasTest, FadeOutClicksDarkensAndLoadsTheSceneOfItsIndex) {
    cargar_fundido();
    // Lets the opening fade-in finish, so the alpha measured later comes from the fade-out alone.
    seconds(0.2);
    fundido->Fade_out(0);
    EXPECT_TRUE(click->is_playing());
    EXPECT_FLOAT_EQ(click->volume, 0.3f);
    // Five frames, 0.083 s: nearly dark but not yet loaded. Two more make 0.117 s, just past the
    // tenth of a second.
    seconds(0.08);
    EXPECT_EQ(w.scene_name(), escena_prueba::nombre);
    EXPECT_GT(alfa(), 0.6f);
    seconds(0.04);
    EXPECT_EQ(w.scene_name(), "destino_test");
}

TEST_F(EscenasTest, NavigationActionsPassTheirIndex) {
    cargar_fundido();
    const ActionInfo* a = find_action("Fundido.Fade_out_0");
    ASSERT_NE(a, nullptr);
    // The list holds two scenes, yet an action for index 9 must still exist.
    ASSERT_NE(find_action("Fundido.Fade_out_9"), nullptr);
    a->run(*fundido);
    seconds(0.15);
    EXPECT_EQ(w.scene_name(), "destino_test");
}

TEST_F(EscenasTest, WhilePausedTheFadeAndTheLoadWaitForTimeToRun) {
    cargar_fundido();
    seconds(0.2);
    w.set_time_scale(0);
    fundido->Fade_out(0);
    // Sixty frames run here, but with the time scale at 0 no game time passes, so neither the fade
    // nor the load advances.
    seconds(1);
    EXPECT_EQ(w.scene_name(), escena_prueba::nombre);
    EXPECT_FLOAT_EQ(alfa(), 0);
    w.set_time_scale(1);
    seconds(0.15);
    EXPECT_EQ(w.scene_name(), "destino_test");
}

TEST_F(EscenasTest, AButtonWithoutASceneLoadsNothingAndGivesTheScreenBack) {
    struct Caso {
        int indice;
        const char* log;
    };
    const Caso casos[] = {{2, "no scene at index 2"},
                          {-1, "no scene at index -1"},
                          {1, "no scene named 'no_existe'"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.indice);
        log_sink().clear();
        // Each case starts from a fresh scene and a cleared log, so neither darkness nor messages
        // carry over.
        cargar_fundido();
        seconds(0.2);
        fundido->Fade_out(c.indice);
        seconds(0.1);
        EXPECT_GT(alfa(), 0.5f);
        seconds(0.2);
        EXPECT_EQ(w.scene_name(), escena_prueba::nombre);
        EXPECT_FLOAT_EQ(alfa(), 0);
        EXPECT_TRUE(en_log(c.log));
    }
}

TEST_F(EscenasTest, DarkCoverHoldsThenClearsAfterEachCall) {
    cargar_fundido();
    seconds(0.2);
    fundido->Oscurecer();
    seconds(0.15);
    EXPECT_FLOAT_EQ(alfa(), 1);
    fundido->Oscurecer(); // a second call does not postpone the first one's clearing
    seconds(0.17);        // 0.32 s after the first call
    // This is 19 frames after the first call but only 10 after the second.
    EXPECT_LT(alfa(), 1);
    seconds(0.1);
    EXPECT_FLOAT_EQ(alfa(), 0);
    seconds(0.1); // the second call's own clearing, with nothing left to clear
    EXPECT_FLOAT_EQ(alfa(), 0);
}

TEST_F(EscenasTest, SplashPlaysTheLogoAtOneSecondAndLoadsTheStartScreenAtTwoAndAHalf) {
    AudioSource* logo = nullptr;
    cargar(
        [&] {
            logo = &crear<AudioSource>("logo");
            logo->clip = "logo";
            crear<Cambiar_escena>("Cambiar_escena").audio_logo = *logo;
        },
        0);
    // Waits add up from the load: 59 frames (0.983 s), 62 (1.033 s), 148 (2.467 s) and 151 (2.517
    // s), one pair on each side of each deadline.
    seconds(0.98);
    EXPECT_FALSE(logo->is_playing());
    seconds(0.05);
    EXPECT_TRUE(logo->is_playing());
    seconds(1.43);
    EXPECT_EQ(w.scene_name(), escena_prueba::nombre);
    seconds(0.05);
    EXPECT_EQ(w.scene_name(), "Inicio");
}

TEST_F(EscenasTest, SplashWithoutItsSoundStillMovesOn) {
    // audio_logo is left unset, so the load must not depend on the sound having played.
    cargar([this] { crear<Cambiar_escena>("Cambiar_escena"); }, 0);
    seconds(2.55);
    EXPECT_EQ(w.scene_name(), "Inicio");
}

} // namespace
