// The ball's own rules on the match scene: damping, border push, the shot-towards-goal count,
// the spin after a hit, impact sounds and goals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

#include "art/art_names.h"
#include "match/global_game_manager.h"
#include "match/match_state.h"
#include "platform/physics.h"
#include "play/ball_manager.h"
#include "support/match_scenario.h"

namespace tarvenia {
namespace {

constexpr int kFramesPerSecond = 60;
constexpr float kSpinFrames = 150;    // 1 / (0.4 × 1/60)
constexpr float kRotationSpeed = 15;  // the ball's default spin rate
constexpr float kPieceZ = -0.5f;

int sign(float v) { return (v > 0) - (v < 0); }

class BallTest : public testing::Test, public MatchScenario {
protected:
    void SetUp() override { loadToKickOff(); }

    BallManager& rules() { return *ball().getBehaviour<BallManager>(); }

    void placeBall(Vec2 at, Vec2 velocity = {}) {
        ball().setPosition({at.x, at.y, kPieceZ});
        ball().body()->setVelocity(velocity);
    }

    // Rolls the ball into a resting unit and stops both once they have touched.
    bool hitUnitWithBall(const std::string& unitName) {
        GameObject& unit = s.object(unitName);
        unit.body()->setVelocity({});
        Vec3 at = unit.position();
        placeBall({at.x + 2.2f, at.y}, {-6, 0});
        bool touched = s.runUntil([&] { return unit.body()->velocity().x != 0; }, 1);
        unit.body()->setVelocity({});
        ball().body()->setVelocity({});
        return touched;
    }

    int timesPlayed(const char* clip) {
        const auto& played = s.audio().played();
        return int(std::count(played.begin(), played.end(), std::string(clip)));
    }
};

TEST_F(BallTest, DampingIsStrongBelowHalfAUnitPerSecond) {
    // With time stopped no physics step runs, so the rule sees exactly the speed set here.
    s.game().setTimeScale(0);
    const std::pair<float, float> cases[] = {{0, 2.0f}, {0.49f, 2.0f}, {0.5f, 0.9f}, {6, 0.9f}};
    for (auto [speed, damping] : cases) {
        SCOPED_TRACE(speed);
        ball().body()->setVelocity({0, speed});
        s.frames(1);
        EXPECT_FLOAT_EQ(rules().ballSpeed, speed);
        EXPECT_FLOAT_EQ(ball().body()->linearDamping(), damping);
    }
}

struct PushCase {
    const char* name;
    Vec2 at;
    int xPush, yPush;
};

TEST_F(BallTest, BorderPushesTheBallBackExceptIntoTheGoalMouths) {
    const PushCase cases[] = {
        {"inside the field", {0, 5}, 0, 0},
        {"in the +x goal mouth band", {15.5f, -1}, 0, 0},
        {"in the -x goal mouth band", {-15.5f, 2}, 0, 0},
        {"beside the +x goal", {15.35f, 3.5f}, -1, 0},
        {"beside the -x goal", {-15.35f, -6}, 1, 0},
        {"on the top edge", {0, 7.8f}, 0, 0},
        {"along the top rail", {0, 7.85f}, 0, -1},
        {"on the bottom edge", {3, -9.8f}, 0, 0},
        {"along the bottom rail", {3, -9.85f}, 0, 1},
        {"on the +x edge beside the goal", {15.3f, 5}, 0, 0},
        {"on the -x edge beside the goal", {-15.3f, -7}, 0, 0},
        {"in the bottom-left corner: two pushes", {-15.35f, -9.85f}, 1, 1},
    };
    for (const PushCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A push acts over the next physics step: let the last spot's push go by in the middle
        // of the field first, so that it cannot carry the ball over an edge.
        placeBall({0, 0});
        s.frames(2);
        placeBall(c.at);
        s.frames(2);  // at least one physics step
        Vec2 v = ball().body()->velocity();
        EXPECT_EQ(sign(v.x), c.xPush);
        EXPECT_EQ(sign(v.y), c.yPush);
        EXPECT_EQ(ball().position().z, kPieceZ);
    }
}

// A point on the field, straight out from a goal volume towards the middle, `reach` from it.
Vec2 outFrom(const GameObject& gate, float reach) {
    const Vec3 at = gate.position();
    const float dz = kPieceZ - at.z;
    const float alongX = std::sqrt(reach * reach - dz * dz);
    return {at.x > 0 ? at.x - alongX : at.x + alongX, at.y};
}

// Where the ball is and whose turn it is decide: within 8 of the goal the side on turn attacks,
// once, and again 5 s later if the ball is still there.
TEST(ShotTowardsGoal, CountsForTheSideOnTurnAtMostOncePerFiveSeconds) {
    constexpr float kThreshold = 8;
    constexpr double kRearm = 5;
    constexpr double kJustBefore = 0.02, kJustAfter = 0.05;
    struct Case {
        const char* name;
        bool playersTurn;
        const char* gate;
        float reach;
        int player, opponent;  // counted at once
    };
    const Case cases[] = {
        {"player's turn, by the opponent's goal", true, "OpponentGoalTrigger", kThreshold - 0.01f, 1, 0},
        {"player's turn, just too far", true, "OpponentGoalTrigger", kThreshold + 0.01f, 0, 0},
        {"player's turn, by the own goal", true, "PlayerGoalTrigger", kThreshold - 0.01f, 0, 0},
        {"opponent's turn, by the player's goal", false, "PlayerGoalTrigger", kThreshold - 0.01f, 0, 1},
        {"opponent's turn, just too far", false, "PlayerGoalTrigger", kThreshold + 0.01f, 0, 0},
        {"opponent's turn, by its own goal", false, "OpponentGoalTrigger", kThreshold - 0.01f, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MatchScenario m;
        m.loadToKickOff();
        m.quietComputer();
        if (!c.playersTurn) {
            m.state().round = 2;
            m.manager().roundTurnManager();
        }
        const Vec2 at = outFrom(m.s.object(c.gate), c.reach);
        m.ball().setPosition({at.x, at.y, kPieceZ});
        m.ball().body()->setVelocity({});
        m.s.frames(1);
        EXPECT_EQ(m.state().playerShootToGate, c.player);
        EXPECT_EQ(m.state().opponentShootToGate, c.opponent);
        m.s.seconds(kRearm - kJustBefore);
        EXPECT_EQ(m.state().playerShootToGate, c.player);
        EXPECT_EQ(m.state().opponentShootToGate, c.opponent);
        m.s.seconds(kJustBefore + kJustAfter);
        EXPECT_EQ(m.state().playerShootToGate, 2 * c.player);
        EXPECT_EQ(m.state().opponentShootToGate, 2 * c.opponent);
    }
}

TEST_F(BallTest, TwoHitsHalfASecondApartMakeOneSpin) {
    float turnBefore = ball().localEuler().y;
    ASSERT_TRUE(hitUnitWithBall("PlayerUnit-4"));
    std::int64_t firstHit = s.game().frameCount();
    EXPECT_TRUE(rules().frFlag);
    s.seconds(0.5);
    ASSERT_TRUE(hitUnitWithBall("PlayerUnit-4"));

    auto runToFrame = [&](double secondsAfterHit) {
        while (s.game().frameCount() < firstHit + std::int64_t(secondsAfterHit * kFramesPerSecond)) s.frames(1);
    };
    runToFrame(2.4);
    EXPECT_TRUE(rules().frFlag);
    runToFrame(2.6);
    EXPECT_FALSE(rules().frFlag);
    float turnAfter = ball().localEuler().y;
    s.frames(10);
    EXPECT_EQ(ball().localEuler().y, turnAfter);
    // One spin slowing from 15° a frame to nothing over 150 frames.
    float oneSpin = kRotationSpeed * (kSpinFrames - (kSpinFrames + 1) / 2);
    EXPECT_NEAR(turnAfter - turnBefore, oneSpin, kRotationSpeed);
}

// The spin's rate, frame by frame: 15° a frame about the ball's own y axis, a third of that
// about x and z, slowing by 0.4 of its start rate a second; the hit's frame is the first step.
TEST_F(BallTest, SpinSlowsLinearlyFromItsStartRateToNothingInTwoAndAHalfSeconds) {
    ASSERT_TRUE(hitUnitWithBall("PlayerUnit-4"));
    Vec3 previous = ball().localEuler();
    int step = 1;
    while (rules().frFlag && step < 2 * int(kSpinFrames)) {
        s.frames(1);
        ++step;
        const Vec3 turn = ball().localEuler() - previous;
        previous = ball().localEuler();
        if (!rules().frFlag) break;
        const float rate = kRotationSpeed * (1 - step / kSpinFrames);
        ASSERT_NEAR(turn.y, rate, 2e-3f) << "step " << step;
        EXPECT_NEAR(turn.x, rate / 3, 2e-3f) << "step " << step;
        EXPECT_NEAR(turn.z, rate / 3, 2e-3f) << "step " << step;
    }
    // 2.5 s of turning frames; the spin is over on the frame after the last (a float sum of
    // frame steps may take one frame more to reach 1).
    EXPECT_NEAR(step, kSpinFrames + 1, 1);
}

TEST_F(BallTest, BallInThePlusXGoalScoresForThePlayerOnceAndEndsTheSpin) {
    ASSERT_TRUE(hitUnitWithBall("PlayerUnit-4"));
    ASSERT_TRUE(rules().frFlag);
    placeBall({13, -3.5f}, {15, 0});
    ASSERT_TRUE(s.runUntil([&] { return state().goalHappened; }, 1));
    s.frames(1);
    EXPECT_FALSE(rules().frFlag);
    float turn = ball().localEuler().y;
    s.frames(10);
    EXPECT_EQ(ball().localEuler().y, turn);

    // Nobody's ring shows while the goal is processed.
    EXPECT_FALSE(s.object("PlayerUnit-1").children().front()->renderer()->visible);
    s.seconds(1);
    EXPECT_EQ(state().playerGoals, 1);
    EXPECT_EQ(state().opponentGoals, 0);
    EXPECT_GE(s.countLogged("goal for Player"), 1);
    EXPECT_EQ(s.countLogged("goal for Opponent"), 0);
}

TEST_F(BallTest, BallInTheMinusXGoalScoresForTheOpponent) {
    placeBall({-13, -3.5f}, {-15, 0});
    ASSERT_TRUE(s.runUntil([&] { return state().goalHappened; }, 1));
    EXPECT_EQ(state().opponentGoals, 1);
    EXPECT_EQ(state().playerGoals, 0);
}

TEST_F(BallTest, PostsAndUnitsSoundOnImpact) {
    int unitHits = timesPlayed(art::kUnitBallHit);
    ASSERT_TRUE(hitUnitWithBall("PlayerUnit-4"));
    EXPECT_EQ(timesPlayed(art::kUnitBallHit), unitHits + 1);
    s.seconds(1);
    ASSERT_TRUE(hitUnitWithBall("Opponent-Player-4"));
    EXPECT_EQ(timesPlayed(art::kUnitBallHit), unitHits + 2);

    int postHits = timesPlayed(art::kPostHit);
    placeBall({13, 2.7f}, {10, 0});
    EXPECT_TRUE(s.runUntil([&] { return timesPlayed(art::kPostHit) > postHits; }, 1));
}

}  // namespace
}  // namespace tarvenia
