#pragma once
// Team badges: the team's flag pattern on a round disc, as worn by its units and shown on the
// bracket. Each is registered under the team's name.
#include "art/team_list.h"
#include "platform/picture.h"

namespace tarvenia {

// Side of the badge pictures the game registers: sharp on a unit at 1280×720, readable at 64.
inline constexpr int kBadgeSize = 128;

// A round badge `size` pixels across: clear corners, an antialiased edge, a thin dark rim and a
// light inner ring around the flag.
Image drawBadge(const TeamInfo& team, int size);

}  // namespace tarvenia
