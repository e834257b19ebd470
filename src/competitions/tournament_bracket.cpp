/*
 * Keeps one league's knockout cup in the preferences: who was drawn, who won which match and how
 * the player's last match ended. Entrants are drawn and shuffled, store() writes them behind the
 * player's team, and resolve() then settles levels A, B and C in that order, since each reads the
 * winners of the one before. The final's winner is not stored but worked out from the last result
 * when asked for. As the player's team starts in slot 0, it plays match 0 at every level it
 * reaches.
 */
#include "competitions/tournament_bracket.h"

#include <limits>
#include <string>
#include <utility>

#include "match/match_rules.h"
#include "match/pref_keys.h"

namespace tarvenia {

namespace {

using LeagueIndexedKey = std::string (*)(int league, int index);

constexpr int kSlotsPerLevel[bracket_level::kCount] = {16, 8, 4, 2, 1};
constexpr int kResolvedLevels = 3;  // A, B and C are settled by results; D and E follow from them
// Where each level's slots are stored: the draw for level A, then the winners of the level before.
constexpr LeagueIndexedKey kSlotKeys[] = {keys::tournamentTeams, keys::winnersLevelA, keys::winnersLevelB,
                                          keys::winnersLevelC};
constexpr LeagueIndexedKey kResultKeys[kResolvedLevels] = {keys::matchResultsLevelA, keys::matchResultsLevelB,
                                                           keys::matchResultsLevelC};
constexpr LeagueIndexedKey kWinnerKeys[kResolvedLevels] = {keys::winnersLevelA, keys::winnersLevelB,
                                                           keys::winnersLevelC};
constexpr int kUpperSlotWon = 1;
constexpr int kLowerSlotWon = 0;
constexpr float kCoinFlipUpper = 0.5f;  // a flip at or above this goes to the upper slot
constexpr int kPlayerWon = 1;
constexpr int kLossMarked = 1;
constexpr int kLossMarkerClear = 0;
// With exactly this many teams left besides the player's, the last one sits the draw out.
constexpr int kEntrantsBeforeTrim = kBracketTeams;

int matchesAtLevel(int level) { return slotsAtLevel(level) / 2; }

// Stops at the largest value, where adding 1 would overflow.
std::int32_t oneMore(std::int32_t count) {
    return count < std::numeric_limits<std::int32_t>::max() ? count + 1 : count;
}

}  // namespace

int slotsAtLevel(int level) { return isBracketLevel(level) ? kSlotsPerLevel[level] : 0; }

bool isBracketLevel(int storedLevel) { return storedLevel >= bracket_level::kA && storedLevel <= bracket_level::kE; }

std::vector<int> drawEntrants(int teamCount, int playerTeam) {
    std::vector<int> entrants;
    for (int team = 0; team < teamCount; ++team)
        if (team != playerTeam) entrants.push_back(team);
    // With 17 teams the other 16 are cut to 15, which fill the bracket together with the player's.
    // A larger field is not cut here; store() takes its first 15.
    if (int(entrants.size()) == kEntrantsBeforeTrim) entrants.pop_back();
    return entrants;
}

void shuffleTeams(std::vector<int>& teams, Random& random) {
    for (int i = int(teams.size()) - 1; i >= 1; --i) {
        int j = random.rangeInt(0, i);
        std::swap(teams[std::size_t(i)], teams[std::size_t(j)]);
    }
}

bool TournamentBracket::hasStoredLevel() const { return prefs_.has(keys::torunamentLevel(league_)); }
std::int32_t TournamentBracket::storedLevel() const { return prefs_.getInt(keys::torunamentLevel(league_)); }
std::int32_t TournamentBracket::lastResult() const { return prefs_.getInt(keys::torunamentMatchResult(league_)); }
std::int32_t TournamentBracket::cupsWon() const { return prefs_.getInt(keys::leagueCupText(league_)); }

// The winner keys have to go too: resolve() takes a stored winner as the sign that a level is
// settled and would keep the old results.
void TournamentBracket::reset() {
    prefs_.remove(keys::torunamentLevel(league_));
    prefs_.remove(keys::torunamentMatchResult(league_));
    for (int slot = 0; slot < kBracketTeams; ++slot) prefs_.remove(keys::tournamentTeams(league_, slot));
    for (int level = 0; level < kResolvedLevels; ++level) {
        for (int m = 0; m < matchesAtLevel(level); ++m) prefs_.remove(kResultKeys[level](league_, m));
        for (int m = 0; m < matchesAtLevel(level); ++m) prefs_.remove(kWinnerKeys[level](league_, m));
    }
}

bool TournamentBracket::store(int playerTeam, const std::vector<int>& shuffledEntrants) {
    // Checked before anything is written, so a short list leaves the stored draw as it was.
    if (int(shuffledEntrants.size()) < kBracketTeams - 1) return false;
    prefs_.setInt(keys::tournamentTeams(league_, 0), playerTeam);
    for (int slot = 1; slot < kBracketTeams; ++slot)
        prefs_.setInt(keys::tournamentTeams(league_, slot), shuffledEntrants[std::size_t(slot - 1)]);
    return true;
}

void TournamentBracket::resolve(int level, Random& random) {
    if (level < 0 || level >= kResolvedLevels) return;
    const int matches = matchesAtLevel(level);
    // Once match 0 has a stored winner, the level's results are kept: a repeated call flips no new
    // coins and only writes the same winners again.
    if (!prefs_.has(kWinnerKeys[level](league_, 0))) {
        prefs_.setInt(kResultKeys[level](league_, 0), lastResult());
        for (int m = 1; m < matches; ++m)
            prefs_.setInt(kResultKeys[level](league_, m),
                          random.value() >= kCoinFlipUpper ? kUpperSlotWon : kLowerSlotWon);
    }
    // Has to follow the results, which winningSlot() reads back from the preferences.
    for (int m = 0; m < matches; ++m) {
        prefs_.setInt(kWinnerKeys[level](league_, m), teamInSlot(level, winningSlot(level, m)));
    }
}

// Match m is played between slots 2m and 2m + 1, so match 3 goes to slot 6 if the upper side won
// and to slot 7 otherwise.
int TournamentBracket::winningSlot(int level, int match) const {
    bool upperWon = false;
    if (level == bracket_level::kD)
        upperWon = lastResult() == kPlayerWon;
    else if (level >= 0 && level < kResolvedLevels)
        upperWon = prefs_.getInt(kResultKeys[level](league_, match)) == kUpperSlotWon;
    return upperWon ? 2 * match : 2 * match + 1;
}

bool TournamentBracket::hasDraw() const { return prefs_.has(keys::tournamentTeams(league_, 0)); }

// Only for levels A to D, which have a slot key; teamsAt() answers level E through champion()
// instead.
int TournamentBracket::teamInSlot(int level, int slot) const { return prefs_.getInt(kSlotKeys[level](league_, slot)); }

std::vector<int> TournamentBracket::teamsAt(int level) const {
    if (level == bracket_level::kE) return {champion()};
    std::vector<int> teams;
    for (int slot = 0; slot < slotsAtLevel(level); ++slot) teams.push_back(teamInSlot(level, slot));
    return teams;
}

int TournamentBracket::champion() const { return teamInSlot(bracket_level::kD, winningSlot(bracket_level::kD, 0)); }

std::optional<BracketMatch> TournamentBracket::nextMatch(int level) const {
    // The first match needs no earlier result, later ones need the last match won, and level E has
    // nothing left to play.
    bool runGoesOn = level == bracket_level::kA ||
                     (level > bracket_level::kA && level < bracket_level::kE && lastResult() == kPlayerWon);
    if (!runGoesOn || !hasDraw()) return std::nullopt;
    return BracketMatch{teamInSlot(level, 0), teamInSlot(level, 1)};
}

// The result is not looked at here, so the caller must know that the final is won. Coins and cup
// count survive the reset.
void TournamentBracket::payCup() {
    prefs_.setInt(keys::playerMoney, addCoins(prefs_.getInt(keys::playerMoney), kCupCoins));
    prefs_.setInt(keys::leagueCupText(league_), oneMore(cupsWon()));
    reset();
}

// Ends the run by dropping the level and last result, while the draw and winners stay stored.
// Clearing the marker makes one loss count once: the next call returns false.
bool TournamentBracket::applyLossMarker() {
    if (prefs_.getInt(keys::khsertlmatch(league_)) != kLossMarked) return false;
    prefs_.remove(keys::torunamentLevel(league_));
    prefs_.remove(keys::torunamentMatchResult(league_));
    prefs_.setInt(keys::khsertlmatch(league_), kLossMarkerClear);
    return true;
}

}  // namespace tarvenia
