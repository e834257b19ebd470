#pragma once
// The game's sound effects, synthesized when it starts. Each clip is deterministic, peaks between
// 30 % and 90 % of full scale and carries its name from art/art_names.h.
#include <functional>
#include <vector>

#include "platform/sound.h"

namespace tarvenia {

SoundClip synthStartWhistle();
SoundClip synthEndWhistle();
SoundClip synthUnitBallHit();
SoundClip synthPostHit();
SoundClip synthTap();
SoundClip synthCoins();

// Crowd sounds (sound_crowd.cpp).
SoundClip synthGoalCheer();
// `variant` 0, 1 or 2: a sung melody, a clapping rhythm, a swelling "ooh-aah".
SoundClip synthCrowdChant(int variant);

// One recipe for every clip above, under the clip's name, with the length it synthesizes; each
// may run on its own thread.
struct SoundRecipe {
    const char* name;
    std::size_t sampleCount;
    std::function<SoundClip()> synthesize;
    SoundKind kind = SoundKind::Effect;
};
std::vector<SoundRecipe> soundRecipes();

}  // namespace tarvenia
