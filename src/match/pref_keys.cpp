/*
 * Builds the preference keys that carry a number or a suffix; the functions only return text and
 * never touch the stored preferences. Numbered keys go through two helpers, so the way numbers are
 * appended is settled in one place. Numbers are not range-checked, so callers must pass a valid
 * league or index.
 */
#include "match/pref_keys.h"

namespace tarvenia::keys {

namespace {

std::string numbered(const char* text, int number) { return text + std::to_string(number); }

// League 2 with index 7 ends in "27". With no separator, the text is unambiguous only while the
// league is one digit: league 1 with slot 12 and league 11 with slot 2 would both end in "112".
std::string leagueIndexed(const char* text, int league, int index) {
    return numbered(text, league) + std::to_string(index);
}

}  // namespace

std::string khsertlmatch(int league) { return numbered("khsertlmatch_", league); }
std::string leagueCupText(int league) { return numbered("LeagueCupText_", league); }

std::string matchResultsLevelA(int league, int match) {
    return leagueIndexed("MatchResultsLevelA_League_", league, match);
}
std::string matchResultsLevelB(int league, int match) {
    return leagueIndexed("MatchResultsLevelB_League_", league, match);
}
std::string matchResultsLevelC(int league, int match) {
    return leagueIndexed("MatchResultsLevelC_League_", league, match);
}

std::string opened(const std::string& suffix) { return "opened" + suffix; }
std::string pa1(const std::string& suffix) { return "PA#1" + suffix; }

std::string shopFormation(int formationIndex) { return numbered("shopFormation-", formationIndex); }
std::string shopItem(int item) { return numbered("shopItem-", item); }
std::string shopTeam(int teamID) { return numbered("shopTeam-", teamID); }

std::string torunamentLevel(int league) { return numbered("torunamentLevel_League_", league); }
// Begins with a capital T, unlike the level key above; the text must match saved data exactly.
std::string torunamentMatchResult(int league) {
    return numbered("TorunamentMatchResult_League_", league);
}
std::string tournamentTeams(int league, int slot) {
    return leagueIndexed("TournamentTeams_League_", league, slot);
}

std::string winnersLevelA(int league, int match) {
    return leagueIndexed("WinnersLevelA_League_", league, match);
}
std::string winnersLevelB(int league, int match) {
    return leagueIndexed("WinnersLevelB_League_", league, match);
}
std::string winnersLevelC(int league, int match) {
    return leagueIndexed("WinnersLevelC_League_", league, match);
}

}  // namespace tarvenia::keys
