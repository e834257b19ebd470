/*
 * Turns a choice made on the menu into stored match settings, one function for each kind of match.
 * The functions hold no state: each writes a fixed set of keys into the given Prefs, and a key
 * outside that set keeps the value it had. What is stored afterwards is therefore the latest
 * choice laid over earlier ones.
 */
#include "menus/main_menu_keys.h"

#include "match/match_state.h"
#include "match/pref_keys.h"

namespace tarvenia::menu_keys {

namespace {
constexpr int kNormalMatch = 0;
constexpr int kNoTournament = 0;
constexpr int kNotPenalty = 0;
constexpr int kPenalty = 1;
// What "PlayMode" holds in a penalty league: league 2's button has always stored 1, the others 4.
constexpr int kPenaltyPlayMode = 4;
constexpr int kLeague2PenaltyPlayMode = 1;
// Also the number of league 4, so `penaltyModeLeague` alone does not tell league 4's penalty match
// from a league button; `isPenalty` is 1 for the first and 0 for the second.
constexpr int kFromLeagueButtons = 4;  // "PenaltyModeLeague" after a league button
}  // namespace

// Leaves `playMode` and `soccerType` as they were; writeFriendlyMatch sets both.
void writeFriendly(Prefs& prefs) {
    prefs.setInt(keys::gameMode, kAgainstComputer);
    prefs.setInt(keys::isTournament, kNoTournament);
    prefs.setInt(keys::isPenalty, kNotPenalty);
    prefs.setInt(keys::penaltyModeLeague, keys::noPenaltyLeague);
}

void writeFriendlyMatch(Prefs& prefs, int gameMode, int league) {
    prefs.setInt(keys::gameMode, gameMode);
    prefs.setInt(keys::playMode, kNormalMatch);
    prefs.setInt(keys::soccerType, league);
    prefs.setInt(keys::isTournament, kNoTournament);
    prefs.setInt(keys::isPenalty, kNotPenalty);
    prefs.setInt(keys::penaltyModeLeague, keys::noPenaltyLeague);
}

void writeTournament(Prefs& prefs, int league) {
    prefs.setInt(keys::gameMode, kAgainstComputer);
    prefs.setInt(keys::isTournament, keys::leagueTournament);
    prefs.setInt(keys::tournamentType, league);
    prefs.setInt(keys::soccerType, league);
    prefs.setInt(keys::isPenalty, kNotPenalty);
    prefs.setInt(keys::penaltyModeLeague, keys::noPenaltyLeague);
}

void writePenaltyLeague(Prefs& prefs, int league) {
    prefs.setInt(keys::gameMode, kAgainstComputer);
    prefs.setInt(keys::isTournament, kNoTournament);
    prefs.setInt(keys::isPenalty, kPenalty);
    prefs.setInt(keys::penaltyMode, league);
    // League 2 stores 1 here and league 3 stores 4; the league's own number is in `penaltyMode`
    // and `penaltyModeLeague`.
    prefs.setInt(keys::playMode, league == 2 ? kLeague2PenaltyPlayMode : kPenaltyPlayMode);
    prefs.setInt(keys::penaltyModeLeague, league);
}

void writeLeague(Prefs& prefs, int league) {
    prefs.setInt(keys::gameMode, kAgainstComputer);
    prefs.setInt(keys::playMode, kNormalMatch);
    prefs.setInt(keys::soccerType, league);
    prefs.setInt(keys::isTournament, kNoTournament);
    prefs.setInt(keys::isPenalty, kNotPenalty);
    prefs.setInt(keys::penaltyModeLeague, kFromLeagueButtons);
}

}  // namespace tarvenia::menu_keys
