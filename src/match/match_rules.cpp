/*
 * Works out the clock, verdicts, coins and levels as pure functions: results depend on the
 * arguments alone, and nothing is stored or shown here. A clock reading is computed first, then
 * tested for the end and formatted, so the display and the end of the match rest on the same whole
 * second. Verdicts pair an outcome with a picture index and a log line. Sums of coins and levels
 * stop at the 32-bit limits.
 */
#include "match/match_rules.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tarvenia {

namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kLargestTwoDigits = 99;
constexpr ClockReading kPenaltyClock{90, 0};

// Result pictures, in the order the result panel holds them.
constexpr int kPictureComputerBeaten = 0;
constexpr int kPictureComputerWon = 1;
constexpr int kPictureFirstPlayerWon = 2;
constexpr int kPictureSecondPlayerWon = 3;
constexpr int kPictureDraw = 4;

constexpr std::string_view kPlayer1Wins = "Player 1 is the winner!!";

// At least two digits, a leading zero below ten. The clock is shown every frame, so without
// the formatting machinery of printf.
std::string twoDigits(int value) {
    // The digit arithmetic holds only for 0 to 99: 100 / 10 would give '0' + 10, which is a colon
    // and not a digit.
    if (value < 0 || value > kLargestTwoDigits) return std::to_string(value);
    return {char('0' + value / 10), char('0' + value % 10)};
}

}  // namespace

ClockReading clockReading(float gameTimer, float elapsedSeconds, bool penaltyMatch) {
    if (penaltyMatch) return kPenaltyClock;
    // Held at zero so that a long frame stepping past the end still ends the match.
    int remaining = std::max(0, static_cast<int>(std::ceil(gameTimer - elapsedSeconds)));
    // With a timer of 180, 0.5 s elapsed leaves 179.5, rounded up to 180 and split into 3 and 0;
    // zero is reached only once the full 180 s have passed.
    return {remaining / kSecondsPerMinute, remaining % kSecondsPerMinute};
}

bool clockHasRunOut(ClockReading reading) { return reading == ClockReading{0, 0}; }

std::string formatClock(ClockReading reading) { return twoDigits(reading.minutes) + " : " + twoDigits(reading.seconds); }

MatchVerdict verdictAgainstComputer(int playerGoals, int opponentGoals, int goalLimit) {
    if (playerGoals > goalLimit || playerGoals > opponentGoals)
        return {MatchOutcome::win, kPictureComputerBeaten, kPlayer1Wins};
    // Reached only when the first side is neither past the limit nor ahead, so level scores within
    // the limit fall through to the draw.
    if (opponentGoals > goalLimit || opponentGoals > playerGoals)
        return {MatchOutcome::loss, kPictureComputerWon, "CPU is the winner!!"};
    return {MatchOutcome::draw, kPictureDraw, "(Single Player) We have a Draw!"};
}

MatchVerdict verdictTwoPlayers(int playerGoals, int opponentGoals) {
    if (playerGoals > opponentGoals)
        return {MatchOutcome::win, kPictureFirstPlayerWon, kPlayer1Wins};
    if (playerGoals == opponentGoals)
        return {MatchOutcome::draw, kPictureDraw, "(Two-Player) We have a Draw!"};
    return {MatchOutcome::loss, kPictureSecondPlayerWon, "Player 2 is the winner!!"};
}

MatchOutcome continueOutcome(int playerGoals, int opponentGoals, int goalLimit) {
    // Equality is tested before the limit, so 11 to 11 with a limit of 10 is a draw here but a win
    // in verdictAgainstComputer.
    if (playerGoals == opponentGoals) return MatchOutcome::draw;
    if (playerGoals > goalLimit || playerGoals > opponentGoals) return MatchOutcome::win;
    return MatchOutcome::loss;
}

std::int32_t addCoins(std::int32_t balance, std::int32_t amount) {
    using Limits = std::numeric_limits<std::int32_t>;
    // Widened before adding because signed 32-bit overflow is undefined: 2147483647 + 100 becomes
    // 2147483747 here and is then clamped back to 2147483647.
    std::int64_t sum = std::int64_t{balance} + amount;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, Limits::min(), Limits::max()));
}

std::int32_t balanceAfterWin(std::int32_t balance) { return addCoins(balance, winBonusCoins); }

std::int32_t levelAfterMatch(std::int32_t storedLevel) {
    // Compared before adding, as storedLevel + 1 would overflow at the maximum.
    return storedLevel < std::numeric_limits<std::int32_t>::max() ? storedLevel + 1 : storedLevel;
}

}  // namespace tarvenia
