#pragma once
// The friendly a host offers, read from its stored choices, and stored on both copies so the
// match reads the same settings on each.
#include <cstdint>
#include <string>

#include "online/online_message.h"

namespace tarvenia {
class Prefs;
}

namespace tarvenia::online {

// The host's last configuration-screen choices, brought into the ranges the guest accepts.
MatchSettings settingsFromPrefs(const Prefs& prefs, std::uint64_t seed);
// Writes a two-player friendly of `settings` for the match scene to read.
void storeSettings(const MatchSettings& settings, Prefs& prefs);
// The scene the friendly is played in.
std::string matchSceneOf(const MatchSettings& settings);

}  // namespace tarvenia::online
