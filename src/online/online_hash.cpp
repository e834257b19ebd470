/*
 * Folds the active bodies, the score, the round and the next random draw into one running FNV-1a
 * value. Each step depends on the one before, so the order of the `add` calls is part of the
 * result. Bodies go in scene order without an identifier, so two copies must list them alike to
 * agree.
 */
#include "online/online_hash.h"

#include <bit>

#include "match/match_state.h"
#include "platform/game_object.h"
#include "platform/physics.h"
#include "platform/scene.h"

namespace tarvenia::online {

namespace {
constexpr std::uint64_t kFnvOffset = 0xcbf29ce484222325ULL;
constexpr std::uint64_t kFnvPrime = 0x100000001b3ULL;

class Fnv {
public:
    void add(std::uint32_t word) {
        for (int i = 0; i < 4; ++i) {
            hash_ ^= (word >> (8 * i)) & 0xff;
            hash_ *= kFnvPrime;
        }
    }
    // Hashes the exact bits with no tolerance: a difference in the last bit counts, and 0.0 and
    // -0.0 differ.
    void add(float value) { add(std::bit_cast<std::uint32_t>(value)); }
    void add(int value) { add(std::uint32_t(value)); }
    std::uint64_t value() const { return hash_; }

private:
    std::uint64_t hash_ = kFnvOffset;
};

void addPiece(Fnv& fnv, const PhysicsBody& body) {
    const Vec2 p = body.position(), v = body.velocity();
    for (float value : {p.x, p.y, v.x, v.y}) fnv.add(value);
}
}  // namespace

std::uint64_t piecesHash(const Scene& scene, const MatchState& match, std::uint64_t nextRandomDraw) {
    Fnv fnv;
    for (const GameObject* object : scene.objects())
        if (object->body() && object->activeInHierarchy()) addPiece(fnv, *object->body());
    fnv.add(match.playerGoals);
    fnv.add(match.opponentGoals);
    fnv.add(match.round);
    fnv.add(std::uint32_t(nextRandomDraw));
    fnv.add(std::uint32_t(nextRandomDraw >> 32));
    return fnv.value();
}

}  // namespace tarvenia::online
