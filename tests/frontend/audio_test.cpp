// The synthesized sounds and both back ends: lengths known before synthesis and equal after it,
// clips that are audible, unclipped and click-free (loops seamless), the headless back end with
// the same lengths, and the SDL mixer on SDL's dummy driver.
#include "engine/audio/Audio.h"
#include "engine/audio/SdlAudio.h"
#include "engine/audio/Synth.h"
#include "engine/core/World.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(Synth, EveryClipTheGameNamesExists) {
    for (const char* n : {"coin", "jump", "hit", "stone_break", "bomb", "power_up", "click", "gift",
                          "logo", "level_up", "music_menu", "music_run"})
        EXPECT_GT(engine::synth_clip_length(n), 0.0) << n;
    EXPECT_EQ(engine::synth_clip_length("no_such_clip"), 0.0);
    EXPECT_TRUE(engine::synthesize("no_such_clip", 44100).empty());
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

TEST_F(SdlMixer, ManySoundsAtOnceGrowTheMixerInsteadOfDropping) {
    for (int i = 0; i < 40; ++i)
        audio->play("bomb", 0.1f, false);
    EXPECT_EQ(Mix_Playing(-1), 40);
}

} // namespace
