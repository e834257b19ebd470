#pragma once
// The buttons of the shop's screens, shared by their builders and their tap tables.
#include <array>

namespace tarvenia::shop_button {

inline constexpr const char* kBack = "Btn-Back";
// On the hub: the formation page and the team page.
inline constexpr const char* kFormations = "shopItem_1";
inline constexpr const char* kTeams = "shopItem_2";
// On either page, its items in order.
inline constexpr std::array kItems{"shopItem_1", "shopItem_2", "shopItem_3"};
inline constexpr std::array kCoinPacks{"coinPack_1", "coinPack_2", "coinPack_3"};

}  // namespace tarvenia::shop_button
