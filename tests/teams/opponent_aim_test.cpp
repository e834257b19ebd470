/*
 * Checks the arithmetic of the computer's shot without a scene: which unit shoots, where it aims,
 * how hard it flicks, and the penalty and easy variants. The tests follow the order of a shot,
 * from the choice of shooter through the aim point to the impulse. Random draws are passed in as
 * arguments, so each result is fixed.
 */
#include "teams/opponent_aim.h"

#include <gtest/gtest.h>

#include <vector>

#include "play/shot_strength.h"

namespace tarvenia {
namespace {

// The goal lies at a smaller x and at the ball's own y. A unit is therefore behind the ball when
// its x is larger, and a shooter at y -1 has a straight line to both.
constexpr Vec3 kBall{0, -1, -0.5f};
constexpr Vec3 kAttackedGoal{-15, -1, -0.5f};
constexpr float kUnitSize = 2;

TEST(ComputerShooter, NearestUnitBehindTheBallShoots) {
    // Unit 1 is 2 away from the ball. Unit 2 is in front of it and so does not count.
    std::vector<Vec3> team{{3, 2, -0.5f}, {2, -1, -0.5f}, {-5, -1, -0.5f}, {8, -1, -0.5f}};
    EXPECT_EQ(computerShooter(team, kBall), 1u);
}

TEST(ComputerShooter, UnitExactlyOneAndAHalfBeyondTheBallIsNoCandidate) {
    // The limit is exclusive: unit 0 is much nearer, yet its x is only 1.5 past the ball, so unit
    // 1 at 6 is chosen.
    std::vector<Vec3> team{{1.5f, -1, -0.5f}, {6, -1, -0.5f}};
    EXPECT_EQ(computerShooter(team, kBall), 1u);
}

TEST(ComputerShooter, LaterOfEquallyNearUnitsShoots) {
    // Units 1 and 2 are both exactly 5 away (3 along x, 4 along y), a true tie without rounding.
    std::vector<Vec3> team{{9, -1, -0.5f}, {3, 3, -0.5f}, {3, -5, -0.5f}, {7, -1, -0.5f}};
    EXPECT_EQ(computerShooter(team, kBall), 2u);
}

TEST(ComputerShooter, NoUnitBehindTheBallLeavesTheChoiceToTheCaller) {
    // Penalty layout: the kicker at x = 0, the ball on its spot at x = 5.
    std::vector<Vec3> team{{0, -1, -0.5f}, {-10, 3, -0.5f}};
    EXPECT_EQ(computerShooter(team, Vec3{5, -1, -0.5f}), std::nullopt);
    EXPECT_EQ(computerShooter({}, kBall), std::nullopt);
}

struct AimCase {
    const char* name;
    float angle;
    // Shooter's y minus the ball's: positive when the shooter is above.
    float yDiff;
    float aimY;  // the aim point keeps the ball's x and z
};

TEST(ComputerAimPoint, OffsetBesideTheBallAtItsBoundaries) {
    const float by = kBall.y, d = kUnitSize;
    // With a size of 2 the offset grows in steps of 0.8, 1, 1.25 and 1.6, and goes to the side
    // away from the shooter: a yDiff of 1.0 gives -1 - 0.8 = -1.8. Each upper bound belongs to the
    // smaller step. The first case shows that the angle is tested too, as even 3.5 gives no offset
    // at 10 degrees.
    const AimCase cases[] = {
        {"angle exactly 10: straight", 10, 3.5f, by},
        {"angle just past 10", 10.01f, 3.5f, by - d / 1.25f},
        {"level exactly 0.5: straight", 45, 0.5f, by},
        {"level exactly -0.5: straight", 45, -0.5f, by},
        {"just past 0.5", 45, 0.51f, by - d / 2.5f},
        {"1.0 uses d / 2.5", 45, 1.0f, by - d / 2.5f},
        {"just past 1.0", 45, 1.01f, by - d * 0.5f},
        {"2.0 uses d x 0.5", 45, 2.0f, by - d * 0.5f},
        {"just past 2.0", 45, 2.01f, by - d / 1.6f},
        {"3.0 uses d / 1.6", 45, 3.0f, by - d / 1.6f},
        {"past 3.0 uses d / 1.25", 45, 3.01f, by - d / 1.25f},
        {"shooter below the ball aims above it", 45, -2.0f, by + d * 0.5f},
    };
    for (const AimCase& c : cases) {
        SCOPED_TRACE(c.name);
        Vec3 aim = computerAimPoint(kBall, c.angle, c.yDiff, kUnitSize);
        EXPECT_FLOAT_EQ(aim.y, c.aimY);
        EXPECT_EQ(aim.x, kBall.x);
        EXPECT_EQ(aim.z, kBall.z);
    }
}

TEST(ComputerAim, ShooterInLineWithBallAndGoalAimsAtTheBall) {
    ComputerAim aim = computerAim({6, -1, -0.5f}, kBall, kAttackedGoal, kUnitSize);
    EXPECT_NEAR(aim.straightAngle, 0, 1e-3f);
    EXPECT_EQ(aim.aimPoint, kBall);
}

TEST(ComputerAim, ShooterOffToTheSideAimsBesideTheBall) {
    Vec3 shooter{4, 1.5f, -0.5f};
    ComputerAim aim = computerAim(shooter, kBall, kAttackedGoal, kUnitSize);
    EXPECT_GT(aim.straightAngle, 10);
    EXPECT_FLOAT_EQ(aim.yDiff, 2.5f);
    // A yDiff of 2.5 falls in the step from 2 to 3, so the aim is -1 - 1.25 = -2.25.
    EXPECT_FLOAT_EQ(aim.aimPoint.y, kBall.y - kUnitSize / 1.6f);
}

TEST(ComputerShotImpulse, StrengthByPowerRatingAndTheStrongShotCap) {
    // Rating 7 gives 40 × (7/35 + 1) = 48, cut to 39.36. The aim vector has length 5, so its x
    // share is -0.6 whatever the strength.
    const std::pair<float, float> ratings[] = {{7, 48 * 0.82f},
                                               {10, 40 * (10.0f / 35 + 1) * 0.82f}};
    for (auto [rating, strength] : ratings) {
        SCOPED_TRACE(rating);
        Vec3 impulse = computerShotImpulse({-3, 4, 0}, rating);
        EXPECT_NEAR(impulse.length(), strength, 1e-4f);
        EXPECT_NEAR(impulse.x / impulse.length(), -0.6f, 1e-5f);
        EXPECT_TRUE(countsAsShot(impulse.length()));
    }
    EXPECT_NEAR(computerShotImpulse({-1, 0, 0}, 0).length(), 40 * 0.82f, 1e-5f);
    // A strength of 39.9 passes uncut, while the 40 above comes out as 32.8.
    EXPECT_NEAR(computerShotImpulse({-1, 0, 0}, 0, 39.9f).length(), 39.9f, 1e-5f);
}

TEST(ComputerShotImpulse, AStrengthOfTwentyFourIsAPassAndAnyMoreAShot) {
    EXPECT_FALSE(countsAsShot(24));
    EXPECT_TRUE(countsAsShot(24.01f));
    EXPECT_FALSE(countsAsShot(0));
}

TEST(ComputerShotImpulse, NoAimVectorGivesNoImpulseAndCountsAsAPass) {
    // An aim this short counts as none, which avoids scaling up a direction that is mostly
    // rounding.
    Vec3 impulse = computerShotImpulse({5e-6f, 0, 0}, 8);
    EXPECT_EQ(impulse, Vec3{});
    EXPECT_FALSE(countsAsShot(impulse.length()));
}

TEST(PenaltyKick, SideAndAimPointFromTheCallersDraws) {
    // A draw of exactly 0.5 still belongs to side -1.
    EXPECT_EQ(penaltyKickSide(0.5f), -1);
    EXPECT_EQ(penaltyKickSide(0.51f), 1);
    // Side 1 aims 1 below the ball's centre, side -1 the same distance above it.
    EXPECT_EQ(penaltyKickAimPoint(kBall, kUnitSize, 1, 2), (Vec3{0, -2, -0.5f}));
    EXPECT_EQ(penaltyKickAimPoint(kBall, kUnitSize, -1, 2), (Vec3{0, 0, -0.5f}));
}

TEST(PenaltyKick, AlwaysThirtyEightWhateverTheAim) {
    // The last aim is tiny but still gets full strength; only the zero vector gives none.
    const Vec3 aims[] = {{5, 0.3f, 0}, {12, -2, 0}, {0.001f, 0, 0}};
    for (Vec3 aim : aims) EXPECT_NEAR(penaltyKickImpulse(aim).length(), 38, 1e-4f);
    EXPECT_EQ(penaltyKickImpulse(Vec3{}), Vec3{});
}

TEST(EasyAim, TurnsTheShotInTheFieldPlaneKeepingItsLength) {
    struct Case {
        float degrees;
        Vec3 turned;
    };
    // Positive degrees turn from x towards y. At -30 the length of 2 splits into 1.732 and -1, and
    // z stays as it was.
    const Case cases[] = {{90, {0, 2, 0.5f}}, {-30, {1.7320508f, -1, 0.5f}}, {0, {2, 0, 0.5f}}};
    for (const Case& c : cases) {
        Vec3 out = turnedInPlane({2, 0, 0.5f}, c.degrees);
        EXPECT_NEAR(out.x, c.turned.x, 1e-5f) << c.degrees;
        EXPECT_NEAR(out.y, c.turned.y, 1e-5f) << c.degrees;
        EXPECT_EQ(out.z, c.turned.z) << c.degrees;
    }
}

}  // namespace
}  // namespace tarvenia
