// The synthesized sounds and both back ends: lengths known before synthesis and equal after it,
// clips that are audible, unclipped and click-free (loops seamless), the headless back end with
// the same lengths, and the SDL mixer on SDL's dummy driver.
#include "engine/audio/Audio.h"
#include "engine/audio/SdlAudio.h"
#include "engine/audio/Synth.h"
#include "engine/core/World.h"
#include "game/art/Sonidos.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <stop_token>
#include <thread>

namespace {

// As the program does before the sound device opens.
const bool game_sounds = (game::register_game_sounds(), true);

TEST(Synth, EveryClipTheGameNamesExists) {
    for (const char* n : {"coin", "jump", "hit", "stone_break", "bomb", "power_up", "click", "gift",
                          "logo", "level_up", "music_menu", "music_run"})
        EXPECT_GT(engine::synth_clip_length(n), 0.0) << n;
    EXPECT_EQ(engine::synth_clip_length("no_such_clip"), 0.0);
    EXPECT_TRUE(engine::synthesize("no_such_clip", 44100).empty());
}

// A game's own clip: its recipe fills a track of exactly the registered length, and registering
// the name again replaces the clip rather than adding a second one. (Both are proper beeps: the
// clip stays registered for the other tests of this program.)
TEST(Synth, ARegisteredClipIsMadeByItsRecipeAndReplacedByName) {
    const auto beep = [](double seconds) {
        return [seconds](engine::Track t) {
            t.add({0, seconds, 440, 440, engine::Wave::Sine, 0.5});
            return t.finish(0.5, false);
        };
    };
    const size_t before = engine::synth_clips().size();
    engine::register_clip("t_beep", 0.1, false, beep(0.1));
    EXPECT_EQ(engine::synth_clips().size(), before + 1);
    EXPECT_DOUBLE_EQ(engine::synth_clip_length("t_beep"), 0.1);
    EXPECT_EQ(engine::synthesize("t_beep", 8000).size(), 800u);
    engine::register_clip("t_beep", 0.2, false, beep(0.2));
    EXPECT_EQ(engine::synth_clips().size(), before + 1);
    EXPECT_DOUBLE_EQ(engine::synth_clip_length("t_beep"), 0.2);
    EXPECT_EQ(engine::synthesize("t_beep", 8000).size(), 1600u);
}

TEST(Synth, ClipsAreAsLongAsSaidAtAnyRateAudibleAndUnclipped) {
    for (int rate : {22050, 44100, 48000}) {
        for (const auto& clip : engine::synth_clips()) {
            SCOPED_TRACE(std::string(clip.name) + " @" + std::to_string(rate));
            const auto s = engine::synthesize(clip.name, rate);
            ASSERT_EQ(s.size(), engine::synth_clip_samples(clip.name, rate));
            EXPECT_NEAR(static_cast<double>(s.size()) / rate, clip.seconds, 1.0 / rate);
            float peak = 0;
            double energy = 0;
            for (float v : s)
                peak = std::max(peak, std::fabs(v)), energy += double(v) * v;
            EXPECT_LE(peak, 1.0f);
            EXPECT_GT(std::sqrt(energy / static_cast<double>(s.size())), 0.02) << "too quiet";
            if (!clip.music) {
                EXPECT_LT(std::fabs(s.back()), 0.01f) << "ends with a click";
            }
        }
    }
}

// The step across the loop's seam is no bigger than the steps inside it.
TEST(Synth, MusicLoopsAreSeamless) {
    for (const auto& clip : engine::synth_clips()) {
        if (!clip.music) continue;
        SCOPED_TRACE(std::string(clip.name));
        const auto s = engine::synthesize(clip.name, 44100);
        ASSERT_GT(s.size(), 2u);
        float largest_step = 0;
        for (size_t i = 1; i < s.size(); ++i)
            largest_step = std::max(largest_step, std::fabs(s[i] - s[i - 1]));
        EXPECT_LE(std::fabs(s.front() - s.back()), largest_step);
        EXPECT_LT(std::fabs(s.front() - s.back()), 0.05f);
    }
}

// A stopped synthesis gives nothing at all, never a part of a clip.
TEST(Synth, StoppedSynthesisGivesNothingNeverAPart) {
    std::stop_source stopped;
    stopped.request_stop();
    for (const auto& clip : engine::synth_clips())
        EXPECT_TRUE(engine::synthesize(clip.name, 44100, stopped.get_token()).empty()) << clip.name;

    for (const auto& clip : engine::synth_clips()) {
        if (!clip.music) continue;
        std::stop_source source;
        std::vector<float> out;
        std::thread t([&] { out = engine::synthesize(clip.name, 44100, source.get_token()); });
        source.request_stop();
        t.join();
        EXPECT_TRUE(out.empty() || out.size() == engine::synth_clip_samples(clip.name, 44100))
            << clip.name << ": " << out.size() << " samples";
    }
}

TEST(NullAudio, KnowsTheSameLengthsSoIsPlayingBehavesAlike) {
    engine::World w;
    w.make_current();
    auto null = std::make_unique<engine::NullAudio>();
    engine::register_clip_lengths(*null);
    for (const auto& clip : engine::synth_clips())
        EXPECT_FLOAT_EQ(null->clip_length(std::string(clip.name)),
                        static_cast<float>(clip.seconds));
    w.set_audio(std::move(null));
    auto& src = w.create("Efecto").add<engine::AudioSource>();
    src.clip = "coin"; // 0.25 s
    w.frame(0.016);
    src.play();
    w.frame(0.1);
    EXPECT_TRUE(src.is_playing());
    w.frame(0.1);
    w.frame(0.1);
    EXPECT_FALSE(src.is_playing());
}

class SdlMixer : public ::testing::Test {
protected:
    void SetUp() override {
        std::string err;
        audio = engine::open_sdl_audio(&err);
        if (!audio) GTEST_SKIP() << "no audio device here (" << err << ")";
    }
    std::unique_ptr<engine::AudioBackend> audio;
};

TEST_F(SdlMixer, ReportsRealLengthsAndStopsOnlyItsOwnVoice) {
    for (const auto& clip : engine::synth_clips())
        EXPECT_NEAR(audio->clip_length(std::string(clip.name)), clip.seconds, 0.001) << clip.name;
    EXPECT_EQ(audio->clip_length("no_such_clip"), 0.0f);

    const int music = audio->play("music_run", 0.5f, true);
    const int a = audio->play("coin", 1.0f, false);
    EXPECT_NE(a, music);
    EXPECT_EQ(Mix_Playing(-1), 2);
    audio->stop(a);
    EXPECT_EQ(Mix_Playing(-1), 1);
    // The freed channel plays something new; a late stop of the old voice must not cut it.
    const int b = audio->play("bomb", 1.0f, false);
    EXPECT_EQ(Mix_Playing(-1), 2);
    audio->stop(a);
    EXPECT_EQ(Mix_Playing(-1), 2);
    audio->set_volume(b, 0.25f);
    audio->set_volume(a, 1.0f); // stale: harmless
    audio->stop(music);
    audio->stop(b);
    EXPECT_EQ(Mix_Playing(-1), 0);
    // An unknown clip plays silence but still gets a voice to stop.
    const int none = audio->play("no_such_clip", 1, false);
    EXPECT_GT(none, 0);
    audio->stop(none);
}

TEST_F(SdlMixer, AMusicLoopLetGoAfterFallingSilentPlaysAgain) {
    // Stopped, then silent past the time a loop is kept: its samples go, and the next play makes
    // them again and is heard, twice over.
    for (int round = 0; round < 2; ++round) {
        const int music = audio->play("music_menu", 0.5f, true);
        EXPECT_EQ(Mix_Playing(-1), 1) << "round " << round;
        audio->update(5.0);
        EXPECT_EQ(Mix_Playing(-1), 1) << "a loop being heard is kept";
        audio->stop(music);
        for (int i = 0; i < 3; ++i)
            audio->update(1.0);
    }
    const int coin = audio->play("coin", 1.0f, false);
    EXPECT_GT(coin, 0);
    EXPECT_EQ(Mix_Playing(-1), 1);
}

TEST_F(SdlMixer, ManySoundsAtOnceGrowTheMixerInsteadOfDropping) {
    for (int i = 0; i < 40; ++i)
        audio->play("bomb", 0.1f, false);
    EXPECT_EQ(Mix_Playing(-1), 40);
}

// The window's device never waits for a clip: a play before it is made starts at the first
// update after, at its volume; a voice stopped while it waits never starts.
TEST(SdlMixerNoWait, PlaysBeforeTheClipIsMadeStartAfterwardsUnlessStopped) {
    std::string err;
    auto audio = engine::open_sdl_audio(&err, /*wait_for_clips=*/false);
    if (!audio) GTEST_SKIP() << "no audio device here (" << err << ")";
    const int dropped = audio->play("music_menu", 1.0f, true);
    audio->stop(dropped);
    const int music = audio->play("music_menu", 1.0f, true);
    audio->set_volume(music, 0.5f);
    EXPECT_NE(music, dropped);
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (Mix_Playing(-1) == 0 && std::chrono::steady_clock::now() < give_up) {
        audio->update(0.01);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    audio->update(0.01);
    EXPECT_EQ(Mix_Playing(-1), 1);
    for (int ch = 0; ch < Mix_AllocateChannels(-1); ++ch) {
        if (Mix_Playing(ch)) {
            EXPECT_EQ(Mix_Volume(ch, -1), MIX_MAX_VOLUME / 2);
        }
    }
    audio->stop(music);
    EXPECT_EQ(Mix_Playing(-1), 0);
}

} // namespace
