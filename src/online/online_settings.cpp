/*
 * Carries a friendly's settings between the stored preferences and the form sent to the other
 * copy. Reading brings each number into its range and each name into wire form, so a stale or odd
 * stored choice still gives settings that can be sent. Writing fixes the mode to a plain
 * two-player match and then stores the agreed values.
 */
#include "online/online_settings.h"

#include <algorithm>

#include "match/match_state.h"
#include "match/pref_keys.h"
#include "names/game_names.h"
#include "platform/prefs.h"

namespace tarvenia::online {

namespace {
// Out-of-range values move to the nearest end: with most 99, -3 becomes 0 and 120 becomes 99.
std::int32_t within(std::int32_t value, std::int32_t most) { return std::clamp(value, 0, most); }

// Names cross the wire as printable ASCII of a bounded length.
std::string wireName(const std::string& name) {
    // Works on bytes, not letters: the name is cut after 32 bytes, and a two-byte UTF-8 letter
    // becomes two question marks.
    std::string text = name.substr(0, kLongestText);
    for (char& c : text)
        if (c < ' ' || c > '~') c = '?';
    return text;
}
}  // namespace

MatchSettings settingsFromPrefs(const Prefs& prefs, std::uint64_t seed) {
    MatchSettings s;
    s.seed = seed;
    const std::int32_t league = prefs.getInt(keys::soccerType, kFirstLeague);
    // An unknown league falls back to the first one instead of the nearest.
    s.league = isLeague(league) ? league : kFirstLeague;
    s.playerFlag = within(prefs.getInt(keys::playerFlag, keys::defaultPlayerFlag), kLastTeam);
    s.player2Flag = within(prefs.getInt(keys::player2Flag, keys::defaultPlayer2FlagForPlacement), kLastTeam);
    s.playerFormation = within(prefs.getInt(keys::playerFormation), kLastFormation);
    s.player2Formation = within(prefs.getInt(keys::player2Formation), kLastFormation);
    s.gameTime = within(prefs.getInt(keys::gameTime), kLastGameTime);
    s.playersNumber = within(prefs.getInt(keys::gamePlayersNumber, keys::defaultGamePlayersNumber), kLastPlayersCode);
    s.gameField = within(prefs.getInt(keys::gameField), kLastField);
    s.player1Name = wireName(prefs.getString(keys::player1Name, keys::defaultPlayer1Name));
    s.player2Name = wireName(prefs.getString(keys::player2Name, keys::defaultPlayer2Name));
    return s;
}

void storeSettings(const MatchSettings& s, Prefs& prefs) {
    prefs.setInt(keys::gameMode, kTwoPlayers);
    prefs.setInt(keys::isTournament, 0);
    prefs.setInt(keys::isPenalty, 0);
    prefs.setInt(keys::playMode, 0);
    prefs.setInt(keys::soccerType, s.league);
    prefs.setInt(keys::playerFlag, s.playerFlag);
    prefs.setInt(keys::player2Flag, s.player2Flag);
    // Side 2 is stored under the opponent's keys as well, here and for formation and name below,
    // so both sets of keys describe the same team.
    prefs.setInt(keys::opponentFlag, s.player2Flag);
    prefs.setInt(keys::playerFormation, s.playerFormation);
    prefs.setInt(keys::player2Formation, s.player2Formation);
    prefs.setInt(keys::opponentFormation, s.player2Formation);
    prefs.setInt(keys::gameTime, s.gameTime);
    prefs.setInt(keys::gamePlayersNumber, s.playersNumber);
    prefs.setInt(keys::gameField, s.gameField);
    prefs.setString(keys::player1Name, s.player1Name);
    prefs.setString(keys::player2Name, s.player2Name);
    prefs.setString(keys::playerOpponent, s.player2Name);
}

std::string matchSceneOf(const MatchSettings& settings) { return scene_name::match(settings.league); }

}  // namespace tarvenia::online
