/*
 * Turns stored preferences into a checked GameOptions value, then turns its volumes and mute flag
 * into the gains the audio plays at.
 */
#include "match/game_options.h"

#include <algorithm>

#include "platform/prefs.h"
#include "platform/sound.h"

namespace tarvenia {

namespace {
bool flag(const Prefs& prefs, const char* key) { return prefs.getInt(key, 0) != 0; }

std::int32_t percent(const Prefs& prefs, const char* key) {
    // A missing key reads as 100; a stored 130 becomes 100 and -5 becomes 0.
    return std::clamp(prefs.getInt(key, kFullVolumePercent), 0, kFullVolumePercent);
}

// Both casts matter: 70 gives 0.7, where integer division would give 0 for anything below 100.
float gain(std::int32_t percent, bool mute) { return mute ? 0.0f : float(percent) / float(kFullVolumePercent); }
}  // namespace

GameOptions readGameOptions(const Prefs& prefs) {
    GameOptions options;
    options.musicVolume = percent(prefs, option_keys::kMusicVolume);
    options.effectsVolume = percent(prefs, option_keys::kEffectsVolume);
    options.mute = flag(prefs, option_keys::kMute);
    options.pathPreview = flag(prefs, option_keys::kPathPreview);
    options.unitNumbers = flag(prefs, option_keys::kUnitNumbers);
    options.clearTurnRings = flag(prefs, option_keys::kClearTurnRings);
    options.rememberMatch = flag(prefs, option_keys::kRememberMatch);
    // Compared rather than cast, so an unknown number such as 7 reads as Normal.
    options.skill = prefs.getInt(option_keys::kComputerSkill, 0) == std::int32_t(ComputerSkill::Easy)
                        ? ComputerSkill::Easy
                        : ComputerSkill::Normal;
    return options;
}

void applySoundOptions(Audio& audio, const GameOptions& options) {
    // Muting zeroes only the gain; the percentages in options stay intact for unmuting.
    audio.setKindVolume(SoundKind::Music, gain(options.musicVolume, options.mute));
    audio.setKindVolume(SoundKind::Effect, gain(options.effectsVolume, options.mute));
}

}  // namespace tarvenia
