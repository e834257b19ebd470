/*
 * Turns the length and direction of a pull into the shot's impulse and into the scales and turn of
 * the aim visuals. The functions keep no state; pullPower caps the pull through safeDistance, and
 * humanShotImpulse takes such a power as its pwr.
 */
#include "play/shot_strength.h"

#include <cmath>

#include "teams/teams_manager.h"

namespace tarvenia {

namespace {

constexpr float kMinimumPull = 0.75f;
constexpr float kPowerPerFieldUnit = 12;
constexpr float kStrongShot = 40;
constexpr float kStrongShotReduction = 0.85f;

constexpr float kFanPullScale = 0.5f;
constexpr float kFanGrowth = 2.2f * 3;
constexpr float kFlatDepth = 0.001f;
constexpr float kArrowAimDivisor = 2.5f;
constexpr float kArrowBaseSize = 1.5f;
constexpr float kArrowDepth = -0.01f;

}  // namespace

bool isPullLongEnough(float currentDistance) { return currentDistance >= kMinimumPull; }

float safeDistance(float currentDistance, float maxDistance) {
    return currentDistance <= maxDistance ? currentDistance : maxDistance;
}

float pullPower(float currentDistance, float maxDistance) {
    return std::fabs(safeDistance(currentDistance, maxDistance)) * kPowerPerFieldUnit;
}

ShotImpulse humanShotImpulse(Vec3 shootDirection, float pwr, std::optional<float> teamPowerRating) {
    Vec3 impulse = -shootDirection * pwr;
    if (teamPowerRating) impulse *= TeamsManager::powerFactor(*teamPowerRating);
    // Tested after the team factor, so that factor can decide whether the cut applies. A length of
    // 50 becomes 42.5.
    if (impulse.length() >= kStrongShot) impulse *= kStrongShotReduction;
    return {impulse, impulse.length()};
}

float aimRotationDegrees(Vec3 pull, Vec3 unitForward, Vec3 unitRight) {
    // The angle to the right axis carries no sign, so the angle to forward supplies it: a pull
    // straight back measures 180 and 90 and gives +90.
    float fromForward = angleDegrees(pull, unitForward);
    float fromRight = angleDegrees(pull, unitRight);
    return fromForward > 90 ? fromRight : -fromRight;
}

Vec3 powerFanScale(float safeDistance) {
    // The + 1 inside the logarithm keeps a zero pull at scale 1; a pull of 2 gives 1 * 6.6 + 1 =
    // 7.6.
    float s = std::log2(safeDistance * kFanPullScale + 1) * kFanGrowth + 1;
    return {s, s, kFlatDepth};
}

Vec3 aimArrowScale(float aimRating) {
    float size = aimRating / kArrowAimDivisor + kArrowBaseSize;
    return {-size, -size, kArrowDepth};
}

}  // namespace tarvenia
