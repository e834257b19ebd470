/*
 * Feeds plain numbers into the match rules and compares what comes back: the clock's text and
 * expiry, the verdict at the final score, the outcome for continuing, and coin balances. No scene
 * is loaded, so each row of a table stands alone. Both verdict tables share one row type and one
 * comparison helper, which checks picture and log line along with the outcome. Which rule is tried
 * first matters once a score passes the goal limit, and the rows around 10 and 11 goals pin that
 * order down.
 */
#include "match/match_rules.h"

#include <gtest/gtest.h>

#include <limits>

namespace tarvenia {
namespace {

// Ten goals still lie within the limit: against the computer 10 : 10 is a draw, while 11 : 11 is
// past it and wins.
constexpr int kGoalLimit = 10;

struct ClockCase {
    float gameTimer;
    float elapsed;
    const char* shown;
    bool runOut;
};

TEST(MatchClock, CountsDownInWholeSecondsRoundedUp) {
    // The seconds left are rounded up before they are split: 180 - 0.5 leaves 179.5, which reads
    // as 180 and shows 03 : 00, and 480 - 430.2 leaves 49.8, shown as 00 : 50. So 00 : 00 appears
    // only once nothing is left, the same moment the clock has run out.
    const ClockCase cases[] = {
        {180, 0, "03 : 00", false},    {180, 0.5f, "03 : 00", false}, {180, 1, "02 : 59", false},
        {180, 179.5f, "00 : 01", false}, {180, 180, "00 : 00", true},  {300, 0, "05 : 00", false},
        {480, 0, "08 : 00", false},    {480, 430.2f, "00 : 50", false},
        // A long frame that steps past the end still reads 00 : 00 and ends the match.
        {180, 181.7f, "00 : 00", true}, {0, 0.016f, "00 : 00", true},
    };
    for (const ClockCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.gameTimer << " s after " << c.elapsed << " s");
        ClockReading reading = clockReading(c.gameTimer, c.elapsed, false);
        EXPECT_EQ(formatClock(reading), c.shown);
        EXPECT_EQ(clockHasRunOut(reading), c.runOut);
    }
}

TEST(MatchClock, PenaltyMatchReadsNinetyMinutesAndNeverRunsOut) {
    // The last value lies far past the 180 s timer, so the penalty flag alone must decide,
    // whatever the elapsed time.
    for (float elapsed : {0.0f, 180.0f, 1000.0f}) {
        ClockReading reading = clockReading(180, elapsed, true);
        EXPECT_EQ(formatClock(reading), "90 : 00");
        EXPECT_FALSE(clockHasRunOut(reading));
    }
}

struct VerdictCase {
    int playerGoals;
    int opponentGoals;
    MatchOutcome outcome;
    int picture;
    const char* logLine;
};

// The goals in the row are input only and are not compared; the caller's trace names the score
// when a check here fails.
void expectVerdict(const MatchVerdict& verdict, const VerdictCase& c) {
    EXPECT_EQ(verdict.outcome, c.outcome);
    EXPECT_EQ(verdict.picture, c.picture);
    EXPECT_EQ(verdict.logLine, c.logLine);
}

TEST(MatchVerdict, AgainstTheComputerFirstMatchingRuleWins) {
    const VerdictCase cases[] = {
        {3, 1, MatchOutcome::win, 0, "Player 1 is the winner!!"},
        {11, 10, MatchOutcome::win, 0, "Player 1 is the winner!!"},
        // Past the goal limit wins before equal goals are looked at.
        {11, 11, MatchOutcome::win, 0, "Player 1 is the winner!!"},
        {1, 3, MatchOutcome::loss, 1, "CPU is the winner!!"},
        {10, 11, MatchOutcome::loss, 1, "CPU is the winner!!"},
        {10, 10, MatchOutcome::draw, 4, "(Single Player) We have a Draw!"},
        {0, 0, MatchOutcome::draw, 4, "(Single Player) We have a Draw!"},
    };
    for (const VerdictCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.playerGoals << " : " << c.opponentGoals);
        expectVerdict(verdictAgainstComputer(c.playerGoals, c.opponentGoals, kGoalLimit), c);
    }
}

// No goal limit is passed, so 1 : 11 is a plain loss. Wins and losses have pictures 2 and 3 here
// instead of 0 and 1, while the draw shares picture 4.
TEST(MatchVerdict, TwoPlayersByGoalsAlone) {
    const VerdictCase cases[] = {
        {2, 1, MatchOutcome::win, 2, "Player 1 is the winner!!"},
        {10, 10, MatchOutcome::draw, 4, "(Two-Player) We have a Draw!"},
        {1, 11, MatchOutcome::loss, 3, "Player 2 is the winner!!"},
    };
    for (const VerdictCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.playerGoals << " : " << c.opponentGoals);
        expectVerdict(verdictTwoPlayers(c.playerGoals, c.opponentGoals), c);
    }
}

TEST(ContinueOutcome, EqualGoalsAreADrawBeforeTheGoalLimitIsLookedAt) {
    // The order is the reverse of the verdict against the computer: 11 : 11 is a draw here and a
    // win there.
    const std::tuple<int, int, MatchOutcome> cases[] = {
        {10, 10, MatchOutcome::draw}, {11, 11, MatchOutcome::draw}, {2, 1, MatchOutcome::win},
        {11, 10, MatchOutcome::win},  {1, 2, MatchOutcome::loss},   {10, 11, MatchOutcome::loss},
    };
    for (auto [player, opponent, outcome] : cases) {
        SCOPED_TRACE(testing::Message() << player << " : " << opponent);
        EXPECT_EQ(continueOutcome(player, opponent, kGoalLimit), outcome);
    }
}

TEST(WinBonus, AddsAHundredAndStopsAtTheTopOfTheRange) {
    constexpr std::int32_t top = std::numeric_limits<std::int32_t>::max();
    // Adding 100 to top - 50 would overflow a signed 32-bit value, which is undefined in C++, so
    // the sum has to stop at top.
    const std::pair<std::int32_t, std::int32_t> balances[] = {
        {0, 100}, {4900, 5000}, {top - 100, top}, {top - 50, top}, {top, top}};
    for (auto [before, after] : balances) {
        SCOPED_TRACE(before);
        EXPECT_EQ(balanceAfterWin(before), after);
    }
    // The lower end is held the same way: 10 above the minimum less 100 would land 90 below the
    // range.
    EXPECT_EQ(addCoins(std::numeric_limits<std::int32_t>::min() + 10, -100),
              std::numeric_limits<std::int32_t>::min());
}

}  // namespace
}  // namespace tarvenia
