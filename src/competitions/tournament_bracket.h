#pragma once
// A league's sixteen-team knock-out bracket as it lives in the preference store: the draw,
// the coin flips that settle the computer's matches, the champion, the player's next match and
// the cup. Free of scenes: it works on the store and the game's random draws alone.
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/prefs.h"
#include "platform/random.h"

namespace tarvenia {

// The bracket's levels, numbered as the stored level that shows them: 0 (level A, the round
// of 16) to 4 (level E, the champion alone).
namespace bracket_level {
inline constexpr int kA = 0;
inline constexpr int kB = 1;
inline constexpr int kC = 2;
inline constexpr int kD = 3;
inline constexpr int kE = 4;
inline constexpr int kCount = 5;
}  // namespace bracket_level

inline constexpr int kBracketTeams = 16;
inline constexpr int kCupCoins = 5000;

// Slots shown at a level: 16, 8, 4, 2, 1.
int slotsAtLevel(int level);
// A stored level that names a level of the bracket.
bool isBracketLevel(int storedLevel);

// The computer teams a draw picks from: every team of the list but the player's, in ascending
// order; with exactly 17 teams the highest one (other than the player's) sits out.
std::vector<int> drawEntrants(int teamCount, int playerTeam);
// Shuffles so that every entry leaves its place: each position from the back swaps with a
// position drawn strictly below it.
void shuffleTeams(std::vector<int>& teams, Random& random);

struct BracketMatch {
    int playerTeam;
    int opponentTeam;
};

class TournamentBracket {
public:
    TournamentBracket(Prefs& prefs, int league) : prefs_(prefs), league_(league) {}

    int league() const { return league_; }
    bool hasStoredLevel() const;
    std::int32_t storedLevel() const;
    // 1 when the player won the last tournament match.
    std::int32_t lastResult() const;
    std::int32_t cupsWon() const;

    // Deletes the run: level, result and every team, result and winner of the bracket. The loss
    // marker and the cup count stay.
    void reset();
    // Slot 0 takes the player's team, slots 1 to 15 the first 15 shuffled entrants. False (and
    // nothing stored) when there are too few entrants to fill the bracket.
    bool store(int playerTeam, const std::vector<int>& shuffledEntrants);
    // Settles level A, B or C (0, 1 or 2): the player's match copies the last result, the
    // others are coin flips, drawn once and kept; then every match's winner is stored.
    void resolve(int level, Random& random);
    // The teams of a level's slots, top to bottom, as stored (levels A to D) or decided (E).
    std::vector<int> teamsAt(int level) const;
    // The slot that won match `match` of level A to D (the final goes by the player's result).
    int winningSlot(int level, int match) const;
    // The player's team after a won final, the other finalist after a lost one.
    int champion() const;
    // Whether a draw is stored: a deleted run has no teams to play.
    bool hasDraw() const;
    // The player's next match at the process-wide level `level`, if the run goes on there and
    // a draw is stored.
    std::optional<BracketMatch> nextMatch(int level) const;
    // 5000 coins and one cup, then the run is deleted. Neither count wraps.
    void payCup();
    // A lost match left by its continue button: the level and the result go, the marker is
    // cleared. True when the marker was set.
    bool applyLossMarker();

private:
    int teamInSlot(int level, int slot) const;

    Prefs& prefs_;
    int league_;
};

}  // namespace tarvenia
