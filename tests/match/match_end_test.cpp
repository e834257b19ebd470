// The match clock and the end of the match in a real match scene: the display, the verdict,
// the coins, the tournament record and the extra-time and penalty offers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "match/global_game_manager.h"
#include "match/match_state.h"
#include "support/match_scenario.h"

namespace tarvenia {
namespace {

struct Match : MatchScenario {
    explicit Match(IntPrefs prefs = {}, StringPrefs names = {})
        : MatchScenario(matchOptions(std::move(prefs), std::move(names))) {}
    void start() {
        load();
        s.frames(1);
    }
};

std::string continueButton(int league) { return "ContinueTournamentBtnLeague_" + std::to_string(league); }

TEST(MatchClockInPlay, ShowsTheFullLengthAtLoad) {
    const std::pair<int, const char*> cases[] = {{0, "03 : 00"}, {1, "05 : 00"}, {2, "08 : 00"}};
    for (auto [code, shown] : cases) {
        Match m({{"GameTime", code}});
        m.start();
        EXPECT_EQ(m.text("TimeText"), shown) << "code " << code;
    }
}

TEST(MatchClockInPlay, EndsOnceItsLengthOfUnpausedPlayHasPassedAndTenAllIsADraw) {
    Match m;
    m.start();
    m.quietComputer();
    m.s.seconds(100);
    m.s.game().setTimeScale(0);
    m.s.seconds(10);
    EXPECT_EQ(m.text("TimeText"), "01 : 20");
    m.s.game().setTimeScale(1);
    m.s.seconds(79.4);
    EXPECT_EQ(m.text("TimeText"), "00 : 01");
    ASSERT_FALSE(m.state().gameIsFinished);

    // Ten goals each do not pass the goal limit: the whistle finds a draw.
    m.state().playerGoals = 10;
    m.state().opponentGoals = 10;
    m.playTo(179.98);
    EXPECT_FALSE(m.state().gameIsFinished);
    EXPECT_EQ(m.text("TimeText"), "00 : 01");
    m.playTo(180.02);
    EXPECT_TRUE(m.state().gameIsFinished);
    EXPECT_EQ(m.text("TimeText"), "00 : 00");
    EXPECT_EQ(m.s.countLogged("(Single Player) We have a Draw!"), 1);
    EXPECT_TRUE(m.shown("GameStatusPlane"));
}

// After the whistle the display and the score stand still, whatever else goes on.
TEST(MatchClockInPlay, TheDisplayFreezesOnceTheMatchHasEnded) {
    Match m;
    m.start();
    m.quietComputer();
    m.state().playerGoals = 2;
    m.playTo(60.5);
    m.finishAt(2, 0);
    m.s.frames(1);
    const std::string shown = m.text("TimeText");
    EXPECT_EQ(shown, "02 : 00");
    m.state().playerGoals = 5;
    m.playTo(200);
    EXPECT_EQ(m.text("TimeText"), shown);
    EXPECT_EQ(m.text("PlayerGoalsText"), "2");
    EXPECT_EQ(m.s.countLogged("Player 1 is the winner!!"), 1);
}

TEST(MatchClockInPlay, PenaltyMatchReadsNinetyMinutesAndIsNeverEndedByTheClock) {
    Match m({{"IsPenalty", 1}});
    m.loadShootOut();
    m.s.frames(1);
    EXPECT_EQ(m.text("TimeText"), "90 : 00");
    m.state().gameTimer = 0;  // a normal match would end on the next frame
    m.s.seconds(3);
    EXPECT_EQ(m.text("TimeText"), "90 : 00");
    EXPECT_FALSE(m.state().gameIsFinished);
}

// Only a penalty scene counts kicks to an end: a match scene given the penalty flag (a stale
// key, a fallback scene) plays an ordinary match on the clock instead of one that never ends.
TEST(MatchClockInPlay, APenaltyFlagInAMatchSceneStillGivesAMatchThatEnds) {
    Match m({{"IsPenalty", 1}});
    m.start();
    EXPECT_EQ(m.text("TimeText"), "03 : 00");
    EXPECT_EQ(m.s.countLogged("\"GameLeague_1\" holds no shoot-out"), 1);
    m.state().gameTimer = 0;
    m.s.seconds(3);
    EXPECT_TRUE(m.state().gameIsFinished);
}

TEST(MatchClockInPlay, ExtraTimeShowsTheCarriedScoreFromTheFirstFrame) {
    Match m;
    MatchState& match = m.state();
    match.exrtatime = true;
    match.playerGoalsExtra = 2;
    match.opponentGoalsExtra = 3;
    m.start();
    EXPECT_EQ(m.text("PlayerGoalsText"), "2");
    EXPECT_EQ(m.text("OpponentGoalsText"), "3");
    EXPECT_EQ(match.playerGoals, 2);
    EXPECT_EQ(match.opponentGoals, 3);
    EXPECT_FALSE(match.exrtatime);
    match.playerGoals = 4;  // later goals are shown, not overwritten by the carried score
    m.s.frames(1);
    EXPECT_EQ(m.text("PlayerGoalsText"), "4");
}

TEST(MatchClockInPlay, SecondNameLabelFollowsTheMode) {
    const std::vector<std::pair<std::string, std::string>> names = {
        {"Player1Name", "Ana"}, {"Player2Name", "Bea"}, {"PlayerOpponent", "Robo"}};
    const std::pair<int, const char*> cases[] = {{0, "Robo"}, {1, "Bea"}};
    for (auto [mode, second] : cases) {
        Match m({{"GameMode", mode}}, names);
        m.start();
        EXPECT_EQ(m.text("PlayerOneName"), "Ana");
        EXPECT_EQ(m.text("PlayerTwoName"), second) << "mode " << mode;
    }
}

TEST(MatchEnd, VerdictPictureAndCoinsByMode) {
    struct Case {
        int mode;
        int playerGoals, opponentGoals;
        int picture;
        const char* line;
        int coinsGained;
        const char* headline;  // the outcome in words on the panel
    };
    const Case cases[] = {
        {0, 2, 1, 0, "Player 1 is the winner!!", 100, "You win!"},
        {0, 1, 2, 1, "CPU is the winner!!", 0, "CPU wins"},
        {0, 3, 3, 4, "(Single Player) We have a Draw!", 0, "Draw"},
        {1, 3, 1, 2, "Player 1 is the winner!!", 0, "Ana wins!"},
        {1, 1, 3, 3, "Player 2 is the winner!!", 0, "Ben wins!"},
        {1, 2, 2, 4, "(Two-Player) We have a Draw!", 0, "Draw"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.line) + " in mode " + std::to_string(c.mode));
        Match m({{"GameMode", c.mode}, {"PlayerMoney", 500}}, {{"Player1Name", "Ana"}, {"Player2Name", "Ben"}});
        m.start();
        m.finishAt(c.playerGoals, c.opponentGoals);
        EXPECT_EQ(m.s.countLogged(c.line), 1);
        EXPECT_NE(m.text("StatusText").find(c.headline), std::string::npos) << m.text("StatusText");
        EXPECT_EQ(m.manager().statusTextureObject->renderer()->picture, m.manager().statusModes.at(c.picture));
        EXPECT_EQ(m.s.prefs().getInt("PlayerMoney"), 500 + c.coinsGained);
        EXPECT_TRUE(m.shown("GameStatusPlane"));
        EXPECT_TRUE(m.shown("RestartBtnSummary"));  // a friendly can always be replayed
        EXPECT_TRUE(m.shown("ResultMainMenu")) << "or left for the menu";
        EXPECT_FALSE(m.shown("RunOverText"));
        EXPECT_FALSE(m.s.prefs().has("ExtratimeNumber"));
    }
}

TEST(MatchEnd, WinBonusHoldsAtTheTopOfTheRangeInsteadOfWrapping) {
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    Match m({{"PlayerMoney", kMax - 40}});
    m.start();
    m.finishAt(1, 0);
    EXPECT_EQ(m.s.prefs().getInt("PlayerMoney"), kMax);
}

TEST(MatchEnd, TournamentOutcomeRecordsTheResultAndOffersTheNextStep) {
    struct Case {
        const char* name;
        IntPrefs prefs;
        int playerGoals, opponentGoals;
        std::optional<int> result;  // "TorunamentMatchResult_League_3"; none: not written
        int level;
        int coins;
        int continueLeague;  // 0: no continue button
        bool extraTime, penalties;
        std::optional<int> extratimeNumber;
        bool runOver;  // the panel says the run has ended
    };
    const Case cases[] = {
        {"win", {}, 2, 1, 1, 3, 150, 3, false, false, std::nullopt, false},
        {"loss", {}, 0, 1, 0, 3, 50, 3, false, false, std::nullopt, true},
        {"first draw", {}, 1, 1, std::nullopt, 2, 50, 3, true, false, 1, false},
        {"draw after extra time", {{"ExtratimeNumber", 1}}, 2, 2, std::nullopt, 2, 50, 3, false, true,
         std::nullopt, false},
        {"penalty match won", {{"IsPenalty", 1}}, 4, 3, 1, 3, 150, 3, false, false, std::nullopt, false},
        {"penalty match drawn", {{"IsPenalty", 1}, {"ExtratimeNumber", 1}}, 0, 0, std::nullopt, 2, 50, 3, false,
         false, std::nullopt, false},
        {"league outside 1..5", {{"TournamentType", 7}}, 2, 1, std::nullopt, 2, 150, 0, false, false,
         std::nullopt, false},
        // Only 2 records: with 1 the set-up has laid the panel out for a tournament, but the end
        // pays the coins alone.
        {"tournament flag 1", {{"IsTournament", 1}}, 2, 1, std::nullopt, 2, 150, 0, false, false, std::nullopt,
         false},
        {"tournament flag 1, a draw", {{"IsTournament", 1}}, 1, 1, std::nullopt, 2, 50, 0, false, false,
         std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IntPrefs prefs = {
            {"IsTournament", 2}, {"TournamentType", 3}, {"torunamentLevel_League_3", 2}, {"PlayerMoney", 50}};
        prefs.insert(prefs.end(), c.prefs.begin(), c.prefs.end());
        Match m(prefs);
        m.start();
        m.finishAt(c.playerGoals, c.opponentGoals);

        Prefs& stored = m.s.prefs();
        EXPECT_EQ(stored.has("TorunamentMatchResult_League_3"), c.result.has_value());
        if (c.result) {
            EXPECT_EQ(stored.getInt("TorunamentMatchResult_League_3"), *c.result);
        }
        EXPECT_EQ(stored.getInt("torunamentLevel_League_3"), c.level);
        EXPECT_EQ(stored.getInt("PlayerMoney"), c.coins);
        EXPECT_EQ(stored.has("ExtratimeNumber"), c.extratimeNumber.has_value());
        if (c.extratimeNumber) {
            EXPECT_EQ(stored.getInt("ExtratimeNumber"), *c.extratimeNumber);
        }
        for (int league = 1; league <= 5; ++league)
            EXPECT_EQ(m.shown(continueButton(league)), league == c.continueLeague) << "league " << league;
        EXPECT_EQ(m.shown("BtnExtraTime"), c.extraTime);
        EXPECT_EQ(m.shown("BtnPenalty"), c.penalties);
        EXPECT_FALSE(m.shown("RestartBtnSummary"));
        EXPECT_FALSE(m.shown("ResultMainMenu"));
        EXPECT_EQ(m.shown("RunOverText"), c.runOver);
        // Alone on its row the continue button stands in the middle; beside an offer, at the right.
        if (c.continueLeague != 0) {
            EXPECT_FLOAT_EQ(m.s.object(continueButton(c.continueLeague)).position().x,
                            c.extraTime || c.penalties ? 10.262f : 0.0f);
        }
    }
}

// The recording names the league of the stored tournament type, from the first league to the
// fifth; a type outside them records nothing and shows no continue button.
TEST(MatchEnd, TournamentWinIsRecordedForLeaguesOneToFiveOnly) {
    for (int league : {0, 1, 5, 6}) {
        SCOPED_TRACE(league);
        const bool recorded = league >= 1 && league <= 5;
        Match m({{"IsTournament", 2}, {"TournamentType", league}});
        m.start();
        m.finishAt(1, 0);
        for (int other = 0; other <= 6; ++other) {
            const std::string n = std::to_string(other);
            const bool expected = recorded && other == league;
            EXPECT_EQ(m.s.prefs().has("TorunamentMatchResult_League_" + n), expected) << "league " << other;
            EXPECT_EQ(m.s.prefs().getInt("torunamentLevel_League_" + n), expected ? 1 : 0) << "league " << other;
            if (other >= 1 && other <= 5) {
                EXPECT_EQ(m.shown(continueButton(other)), expected) << "league " << other;
            }
        }
        EXPECT_EQ(m.s.prefs().getInt("PlayerMoney"), 100);
        EXPECT_FALSE(m.shown("RestartBtnSummary"));
    }
}

// The win bonus comes first, then the result, then the level: the order the bracket's reader
// finds them in the store.
TEST(MatchEnd, TournamentOutcomeIsStoredInItsOrder) {
    const std::vector<std::string> recordKeys = {"PlayerMoney", "TorunamentMatchResult_League_2",
                                                 "torunamentLevel_League_2", "ExtratimeNumber"};
    struct Case {
        const char* name;
        int playerGoals, opponentGoals;
        std::vector<std::string> written;
    };
    const Case cases[] = {
        {"win", 3, 0, {"PlayerMoney", "TorunamentMatchResult_League_2", "torunamentLevel_League_2"}},
        {"loss", 0, 3, {"TorunamentMatchResult_League_2", "torunamentLevel_League_2"}},
        {"first draw", 1, 1, {"ExtratimeNumber"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Match m({{"IsTournament", 2}, {"TournamentType", 2}});
        m.start();
        m.finishAt(c.playerGoals, c.opponentGoals);
        m.s.frames(1);
        EXPECT_EQ(keysInWriteOrder(m.s.dataDir(), recordKeys), c.written);
    }
}

TEST(MatchEnd, ClockRunningOutDuringTheEleventhGoalsSequenceRecordsOnce) {
    Match m({{"IsTournament", 2}, {"TournamentType", 1}});
    m.start();
    m.quietComputer();
    m.s.seconds(177);
    ASSERT_FALSE(m.state().goalHappened);
    m.state().playerGoals = 10;
    m.manager().managePostGoal("Player", m.s.object("Ball"));

    ASSERT_TRUE(m.s.runUntil([&] { return m.state().gameIsFinished; }, 4));
    EXPECT_TRUE(m.state().goalHappened);  // the clock got there first
    m.s.seconds(5);                       // the goal sequence reaches the goal limit as well

    EXPECT_EQ(m.s.countLogged("Player 1 is the winner!!"), 1);
    EXPECT_EQ(m.s.prefs().getInt("PlayerMoney"), 100);
    EXPECT_EQ(m.s.prefs().getInt("TorunamentMatchResult_League_1"), 1);
    EXPECT_EQ(m.s.prefs().getInt("torunamentLevel_League_1"), 1);
    const auto& played = m.s.audio().played();
    EXPECT_LE(std::count(played.begin(), played.end(), std::string("whistle_end")), 1);
}

}  // namespace
}  // namespace tarvenia
