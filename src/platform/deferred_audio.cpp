/*
 * Forwards calls to a device once there is one and records them until then. Callers get channel
 * numbers of its own, which stay the same across the opening; a map turns them into the device's
 * numbers. Waiting clips are held by address, so a clip asked for early must live until open() has
 * passed it on.
 */
#include "platform/deferred_audio.h"

#include <algorithm>

namespace tarvenia {

void DeferredAudio::open() {
    if (device_) return;
    device_ = opener_();
    // Volumes go first, so the waiting clips start at the levels already set.
    device_->setGlobalVolume(globalVolume_);
    for (SoundKind kind : {SoundKind::Effect, SoundKind::Music}) device_->setKindVolume(kind, kindVolume(kind));
    for (const auto& [channel, clip] : waiting_) {
        ChannelId own = device_->openChannel();
        deviceChannels_[channel] = own;
        if (clip) device_->play(own, *clip);
    }
    for (const auto& [clip, volume] : waitingOneShots_) device_->playOneShot(*clip, volume);
    waiting_.clear();
    waitingOneShots_.clear();
}

std::optional<ChannelId> DeferredAudio::deviceChannel(ChannelId channel) const {
    auto found = deviceChannels_.find(channel);
    if (found == deviceChannels_.end()) return std::nullopt;
    return found->second;
}

ChannelId DeferredAudio::openChannel() {
    // Numbers only count up, so a late call for a closed channel does not reach a newer one.
    ChannelId channel = nextChannel_++;
    if (device_)
        deviceChannels_[channel] = device_->openChannel();
    else
        waiting_[channel] = nullptr;
    return channel;
}

void DeferredAudio::closeChannel(ChannelId channel) {
    // A channel is in waiting_ before the opening and in deviceChannels_ after it, so one of the
    // two removals finds nothing.
    waiting_.erase(channel);
    if (auto own = deviceChannel(channel)) {
        device_->closeChannel(*own);
        deviceChannels_.erase(channel);
    }
}

void DeferredAudio::play(ChannelId channel, const SoundClip& clip) {
    if (auto waiting = waiting_.find(channel); waiting != waiting_.end()) waiting->second = &clip;
    if (auto own = deviceChannel(channel)) device_->play(*own, clip);
}

void DeferredAudio::stop(ChannelId channel) {
    if (auto waiting = waiting_.find(channel); waiting != waiting_.end()) waiting->second = nullptr;
    if (auto own = deviceChannel(channel)) device_->stop(*own);
}

bool DeferredAudio::isPlaying(ChannelId channel) const {
    // A waiting clip counts as playing until it is stopped, however short it is.
    if (auto waiting = waiting_.find(channel); waiting != waiting_.end()) return waiting->second != nullptr;
    auto own = deviceChannel(channel);
    return own && device_->isPlaying(*own);
}

void DeferredAudio::playOneShot(const SoundClip& clip, float volume) {
    if (device_)
        device_->playOneShot(clip, volume);
    else
        waitingOneShots_.emplace_back(&clip, volume);
}

void DeferredAudio::setGlobalVolume(float volume) {
    globalVolume_ = std::clamp(volume, 0.0f, 1.0f);
    if (device_) device_->setGlobalVolume(globalVolume_);
}

float DeferredAudio::globalVolume() const { return device_ ? device_->globalVolume() : globalVolume_; }

void DeferredAudio::setKindVolume(SoundKind kind, float volume) {
    // The base class is told even without a device, because open() reads kindVolume() later.
    Audio::setKindVolume(kind, volume);
    if (device_) device_->setKindVolume(kind, volume);
}

void DeferredAudio::advance(double seconds) {
    if (device_) device_->advance(seconds);
}

}  // namespace tarvenia
