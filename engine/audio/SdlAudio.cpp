#include "engine/audio/SdlAudio.h"

#include "engine/audio/Synth.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <vector>

namespace engine {
namespace {

constexpr int kMaxChannels = 64;

struct Clip {
    std::vector<Sint16> pcm; // interleaved, the device's channel count; owned here, not by SDL
    Mix_Chunk* chunk = nullptr;
    double seconds = 0;
};

class SdlAudio final : public AudioBackend {
public:
    SdlAudio(int rate, int channels) {
        for (const auto& info : synth_clips()) {
            const std::vector<float> mono = synthesize(info.name, rate);
            Clip c;
            c.seconds = static_cast<double>(mono.size()) / rate;
            c.pcm.resize(mono.size() * static_cast<size_t>(channels));
            for (size_t i = 0; i < mono.size(); ++i) {
                const auto v =
                    static_cast<Sint16>(std::lround(std::clamp(mono[i], -1.0f, 1.0f) * 32767));
                for (int ch = 0; ch < channels; ++ch)
                    c.pcm[i * static_cast<size_t>(channels) + static_cast<size_t>(ch)] = v;
            }
            c.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(c.pcm.data()),
                                        static_cast<Uint32>(c.pcm.size() * sizeof(Sint16)));
            if (!c.chunk)
                log(std::string("sound ") + std::string(info.name) +
                    " not loaded: " + Mix_GetError());
            clips_.emplace(std::string(info.name), std::move(c));
        }
        channels_ = Mix_AllocateChannels(16);
        channel_voice_.assign(static_cast<size_t>(kMaxChannels), 0);
    }

    ~SdlAudio() override {
        Mix_HaltChannel(-1);
        for (auto& [name, c] : clips_)
            if (c.chunk) Mix_FreeChunk(c.chunk); // the samples are ours, freed with the vector
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    int play(const std::string& clip, float volume, bool loop) override {
        const int voice = next_voice_++;
        auto it = clips_.find(clip);
        if (it == clips_.end() || !it->second.chunk) {
            if (warned_.insert(clip).second) log("no sound named '" + clip + "'");
            return voice;
        }
        int ch = Mix_PlayChannel(-1, it->second.chunk, loop ? -1 : 0);
        if (ch < 0 && channels_ < kMaxChannels) {
            // Every channel busy: grow the mixer rather than drop the sound.
            channels_ = Mix_AllocateChannels(std::min(kMaxChannels, channels_ * 2));
            ch = Mix_PlayChannel(-1, it->second.chunk, loop ? -1 : 0);
        }
        if (ch < 0 || ch >= kMaxChannels) return voice;
        Mix_Volume(ch, to_mixer(volume));
        channel_voice_[static_cast<size_t>(ch)] = voice;
        voice_channel_[voice] = ch;
        if (voice_channel_.size() > 512) prune();
        return voice;
    }

    void stop(int voice) override {
        if (const int ch = channel_of(voice); ch >= 0) Mix_HaltChannel(ch);
        voice_channel_.erase(voice);
    }

    void set_volume(int voice, float volume) override {
        if (const int ch = channel_of(voice); ch >= 0) Mix_Volume(ch, to_mixer(volume));
    }

    float clip_length(const std::string& clip) const override {
        auto it = clips_.find(clip);
        return it == clips_.end() ? 0.0f : static_cast<float>(it->second.seconds);
    }

private:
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

    std::map<std::string, Clip> clips_;
    std::vector<int> channel_voice_; // which voice each channel plays now
    std::map<int, int> voice_channel_;
    std::set<std::string> warned_;
    int channels_ = 16;
    int next_voice_ = 1;
};

} // namespace

std::unique_ptr<AudioBackend> open_sdl_audio(std::string* error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (error) *error = std::string("no audio: ") + SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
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
    return std::make_unique<SdlAudio>(rate, channels);
}

} // namespace engine
