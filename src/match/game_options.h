#pragma once
// The player's options: sound, assists and the computer's skill, stored under keys of their own.
// Every option is off (or full, for the volumes) until the player changes it, so a player who never
// opens the panel plays the game exactly as it always was.
#include <cstdint>

namespace tarvenia {

class Audio;
class Prefs;

namespace option_keys {
// Volumes in percent, 0..100, in steps of ten.
inline constexpr const char* kMusicVolume = "options.music-volume";
inline constexpr const char* kEffectsVolume = "options.effects-volume";
// The rest are 0 or 1, except the skill (ComputerSkill).
inline constexpr const char* kMute = "options.mute";
inline constexpr const char* kPathPreview = "options.path-preview";
inline constexpr const char* kUnitNumbers = "options.unit-numbers";
inline constexpr const char* kClearTurnRings = "options.clear-turn-rings";
inline constexpr const char* kRememberMatch = "options.remember-match";
inline constexpr const char* kComputerSkill = "options.computer-skill";
}  // namespace option_keys

inline constexpr std::int32_t kFullVolumePercent = 100;
inline constexpr std::int32_t kVolumeStepPercent = 10;

enum class ComputerSkill : std::int32_t { Normal = 0, Easy = 1 };

struct GameOptions {
    std::int32_t musicVolume = kFullVolumePercent;
    std::int32_t effectsVolume = kFullVolumePercent;
    bool mute = false;
    bool pathPreview = false;
    bool unitNumbers = false;
    bool clearTurnRings = false;
    bool rememberMatch = false;
    ComputerSkill skill = ComputerSkill::Normal;
};

// What is stored; a value out of range reads as its nearest allowed one.
GameOptions readGameOptions(const Prefs& prefs);
// Sets the audio's music and effects volumes from the options (both silent while muted).
void applySoundOptions(Audio& audio, const GameOptions& options);

}  // namespace tarvenia
