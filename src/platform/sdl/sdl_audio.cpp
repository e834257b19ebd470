#include "platform/sdl/sdl_audio.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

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

// While SDL looks for a sound device, the sound system's own libraries (ALSA) print their
// complaints straight to standard error, eight lines on a machine without a sound card. They are
// sent to /dev/null for that moment; the game says in one line of its own what came of it.
class StandardErrorMuted {
public:
    StandardErrorMuted() : saved_(dup(STDERR_FILENO)) {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        std::fflush(stderr);
        if (saved_ >= 0 && nowhere >= 0) dup2(nowhere, STDERR_FILENO);
        if (nowhere >= 0) close(nowhere);
    }
    ~StandardErrorMuted() {
        if (saved_ < 0) return;
        std::fflush(stderr);
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }
    StandardErrorMuted(const StandardErrorMuted&) = delete;
    StandardErrorMuted& operator=(const StandardErrorMuted&) = delete;

private:
    int saved_;
};

bool startMixer(const MixerApi& mixer) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (mixer.openAudio(kDeviceRate, AUDIO_S16SYS, kDeviceChannels, kDeviceBufferFrames) == 0) return true;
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

SdlAudio::SdlAudio(spdlog::logger& log, const char* mixerLibrary) : log_(log) {
    std::string error;
    mixer_ = loadMixerApi(mixerLibrary, error);
    if (!mixer_) {
        log_.warn("No sound library ({}); the game runs silently", error);
        return;
    }
    open_ = openDevice();
    if (!open_) return;
    mixer_->querySpec(&deviceRate_, &deviceFormat_, &deviceChannels_);
    channelCount_ = mixer_->allocateChannels(kOneShotChannels);
    mixer_->groupChannels(0, kOneShotChannels - 1, kOneShotGroup);
}

// At debug level the sound libraries may speak for themselves.
bool SdlAudio::openDevice() {
    std::optional<StandardErrorMuted> muted;
    if (!log_.should_log(spdlog::level::debug)) muted.emplace();
    if (startMixer(*mixer_)) return true;
    const std::string reason = Mix_GetError();
    // Overrides an SDL_AUDIODRIVER in the environment, which is what just failed. The dummy
    // driver keeps the mixer's channels working, so the game plays on unheard.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const bool silentDevice = startMixer(*mixer_);
    muted.reset();
    log_.warn("No sound device ({}); the game runs silently", reason);
    return silentDevice;
}

SdlAudio::~SdlAudio() {
    if (!open_) return;
    mixer_->haltChannel(-1);
    for (auto& [clip, converted] : chunks_) mixer_->freeChunk(converted.chunk);
    mixer_->closeAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Source channels follow the one-shot pool, so adding more never moves a channel in use.
void SdlAudio::addSourceChannels() {
    int first = channelCount_;
    channelCount_ = mixer_->allocateChannels(channelCount_ + kSourceChannelsPerGrowth);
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
    mixer_->haltChannel(channel);
    freeSourceChannels_.push_back(channel);
}

void SdlAudio::play(ChannelId channel, const SoundClip& clip) {
    if (!open_ || channel == kSilentChannel) return;
    Mix_Chunk* chunk = chunkFor(clip);
    if (!chunk) return;
    startOn(channel, chunk, clip.kind, 1);
}

void SdlAudio::stop(ChannelId channel) {
    if (open_ && channel != kSilentChannel) mixer_->haltChannel(channel);
}

bool SdlAudio::isPlaying(ChannelId channel) const {
    return open_ && channel != kSilentChannel && mixer_->playing(channel) != 0;
}

void SdlAudio::playOneShot(const SoundClip& clip, float volume) {
    if (!open_) return;
    Mix_Chunk* chunk = chunkFor(clip);
    if (!chunk) return;
    // With every one-shot channel busy, the one that has played longest makes room.
    int channel = mixer_->groupAvailable(kOneShotGroup);
    if (channel < 0) channel = mixer_->groupOldest(kOneShotGroup);
    startOn(channel, chunk, clip.kind, volume);
}

void SdlAudio::startOn(ChannelId channel, Mix_Chunk* chunk, SoundKind kind, float volume) {
    channelSounds_[channel] = {kind, volume};
    mixer_->volume(channel, mixerVolume(volume * kindVolume(kind)));
    mixer_->playChannel(channel, chunk, 0);
}

void SdlAudio::setKindVolume(SoundKind kind, float volume) {
    Audio::setKindVolume(kind, volume);
    if (!open_) return;
    for (const auto& [channel, sound] : channelSounds_)
        if (sound.kind == kind) mixer_->volume(channel, mixerVolume(sound.volume * kindVolume(kind)));
}

void SdlAudio::setGlobalVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (open_) mixer_->masterVolume(mixerVolume(volume_));
}

Mix_Chunk* SdlAudio::chunkFor(const SoundClip& clip) {
    auto it = chunks_.find(&clip);
    if (it != chunks_.end() && it->second.sampleCount == clip.samples().size()) return it->second.chunk;
    if (it != chunks_.end()) {
        mixer_->freeChunk(it->second.chunk);
        chunks_.erase(it);
    }
    Converted converted{clip.samples().size(), convertForDevice(clip, deviceFormat_, deviceChannels_, deviceRate_), nullptr};
    if (converted.bytes.empty()) return nullptr;
    converted.chunk = mixer_->quickLoadRaw(converted.bytes.data(), Uint32(converted.bytes.size()));
    if (!converted.chunk) return nullptr;
    return chunks_.emplace(&clip, std::move(converted)).first->second.chunk;
}

}  // namespace tarvenia
