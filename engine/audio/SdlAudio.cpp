#include "engine/audio/SdlAudio.h"

#include "engine/audio/Synth.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <string_view>
#include <thread>
#include <vector>

namespace engine {
namespace {

constexpr int kMaxChannels = 64;
// A music loop nobody has played for this long gives its samples back (megabytes each); it is
// made again when it is next played.
constexpr double kMusicKeptSilentSeconds = 2;

struct Clip {
    bool music = false;
    bool asked = false;         // its making has started (the game's thread)
    bool ready = false;         // the samples are made (under the lock)
    std::vector<Sint16> pcm;    // interleaved, the device's channel count; owned here, not by SDL
    std::string error;          // why there are none
    Mix_Chunk* chunk = nullptr; // made on the game's thread when first played
    double silent = 0;          // seconds no channel has played a made music loop
    std::jthread maker;         // a music loop's own
};

class SdlAudio final : public AudioBackend {
public:
    // The sounds are made in the background so the window shows its first frame at once: the
    // short clips from the start, in one thread; a music loop, in a thread of its own, when it is
    // first played (a screen plays one loop at a time, and each is megabytes). A sound asked for
    // before it is made waits for it, so what is heard does not change (only, in the first
    // moments, when it starts).
    SdlAudio(int rate, int channels, bool wait_for_clips)
        : rate_(rate), channels_(channels), wait_for_clips_(wait_for_clips) {
        for (const auto& info : synth_clips()) {
            Clip& c = clips_.try_emplace(std::string(info.name)).first->second;
            c.music = info.music;
            c.asked = !info.music;
        }
        effects_ = std::jthread([this](std::stop_token stop) {
            for (const auto& info : synth_clips())
                if (!info.music) make(info.name, stop);
        });
        mixer_channels_ = Mix_AllocateChannels(16);
        channel_voice_.assign(static_cast<size_t>(kMaxChannels), 0);
    }

    ~SdlAudio() override {
        // Quitting does not wait for sounds nobody will hear.
        effects_.request_stop();
        for (auto& [name, c] : clips_)
            c.maker.request_stop();
        effects_ = {};
        for (auto& [name, c] : clips_)
            c.maker = {};
        Mix_HaltChannel(-1);
        for (auto& [name, c] : clips_)
            if (c.chunk) Mix_FreeChunk(c.chunk); // the samples are ours, freed with the vector
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    int play(const std::string& clip, float volume, bool loop) override {
        const int voice = next_voice_++;
        ask(clip);
        if (!wait_for_clips_ && clips_.contains(clip) && !ready(clip)) {
            waiting_.push_back({voice, clip, volume, loop});
            return voice;
        }
        start(voice, clip, volume, loop);
        return voice;
    }

    void stop(int voice) override {
        std::erase_if(waiting_, [voice](const Waiting& w) { return w.voice == voice; });
        if (const int ch = channel_of(voice); ch >= 0) Mix_HaltChannel(ch);
        voice_channel_.erase(voice);
    }

    void set_volume(int voice, float volume) override {
        for (Waiting& w : waiting_)
            if (w.voice == voice) w.volume = volume;
        if (const int ch = channel_of(voice); ch >= 0) Mix_Volume(ch, to_mixer(volume));
    }

    // Starts the plays whose clips were made since; lets go of music loops gone silent.
    void update(double real_dt) override {
        let_go_of_silent_music(real_dt);
        if (waiting_.empty()) return;
        std::vector<Waiting> due;
        std::erase_if(waiting_, [&](const Waiting& w) {
            if (!ready(w.clip)) return false;
            due.push_back(w);
            return true;
        });
        for (const Waiting& w : due)
            start(w.voice, w.clip, w.volume, w.loop);
    }

    // Known before the clip is made: exactly what synthesis will give.
    float clip_length(const std::string& clip) const override {
        if (!clips_.contains(clip)) return 0.0f;
        return static_cast<float>(static_cast<double>(synth_clip_samples(clip, rate_)) / rate_);
    }

private:
    struct Waiting {
        int voice;
        std::string clip;
        float volume;
        bool loop;
    };

    // Starts making a music loop that is not made (the effects are made from the start).
    void ask(const std::string& name) {
        auto it = clips_.find(name);
        if (it == clips_.end() || it->second.asked) return;
        Clip& c = it->second;
        c.asked = true;
        c.silent = 0;
        c.maker = std::jthread([this, name](std::stop_token stop) { make(name, stop); });
    }

    void let_go_of_silent_music(double dt) {
        for (auto& [name, c] : clips_) {
            if (!c.music || !c.chunk) continue;
            bool heard = false;
            for (int ch = 0; ch < mixer_channels_ && !heard; ++ch)
                heard = Mix_Playing(ch) && Mix_GetChunk(ch) == c.chunk;
            for (const Waiting& w : waiting_)
                heard = heard || w.clip == name;
            c.silent = heard ? 0 : c.silent + std::max(0.0, dt);
            if (c.silent < kMusicKeptSilentSeconds) continue;
            Mix_FreeChunk(c.chunk); // no channel plays it
            c.chunk = nullptr;
            c.maker = {}; // done: it made the samples
            std::lock_guard lock(mutex_);
            c.pcm = {};
            c.ready = false;
            c.asked = false;
        }
    }

    bool ready(const std::string& clip) {
        std::lock_guard lock(mutex_);
        return clips_.find(clip)->second.ready;
    }

    void start(int voice, const std::string& clip, float volume, bool loop) {
        Mix_Chunk* chunk = chunk_of(clip);
        if (!chunk) return;
        int ch = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
        if (ch < 0 && mixer_channels_ < kMaxChannels) {
            // Every channel busy: grow the mixer rather than drop the sound.
            mixer_channels_ = Mix_AllocateChannels(std::min(kMaxChannels, mixer_channels_ * 2));
            ch = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
        }
        if (ch < 0 || ch >= kMaxChannels) return;
        Mix_Volume(ch, to_mixer(volume));
        channel_voice_[static_cast<size_t>(ch)] = voice;
        voice_channel_[voice] = ch;
        if (voice_channel_.size() > 512) prune();
    }

    void make(std::string_view name, const std::stop_token& stop) {
        std::vector<Sint16> pcm;
        std::string error;
        try {
            const std::vector<float> mono = synthesize(name, rate_, stop);
            if (stop.stop_requested()) return; // closing: nobody waits for it
            const auto n = static_cast<size_t>(channels_);
            pcm.resize(mono.size() * n);
            for (size_t i = 0; i < mono.size(); ++i) {
                const auto v =
                    static_cast<Sint16>(std::lround(std::clamp(mono[i], -1.0f, 1.0f) * 32767));
                std::fill_n(pcm.begin() + static_cast<long>(i * n), n, v);
            }
        } catch (const std::exception& e) {
            pcm.clear();
            error = e.what();
        }
        {
            std::lock_guard lock(mutex_);
            Clip& c = clips_.find(std::string(name))->second;
            c.pcm = std::move(pcm);
            c.error = std::move(error);
            c.ready = true;
        }
        made_.notify_all();
    }

    // The clip's chunk once its samples are made (waiting for them); nullptr, said once, when
    // there is no such sound or it could not be made.
    Mix_Chunk* chunk_of(const std::string& name) {
        auto it = clips_.find(name);
        if (it == clips_.end()) {
            if (warned_.insert(name).second) log("no sound named '" + name + "'");
            return nullptr;
        }
        Clip& c = it->second;
        if (c.chunk) return c.chunk;
        ask(name);
        std::unique_lock lock(mutex_);
        made_.wait(lock, [&] { return c.ready; });
        if (!c.pcm.empty())
            c.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(c.pcm.data()),
                                        static_cast<Uint32>(c.pcm.size() * sizeof(Sint16)));
        if (!c.chunk && warned_.insert(name).second)
            log("sound " + name + " not loaded: " + (c.error.empty() ? Mix_GetError() : c.error));
        return c.chunk;
    }

    static int to_mixer(float v) {
        if (std::isnan(v)) return 0;
        return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    }

    // The channel still playing this voice, or -1 when it ended and may carry another sound.
    int channel_of(int voice) const {
        auto it = voice_channel_.find(voice);
        if (it == voice_channel_.end()) return -1;
        const int ch = it->second;
        return channel_voice_[static_cast<size_t>(ch)] == voice && Mix_Playing(ch) ? ch : -1;
    }

    void prune() {
        for (auto it = voice_channel_.begin(); it != voice_channel_.end();)
            it = channel_of(it->first) < 0 ? voice_channel_.erase(it) : std::next(it);
    }

    const int rate_;
    const int channels_;
    const bool wait_for_clips_;
    std::map<std::string, Clip> clips_; // every clip from the start; only their contents change
    std::mutex mutex_;
    std::condition_variable made_;
    std::jthread effects_;           // makes the short clips, from the start
    std::vector<Waiting> waiting_;   // plays whose clips are not made yet, in play order
    std::vector<int> channel_voice_; // which voice each channel plays now
    std::map<int, int> voice_channel_;
    std::set<std::string> warned_;
    int mixer_channels_ = 16;
    int next_voice_ = 1;
};

} // namespace

std::unique_ptr<AudioBackend> open_sdl_audio(std::string* error, bool wait_for_clips) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (error) *error = std::string("no audio: ") + SDL_GetError();
        return nullptr;
    }
    // One channel: every sound is made mono, the same in both ears, so a stereo device would only
    // hold each sample twice (SDL spreads it to the speakers). A device that insists on two
    // channels gets both filled.
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 1, 1024) != 0) {
        if (error) *error = std::string("no audio device: ") + Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int rate = 0, channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&rate, &format, &channels) == 0 || format != AUDIO_S16SYS || rate <= 0 ||
        channels <= 0) {
        if (error) *error = "the audio device opened in a format this mixer does not feed";
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::make_unique<SdlAudio>(rate, channels, wait_for_clips);
}

} // namespace engine
