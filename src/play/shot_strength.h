#pragma once
// The numbers of a human shot: pull length to power, power to impulse, the shot/pass count,
// and the sizes and turn of the aim visuals drawn while pulling.
#include <optional>

#include "match/match_shot.h"
#include "platform/math.h"

namespace tarvenia {

struct ShotImpulse {
    Vec3 impulse;    // applied to the unit's body in one go
    float strength;  // length of the impulse
};

// A pull shorter than this shows no aim visuals and releases no shot.
bool isPullLongEnough(float currentDistance);
// The pull length that counts for power: the pull, capped at maxDistance.
float safeDistance(float currentDistance, float maxDistance);
// Shot power before the team factor, 12 per field unit of capped pull.
float pullPower(float currentDistance, float maxDistance);

// Impulse away from the pointer: -shootDirection × pwr, scaled by the team's power factor
// when the unit belongs to the side on turn (teamPowerRating is empty otherwise), then
// reduced to 85 % when it reaches 40.
ShotImpulse humanShotImpulse(Vec3 shootDirection, float pwr, std::optional<float> teamPowerRating);

// Turn (about z, degrees) of the power fan and aim arrow for a pull vector, given the unit's
// forward and right axes; with forward +y and right +x it is -atan2(pull.y, pull.x).
float aimRotationDegrees(Vec3 pull, Vec3 unitForward, Vec3 unitRight);
// Scale of the power fan and the power circle: (s, s, 0.001), s growing from 1 with the pull.
Vec3 powerFanScale(float safeDistance);
// Scale of the aim arrow: longer for a team with a better aim rating.
Vec3 aimArrowScale(float aimRating);

}  // namespace tarvenia
