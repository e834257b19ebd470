#pragma once
// The match's own rules, free of the engine: what the clock reads and how it is written,
// who won when the match ends, how the continue button reads the result, and the win bonus.
#include <cstdint>
#include <string>
#include <string_view>

namespace tarvenia {

struct ClockReading {
    int minutes = 0;
    int seconds = 0;
    friend bool operator==(ClockReading, ClockReading) = default;
};

// The remaining time in whole seconds, rounded up and never below zero, as minutes and
// seconds; a penalty match always reads 90:00.
ClockReading clockReading(float gameTimer, float elapsedSeconds, bool penaltyMatch);
// A match whose clock reads 00:00 is over; a penalty match's clock never gets there.
bool clockHasRunOut(ClockReading reading);
// Two digits at least for each number: "03 : 00".
std::string formatClock(ClockReading reading);

// From the first side's view.
enum class MatchOutcome { win, loss, draw };

struct MatchVerdict {
    MatchOutcome outcome;
    int picture;  // index into the five result pictures
    std::string_view logLine;
};

// The first matching rule decides: the player's side past the goal limit or ahead wins,
// then the computer's side past the limit or ahead wins, otherwise a draw.
MatchVerdict verdictAgainstComputer(int playerGoals, int opponentGoals, int goalLimit);
// Two players on one device: more goals win, equal goals draw.
MatchVerdict verdictTwoPlayers(int playerGoals, int opponentGoals);

// The continue button's reading of the finished match: equal goals first, then the player
// past the goal limit or ahead, otherwise a loss.
MatchOutcome continueOutcome(int playerGoals, int opponentGoals, int goalLimit);

inline constexpr std::int32_t winBonusCoins = 100;
// The balance after adding amount, held at the ends of the 32-bit range instead of wrapping.
std::int32_t addCoins(std::int32_t balance, std::int32_t amount);
std::int32_t balanceAfterWin(std::int32_t balance);

// The stored tournament level after one more finished match, held at the top of the range.
std::int32_t levelAfterMatch(std::int32_t storedLevel);

}  // namespace tarvenia
