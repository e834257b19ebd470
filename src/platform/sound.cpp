#include "platform/sound.h"

namespace tarvenia {

const SoundClip* SoundBank::add(SoundClip clip) {
    auto owned = std::make_unique<SoundClip>(std::move(clip));
    auto* raw = owned.get();
    clips_[raw->name] = std::move(owned);
    return raw;
}

const SoundClip* SoundBank::find(const std::string& name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : it->second.get();
}

}  // namespace tarvenia
