/*
 * Keeps sound clips by name and puts off synthesizing them until their samples are first asked
 * for. A recipe is stored as an ordinary clip whose samples come from a function, so finding or
 * listing clips costs nothing and `samples` does the work.
 */
#include "platform/sound.h"

#include <algorithm>

#include "platform/made_once.h"

namespace tarvenia {

SoundClip::SoundClip(std::string name, Samples samples)
    : name(std::move(name)), sampleCount_(samples.size()) {
    samples_ = std::make_shared<MadeOnce<Samples>>(std::move(samples));
}

SoundClip SoundClip::synthesizedBy(std::string name, std::size_t sampleCount, std::function<Samples()> synthesize) {
    SoundClip clip(std::move(name));
    clip.samples_ = std::make_shared<MadeOnce<Samples>>(std::move(synthesize));
    clip.sampleCount_ = sampleCount;
    return clip;
}

const SoundClip::Samples& SoundClip::samples() const { return samples_->get(); }

bool SoundClip::synthesized() const { return samples_->made(); }

// A clip of the same name is replaced, and a pointer to the old one then lasts only while another
// copy of the bank holds it.
const SoundClip* SoundBank::add(SoundClip clip) {
    auto shared = std::make_shared<const SoundClip>(std::move(clip));
    const SoundClip* raw = shared.get();
    clips_[raw->name] = std::move(shared);
    return raw;
}

void SoundBank::addRecipe(const std::string& name, std::size_t sampleCount, std::function<SoundClip()> synthesize,
                          SoundKind kind) {
    // Only the samples of the recipe's clip are used; name, length and kind come from the
    // arguments.
    SoundClip clip = SoundClip::synthesizedBy(name, sampleCount,
                                              [synthesize = std::move(synthesize)] { return synthesize().samples(); });
    clip.kind = kind;
    add(std::move(clip));
}

const SoundClip* SoundBank::find(const std::string& name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : it->second.get();
}

std::vector<std::string> SoundBank::names() const {
    std::vector<std::string> names;
    for (const auto& [name, clip] : clips_) names.push_back(name);
    return names;
}

std::vector<std::string> SoundBank::made() const {
    std::vector<std::string> names;
    for (const auto& [name, clip] : clips_)
        if (clip->synthesized()) names.push_back(name);
    return names;
}

void Audio::setKindVolume(SoundKind kind, float volume) {
    // The kind is the index, so `kindVolumes_` needs one place for each `SoundKind`.
    kindVolumes_[std::size_t(kind)] = std::clamp(volume, 0.0f, 1.0f);
}

}  // namespace tarvenia
