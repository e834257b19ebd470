/*
 * Keeps the time at which each channel's clip ends and compares it with now_, which moves only
 * through advance().
 */
#include "platform/headless/silent_audio.h"

namespace tarvenia {

ChannelId SilentAudio::openChannel() {
    busyUntil_[next_] = 0;
    return next_++;
}

void SilentAudio::closeChannel(ChannelId channel) { busyUntil_.erase(channel); }

void SilentAudio::play(ChannelId channel, const SoundClip& clip) {
    busyUntil_[channel] = now_ + clip.seconds();
    played_.push_back(clip.name);
}

void SilentAudio::stop(ChannelId channel) { busyUntil_[channel] = 0; }

bool SilentAudio::isPlaying(ChannelId channel) const {
    auto it = busyUntil_.find(channel);
    // A 2 second clip started at 3 is busy until 5, and idle once now_ reaches 5.
    return it != busyUntil_.end() && it->second > now_;
}

void SilentAudio::playOneShot(const SoundClip& clip, float) { played_.push_back(clip.name); }

}  // namespace tarvenia
