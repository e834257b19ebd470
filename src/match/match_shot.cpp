/*
 * Carries out a flick in a fixed order: push the unit's body, log the strength, count it for the
 * shooter's side, then notify the match. Strength is the length of the impulse, and it decides
 * only which counter goes up.
 */
#include "match/match_shot.h"

#include "match/match_events.h"
#include "match/match_state.h"
#include "names/game_names.h"
#include "platform/game.h"
#include "platform/physics.h"

namespace tarvenia {

namespace {
constexpr float kShotThreshold = 24;  // a flick stronger than this is a shot, else a pass

// Returns the counter itself so the caller can increment it in place; null means the tag belongs
// to no side.
int* statisticFor(MatchState& match, const std::string& shooter, bool shot) {
    if (shooter == side::kPlayer) return shot ? &match.playerShoots : &match.playerPasses;
    if (shooter == side::kPlayer2 || shooter == side::kOpponent) return shot ? &match.opponentShoots : &match.opponentPasses;
    return nullptr;
}
}  // namespace

bool countsAsShot(float strength) { return strength > kShotThreshold; }

void takeShot(Game& game, const Shot& shot, MatchEvents* events) {
    if (!shot.unit) return;
    if (PhysicsBody* body = shot.unit->body()) body->applyImpulse({shot.impulse.x, shot.impulse.y});
    float strength = shot.impulse.length();
    game.log().info("{} shot the ball with a power of {}", shot.unit->name(), strength);

    int* counter = statisticFor(game.state<MatchState>(), shot.side, countsAsShot(strength));
    // The unit has already been pushed by now; an unknown tag only skips the counting and the
    // post-shot sequence.
    if (!counter) return;
    ++*counter;
    if (events && shot.owner) events->managePostShoot(shot.side, *shot.owner);
}

}  // namespace tarvenia
