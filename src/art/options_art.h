#pragma once
// Art of the options: the gear that opens them and the turn rings of the colour assist, in
// colours that every kind of colour vision tells apart.
#include <cstdint>

#include "platform/picture.h"

namespace tarvenia {

inline constexpr int kGearIconSize = 96;

// A ring like the usual turn ring, glowing in `rgb` (0xRRGGBB) with a white core.
Image drawTurnRing(int size, std::uint32_t rgb);
// A white eight-toothed gear with a hole in the middle.
Image drawGearIcon(int size);

}  // namespace tarvenia
