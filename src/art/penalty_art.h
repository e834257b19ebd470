#pragma once
// The shoot-out's own pictures: the three looks of a result light and the keeper's hint arrow.
// Registered with the rest of the art and drawn on first use under these names.
#include "platform/picture.h"

namespace tarvenia::art {

inline constexpr const char* kPenaltyLightEmpty = "penalty_light_empty";
inline constexpr const char* kPenaltyLightScored = "penalty_light_scored";
inline constexpr const char* kPenaltyLightMissed = "penalty_light_missed";
inline constexpr const char* kPenaltyHelperArrow = "penalty_helper_arrow";

void addPenaltyArt(PictureLibrary& pictures);

}  // namespace tarvenia::art
