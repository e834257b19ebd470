#pragma once
// Sound through SDL2_mixer. Each audio source gets a channel of its own; one-shots play on a
// separate pool of channels, so they never cut off a source. Clips are converted to the
// device's format once. Without a sound device SDL's dummy driver stands in, and when even
// that fails, or the mixer library is not installed, every call does nothing and no channel is
// ever playing.
#include <cstddef>
#include <optional>
#include <unordered_map>
#include <vector>

#include <SDL.h>
#include <spdlog/logger.h>

#include "platform/sdl/sdl_mixer_api.h"
#include "platform/sound.h"

namespace tarvenia {

class SdlAudio : public Audio {
public:
    // Opens the mixer library of that name and the sound device at once.
    explicit SdlAudio(spdlog::logger& log, const char* mixerLibrary = kMixerLibrary);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool hasDevice() const { return open_; }
    ChannelId openChannel() override;
    void closeChannel(ChannelId channel) override;
    void play(ChannelId channel, const SoundClip& clip) override;
    void stop(ChannelId channel) override;
    bool isPlaying(ChannelId channel) const override;
    void playOneShot(const SoundClip& clip, float volume) override;
    void setGlobalVolume(float volume) override;
    float globalVolume() const override { return volume_; }
    void setKindVolume(SoundKind kind, float volume) override;

private:
    struct Converted {
        std::size_t sampleCount;  // of the clip it was made from, to notice a replaced clip
        std::vector<Uint8> bytes;
        Mix_Chunk* chunk;
    };
    // What a channel last started, so a change of its kind's volume reaches it while it plays.
    struct ChannelSound {
        SoundKind kind;
        float volume;  // the caller's, before the kind's
    };
    bool openDevice();
    Mix_Chunk* chunkFor(const SoundClip& clip);
    void startOn(ChannelId channel, Mix_Chunk* chunk, SoundKind kind, float volume);
    void addSourceChannels();

    spdlog::logger& log_;
    std::optional<MixerApi> mixer_;
    bool open_ = false;
    int deviceRate_ = 0;
    Uint16 deviceFormat_ = 0;
    int deviceChannels_ = 0;
    int channelCount_ = 0;
    std::vector<ChannelId> freeSourceChannels_;
    ChannelId nextSilentChannel_ = 0;
    float volume_ = 1;
    std::unordered_map<const SoundClip*, Converted> chunks_;
    std::unordered_map<ChannelId, ChannelSound> channelSounds_;
};

}  // namespace tarvenia
