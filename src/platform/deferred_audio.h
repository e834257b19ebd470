#pragma once
// Audio whose device opens when it is told to, so that a window can show its first frame before
// the sound library loads and the sound server answers. Until then it stands in: channels are
// handed out, what is asked to play counts as playing, volumes are kept; on opening, every channel
// still open gets one of the device's, what was asked to play and not stopped starts, and the
// one-shots asked for play.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/sound.h"

namespace tarvenia {

class DeferredAudio : public Audio {
public:
    using Opener = std::function<std::unique_ptr<Audio>()>;
    explicit DeferredAudio(Opener opener) : opener_(std::move(opener)) {}

    // Opens the device; later calls do nothing.
    void open();

    ChannelId openChannel() override;
    void closeChannel(ChannelId channel) override;
    void play(ChannelId channel, const SoundClip& clip) override;
    void stop(ChannelId channel) override;
    bool isPlaying(ChannelId channel) const override;
    void playOneShot(const SoundClip& clip, float volume) override;
    void setGlobalVolume(float volume) override;
    float globalVolume() const override;
    void setKindVolume(SoundKind kind, float volume) override;
    void advance(double seconds) override;

private:
    // The device's channel for one of ours, once open; none for a channel it does not know.
    std::optional<ChannelId> deviceChannel(ChannelId channel) const;

    Opener opener_;
    std::unique_ptr<Audio> device_;
    ChannelId nextChannel_ = 0;
    float globalVolume_ = 1;
    // Until the device opens: each channel handed out and the clip it was last asked to play
    // (null once stopped), in the order they were opened; and the one-shots asked for.
    std::map<ChannelId, const SoundClip*> waiting_;
    std::vector<std::pair<const SoundClip*, float>> waitingOneShots_;
    std::unordered_map<ChannelId, ChannelId> deviceChannels_;  // ours to the device's, once open
};

}  // namespace tarvenia
