#pragma once
// Sound clips kept by name, played through the Audio service.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tarvenia {

// Which of the player's two volumes a clip follows: the crowd's chants are the game's music,
// everything else (whistles, kicks, taps, coins) is an effect.
enum class SoundKind { Effect, Music };

template <class T>
class MadeOnce;

// A clip's samples are given whole or synthesized on their first use (once, even when threads
// ask together); copies of a clip share them. Its length is known before: a device that only
// times what it plays never needs the samples.
class SoundClip {
public:
    static constexpr int kSampleRate = 44100;
    using Samples = std::vector<std::int16_t>;  // mono, kSampleRate per second

    explicit SoundClip(std::string name, Samples samples = {});
    // `sampleCount` is the length `synthesize` gives.
    static SoundClip synthesizedBy(std::string name, std::size_t sampleCount, std::function<Samples()> synthesize);

    std::string name;
    SoundKind kind = SoundKind::Effect;
    const Samples& samples() const;
    std::size_t sampleCount() const { return sampleCount_; }
    float seconds() const { return float(sampleCount_) / kSampleRate; }
    // Whether the samples exist yet; asking synthesizes nothing.
    bool synthesized() const;

private:
    std::shared_ptr<MadeOnce<Samples>> samples_;
    std::size_t sampleCount_ = 0;
};

// Clips by name, each given whole or as the recipe that synthesizes it on its first use. A clip
// found stays where it is while any copy of the bank holds it, and copies share what was made.
class SoundBank {
public:
    const SoundClip* add(SoundClip clip);
    void addRecipe(const std::string& name, std::size_t sampleCount, std::function<SoundClip()> synthesize,
                   SoundKind kind = SoundKind::Effect);
    // Finding a clip synthesizes nothing: playing it does.
    const SoundClip* find(const std::string& name) const;
    std::vector<std::string> names() const;
    // The clips synthesized or given so far, by name.
    std::vector<std::string> made() const;

private:
    std::map<std::string, std::shared_ptr<const SoundClip>> clips_;
};

using ChannelId = int;

// The sound device: one channel per audio source, one-shots, a global volume and, under it, a
// volume for each kind of clip.
class Audio {
public:
    virtual ~Audio() = default;
    virtual ChannelId openChannel() = 0;
    virtual void closeChannel(ChannelId channel) = 0;
    virtual void play(ChannelId channel, const SoundClip& clip) = 0;
    virtual void stop(ChannelId channel) = 0;
    virtual bool isPlaying(ChannelId channel) const = 0;
    virtual void playOneShot(const SoundClip& clip, float volume) = 0;
    virtual void setGlobalVolume(float volume) = 0;
    virtual float globalVolume() const = 0;
    // 0..1, clamped; applies to what plays from now on and, where the device can, to what plays now.
    virtual void setKindVolume(SoundKind kind, float volume);
    float kindVolume(SoundKind kind) const { return kindVolumes_[std::size_t(kind)]; }
    // Called once per frame with the unscaled frame time.
    virtual void advance(double seconds) { (void)seconds; }

private:
    std::array<float, 2> kindVolumes_{1, 1};
};

}  // namespace tarvenia
