#pragma once
// The match-setting keys the main menu writes before a match: which mode, which league, and
// whether it is a tournament or a penalty league. The configuration screen and the match read
// them.
#include "platform/prefs.h"

namespace tarvenia::menu_keys {

// Opening league N's mode panel: back to a plain friendly before a mode is chosen.
void writeFriendly(Prefs& prefs);
// A friendly of league N, `gameMode` against the computer or two players on one device.
void writeFriendlyMatch(Prefs& prefs, int gameMode, int league);
void writeTournament(Prefs& prefs, int league);
void writePenaltyLeague(Prefs& prefs, int league);
// A normal match of league N, chosen from the menu's league buttons.
void writeLeague(Prefs& prefs, int league);

}  // namespace tarvenia::menu_keys
