#pragma once
// The aiming aids drawn around the unit being pulled: the ring that marks the side on turn, the
// power fan, the power circle and the aim arrow.
#include "platform/picture.h"

namespace tarvenia {

inline constexpr int kSelectionRingSize = 128;
inline constexpr int kAimFanSize = 256;  // square; the unit sits at the left-middle point
inline constexpr int kPowerCircleSize = 256;
inline constexpr int kAimArrowWidth = 256;  // the arrow points along +x, tail at the left edge
inline constexpr int kAimArrowHeight = 112;

// A glowing ring with a clear middle, drawn under a unit.
Image drawSelectionRing(int size);
// A translucent wedge opening along +x from the picture's left-middle point.
Image drawAimFan(int size);
// The same fan padded to twice its width, so that the picture's centre is the unit it fans out from.
Image drawCentredAimFan(int size);
// A translucent ring with tick marks, centred on the unit.
Image drawPowerCircle(int size);
Image drawAimArrow(int width, int height);

}  // namespace tarvenia
