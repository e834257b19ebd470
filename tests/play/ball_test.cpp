// The ball's own rules on the match scene: damping, border push, the shot-towards-goal count,
// the spin after a hit, impact sounds and goals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "art/art_names.h"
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
        {"along the top rail", {0, 7.85f}, 0, -1},
        {"in the bottom-left corner: two pushes", {-15.35f, -9.85f}, 1, 1},
    };
    for (const PushCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A push acts over the next physics step: let the last spot's push go by first.
        placeBall(c.at);
        s.frames(1);
        placeBall(c.at);
        s.frames(2);  // at least one physics step
        Vec2 v = ball().body()->velocity();
        EXPECT_EQ(sign(v.x), c.xPush);
        EXPECT_EQ(sign(v.y), c.yPush);
        EXPECT_EQ(ball().position().z, kPieceZ);
    }
}

TEST_F(BallTest, ShotTowardsGoalCountsAtMostOncePerFiveSeconds) {
    ASSERT_TRUE(state().playersTurn);
    placeBall({11, -1});
    s.frames(1);
    EXPECT_EQ(state().playerShootToGate, 1);
    s.seconds(4.8);
    EXPECT_EQ(state().playerShootToGate, 1);
    s.seconds(0.4);
    EXPECT_EQ(state().playerShootToGate, 2);
    EXPECT_EQ(state().opponentShootToGate, 0);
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
