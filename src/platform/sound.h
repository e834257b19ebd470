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

struct SoundClip {
    static constexpr int kSampleRate = 44100;
    std::string name;
    std::vector<std::int16_t> samples;  // mono, kSampleRate per second
    SoundKind kind = SoundKind::Effect;
    float seconds() const { return float(samples.size()) / kSampleRate; }
};

// Clips by name, each given whole or as the recipe that synthesizes it on its first find. Copies of
// a bank share what their recipes made; a clip found stays where it is while any copy holds it.
class SoundBank {
public:
    const SoundClip* add(SoundClip clip);
    void addRecipe(const std::string& name, std::function<SoundClip()> synthesize);
    const SoundClip* find(const std::string& name) const;

private:
    struct Entry;

    std::map<std::string, std::shared_ptr<Entry>> clips_;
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
