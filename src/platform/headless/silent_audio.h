#pragma once
// Audio without a device: channels "play" for the clip's length in wall time, so the
// play-only-when-idle rule behaves as it does with sound. Tests can read what was played.
#include <map>
#include <string>
#include <vector>

#include "platform/sound.h"

namespace tarvenia {

class SilentAudio : public Audio {
public:
    ChannelId openChannel() override;
    void closeChannel(ChannelId channel) override;
    void play(ChannelId channel, const SoundClip& clip) override;
    void stop(ChannelId channel) override;
    bool isPlaying(ChannelId channel) const override;
    void playOneShot(const SoundClip& clip, float volume) override;
    void setGlobalVolume(float volume) override { volume_ = volume; }
    float globalVolume() const override { return volume_; }
    void advance(double seconds) override { now_ += seconds; }

    // Names of every clip started, in order (channel plays and one-shots alike).
    const std::vector<std::string>& played() const { return played_; }

private:
    std::map<ChannelId, double> busyUntil_;
    std::vector<std::string> played_;
    ChannelId next_ = 1;
    double now_ = 0;
    float volume_ = 1;
};

}  // namespace tarvenia
