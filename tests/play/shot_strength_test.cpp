/*
 * Pins the arithmetic that turns a pull into a shot, calling plain functions with no scene or
 * physics. A pull's length becomes a power, humanShotImpulse turns that power and an optional team
 * power into a strength and an impulse, and the strength decides between shot and pass. The
 * remaining tests cover what the player sees while aiming: the turn angle, the power fan and the
 * arrow. No state is shared, so the tests can run in any order.
 */
#include "play/shot_strength.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tarvenia {
namespace {

constexpr float kMaxDistance = 3;

TEST(ShotStrength, PullPowerGrowsWithThePullUpToTheCap) {
    // Power is 12 per unit of pull: 0.5 gives 6 and 2 gives 24. From the cap of 3 on it stays at
    // 36, so a pull of 5 adds nothing.
    const std::pair<float, float> pulls[] = {{0.5f, 6}, {2, 24}, {3, 36}, {5, 36}};
    for (auto [pull, power] : pulls) {
        SCOPED_TRACE(pull);
        EXPECT_FLOAT_EQ(pullPower(pull, kMaxDistance), power);
    }
    EXPECT_FLOAT_EQ(safeDistance(5, kMaxDistance), kMaxDistance);
}

TEST(ShotStrength, OnlyAPullOfAtLeastThreeQuartersCounts) {
    EXPECT_FALSE(isPullLongEnough(0.7499f));
    EXPECT_TRUE(isPullLongEnough(0.75f));
}

struct StrengthCase {
    const char* name;
    float pwr;
    std::optional<float> teamPower;
    float strength;
    bool shot;
};

TEST(ShotStrength, StrengthChainAndShotOrPass) {
    // Team power 7 multiplies by 1.2, and a result of 40 or more is then cut by 0.85. The order
    // matters: 36 becomes 43.2 and then 36.72, whereas testing for 40 first would leave 43.2. A
    // strength must exceed 24 to be a shot.
    const StrengthCase cases[] = {
        {"pull of 2, power 7", 24, 7, 28.8f, true},
        {"pull at the cap, power 7, reduced", 36, 7, 36.72f, true},
        {"exactly 40 is reduced", 40, std::nullopt, 34, true},
        {"just under 40 is kept", 39.9f, std::nullopt, 39.9f, true},
        {"exactly 24 is a pass", 24, std::nullopt, 24, false},
        {"side not on turn: no team factor", 36, std::nullopt, 36, true},
    };
    const Vec3 towardsPointer{0, 1, 0};
    for (const StrengthCase& c : cases) {
        SCOPED_TRACE(c.name);
        ShotImpulse shot = humanShotImpulse(towardsPointer, c.pwr, c.teamPower);
        EXPECT_NEAR(shot.strength, c.strength, 1e-4f);
        EXPECT_NEAR(shot.impulse.length(), shot.strength, 1e-5f);
        EXPECT_EQ(countsAsShot(shot.strength), c.shot);
    }
}

TEST(ShotStrength, UnitIsFlickedAwayFromThePointer) {
    // The normalized direction is (0.6, -0.8), and the impulse is its negative times 24 × 1.2 =
    // 28.8, about (-17.28, 23.04).
    Vec3 towardsPointer = normalized(Vec3{3, -4, 0});
    ShotImpulse shot = humanShotImpulse(towardsPointer, 24, 7);
    EXPECT_NEAR(shot.impulse.x, -0.6f * 28.8f, 1e-4f);
    EXPECT_NEAR(shot.impulse.y, 0.8f * 28.8f, 1e-4f);
    EXPECT_EQ(shot.impulse.z, 0);
}

TEST(ShotStrength, AimTurnIsMinusAtan2WithTheFieldAxes) {
    const Vec3 forward{0, 1, 0}, right{1, 0, 0};
    const Vec3 pulls[] = {{1, 1, 0}, {1, -1, 0}, {-1, -1, 0}, {-2, 0.5f, 0}, {0, -1, 0}, {3, 0, 0}};
    for (Vec3 v : pulls) {
        SCOPED_TRACE(testing::Message() << v.x << ", " << v.y);
        float expected = -std::atan2(v.y, v.x) * 57.29578f;
        EXPECT_NEAR(aimRotationDegrees(v, forward, right), expected, 1e-3f);
    }
    // A zero pull has no direction, so its angle is pinned to exactly 0.
    EXPECT_EQ(aimRotationDegrees(Vec3{}, forward, right), 0);
}

TEST(ShotStrength, PowerFanGrowsFromOneToAboutNinePointSevenAtTheCap) {
    EXPECT_EQ(powerFanScale(0), (Vec3{1, 1, 0.001f}));
    Vec3 atCap = powerFanScale(kMaxDistance);
    EXPECT_NEAR(atCap.x, 9.7247f, 1e-3f);
    EXPECT_EQ(atCap.y, atCap.x);
}

TEST(ShotStrength, AimArrowIsLongerForBetterAim) {
    // The sizes follow 1.5 + 0.4 × aim, so aim 6 gives 3.9. All three scale components are
    // negative.
    const std::pair<float, float> sizes[] = {{6, 3.9f}, {8, 4.7f}, {10, 5.5f}};
    for (auto [aim, size] : sizes) {
        SCOPED_TRACE(aim);
        Vec3 scale = aimArrowScale(aim);
        EXPECT_FLOAT_EQ(scale.x, -size);
        EXPECT_FLOAT_EQ(scale.y, -size);
        EXPECT_FLOAT_EQ(scale.z, -0.01f);
    }
}

}  // namespace
}  // namespace tarvenia
