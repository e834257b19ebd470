// The penalty shoot-out in a real penalty scene: the spots of each round, what counts as a kick,
// both goalkeepers and the end after ten kicks.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "match/global_game_manager.h"
#include "match/match_state.h"
#include "platform/physics.h"
#include "support/match_scenario.h"
#include "teams/goal_keeper_controller.h"
#include "teams/penalty_controller.h"

namespace tarvenia {
namespace {

constexpr Vec2 kKickerSpot{0, -1};
constexpr Vec2 kKeeperSpot{13, -1};
constexpr Vec2 kBallSpot{5, -1};
constexpr Vec3 kInsideTheGoal{16.8f, -1, -0.5f};
constexpr double kOnTheSpots = 1.2;      // the units glide onto their spots in 1 s
constexpr double kPostShotWait = 2.0;    // with the stored penalty flag
constexpr double kKeeperStartDelay = 3.0;
constexpr double kGoalToRecord = 1.75;   // banner in, rest and out before the kick is recorded
constexpr double kSweepSeconds = 1 / 1.2;  // the computer's keeper glides at 1.2 a second
// Either side of a moment: a frame before it, and the frame after the one it falls on.
constexpr double kJustBefore = 0.02;
constexpr double kJustAfter = 0.05;

struct Shootout : MatchScenario {
    explicit Shootout(IntPrefs prefs = {}, std::uint64_t seed = 1) : MatchScenario(options(std::move(prefs), seed)) {
        s.start("PenaltyLeague_1");
    }
    static ScenarioOptions options(IntPrefs extra, std::uint64_t seed) {
        IntPrefs prefs = {{"IsPenalty", 1}, {"PenaltyModeLeague", 1}};
        prefs.insert(prefs.end(), extra.begin(), extra.end());
        return matchOptions(std::move(prefs), {}, seed);
    }
    PenaltyState& kicks() { return s.game().state<PenaltyState>(); }
    PenaltyController& controller() { return *s.object("PenaltyController").getBehaviour<PenaltyController>(); }
    GameObject& player() { return s.object("PlayerUnit-1"); }
    GameObject& computer() { return s.object("Opponent-Player-1"); }
    GoalKeeperController& keeperOf(GameObject& unit) { return *unit.getBehaviour<GoalKeeperController>(); }
    GameObject& arrow() { return s.object("PenaltyHelperArrow"); }
    // A kick by `side` that stays out: the ball is left where it lies.
    void kick(const std::string& side) { manager().managePostShoot(side, *manager().playerUnits[0]); }
    // The first kick misses and the first player's keeper stands on its spot.
    void toTheFirstPlayersKeep() {
        s.seconds(kOnTheSpots);
        kick("Player");
        s.seconds(kPostShotWait + kOnTheSpots);
        ASSERT_EQ(kicks().penaltyRound, 2);
    }
    void ballInGoal() {
        ball().setPosition(kInsideTheGoal);
        ball().body()->setVelocity({});
    }
};

void expectAt(const GameObject& piece, Vec2 spot) {
    SCOPED_TRACE(piece.name());
    EXPECT_NEAR(piece.position().x, spot.x, 1e-3);
    EXPECT_NEAR(piece.position().y, spot.y, 1e-3);
}

TEST(PenaltySpots, FirstKickFromTheCentreSpotThenTheSidesSwap) {
    struct Case {
        const char* name;
        IntPrefs prefs;
        const char* secondSide;
    };
    const Case cases[] = {{"against the computer", {}, "Opponent-Player-1"},
                          {"two players", {{"GameMode", 1}}, "Player2Unit-1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Shootout m(c.prefs);
        m.s.seconds(kOnTheSpots);
        expectAt(m.player(), kKickerSpot);
        expectAt(m.s.object(c.secondSide), kKeeperSpot);
        expectAt(m.ball(), kBallSpot);

        m.kick("Player");
        m.s.seconds(kPostShotWait + kOnTheSpots);
        EXPECT_EQ(m.kicks().p1ResultArray, std::vector<int>{0});
        expectAt(m.player(), kKeeperSpot);
        expectAt(m.s.object(c.secondSide), kKickerSpot);
        EXPECT_TRUE(m.state().opponentsTurn);
    }
}

// Only the kicking side's goal trigger counts, so the same goal scores for whoever kicks.
TEST(PenaltyKick, OnlyTheKickingSidesGoalTriggerIsLive) {
    Shootout m;
    m.s.frames(1);
    EXPECT_TRUE(m.s.object("OpponentGoalTrigger").activeSelf());
    EXPECT_FALSE(m.s.object("PlayerGoalTrigger").activeSelf());
    m.kicks().penaltyRound = 2;
    m.s.frames(1);
    EXPECT_FALSE(m.s.object("OpponentGoalTrigger").activeSelf());
    EXPECT_TRUE(m.s.object("PlayerGoalTrigger").activeSelf());
}

// The same slow roll scores when nobody has kicked, but a kick's wait runs out first: the ball
// is put back and the kick is a miss. The computer's keeper is out of the way.
TEST(PenaltyKick, ABallReachingTheGoalOnlyAfterTheWaitIsAMiss) {
    auto rollTowardsGoal = [](Shootout& m) {
        m.computer().setActive(false);
        m.ball().setPosition({6, 1.5f, -0.5f});
        m.ball().body()->setVelocity({10, 0});
    };
    Shootout control;
    control.s.seconds(kOnTheSpots);
    rollTowardsGoal(control);
    double start = control.s.scene().time();
    ASSERT_TRUE(control.s.runUntil([&] { return control.state().goalHappened; }, 10));
    ASSERT_GT(control.s.scene().time() - start, kPostShotWait) << "the roll must arrive after the wait";

    Shootout m;
    m.s.seconds(kOnTheSpots);
    rollTowardsGoal(m);
    m.kick("Player");
    m.s.seconds(kPostShotWait + 0.1);
    expectAt(m.ball(), kBallSpot);
    m.s.seconds(6);
    EXPECT_EQ(m.state().playerGoals, 0);
    EXPECT_EQ(m.kicks().p1ResultArray, std::vector<int>{0});
    EXPECT_TRUE(m.kicks().p2ResultArray.empty());
}

// A ball put in the goal on a frame near the end of the wait makes one kick: a goal when a
// physics step finds it there in time, else a miss, never both. Physics steps (0.02 s) fall on
// five frames in six, so the kick is taken at each of six phases.
TEST(PenaltyKick, ABallGoingInAsTheWaitEndsIsRecordedOnce) {
    const int waitFrames = int(std::lround(kPostShotWait / Scenario::kFrame));
    int goals = 0;
    for (int phase = 0; phase < 6; ++phase) {
        for (int frame = waitFrames - 1; frame <= waitFrames + 1; ++frame) {
            SCOPED_TRACE(testing::Message() << "phase " << phase << ", frame " << frame);
            Shootout m;
            m.s.seconds(kOnTheSpots);
            m.s.frames(phase);
            m.kick("Player");
            m.s.frames(frame - 1);
            if (m.kicks().penaltyRound != 1) continue;  // decided: the ball is back on its spot
            m.ballInGoal();
            m.s.seconds(kGoalToRecord + 4);
            ASSERT_EQ(m.kicks().p1ResultArray.size(), 1u);
            EXPECT_TRUE(m.kicks().p2ResultArray.empty());
            EXPECT_EQ(m.kicks().penaltyRound, 2);
            EXPECT_EQ(m.state().playerGoals, m.kicks().p1ResultArray[0]);
            goals += m.kicks().p1ResultArray[0];
        }
    }
    EXPECT_GE(goals, 6) << "a ball in before the last frames is a goal";
}

TEST(PenaltyLights, EachKickLightsItsSidesNextLight) {
    Shootout m;
    m.s.frames(1);
    auto picture = [&](const std::vector<GameObject*>& lights, int i) { return lights[i]->renderer()->picture; };
    const auto& looks = m.controller().resultMat;
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(picture(m.controller().player1Lights, i), looks[0]);
        EXPECT_EQ(picture(m.controller().player2Lights, i), looks[0]);
    }
    m.controller().updateResultArray("Player", 1);
    m.controller().updateResultArray("Opponent", 0);
    m.controller().updateResultArray("Player", 0);
    m.controller().updateResultArray("Referee", 1);  // no side: counted as a round, lights nothing
    EXPECT_EQ(m.kicks().penaltyRound, 5);
    m.s.frames(1);
    EXPECT_EQ(picture(m.controller().player1Lights, 0), looks[1]);
    EXPECT_EQ(picture(m.controller().player1Lights, 1), looks[2]);
    EXPECT_EQ(picture(m.controller().player1Lights, 2), looks[0]);
    EXPECT_EQ(picture(m.controller().player2Lights, 0), looks[2]);
    EXPECT_EQ(picture(m.controller().player2Lights, 1), looks[0]);
    EXPECT_EQ(m.text("PenaltyFirstSideTally"), "1");
    EXPECT_EQ(m.text("PenaltySecondSideTally"), "0");
}

TEST(Goalkeepers, NeitherActsInTheFirstThreeSeconds) {
    Shootout m;
    m.s.seconds(kOnTheSpots);
    // The first side keeps goal from now on; a drag on its keeper does nothing yet.
    m.kicks().penaltyRound = 2;
    m.s.seconds(0.1);
    m.s.holdDrag("PlayerUnit-1", 0, 3, 0.3);
    expectAt(m.player(), kKickerSpot);
    m.s.release(m.s.screenPointOf(m.player().position()));
    m.kicks().penaltyRound = 1;
    m.playTo(kKeeperStartDelay - kJustBefore);
    EXPECT_EQ(m.computer().position().y, float(kKeeperSpot.y));
    EXPECT_FALSE(m.arrow().activeSelf()) << "the hint waits for the keeper too";
    m.playTo(kKeeperStartDelay + kJustAfter);
    EXPECT_NE(m.computer().position().y, float(kKeeperSpot.y)) << "the computer's keeper is off";
}

// The first player's keeper follows a drag along its line, held to -7..6, and snaps back to its
// spot when let go; the hint shows until the first drag and never again.
TEST(Goalkeepers, TheFirstPlayersKeeperFollowsTheDragAlongTheGoalLine) {
    Shootout m;
    m.toTheFirstPlayersKeep();
    expectAt(m.player(), kKeeperSpot);
    m.s.frames(1);
    EXPECT_TRUE(m.arrow().activeSelf());

    struct Pull {
        float dx, dy;
        float heldAtY;
    };
    const Pull pulls[] = {{0, 3, 2},   {0, 7.2f, 6},  {0, 12, 6},       {0, -6.2f, -7},
                          {0, -14, -7}, {-6, 1.5f, 0.5f}, {4, -2, -3}};
    for (const Pull& p : pulls) {
        SCOPED_TRACE(p.dy);
        m.s.holdDrag("PlayerUnit-1", p.dx, p.dy, 0.2);
        EXPECT_NEAR(m.player().position().x, kKeeperSpot.x, 1e-4);
        // Held at the ends exactly; inside them as near as the pointer's screen point allows.
        const bool heldAtAnEnd = p.heldAtY == 6 || p.heldAtY == -7;
        EXPECT_NEAR(m.player().position().y, p.heldAtY, heldAtAnEnd ? 1e-5 : 0.05);
        EXPECT_FALSE(m.arrow().activeSelf());
        m.s.release(m.s.screenPointOf(m.player().position()));
        m.s.frames(1);
        expectAt(m.player(), kKeeperSpot);
    }
    m.s.seconds(1);
    EXPECT_FALSE(m.arrow().activeSelf());
}

// The keeper is also the side's kicker: a hold on it kept from the other side's kick into the
// player's own turn is no pull, and letting go shoots nothing.
TEST(Goalkeepers, AKeeperHeldIntoTheOwnTurnShootsNothingWhenLetGo) {
    Shootout m;
    m.toTheFirstPlayersKeep();
    m.s.holdDrag("PlayerUnit-1", 0, 2, 0.2);
    // Held while the computer kicks and the turn comes back.
    auto ownTurn = [&] { return m.kicks().penaltyRound == 3 && m.state().playersTurn; };
    for (int frame = 0; frame < 60 * 15 && !ownTurn(); ++frame) m.s.move(m.s.screenPointOf({13, 1, -0.5f}));
    ASSERT_TRUE(ownTurn());
    for (int frame = 0; frame < 60; ++frame) m.s.move(m.s.screenPointOf({13, 1, -0.5f}));
    m.s.release(m.s.screenPointOf({13, 1, -0.5f}));
    m.s.frames(1);
    EXPECT_EQ(m.state().playerShoots, 0);
    EXPECT_TRUE(m.state().canShoot) << "the kick is still to be taken";
}

TEST(Goalkeepers, NoDragStartsWhileAGoalIsShown) {
    Shootout m;
    m.toTheFirstPlayersKeep();
    m.state().goalHappened = true;
    m.s.holdDrag("PlayerUnit-1", 0, 3, 0.2);
    expectAt(m.player(), kKeeperSpot);
}

// From wherever it stands the computer's keeper sweeps to the other side of y = 0, by at most 4,
// along x = 13, one sweep after another while the first side kicks, each taking 1 / 1.2 s. The
// next one starts on the frame after the last one ends, and the progress summed in float frame
// steps falls a hair short of 1 after 50 of them: one frame more each.
TEST(Goalkeepers, TheComputersKeeperSweepsAcrossTheMiddleOfTheGoalAtItsSpeed) {
    for (std::uint64_t seed : {1, 2, 3}) {
        SCOPED_TRACE(seed);
        Shootout m({}, seed);
        m.s.seconds(kKeeperStartDelay + 0.1);  // the first sweep has left the spot
        GoalKeeperController& keeper = m.keeperOf(m.computer());
        std::vector<float> sweepEnds;
        std::vector<double> endTimes;
        float previous = float(kKeeperSpot.y);
        for (int frame = 0; frame < 60 * 8; ++frame) {
            m.s.frames(1);
            ASSERT_NEAR(m.computer().position().x, kKeeperSpot.x, 1e-4);
            if (!keeper.canMove) continue;
            sweepEnds.push_back(m.computer().position().y);
            endTimes.push_back(m.s.scene().time());
        }
        ASSERT_GE(sweepEnds.size(), 8u);
        for (float end : sweepEnds) {
            EXPECT_TRUE(previous < 0 ? end >= 0 : end <= 0) << previous << " -> " << end;
            EXPECT_LE(std::abs(end), 4.0f);
            previous = end;
        }
        for (std::size_t i = 1; i < endTimes.size(); ++i) {
            const double sweep = endTimes[i] - endTimes[i - 1];
            EXPECT_GE(sweep, kSweepSeconds - 1e-6) << "sweep " << i;
            EXPECT_LE(sweep, kSweepSeconds + 2 * Scenario::kFrame + 1e-6) << "sweep " << i;
        }
    }
}

// The round counter passes 10 with the tenth kick; 0.2 s later the match ends on its score,
// with no early decision and no sudden death.
TEST(ShootoutEnd, TheMatchEndsAFifthOfASecondAfterTheTenthKickWhateverTheScore) {
    struct Case {
        const char* name;
        int playerGoals, opponentGoals;
        const char* verdict;
    };
    const Case cases[] = {{"level at three", 3, 3, "We have a Draw!"},
                          {"decided after six kicks", 3, 0, "Player 1 is the winner!!"},
                          {"the computer by one", 1, 2, "CPU is the winner!!"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Shootout m;
        m.s.seconds(kOnTheSpots);
        m.state().playerGoals = c.playerGoals;
        m.state().opponentGoals = c.opponentGoals;
        for (int kick = 1; kick <= 9; ++kick) m.controller().updateResultArray(kick % 2 ? "Player" : "Opponent", 0);
        m.s.seconds(1);
        EXPECT_FALSE(m.state().gameIsFinished) << "nine kicks decide nothing";
        m.controller().updateResultArray("Opponent", 0);
        m.s.seconds(0.2 - kJustBefore);
        EXPECT_FALSE(m.state().gameIsFinished);
        m.s.seconds(kJustBefore + kJustAfter);
        EXPECT_TRUE(m.state().gameIsFinished);
        EXPECT_TRUE(m.shown("GameStatusPlane"));
        EXPECT_EQ(m.s.countLogged(c.verdict), 1);
        m.s.seconds(3);
        EXPECT_EQ(m.s.countLogged(" is the winner!!") + m.s.countLogged("We have a Draw!"), 1);
        // Past the keepers' start delay, but the match is over: the computer's keeper stays put.
        ASSERT_GT(m.s.scene().time(), kKeeperStartDelay + 1);
        expectAt(m.computer(), kKeeperSpot);
    }
}

}  // namespace
}  // namespace tarvenia
