#include "platform/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <map>
#include <span>
#include <string>

#include "platform/SilentAudio.h"

namespace marivelle {
namespace {

constexpr int sampleRate = 44100;
constexpr int speakers = 2;
/// 23 ms: short enough for a click to feel at one with the touch.
constexpr int bufferFrames = 1024;
constexpr int trackCount = 32;
/// Decoded effects beyond those that play are kept, those heard last first, up to this many bytes: a level
/// calls on dozens of them, most of which are heard now and then.
constexpr std::size_t keptBytes = std::size_t{1} << 20;

using Chunk = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;
using Music = std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)>;

/// A decoded recording on one of the mixer's tracks. The mixer's own volume ends at the recorded level, so
/// the gain is applied here, on the audio thread, where the samples are also counted.
class EffectChannel final : public Channel {
public:
    EffectChannel(int track, Mix_Chunk& chunk, Playback playback)
        : track_(track), volume_(static_cast<float>(playback.volume)), gain_(volume_) {
        Mix_RegisterEffect(track_, amplify, finished, this);
        Mix_PlayChannel(track_, &chunk, playback.repeats ? -1 : 0);
    }

    ~EffectChannel() override {
        // Once finished, the track may belong to another channel. Only this thread hands tracks out.
        if (finished_) return;
        Mix_HaltChannel(track_);
        Mix_UnregisterAllEffects(track_);
    }

    double position() const override { return static_cast<double>(samplesPlayed_) / (sampleRate * speakers); }
    void setVolume(double volume) override { volume_ = static_cast<float>(volume); }

private:
    static void amplify(int /*track*/, void* stream, int bytes, void* channel) {
        const std::span samples(static_cast<Sint16*>(stream),
                                static_cast<std::size_t>(bytes) / sizeof(Sint16));
        static_cast<EffectChannel*>(channel)->amplify(samples);
    }

    static void finished(int /*track*/, void* channel) {
        static_cast<EffectChannel*>(channel)->finished_ = true;
    }

    // The gain glides to a new volume over one buffer, since a jump would click.
    void amplify(std::span<Sint16> samples) {
        const float target = volume_;
        const float glide = (target - gain_) / static_cast<float>(samples.size());
        for (Sint16& sample : samples) {
            gain_ += glide;
            sample = static_cast<Sint16>(std::clamp<float>(gain_ * sample, SDL_MIN_SINT16, SDL_MAX_SINT16));
        }
        gain_ = target;
        samplesPlayed_ += samples.size();
    }

    int track_;
    std::atomic<float> volume_;
    /// Belongs to the audio thread.
    float gain_;
    std::atomic<std::size_t> samplesPlayed_ = 0;
    std::atomic<bool> finished_ = false;
};

/// A recording on the mixer's one streamed track. `current` names the channel that has the track.
class StreamChannel final : public Channel {
public:
    StreamChannel(Music music, Playback playback, const StreamChannel*& current)
        : music_(std::move(music)), current_(current) {
        Mix_HaltMusic();
        current_ = this;
        setVolume(playback.volume);
        Mix_PlayMusic(music_.get(), playback.repeats ? -1 : 0);
    }

    // Freeing the music also halts it, if it is the one that plays.
    ~StreamChannel() override {
        if (current_ == this) current_ = nullptr;
    }

    double position() const override { return std::max(0.0, Mix_GetMusicPosition(music_.get())); }

    void setVolume(double volume) override {
        if (current_ == this) Mix_VolumeMusic(static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
    }

private:
    Music music_;
    const StreamChannel*& current_;
};

class SdlAudio final : public Audio {
public:
    explicit SdlAudio(std::filesystem::path recordings) : recordings_(std::move(recordings)) {
        Mix_AllocateChannels(trackCount);
    }

    ~SdlAudio() override {
        chunks_.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    std::unique_ptr<Channel> play(std::string_view recording, Playback playback) override {
        const std::string file = recordings_ / (std::string(recording) + ".ogg");
        return playback.streamed ? stream(file, playback) : playDecoded(file, playback);
    }

    // It comes with every change of scene, so that only the effects of the scene on show are kept decoded.
    void stopAll() override {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        chunks_.clear();
    }

private:
    std::unique_ptr<Channel> stream(const std::string& file, Playback playback) {
        Music music(Mix_LoadMUS(file.c_str()), Mix_FreeMusic);
        if (!music) return nullptr;
        return std::make_unique<StreamChannel>(std::move(music), playback, currentStream_);
    }

    std::unique_ptr<Channel> playDecoded(const std::string& file, Playback playback) {
        auto found = chunks_.find(file);
        if (found == chunks_.end()) {
            Chunk chunk(Mix_LoadWAV(file.c_str()), Mix_FreeChunk);
            makeRoom(bytesOf(chunk));
            found = chunks_.emplace(file, Decoded{std::move(chunk)}).first;
        }
        found->second.heard = ++heard_;
        const int track = freeTrack();
        if (!found->second.chunk || track < 0) return nullptr;
        return std::make_unique<EffectChannel>(track, *found->second.chunk, playback);
    }

    static std::size_t bytesOf(const Chunk& chunk) { return chunk ? std::size_t{chunk->alen} : 0; }

    /// Lets go of the effects heard longest ago that no track plays, until that many more bytes fit.
    void makeRoom(std::size_t wanted) {
        std::size_t bytes = wanted;
        for (const auto& [file, decoded] : chunks_) bytes += bytesOf(decoded.chunk);
        while (bytes > keptBytes) {
            auto oldest = chunks_.end();
            for (auto each = chunks_.begin(); each != chunks_.end(); ++each) {
                const Decoded& decoded = each->second;
                if (decoded.chunk && !isPlaying(*decoded.chunk) &&
                    (oldest == chunks_.end() || decoded.heard < oldest->second.heard))
                    oldest = each;
            }
            if (oldest == chunks_.end()) return;
            bytes -= bytesOf(oldest->second.chunk);
            chunks_.erase(oldest);
        }
    }

    static bool isPlaying(const Mix_Chunk& chunk) {
        for (int track = 0; track < trackCount; ++track) {
            if (Mix_Playing(track) != 0 && Mix_GetChunk(track) == &chunk) return true;
        }
        return false;
    }

    // The mixer reports a track as free a moment before it lets go of the track's effects. Halting it waits
    // for the audio thread, so that the new channel's effect is not swept away with the old one's.
    static int freeTrack() {
        const int track = Mix_GroupAvailable(-1);
        if (track >= 0) Mix_HaltChannel(track);
        return track;
    }

    std::filesystem::path recordings_;
    struct Decoded {
        Chunk chunk;              ///< Null for one that could not be read.
        std::uint64_t heard = 0;  ///< The count of effects played when it was last played.
    };
    /// By file, from when it is first heard until all stop or it makes room.
    std::map<std::string, Decoded> chunks_;
    std::uint64_t heard_ = 0;
    const StreamChannel* currentStream_ = nullptr;
};

}  // namespace

std::unique_ptr<Audio> openAudio(const std::filesystem::path& recordings) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return std::make_unique<SilentAudio>();
    if (Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, speakers, bufferFrames, nullptr, 0) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return std::make_unique<SilentAudio>();
    }
    return std::make_unique<SdlAudio>(recordings);
}

}  // namespace marivelle
