#pragma once
// The computer's shot as numbers: which unit shoots, where it aims and how hard it is flicked,
// in normal play and for a penalty kick. The caller draws the random values.
#include <cstddef>
#include <optional>
#include <span>

#include "platform/math.h"

namespace tarvenia {

// Base impulse strength of a computer shot.
inline constexpr float defaultShootPower = 40;
// A penalty kick aims beside the ball by the unit size over a divisor drawn uniformly from here.
inline constexpr float penaltyAimDivisorMin = 1.55f;
inline constexpr float penaltyAimDivisorMax = 4.75f;

// Index of the unit to shoot with: of the units more than 1.5 beyond the ball in x, the nearest
// to the ball (the later one on a tie). Empty when no unit stands there; the caller then picks
// a uniformly random unit of the whole team.
std::optional<std::size_t> computerShooter(std::span<const Vec3> unitPositions, Vec3 ball);

struct ComputerAim {
    float straightAngle;  // degrees between shooter-to-goal and shooter-to-ball
    float yDiff;          // shooter.y - ball.y
    Vec3 aimPoint;
};

// The aim of a normal shot at the attacked goal's centre; unitSize is the shooter's scale z.
ComputerAim computerAim(Vec3 shooter, Vec3 ball, Vec3 goalCentre, float unitSize);
// The ball's centre when the shot is nearly straight (angle up to 10) or the shooter is nearly
// level with the ball (|yDiff| up to 0.5); otherwise a point beside the ball, on the far side
// from the shooter in y, further out the more the shooter is off to the side.
Vec3 computerAimPoint(Vec3 ball, float straightAngle, float yDiff, float unitSize);
// Impulse towards the aim: shootPower × the team's power factor, reduced to 82 % at 40 or more.
// A direction of length 1e-5 or less gives no impulse.
Vec3 computerShotImpulse(Vec3 directionToTarget, float powerRating,
                         float shootPower = defaultShootPower);

// The easy computer's aim: its shot turned in the field plane by up to this many degrees either way.
inline constexpr float easyAimSpreadDegrees = 10;
// `direction` turned by `degrees` about the field's z axis (counter-clockwise seen from +z).
Vec3 turnedInPlane(Vec3 direction, float degrees);

// +1 when the caller's uniform value in [0, 1] is above 0.5, else -1.
int penaltyKickSide(float uniformValue);
// Aim point of a penalty kick: beside the ball in y by unitSize / divisor, on the given side.
Vec3 penaltyKickAimPoint(Vec3 ball, float unitSize, int side, float divisor);
// Impulse of a penalty kick: always 95 % of shootPower, whatever the team.
Vec3 penaltyKickImpulse(Vec3 directionToTarget, float shootPower = defaultShootPower);

}  // namespace tarvenia
