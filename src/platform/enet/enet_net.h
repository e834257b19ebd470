#pragma once
// Net on ENet: one host with room for one peer and one reliable ordered channel.
#include <memory>

#include "platform/net.h"

namespace tarvenia {

// Messages larger than this are refused by ENet itself before they reach the game.
inline constexpr std::size_t kLargestNetPacket = 4096;

std::unique_ptr<Net> makeEnetNet(spdlog::logger& log);

}  // namespace tarvenia
