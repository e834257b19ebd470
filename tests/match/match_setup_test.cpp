// A match scene set up from the stored settings: team sizes, modes, clock, names, turns.
#include <gtest/gtest.h>

#include "match/global_game_manager.h"
#include "support/scenario.h"

namespace tarvenia {
namespace {

ScenarioOptions withInts(std::vector<std::pair<std::string, int>> prefs) {
    ScenarioOptions o;
    o.intPrefs = std::move(prefs);
    return o;
}

int activeUnits(Scenario& s, const std::string& tag) { return int(s.scene().findAllWithTag(tag).size()); }

GlobalGameManager& manager(Scenario& s) { return *s.object("GameController").getBehaviour<GlobalGameManager>(); }
MatchState& match(Scenario& s) { return s.game().state<MatchState>(); }

TEST(MatchSetUp, AFreshStoreGivesFiveUnitsThreeMinutesAndTheDefaultNames) {
    Scenario s;
    s.start("GameLeague_1");
    s.frames(1);
    EXPECT_EQ(activeUnits(s, "Player"), 5);
    EXPECT_EQ(activeUnits(s, "Opponent"), 5);
    EXPECT_EQ(activeUnits(s, "Player_2"), 0);
    EXPECT_FLOAT_EQ(match(s).gameTimer, 180);
    EXPECT_EQ(s.object("TimeText").text()->text, "03 : 00");
    EXPECT_EQ(s.object("PlayerOneName").text()->text, "Player_1");
    EXPECT_EQ(s.object("PlayerTwoName").text()->text, "CPU");
    EXPECT_TRUE(match(s).playersTurn);
    EXPECT_TRUE(match(s).canShoot);
    EXPECT_FALSE(match(s).opponentCanShoot);
    EXPECT_TRUE(s.object("P1-newFormationButton").activeInHierarchy());
    EXPECT_FALSE(s.object("P2-newFormationButton").activeInHierarchy());
    EXPECT_FALSE(s.object("GameStatusPlane").activeInHierarchy());
}

TEST(MatchSetUp, TeamSizeCodesTrimEverySideAndHideTheFormationButtons) {
    struct Case {
        int code;
        int units;
        bool buttons;
    } cases[] = {{1, 4, false}, {2, 3, false}, {5, 5, true}, {7, 5, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        Scenario s(withInts({{"GamePlayersNumber", c.code}, {"GameMode", 1}}));
        s.start("GameLeague_2");
        EXPECT_EQ(activeUnits(s, "Player"), c.units);
        EXPECT_EQ(activeUnits(s, "Player_2"), c.units);
        EXPECT_EQ(s.object("P1-newFormationButton").activeInHierarchy(), c.buttons);
        EXPECT_EQ(s.object("P2-newFormationButton").activeInHierarchy(), c.buttons);
    }
}

TEST(MatchSetUp, TwoPlayerModeHidesTheComputerAndNamesTheSecondPlayer) {
    ScenarioOptions o = withInts({{"GameMode", 1}});
    o.stringPrefs = {{"Player2Name", "Rita"}};
    Scenario s(o);
    s.start("GameLeague_1");
    s.frames(1);
    EXPECT_EQ(activeUnits(s, "Opponent"), 0);
    EXPECT_EQ(activeUnits(s, "Player_2"), 5);
    EXPECT_FALSE(s.object("OpponentAI").activeInHierarchy());
    EXPECT_EQ(s.object("PlayerTwoName").text()->text, "Rita");
    EXPECT_TRUE(match(s).canShoot);
}

// An unknown mode would leave both second sides on the field with no way to end the match.
TEST(MatchSetUp, AnUnknownGameModeIsPlayedAgainstTheComputer) {
    for (int mode : {-1, 2, 2147483647}) {
        SCOPED_TRACE(mode);
        Scenario s(withInts({{"GameMode", mode}}));
        s.start("GameLeague_1");
        s.frames(1);
        EXPECT_EQ(match(s).gameMode, 0);
        EXPECT_EQ(activeUnits(s, "Player_2"), 0);
        EXPECT_EQ(activeUnits(s, "Opponent"), 5);
        EXPECT_TRUE(s.logged("Unknown game mode " + std::to_string(mode)));
    }
}

TEST(MatchSetUp, ClockLengthFollowsTheStoredCodeAndAnUnknownCodeKeepsAPlayableClock) {
    struct Case {
        int code;
        float seconds;
        const char* shown;
    } cases[] = {{0, 180, "03 : 00"}, {1, 300, "05 : 00"}, {2, 480, "08 : 00"}, {9, 180, "03 : 00"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        Scenario s(withInts({{"GameTime", c.code}}));
        s.start("GameLeague_1");
        s.frames(1);
        EXPECT_FLOAT_EQ(match(s).gameTimer, c.seconds);
        EXPECT_EQ(s.object("TimeText").text()->text, c.shown);
        EXPECT_FALSE(match(s).gameIsFinished);
    }
}

TEST(MatchSetUp, TournamentMatchesMoveTheContinueButtonsAndHideRestart) {
    Scenario tournament(withInts({{"IsTournament", 2}}));
    tournament.start("GameLeague_3");
    EXPECT_FALSE(tournament.object("RestartBtnSummary").activeSelf());
    Vec3 at = tournament.object("ContinueTournamentBtnLeague_3").position();
    EXPECT_FLOAT_EQ(at.x, 10.262f);
    EXPECT_FLOAT_EQ(at.y, -8.9f);
    Scenario friendly;
    friendly.start("GameLeague_3");
    EXPECT_TRUE(friendly.object("RestartBtnSummary").activeSelf());
}

TEST(MatchTurns, ASideThatDoesNotShootLosesItsTurnAfterItsShotTime) {
    // Team 13 has a shot-time bonus of 6 s: a turn of 21 s.
    Scenario s(withInts({{"PlayerFlag", 13}, {"Player2Flag", 13}}));
    s.start("GameLeague_1");
    GlobalGameManager& m = manager(s);
    EXPECT_FLOAT_EQ(m.p1ShootTime, 21);
    s.seconds(20.5);
    EXPECT_TRUE(match(s).playersTurn);
    EXPECT_NEAR(m.p1TimeBar->localScale().x, 0.5f / 21, 0.01f);
    EXPECT_FLOAT_EQ(m.p2TimeBar->localScale().x, 1);
    ASSERT_TRUE(s.runUntil([&] { return match(s).opponentsTurn; }, 1.0));
    EXPECT_FALSE(match(s).canShoot);
    EXPECT_FLOAT_EQ(m.p1TimeBar->localScale().x, 1);
    EXPECT_FLOAT_EQ(m.p2TimeBar->localScale().x, 1);
}

TEST(MatchTurns, TimersStandStillWhileAShotIsInFlightAndInPenaltyMatches) {
    Scenario s;
    s.start("GameLeague_1");
    s.seconds(1);
    match(s).shootHappened = true;
    float before = manager(s).p1TimeBarCurrentScale;
    s.seconds(30);
    EXPECT_FLOAT_EQ(manager(s).p1TimeBarCurrentScale, before);

    Scenario penalty(withInts({{"IsPenalty", 1}}));
    penalty.start("GameLeague_1");
    penalty.seconds(40);
    EXPECT_TRUE(match(penalty).playersTurn);
}

TEST(MatchTurns, SetNewRoundWithAnotherSideReannouncesTheTurnWithFullBars) {
    Scenario s;
    s.start("GameLeague_1");
    s.seconds(3);
    GlobalGameManager& m = manager(s);
    ASSERT_LT(m.p1TimeBarCurrentScale, 1);
    m.setNewRound(7);
    EXPECT_TRUE(match(s).playersTurn);
    EXPECT_FLOAT_EQ(m.p1TimeBarCurrentScale, 1);
}

TEST(MatchTurns, TheStartWhistleSoundsOneAndAHalfSecondsAfterTheLoad) {
    Scenario s;
    s.start("GameLeague_1");
    s.seconds(1.4);
    auto played = [&] {
        const auto& p = s.audio().played();
        return std::count(p.begin(), p.end(), std::string("whistle_start"));
    };
    EXPECT_EQ(played(), 0);
    s.seconds(0.2);
    EXPECT_EQ(played(), 1);
}

}  // namespace
}  // namespace tarvenia
