#include "platform/sound.h"

#include <algorithm>

#include "platform/made_once.h"

namespace tarvenia {

struct SoundBank::Entry : MadeOnce<SoundClip> {
    using MadeOnce<SoundClip>::MadeOnce;
};

const SoundClip* SoundBank::add(SoundClip clip) {
    auto entry = std::make_shared<Entry>(std::move(clip));
    auto* raw = &entry->get();
    clips_[raw->name] = std::move(entry);
    return raw;
}

void SoundBank::addRecipe(const std::string& name, std::function<SoundClip()> synthesize) {
    clips_[name] = std::make_shared<Entry>(std::move(synthesize));
}

const SoundClip* SoundBank::find(const std::string& name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : &it->second->get();
}

void Audio::setKindVolume(SoundKind kind, float volume) {
    kindVolumes_[std::size_t(kind)] = std::clamp(volume, 0.0f, 1.0f);
}

}  // namespace tarvenia
