// What follows a shot and a goal in a real match scene: the turn hand-over, the goal count,
// the banner, the teams and ball going back, the goal limit and the crowd chants.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "match/global_game_manager.h"
#include "match/match_state.h"
#include "platform/physics.h"
#include "support/match_scenario.h"
#include "teams/formation_manager.h"

namespace tarvenia {
namespace {

// Drives a loaded match through scripted shots and goals, then samples MatchState just before and
// just after each expected moment. The fixture reports events straight to the manager; one test
// instead rolls the ball into a goal so that the scene itself raises the report. The shared flag
// goalHappened marks a goal sequence in progress: further reports are ignored until it clears, and
// the turn passes at that same point. The length here is 0.5 s in, 0.75 s rest, 0.5 s out, 1 s
// until the trail returns and the remaining 2 s before the kick-off.
constexpr double kGoalSequenceSeconds = 4.75;  // banner in, rest, banner out, trail, kick-off wait
// Either side of a moment, a frame away.
constexpr double kJustBefore = 0.02;
// The margin must exceed one frame of 1/60 s, about 0.0167 s, or a sample could land on the wrong
// side of the event it brackets.
constexpr double kJustAfter = 0.02;
// The sign of x picks the goal: the first side scores at positive x and concedes at negative x.
constexpr Vec3 kInsideOpponentGoal{16.8f, -1, -0.5f};
constexpr Vec3 kInsidePlayerGoal{-16.8f, -1, -0.5f};
constexpr Vec2 kKickOffSpot{0, -0.81f};
constexpr Vec2 kPenaltyBallSpot{5, -1};

// Construction already runs the scene to the kick-off, so a test can shoot or report a goal at
// once. Preferences have to be passed in here, since they are in place before the load.
struct Match : MatchScenario {
    explicit Match(IntPrefs prefs = {}) : MatchScenario(matchOptions(std::move(prefs))) { loadToKickOff(); }
    // The first side's unit 0 is passed whoever shoots, so the side is told apart by the shooter's
    // name alone.
    void shoot(const std::string& shooter) { manager().managePostShoot(shooter, *manager().playerUnits[0]); }
    void goal(const std::string& scorer) { manager().managePostGoal(scorer, ball()); }
    // Returns whether the flag cleared within the sequence length plus one spare second. Callers
    // assert on it, so a stuck sequence fails the test instead of looping on.
    bool goalSequenceEnded() {
        return s.runUntil([&] { return !state().goalHappened; }, kGoalSequenceSeconds + 1);
    }
};

// Compares x and y alone, to a thousandth, so a difference in depth does not fail the check.
void expectAtSpot(const GameObject& piece, Vec2 spot) {
    SCOPED_TRACE(piece.name());
    EXPECT_NEAR(piece.position().x, spot.x, 1e-3);
    EXPECT_NEAR(piece.position().y, spot.y, 1e-3);
}

// Each case samples the state 0.02 s before and 0.02 s after the hand-over. With 1.6 s these are
// 1.58 s, where nothing may have changed, and 1.62 s, where turn, round and shot flag must all
// have moved.
TEST(ShotAftermath, TurnPassesAFixedDelayAfterAShotThatDoesNotScore) {
    struct Case {
        const char* name;
        int isPenalty;
        const char* shooter;
        double passesAt;  // the settle time (1.1 s, 2.0 s with the stored flag) plus the 0.5 s wait
    };
    const Case cases[] = {
        {"first side", 0, "Player", 1.6},         {"second player", 0, "Player_2", 1.6},
        {"computer", 0, "Opponent", 1.6},         {"first side, stored penalty flag", 1, "Player", 2.5},
        {"computer, stored penalty flag", 1, "Opponent", 2.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Match m({{"GameMode", 1}, {"IsPenalty", c.isPenalty}});
        const bool firstSideShoots = std::string(c.shooter) == "Player";
        // A match starts with the first side's turn, so for the other shooters round 2 is set and
        // roundTurnManager applies it. The assertion below stops the case if that did not give the
        // expected starting turn.
        if (!firstSideShoots) {
            m.state().round = 2;
            m.manager().roundTurnManager();
        }
        ASSERT_EQ(m.state().playersTurn, firstSideShoots);
        m.shoot(c.shooter);
        EXPECT_TRUE(m.state().shootHappened);
        m.s.seconds(c.passesAt - kJustBefore);
        EXPECT_EQ(m.state().playersTurn, firstSideShoots);
        EXPECT_TRUE(m.state().shootHappened);
        m.s.seconds(kJustBefore + kJustAfter);
        EXPECT_EQ(m.state().playersTurn, !firstSideShoots);
        // The round mirrors the turn: 1 belongs to the first side and 2 to the second, so a shot
        // in round 1 leads to 2 and one in round 2 leads back to 1.
        EXPECT_EQ(m.state().round, firstSideShoots ? 2 : 1);
        EXPECT_FALSE(m.state().shootHappened);
    }
}

// A penalty scene entered through its league with the stored flag 0 is a shoot-out, yet the
// settle time follows the stored flag: 1.1 s.
TEST(ShotAftermath, TheStoredPenaltyFlagAloneLengthensTheSettleTime) {
    MatchScenario m(matchOptions({{"GameMode", 1}, {"IsPenalty", 0}, {"PenaltyModeLeague", 2}}));
    m.loadShootOut(2);
    m.s.seconds(MatchScenario::kKickOffSeconds);
    ASSERT_TRUE(m.state().isPenaltyKick);
    m.manager().managePostShoot("Player", *m.manager().playerUnits[0]);
    // At 1.58 s the turn has not passed and at 1.62 s it has. Had the delay followed
    // isPenaltyKick, which is true here, the turn would stay until 2.5 s and the last check would
    // fail.
    m.s.seconds(1.6 - kJustBefore);
    EXPECT_TRUE(m.state().playersTurn);
    m.s.seconds(kJustBefore + kJustAfter);
    EXPECT_TRUE(m.state().opponentsTurn);
}

TEST(ShotAftermath, MissedPenaltyPutsTheBallBackOnItsSpotWithItsTrailHidden) {
    MatchScenario m(matchOptions({{"GameMode", 1}, {"IsPenalty", 1}}));
    m.loadShootOut();
    m.s.seconds(MatchScenario::kKickOffSeconds);
    // The ball is moved off its spot and set rolling, so that both the later position and the zero
    // velocity prove a reset.
    m.ball().setPosition({9, 3, -0.5f});
    m.ball().body()->setVelocity({6, 2});
    m.manager().managePostShoot("Player", *m.manager().playerUnits[0]);
    // With the stored flag the hand-over comes at 2.0 + 0.5 = 2.5 s, so 2.6 s is just past it.
    m.s.seconds(2.6);
    expectAtSpot(m.ball(), kPenaltyBallSpot);
    EXPECT_EQ(m.ball().body()->velocity().x, 0);
    EXPECT_FALSE(m.manager().ballTrail->renderer()->visible);
    m.s.seconds(5);  // no goal sequence shows it again
    EXPECT_FALSE(m.manager().ballTrail->renderer()->visible);
}

// A shot's pending hand-over and a goal's own hand-over compete here. The goal has to win: the
// turn stays as it was through the sequence, then goes to the side that conceded, which after an
// own goal is the shooter again.
TEST(ShotAftermath, GoalDuringTheShotDelayHandsTheTurnOnlyAtTheKickOffToTheSideThatConceded) {
    struct Case {
        const char* name;
        // Seconds from the shot to the goal: 0.3 falls within the 1.1 s settle time, and 1.3 falls
        // in the 0.5 s wait that ends at 1.6.
        double goalAfter;
        Vec3 goalSpot;
        Vec2 rollingIn;
        bool playerKicksOff;
    };
    const Case cases[] = {
        {"goal before the settle time ends", 0.3, kInsideOpponentGoal, {1, 0}, false},
        {"goal during the hand-over wait", 1.3, kInsideOpponentGoal, {1, 0}, false},
        {"own goal before the settle time ends", 0.3, kInsidePlayerGoal, {-1, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Match m({{"GameMode", 1}});
        m.shoot("Player");
        m.s.seconds(c.goalAfter);
        m.ball().setPosition(c.goalSpot);
        m.ball().body()->setVelocity(c.rollingIn);  // a resting ball sleeps and senses nothing
        // Gives the physics time to sense the ball in the goal and report it.
        m.s.frames(2);
        ASSERT_TRUE(m.state().goalHappened);

        bool turnChangedDuringGoal = false;
        bool playersTurn = m.state().playersTurn;
        double goalAt = m.s.scene().time();
        // The time bound ends the loop even if the flag never clears; the checks after it then
        // report the failure.
        while (m.state().goalHappened && m.s.scene().time() < goalAt + kGoalSequenceSeconds + 1) {
            m.s.frames(1);
            // The flag is read again after the frame because the turn may rightly change in the
            // frame that clears it. Without that test the proper kick-off hand-over would count as
            // a change during the goal.
            turnChangedDuringGoal |= m.state().goalHappened && m.state().playersTurn != playersTurn;
        }
        EXPECT_FALSE(turnChangedDuringGoal);
        // The 0.1 s of tolerance covers goalAt, which is read up to two frames after the goal
        // itself.
        EXPECT_GT(m.s.scene().time(), goalAt + kGoalSequenceSeconds - 0.1);
        EXPECT_EQ(m.state().playersTurn, c.playerKicksOff);
        EXPECT_EQ(m.state().round, c.playerKicksOff ? 1 : 2);
        m.s.seconds(3);  // nothing late hands the turn over again
        EXPECT_EQ(m.state().playersTurn, c.playerKicksOff);
        EXPECT_EQ(m.state().playerGoals + m.state().opponentGoals, 1);
    }
}

// Three reports arrive within one sequence, two for the first side and one for the other, and the
// score must still be 1 : 0.
TEST(GoalAftermath, ReportsWhileAGoalIsProcessedCountOnce) {
    Match m({{"GameMode", 1}});
    m.goal("Player");
    m.goal("Player");
    m.s.seconds(0.5);
    m.goal("Opponent");
    EXPECT_EQ(m.state().playerGoals, 1);
    EXPECT_EQ(m.state().opponentGoals, 0);
    ASSERT_TRUE(m.goalSequenceEnded());
    EXPECT_EQ(m.state().round, 2);
    EXPECT_TRUE(m.state().opponentsTurn);

    m.goal("Opponent");  // once the sequence is over the next goal counts
    EXPECT_EQ(m.state().opponentGoals, 1);
    // No frame has run since the report, so the round changes within the report itself, while the
    // turn waits for the end of the sequence.
    EXPECT_EQ(m.state().round, 1);
}

// The limit is passed at eleven, not reached at ten: 9 + 1 = 10 plays on and 10 + 1 = 11 ends the
// match, for either side.
TEST(GoalAftermath, EleventhGoalEndsTheMatchAfterTheResetAndTheTenthDoesNot) {
    struct Case {
        const char* scorer;
        int goalsBefore;
        const char* winnerLine;  // null: the match goes on
    };
    const Case cases[] = {{"Player", 9, nullptr},
                          {"Player", 10, "Player 1 is the winner!!"},
                          {"Opponent", 10, "CPU is the winner!!"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scorer) + " scores after " + std::to_string(c.goalsBefore));
        Match m;
        // A reference to the live counter, so one name both sets the score before the goal and
        // reads it afterwards.
        int& goals = std::string(c.scorer) == "Player" ? m.state().playerGoals : m.state().opponentGoals;
        goals = c.goalsBefore;
        m.goal(c.scorer);
        // At 4.73 s the eleventh goal is already counted, yet the match must still be open,
        // because the limit is checked when the sequence ends.
        m.s.seconds(kGoalSequenceSeconds - kJustBefore);
        EXPECT_FALSE(m.state().gameIsFinished);
        EXPECT_TRUE(m.state().goalHappened);
        m.s.seconds(kJustBefore + kJustAfter);
        EXPECT_EQ(goals, c.goalsBefore + 1);
        EXPECT_EQ(m.state().gameIsFinished, c.winnerLine != nullptr);
        if (c.winnerLine) {
            EXPECT_EQ(m.s.countLogged(c.winnerLine), 1);
            EXPECT_TRUE(m.manager().gameStatusPlane->activeSelf());
        } else {
            EXPECT_FALSE(m.state().goalHappened);
            const auto& played = m.s.audio().played();
            // The list of played sounds runs from the load onwards, so it includes the first
            // kick-off.
            EXPECT_EQ(std::count(played.begin(), played.end(), std::string("whistle_start")), 2)
                << "the kick-off's whistle and the one after the goal";
        }
    }
}

// Frame by frame from the goal (its first step runs inside the report): the banner slides in
// at twice a second along 3c² - 2c³, rests 0.75 s, slides out the same way; the ball's trail
// comes back 1 s after the reset and the banner goes 1.5 s after it has left.
TEST(GoalAftermath, BannerCrossesTheScreenThenTheBallGoesBackToItsKickOffSpot) {
    Match m({{"GameMode", 1}});
    m.ball().setPosition({5, 3, -0.5f});
    m.ball().body()->setVelocity({3, 0});
    m.goal("Player");
    GameObject* banner = m.s.scene().find("GoalPlane");
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->localEuler().y, 180);
    EXPECT_EQ(banner->position().y, 0);
    EXPECT_EQ(banner->position().z, -2);
    EXPECT_EQ(m.s.scene().find("GoalPlaneText")->text()->text, "<b>GOAL!</b>") << "the copy carries the caption";

    // A slide's progress gains 1/30 a frame, from the frame it starts on.
    auto eased = [](int framesIn) {
        // A slide takes 30 frames, half a second, and the cap keeps later frames at the end
        // position. Halfway, c = 0.5 gives 0.75 - 0.25 = 0.5, which is why x is 15 at frame 14.
        float c = std::min(1.f, framesIn / 30.f);
        return 3 * c * c - 2 * c * c * c;
    };
    // Frame 0 already shows progress 1/30, so frame 29 reaches 30/30 and the rest begins. The 0.75
    // s rest is 45 frames, up to frame 74, and frame 75 shows the first step out.
    constexpr int kRestStart = 29, kOutStart = 75;
    const std::pair<int, float> path[] = {
        {0, 30 * (1 - eased(1))},  {14, 15},          {28, 30 * (1 - eased(29))},
        {kRestStart, 0},           {kOutStart - 1, 0}, {kOutStart, -30 * eased(1)},
        {kOutStart + 14, -15},     {kOutStart + 29, -30}};
    int frame = 0;
    for (auto [at, x] : path) {
        // Path entries are absolute frames counted from the goal, so this runs just the
        // difference; the entries must stay in rising order.
        m.s.frames(at - frame);
        frame = at;
        EXPECT_NEAR(banner->position().x, x, 1e-3) << "frame " << at;
    }
    // The path ended at frame 75 + 29 = 104, so this is frame 105, and 105 / 60 = 1.75 s.
    m.s.frames(1);  // 1.75 s: the reset
    expectAtSpot(m.ball(), kKickOffSpot);
    EXPECT_EQ(m.ball().body()->velocity().x, 0);
    EXPECT_FALSE(m.manager().ballTrail->renderer()->visible);

    m.s.frames(59);
    EXPECT_FALSE(m.manager().ballTrail->renderer()->visible);
    m.s.frames(1);  // 2.75 s
    EXPECT_TRUE(m.manager().ballTrail->renderer()->visible);
    m.s.frames(29);
    EXPECT_FALSE(banner->destroyed());
    // Frame 194 was the last check with the banner alive. These two reach frame 195, at 3.25 s,
    // and one more, so that the removal has taken effect.
    m.s.frames(2);  // 3.25 s and the end of that frame
    EXPECT_TRUE(banner->destroyed());
}

TEST(GoalAftermath, BothSidesGlideBackIntoFormation) {
    Match twoPlayers({{"GameMode", 1}, {"PlayerFormation", 3}, {"Player2Formation", 1}});
    Match vsComputer({{"PlayerFormation", 2}, {"OpponentFormation", 4}});
    for (Match* m : {&twoPlayers, &vsComputer}) {
        // Game mode 1 puts a second person's team on the field; otherwise the second side is the
        // computer's, held in a different list.
        std::vector<GameObject*>& second = m->state().gameMode == 1 ? m->manager().player2Units
                                                                     : m->manager().OpponentUnits;
        // Every unit of a side is stacked on one point, so standing in formation afterwards can
        // only come from the reset.
        for (GameObject* unit : m->manager().playerUnits) unit->setPosition({-3, 6, -0.5f});
        for (GameObject* unit : second) unit->setPosition({3, -8, -0.5f});
        m->goal("Opponent");
        ASSERT_TRUE(m->goalSequenceEnded());
        int firstFormation = m->s.prefs().getInt("PlayerFormation");
        EXPECT_TRUE(standsInFormation(m->manager().playerUnits, firstFormation, 1));
        if (m == &twoPlayers) {
            // The 1 is the stored Player2Formation; the -1 selects the second side, as 1 does for
            // the first.
            EXPECT_TRUE(standsInFormation(second, 1, -1));
        } else {
            // The computer takes a formation at random, whatever it started in.
            bool inSome = false;
            for (int f = 0; f < FormationManager::formations; ++f)
                inSome = inSome || standsInFormation(second, f, -1);
            EXPECT_TRUE(inSome);
        }
    }
}

// The wait is a whole number of seconds from 15 to 34; the next chant starts on the frame after
// it, so a gap is that number plus at most two frames.
// The computer's formation after a goal is drawn afresh each time from all five.
TEST(GoalAftermath, TheComputerTakesAFormationDrawnFromAllFive) {
    std::set<int> taken;
    // A new match with its own seed for each draw keeps the run repeatable while the draws differ.
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        SCOPED_TRACE(seed);
        MatchScenario m(matchOptions({{"OpponentFormation", 2}}, {}, seed));
        m.loadToKickOff();
        m.manager().managePostGoal("Player", m.ball());
        ASSERT_TRUE(m.s.runUntil([&] { return !m.state().goalHappened; }, kGoalSequenceSeconds + 1));
        int formation = -1;
        for (int f = 0; f < FormationManager::formations; ++f)
            if (standsInFormation(m.manager().OpponentUnits, f, -1)) formation = f;
        ASSERT_NE(formation, -1) << "in one of the five";
        taken.insert(formation);
    }
    // Going back to the stored formation, or to any fixed one, would leave a single entry in the
    // set.
    EXPECT_GE(taken.size(), 3u) << "ten goals, ten fresh draws";
}

TEST(CrowdChants, OneChantAtLoadThenOneEvery15To34WholeSecondsEvenAfterTheMatchEnded) {
    // Two frames, about 0.033 s, plus a hair for rounding in the sum of frame times.
    constexpr double kSlack = 2 * Scenario::kFrame + 1e-9;
    for (std::uint64_t seed : {1, 2, 3}) {
        SCOPED_TRACE(seed);
        MatchScenario m(matchOptions({}, {}, seed));
        m.loadToKickOff();
        auto chants = [&] {
            const auto& played = m.s.audio().played();
            // A search pinned to position 0 is a prefix test, so chants with different endings all
            // count.
            return int(std::count_if(played.begin(), played.end(),
                                     [](const std::string& name) { return name.rfind("crowd_chant", 0) == 0; }));
        };
        EXPECT_EQ(chants(), 1);
        // The match is ended before any gap is measured, so every later chant shows that the crowd
        // outlasts the match.
        m.finishAt(0, 0);
        double last = Scenario::kFrame;  // the first chant starts on the first frame
        for (int chant = 2; chant <= 4; ++chant) {
            // The 36 s limit leaves room for the longest wait of 34 s and its extra frames.
            ASSERT_TRUE(m.s.runUntil([&] { return chants() == chant; }, 36));
            const double gap = m.s.scene().time() - last;
            const double wholeSeconds = std::floor(gap);
            // The part beyond whole seconds must be frame delay alone: a gap of 20.02 s passes,
            // while 20.5 s would mean the wait was not a whole number.
            EXPECT_LE(gap - wholeSeconds, kSlack) << gap;
            EXPECT_GE(wholeSeconds, 15);
            EXPECT_LE(wholeSeconds, 34);
            last = m.s.scene().time();
        }
    }
}

}  // namespace
}  // namespace tarvenia

namespace tarvenia {
namespace {

// The reset moves units back into formation, and it must pass over hidden ones. Units 3 and 4 are
// out with this setting, so they have to stay inactive, exactly where they were and with their
// bodies disabled.
TEST(GoalAftermath, UnitsHiddenForASmallerTeamStayOutOfPlayAfterAGoal) {
    Match m({{"GamePlayersNumber", 2}});
    std::vector<GameObject*> hidden = {m.manager().playerUnits[3], m.manager().playerUnits[4]};
    std::vector<Vec3> before;
    for (GameObject* unit : hidden) before.push_back(unit->position());
    m.goal("Opponent");
    ASSERT_TRUE(m.goalSequenceEnded());
    for (std::size_t i = 0; i < hidden.size(); ++i) {
        SCOPED_TRACE(hidden[i]->name());
        EXPECT_FALSE(hidden[i]->activeInHierarchy());
        EXPECT_EQ(hidden[i]->position(), before[i]);
        EXPECT_FALSE(hidden[i]->body()->enabled());
    }
}

// A goal reported after the finish must neither score nor start a sequence that would reopen play
// or record the match again.
TEST(GoalAftermath, ABallRollingInAfterTheWhistleChangesNothing) {
    Match m({{"IsTournament", 2}, {"TournamentType", 1}});
    m.state().playerGoals = 2;
    m.state().opponentGoals = 1;
    m.state().gameIsFinished = true;
    // Ends the match by hand at 2 : 1, which stores the win and raises the league's level to 1;
    // the assertion confirms this before the late goal.
    m.manager().manageGameFinishState();
    ASSERT_EQ(m.s.prefs().getInt("torunamentLevel_League_1"), 1);
    m.goal("Opponent");
    // Runs past a full sequence, so a delayed effect would show as well: a counted goal would make
    // it 2 : 2, and a second recording would lift the level to 2.
    m.s.seconds(kGoalSequenceSeconds + 1);
    EXPECT_EQ(m.state().opponentGoals, 1);
    EXPECT_FALSE(m.state().canShoot);
    EXPECT_EQ(m.s.prefs().getInt("TorunamentMatchResult_League_1"), 1);
    EXPECT_EQ(m.s.prefs().getInt("torunamentLevel_League_1"), 1);
}

}  // namespace
}  // namespace tarvenia
