#include "platform/sdl/sdl_audio.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace tarvenia {

namespace {
constexpr int kDeviceRate = SoundClip::kSampleRate;
constexpr int kDeviceChannels = 2;
constexpr int kDeviceBufferFrames = 1024;
constexpr int kOneShotChannels = 16;
constexpr int kOneShotGroup = 1;
constexpr int kSourceChannelsPerGrowth = 16;
constexpr ChannelId kSilentChannel = -2;  // never -1: the mixer reads that as "every channel"

int mixerVolume(float volume) { return int(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

bool startMixer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(kDeviceRate, AUDIO_S16SYS, kDeviceChannels, kDeviceBufferFrames) == 0) return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}
// The clip's mono samples in the device's format, rate and channel count; empty on failure.
std::vector<Uint8> convertForDevice(const SoundClip& clip, Uint16 format, int channels, int rate) {
    SDL_AudioCVT cvt;
    const SoundClip::Samples& samples = clip.samples();
    if (samples.empty() ||
        SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, SoundClip::kSampleRate, format, Uint8(channels), rate) < 0)
        return {};
    cvt.len = int(samples.size() * sizeof(std::int16_t));
    std::vector<Uint8> bytes(std::size_t(cvt.len) * std::size_t(cvt.len_mult));
    std::memcpy(bytes.data(), samples.data(), std::size_t(cvt.len));
    if (!cvt.needed) return bytes;
    cvt.buf = bytes.data();
    if (SDL_ConvertAudio(&cvt) != 0) return {};
    bytes.resize(std::size_t(cvt.len_cvt));
    return bytes;
}
}  // namespace

SdlAudio::SdlAudio(spdlog::logger& log) : log_(log) {
    open_ = openDevice();
    if (!open_) return;
    Mix_QuerySpec(&deviceRate_, &deviceFormat_, &deviceChannels_);
    channelCount_ = Mix_AllocateChannels(kOneShotChannels);
    Mix_GroupChannels(0, kOneShotChannels - 1, kOneShotGroup);
}

bool SdlAudio::openDevice() {
    if (startMixer()) return true;
    log_.warn("No sound device ({}); trying SDL's dummy audio driver", Mix_GetError());
    // Overrides an SDL_AUDIODRIVER in the environment, which is what just failed.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (startMixer()) return true;
    log_.warn("No audio at all ({}); the game runs silently", Mix_GetError());
    return false;
}

SdlAudio::~SdlAudio() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    for (auto& [clip, converted] : chunks_) Mix_FreeChunk(converted.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Source channels follow the one-shot pool, so adding more never moves a channel in use.
void SdlAudio::addSourceChannels() {
    int first = channelCount_;
    channelCount_ = Mix_AllocateChannels(channelCount_ + kSourceChannelsPerGrowth);
    for (ChannelId c = channelCount_ - 1; c >= first; --c) freeSourceChannels_.push_back(c);
}

ChannelId SdlAudio::openChannel() {
    if (!open_) return nextSilentChannel_++;
    if (freeSourceChannels_.empty()) addSourceChannels();
    // The mixer could not grow: this source stays silent rather than share a channel.
    if (freeSourceChannels_.empty()) return kSilentChannel;
    ChannelId channel = freeSourceChannels_.back();
    freeSourceChannels_.pop_back();
    return channel;
}

void SdlAudio::closeChannel(ChannelId channel) {
    if (!open_ || channel < kOneShotChannels || channel >= channelCount_) return;
    Mix_HaltChannel(channel);
    freeSourceChannels_.push_back(channel);
}

void SdlAudio::play(ChannelId channel, const SoundClip& clip) {
    if (!open_ || channel == kSilentChannel) return;
    Mix_Chunk* chunk = chunkFor(clip);
    if (!chunk) return;
    Mix_Volume(channel, MIX_MAX_VOLUME);
    Mix_PlayChannel(channel, chunk, 0);
}

void SdlAudio::stop(ChannelId channel) {
    if (open_ && channel != kSilentChannel) Mix_HaltChannel(channel);
}

bool SdlAudio::isPlaying(ChannelId channel) const {
    return open_ && channel != kSilentChannel && Mix_Playing(channel) != 0;
}

void SdlAudio::playOneShot(const SoundClip& clip, float volume) {
    if (!open_) return;
    Mix_Chunk* chunk = chunkFor(clip);
    if (!chunk) return;
    // With every one-shot channel busy, the one that has played longest makes room.
    int channel = Mix_GroupAvailable(kOneShotGroup);
    if (channel < 0) channel = Mix_GroupOldest(kOneShotGroup);
    Mix_Volume(channel, mixerVolume(volume));
    Mix_PlayChannel(channel, chunk, 0);
}

void SdlAudio::setGlobalVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (open_) Mix_MasterVolume(mixerVolume(volume_));
}

Mix_Chunk* SdlAudio::chunkFor(const SoundClip& clip) {
    auto it = chunks_.find(&clip);
    if (it != chunks_.end() && it->second.sampleCount == clip.samples().size()) return it->second.chunk;
    if (it != chunks_.end()) {
        Mix_FreeChunk(it->second.chunk);
        chunks_.erase(it);
    }
    Converted converted{clip.samples().size(), convertForDevice(clip, deviceFormat_, deviceChannels_, deviceRate_), nullptr};
    if (converted.bytes.empty()) return nullptr;
    converted.chunk = Mix_QuickLoad_RAW(converted.bytes.data(), Uint32(converted.bytes.size()));
    if (!converted.chunk) return nullptr;
    return chunks_.emplace(&clip, std::move(converted)).first->second.chunk;
}

}  // namespace tarvenia
