#pragma once
// The shop's pictures: the light card an item stands on, a formation's card (its half of the
// pitch seen from behind its own goal, with the side's five units on their spots), a team's
// kit (a shirt in the team's colours) and the coin piles of the packs.
#include <vector>

#include "art/team_list.h"
#include "platform/math.h"
#include "platform/picture.h"

namespace tarvenia {

inline constexpr int kShopCardWidth = 320;
inline constexpr int kShopCardHeight = 400;
inline constexpr int kFormationCardWidth = 256;
inline constexpr int kFormationCardHeight = 224;
inline constexpr int kKitSize = 192;
inline constexpr int kCoinPileSize = 128;

// Near white, so that a tint shows in its own colour.
Image drawShopCard(int width, int height);
// `spots` are field points of the first side (x from its own goal at -15 towards 0, the halfway
// line); the card shows that half with the goal at the bottom and the side playing upwards.
Image drawFormationCard(const std::vector<Vec2>& spots, int width, int height);
// The shirt's body in the team's first colour, sleeves and collar in the second, a trim in the
// third where the team has one.
Image drawKit(const TeamInfo& team, int size);
// A pile of `coins` coins, from one coin upwards.
Image drawCoinPile(int coins, int size);

}  // namespace tarvenia
