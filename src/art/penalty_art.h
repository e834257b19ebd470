#pragma once
// The shoot-out's own pictures: the three looks of a result light and the keeper's hint arrow.
// Drawn on first use and kept in the picture library under these names.
#include "platform/picture.h"

namespace tarvenia::art {

inline constexpr const char* kPenaltyLightEmpty = "penalty_light_empty";
inline constexpr const char* kPenaltyLightScored = "penalty_light_scored";
inline constexpr const char* kPenaltyLightMissed = "penalty_light_missed";
inline constexpr const char* kPenaltyHelperArrow = "penalty_helper_arrow";

// Adds the pictures that are not in the library yet.
void addPenaltyArt(PictureLibrary& pictures);

}  // namespace tarvenia::art
