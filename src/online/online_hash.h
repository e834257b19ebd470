#pragma once
// The fingerprint both copies compare at every turn: where every body is and how it moves,
// the score and the turn token. Equal on two copies that stepped the same inputs.
#include <cstdint>

namespace tarvenia {
class Scene;
struct MatchState;
}  // namespace tarvenia

namespace tarvenia::online {

std::uint64_t piecesHash(const Scene& scene, const MatchState& match);

}  // namespace tarvenia::online
