// A match scene set up from the stored settings: team sizes, modes, clock, names, turns.
#include <gtest/gtest.h>

#include <functional>

#include "match/global_game_manager.h"
#include "support/scenario.h"

namespace tarvenia {
namespace {

// Fills the integer settings only. A test that needs stored strings adds them to the result before
// it builds the Scenario.
ScenarioOptions withInts(std::vector<std::pair<std::string, int>> prefs) {
    ScenarioOptions o;
    o.intPrefs = std::move(prefs);
    return o;
}

// Counts what the tag search returns. The tests rely on units out of play being missing from it,
// so a team trimmed to three reads as 3.
int activeUnits(Scenario& s, const std::string& tag) { return int(s.scene().findAllWithTag(tag).size()); }

// Dereferences the behaviour without a check, so call it only after start() has loaded a scene
// whose GameController carries one.
GlobalGameManager& manager(Scenario& s) { return *s.object("GameController").getBehaviour<GlobalGameManager>(); }
// Returned by reference, so a test can write flags straight into the running match, as the freeze
// cases do.
MatchState& match(Scenario& s) { return s.game().state<MatchState>(); }

TEST(MatchSetUp, AFreshStoreGivesFiveUnitsThreeMinutesAndTheDefaultNames) {
    Scenario s;
    s.start("GameLeague_1");
    // The clock and the names are read after one frame has run; the team size test reads units and
    // buttons right after start().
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
    // The code is not a unit count: 1 gives four units and 2 gives three, while the other codes
    // listed, 3 among them, leave the full five. The formation buttons stay only with a full team.
    struct Case {
        int code;
        int units;
        bool buttons;
    } cases[] = {{0, 5, true}, {1, 4, false}, {2, 3, false}, {3, 5, true}, {5, 5, true}, {7, 5, true}};
    for (int mode : {0, 1}) {
        // The second side is a different set of units in each mode, so the tag to count follows
        // the mode.
        const std::string secondSide = mode == 1 ? "Player_2" : "Opponent";
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "mode " << mode << ", code " << c.code);
            Scenario s(withInts({{"GamePlayersNumber", c.code}, {"GameMode", mode}}));
            s.start("GameLeague_2");
            EXPECT_EQ(activeUnits(s, "Player"), c.units);
            EXPECT_EQ(activeUnits(s, secondSide), c.units);
            EXPECT_EQ(s.object("P1-newFormationButton").activeInHierarchy(), c.buttons);
            // Against the computer there is no second formation to change.
            EXPECT_EQ(s.object("P2-newFormationButton").activeInHierarchy(), c.buttons && mode == 1);
        }
    }
}

TEST(MatchSetUp, TwoPlayerModeHidesTheComputerAndNamesTheSecondPlayer) {
    ScenarioOptions o = withInts({{"GameMode", 1}});
    // Names are string settings, which withInts does not fill, so this has to be set before the
    // Scenario is built from the options.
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

// A stored name of any length stays in its place on the strip: shrunk, then cut with "…"; the
// name stands right of x = -5.4 and reaches at most 8 field units less its padding to the left.
TEST(MatchSetUp, AVeryLongStoredNameIsCutToItsPlaceOnTheStrip) {
    // Both lengths must meet the same bounds, so the size of the cut text may not grow with what
    // was stored.
    for (std::size_t length : {600u, 20000u}) {
        SCOPED_TRACE(length);
        ScenarioOptions o = withInts({{"GameMode", 1}});
        o.stringPrefs = {{"Player1Name", std::string(length, 'M')}, {"Player2Name", "Rita"}};
        Scenario s(o);
        s.start("GameLeague_1");
        s.frames(1);
        const Text& name = *s.object("PlayerOneName").text();
        ASSERT_TRUE(name.text.ends_with("\u2026"));
        EXPECT_LT(name.text.size(), 100u);
        // The room is 8 * (1 - 0.16) = 6.72 field units, with a little slack for float rounding.
        // The width is measured at the text's own size, because the name may have been shrunk
        // before it was cut.
        EXPECT_LE(s.game().textMetrics().measure(name.text, name.size, false).x, 8 * (1 - 2 * 0.08f) + 1e-4f);
        // The cut on one side must leave the other alone: a short name is still shown whole.
        EXPECT_EQ(s.object("PlayerTwoName").text()->text, "Rita");
    }
}

// An unknown mode would leave both second sides on the field with no way to end the match.
TEST(MatchSetUp, AnUnknownGameModeIsPlayedAgainstTheComputer) {
    // The known modes are 0 and 1; -1 and 2 lie just outside them, and the last value is the
    // largest 32-bit int.
    for (int mode : {-1, 2, 2147483647}) {
        SCOPED_TRACE(mode);
        Scenario s(withInts({{"GameMode", mode}}));
        s.start("GameLeague_1");
        s.frames(1);
        // The state must hold the replaced mode, so that whatever reads gameMode later sees 0. The
        // rejected number is reported in the log.
        EXPECT_EQ(match(s).gameMode, 0);
        EXPECT_EQ(activeUnits(s, "Player_2"), 0);
        EXPECT_EQ(activeUnits(s, "Opponent"), 5);
        EXPECT_TRUE(s.logged("Unknown game mode " + std::to_string(mode)));
    }
}

TEST(MatchSetUp, ClockLengthFollowsTheStoredCodeAndAnUnknownCodeKeepsAPlayableClock) {
    // Codes 0, 1 and 2 stand for 3, 5 and 8 minutes. Numbers outside that range, on either side,
    // fall back to 3 minutes.
    struct Case {
        int code;
        float seconds;
        const char* shown;
    } cases[] = {{-1, 180, "03 : 00"}, {0, 180, "03 : 00"}, {1, 300, "05 : 00"},
                 {2, 480, "08 : 00"},  {3, 180, "03 : 00"}, {9, 180, "03 : 00"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        Scenario s(withInts({{"GameTime", c.code}}));
        s.start("GameLeague_1");
        s.frames(1);
        EXPECT_FLOAT_EQ(match(s).gameTimer, c.seconds);
        EXPECT_EQ(s.object("TimeText").text()->text, c.shown);
        // A timer of 0 would count as run out on the first frame, so a match still going after one
        // frame shows that the fallback length was set in time.
        EXPECT_FALSE(match(s).gameIsFinished);
    }
}

TEST(MatchSetUp, TournamentMatchesMoveTheContinueButtonsAndHideRestart) {
    // The buttons of all five leagues are moved to this one spot.
    constexpr Vec3 kContinueSpot{10.262f, -8.9f, -4};
    // Of these values only 1 and 2 make a tournament. 3 behaves like 0, so a plain test for
    // non-zero would be wrong here.
    const std::pair<int, bool> cases[] = {{0, false}, {1, true}, {2, true}, {3, false}};
    for (auto [isTournament, tournament] : cases) {
        SCOPED_TRACE(isTournament);
        Scenario s(withInts({{"IsTournament", isTournament}}));
        s.start("GameLeague_3");
        // activeSelf reads the button's own flag and not its parents', so the check does not
        // depend on whether a panel above it is showing.
        EXPECT_EQ(s.object("RestartBtnSummary").activeSelf(), !tournament);
        for (int league = 1; league <= 5; ++league) {
            GameObject& button = s.object("ContinueTournamentBtnLeague_" + std::to_string(league));
            // A tournament only places the buttons at set-up; they stay hidden at the start in
            // both kinds of match. Their position is checked for tournaments alone.
            EXPECT_FALSE(button.activeSelf()) << "league " << league;
            if (!tournament) continue;
            EXPECT_FLOAT_EQ(button.position().x, kContinueSpot.x) << "league " << league;
            EXPECT_FLOAT_EQ(button.position().y, kContinueSpot.y) << "league " << league;
            EXPECT_FLOAT_EQ(button.position().z, kContinueSpot.z) << "league " << league;
        }
    }
}

// Team 13 has a shot-time bonus of 6 s and team 5 one of 10 s: turns of 21 s and 25 s. The
// second side's time comes from "Player2Flag" whoever plays it.
TEST(MatchTurns, EachSideLosesItsTurnAfterItsOwnShotTime) {
    // Both turns come from the same 15 s plus the team's bonus: 15 + 6 = 21 and 15 + 10 = 25.
    constexpr double kFirstTurn = 21;
    constexpr double kSecondTurn = 25;
    // The bar that empties on a frame is seen empty on the next one; a float sum of frame
    // steps may leave it a hair above zero for one frame more.
    constexpr double kLateBy = 2.5 * Scenario::kFrame;
    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        Scenario s(withInts({{"PlayerFlag", 13}, {"Player2Flag", 5}, {"GameMode", mode}}));
        s.start("GameLeague_1");
        s.object("OpponentAI").setActive(false);  // the computer never shoots
        GlobalGameManager& m = manager(s);
        EXPECT_FLOAT_EQ(m.p1ShootTime, kFirstTurn);
        EXPECT_FLOAT_EQ(m.p2ShootTime, kSecondTurn);
        // Runs to the hand-over and checks both bars are full on its frame.
        auto turnPassesAfter = [&](bool toFirstSide, double turn) {
            const double start = s.scene().time();
            s.seconds(turn / 2);
            // toFirstSide names the side that receives the turn, so the bar that drains belongs to
            // the other one. Halfway through, 10.5 s of 21 s, it stands at 0.5 while the waiting
            // side's bar is still full.
            EXPECT_NEAR((toFirstSide ? m.p2TimeBar : m.p1TimeBar)->localScale().x, 0.5f, 1e-3f);
            EXPECT_FLOAT_EQ((toFirstSide ? m.p1TimeBar : m.p2TimeBar)->localScale().x, 1);
            // Half the turn has already gone by, so a limit of one whole turn is generous. The
            // tight bounds are checked by the caller on the time returned.
            EXPECT_TRUE(s.runUntil([&] { return match(s).playersTurn == toFirstSide; }, turn));
            EXPECT_FLOAT_EQ(m.p1TimeBar->localScale().x, 1);
            EXPECT_FLOAT_EQ(m.p2TimeBar->localScale().x, 1);
            return s.scene().time() - start;
        };
        const double firstTurn = turnPassesAfter(false, kFirstTurn);
        EXPECT_GE(firstTurn, kFirstTurn);
        EXPECT_LE(firstTurn, kFirstTurn + kLateBy);
        EXPECT_EQ(match(s).round, 2);
        // canShoot is for a person holding the turn: after the hand-over it is true with two
        // players and false while the computer is on.
        EXPECT_EQ(match(s).canShoot, mode == 1);

        // Must follow the first call, since it starts timing on the frame where that hand-over
        // left the match.
        const double secondTurn = turnPassesAfter(true, kSecondTurn);
        EXPECT_GE(secondTurn, kSecondTurn);
        EXPECT_LE(secondTurn, kSecondTurn + kLateBy);
        // round tells whose turn it is and does not count turns: it went to 2 for the second side
        // and is back at 1.
        EXPECT_EQ(match(s).round, 1);
        EXPECT_TRUE(match(s).canShoot);
    }
}

TEST(MatchTurns, TimersStandStillWhileAShotIsInFlightOrAGoalIsProcessedAndAfterTheEnd) {
    struct Case {
        const char* name;
        // Takes the Scenario as an argument because none exists while the table is built; each
        // case loads its own and is frozen after that.
        std::function<void(Scenario&)> freeze;
    };
    const Case cases[] = {
        {"shot in flight", [](Scenario& s) { match(s).shootHappened = true; }},
        {"goal processed", [](Scenario& s) { match(s).goalHappened = true; }},
        {"match ended",
         [](Scenario& s) {
             // The end is brought about by hand, flag first and then the call that handles it,
             // without playing the clock down.
             match(s).gameIsFinished = true;
             manager(s).manageGameFinishState();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scenario s;
        s.start("GameLeague_1");
        s.object("OpponentAI").setActive(false);
        // One second of play takes the bar below full. Otherwise a bar that was reset to 1 could
        // not be told from one that stood still.
        s.seconds(1);
        c.freeze(s);
        const float before = manager(s).p1TimeBar->localScale().x;
        ASSERT_LT(before, 1);
        s.seconds(30);
        // The drawn bar and the value kept behind it are both checked, since one could move on
        // while the other stands.
        EXPECT_FLOAT_EQ(manager(s).p1TimeBar->localScale().x, before);
        EXPECT_FLOAT_EQ(manager(s).p1TimeBarCurrentScale, before);
        EXPECT_TRUE(match(s).playersTurn);
    }
}

TEST(MatchTurns, APenaltyMatchNeverEndsATurnByTime) {
    Scenario penalty(withInts({{"IsPenalty", 1}, {"PenaltyModeLeague", 1}}));
    penalty.start("PenaltyLeague_1");
    // A minute is well past the 21 s and 25 s turns of the test above, yet the first side must
    // still hold the turn.
    penalty.seconds(60);
    EXPECT_TRUE(match(penalty).playersTurn);
    EXPECT_EQ(match(penalty).round, 1);
}

// Sides 1 and 2 are the only ones that run out of time: any other number (one past each of
// them too) re-announces the turn of whichever side has it, with both bars full.
TEST(MatchTurns, SetNewRoundWithAnotherSideReannouncesTheTurnWithFullBars) {
    for (bool playersTurn : {true, false}) {
        for (int side : {0, 3, -1, 7}) {
            SCOPED_TRACE(testing::Message() << (playersTurn ? "player's turn" : "opponent's turn") << ", side " << side);
            Scenario s(withInts({{"GameMode", 1}}));
            s.start("GameLeague_1");
            GlobalGameManager& m = manager(s);
            // The argument is the side that ran out of time, not the one to play next: 1 hands the
            // turn to the second side.
            if (!playersTurn) m.setNewRound(1);
            s.seconds(3);
            // Some time must have drained first, or the full bars checked below would prove
            // nothing.
            ASSERT_LT(playersTurn ? m.p1TimeBarCurrentScale : m.p2TimeBarCurrentScale, 1);
            m.setNewRound(side);
            EXPECT_EQ(match(s).playersTurn, playersTurn);
            EXPECT_EQ(match(s).round, playersTurn ? 1 : 2);
            EXPECT_FLOAT_EQ(m.p1TimeBarCurrentScale, 1);
            EXPECT_FLOAT_EQ(m.p2TimeBarCurrentScale, 1);
        }
    }
}

TEST(MatchTurns, TheStartWhistleSoundsOneAndAHalfSecondsAfterTheLoad) {
    Scenario s;
    s.start("GameLeague_1");
    // The two checks stand at 1.48 s and 1.48 + 0.04 = 1.52 s, just either side of the mark.
    // Counting the sound, instead of only looking for it, also catches a whistle that is played
    // twice.
    s.seconds(1.48);
    auto played = [&] {
        const auto& p = s.audio().played();
        return std::count(p.begin(), p.end(), std::string("whistle_start"));
    };
    EXPECT_EQ(played(), 0);
    s.seconds(0.04);
    EXPECT_EQ(played(), 1);
}

}  // namespace
}  // namespace tarvenia
