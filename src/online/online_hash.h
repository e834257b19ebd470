#pragma once
// The fingerprint both copies compare at every turn: where every body is and how it moves,
// the score, the turn token and the next random draw (what the pieces will do next may hang on
// it). Equal on two copies that stepped the same inputs from the same seed.
#include <cstdint>

namespace tarvenia {
class Scene;
struct MatchState;
}  // namespace tarvenia

namespace tarvenia::online {

std::uint64_t piecesHash(const Scene& scene, const MatchState& match, std::uint64_t nextRandomDraw);

}  // namespace tarvenia::online
