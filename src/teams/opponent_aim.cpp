/*
 * Works out the computer's shot from plain values, with no stored state and no random draws, so
 * equal inputs give equal results. A normal shot goes from computerShooter through computerAim to
 * computerShotImpulse. A penalty kick takes its side from penaltyKickSide, its aim from
 * penaltyKickAimPoint and its force from penaltyKickImpulse.
 */
#include "teams/opponent_aim.h"

#include <cmath>
#include <numbers>

#include "teams/teams_manager.h"

namespace tarvenia {

namespace {

// A unit this far or less beyond the ball in x is not behind it.
constexpr float kBehindBallMargin = 1.5f;
constexpr float kFarthestCandidate = 1000;

constexpr float kStraightAngle = 10;
constexpr float kLevelYDiff = 0.5f;

constexpr float kStrongShot = 40;
constexpr float kStrongShotReduction = 0.82f;
constexpr float kPenaltyKickReduction = 0.95f;

// How far beside the ball to aim: the unit size over a divisor that shrinks as the shooter
// stands further off to the side of the ball in y.
struct OffsetBand {
    float upToAbsYDiff;
    float sizeDivisor;
};
constexpr OffsetBand kOffsetBands[] = {{1.0f, 2.5f}, {2.0f, 2.0f}, {3.0f, 1.6f}};
constexpr float kFarOffsetDivisor = 1.25f;

float aimOffset(float absYDiff, float unitSize) {
    // The bands must stay in rising order, as the first that fits wins. For a unit of size 2, a
    // difference of 1.5 lands in the second band and gives 2 / 2 = 1; a difference of 4 passes
    // them all and gives 2 / 1.25 = 1.6.
    if (absYDiff <= kLevelYDiff) return 0;
    for (OffsetBand band : kOffsetBands)
        if (absYDiff <= band.upToAbsYDiff) return unitSize / band.sizeDivisor;
    return unitSize / kFarOffsetDivisor;
}

constexpr float kEvenChance = 0.5f;

}  // namespace

std::optional<std::size_t> computerShooter(std::span<const Vec3> unitPositions, Vec3 ball) {
    std::optional<std::size_t> shooter;
    float bestDistance = kFarthestCandidate;
    for (std::size_t i = 0; i < unitPositions.size(); ++i) {
        if (unitPositions[i].x <= ball.x + kBehindBallMargin) continue;
        if (!shooter) shooter = i;  // the first candidate, should none be nearer than 1000
        float d = distance(unitPositions[i], ball);
        if (d <= bestDistance) {
            bestDistance = d;
            shooter = i;
        }
    }
    return shooter;
}

ComputerAim computerAim(Vec3 shooter, Vec3 ball, Vec3 goalCentre, float unitSize) {
    float angle = angleDegrees(goalCentre - shooter, ball - shooter);
    float yDiff = shooter.y - ball.y;
    return {angle, yDiff, computerAimPoint(ball, angle, yDiff, unitSize)};
}

Vec3 computerAimPoint(Vec3 ball, float straightAngle, float yDiff, float unitSize) {
    if (straightAngle <= kStraightAngle) return ball;
    float offset = aimOffset(std::fabs(yDiff), unitSize);
    // With a unit of size 2 standing 2 above a ball at y 0, the offset is 1 and the aim is at y
    // -1.
    return {ball.x, yDiff > 0 ? ball.y - offset : ball.y + offset, ball.z};
}

Vec3 computerShotImpulse(Vec3 directionToTarget, float powerRating, float shootPower) {
    float strength = shootPower * TeamsManager::powerFactor(powerRating);
    Vec3 impulse = normalized(directionToTarget) * strength;
    // The cut makes a step: a strength just under 40 stays whole while 40 drops to 32.8. At
    // shootPower 40 a rating of 7 gives 48, cut to about 39.4.
    if (impulse.length() >= kStrongShot) impulse *= kStrongShotReduction;
    return impulse;
}

Vec3 turnedInPlane(Vec3 direction, float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float c = std::cos(radians), s = std::sin(radians);
    return {direction.x * c - direction.y * s, direction.x * s + direction.y * c, direction.z};
}

int penaltyKickSide(float uniformValue) { return uniformValue > kEvenChance ? 1 : -1; }

Vec3 penaltyKickAimPoint(Vec3 ball, float unitSize, int side, float divisor) {
    // Side 1 aims at a lower y than the ball, side -1 at a higher one.
    return {ball.x, ball.y - static_cast<float>(side) * unitSize / divisor, ball.z};
}

Vec3 penaltyKickImpulse(Vec3 directionToTarget, float shootPower) {
    return normalized(directionToTarget) * shootPower * kPenaltyKickReduction;
}

}  // namespace tarvenia
