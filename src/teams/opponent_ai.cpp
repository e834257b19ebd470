/*
 * Sets up the computer's side and starts its shots. Loading collects the scene objects, the stored
 * formation and the skill; starting then names, numbers and dresses the units and sends them to
 * their places, using the flags and formation read on loading. From then on each update watches
 * the shared MatchState and starts a shot when the turn and the permission to shoot are both
 * there.
 */
#include "teams/opponent_ai.h"

#include <cstddef>

#include <fmt/format.h>

#include "match/match_state.h"
#include "match/pref_keys.h"
#include "match/team_pictures.h"
#include "names/game_names.h"
#include "names/game_tags.h"
#include "platform/game.h"
#include "platform/scene.h"
#include "teams/numbered_unit.h"
#include "teams/player_ai.h"

namespace tarvenia {

namespace {

constexpr const char* kComputerUnitName = "Opponent-Player-";
constexpr float kLoadSpeed = 1;
// The computer defends the +x goal: its spots are the formation table mirrored in x.
constexpr float kMirroredX = -1;

}  // namespace

void OpponentAI::onLoad() {
    Game& g = game();
    gameController = scene().findWithTag(tag::kGameController);
    target = scene().findWithTag(tag::kBall);
    PlayerBasketCenter = scene().findWithTag(tag::kPlayerBasketCenter);
    availableFlags = g.state<GlobalConfigData>().availableTeams;
    // Without this the first turn could find the flag still cleared by a shot in an earlier scene.
    g.state<MatchState>().opponentCanShoot = true;
    opponentFormation = g.prefs().has(keys::opponentFormation) ? g.prefs().getInt(keys::opponentFormation) : 0;
    skill = readGameOptions(g.prefs()).skill;
}

void OpponentAI::onStart() {
    Game& g = game();
    // The order of this list decides the numbers: entry 0 becomes "Opponent-Player-1", and it is
    // also the unit goToPosition moves.
    myTeam = scene().findAllWithTag(side::kOpponent);
    int teamId = g.prefs().getInt(keys::opponentFlag, keys::defaultOpponentFlagForPlacement);
    std::string badge = teamBadge(g, availableFlags, teamId, keys::defaultOpponentFlagForPlacement);
    for (std::size_t i = 0; i < myTeam.size(); ++i) {
        int unitNumber = int(i) + 1;
        myTeam[i]->setName(fmt::format("{}{}", kComputerUnitName, unitNumber));
        setUnitNumber(*myTeam[i], unitNumber);
        if (auto* renderer = myTeam[i]->renderer()) renderer->picture = badge;
    }

    const MatchState& match = g.state<MatchState>();
    // In a shoot-out only the first unit is sent, to the destination held in the match state;
    // otherwise the whole side takes its formation.
    if (match.isPenaltyKick)
        goToPosition(myTeam, match.AIDestination, kLoadSpeed);
    else
        changeFormation(opponentFormation, kLoadSpeed);
}

// One shot per turn: the flag is cleared here, before the shot's waits begin.
void OpponentAI::update() {
    MatchState& match = game().state<MatchState>();
    if (!match.opponentsTurn || !match.opponentCanShoot) return;
    match.opponentCanShoot = false;
    startTask(shoot());
}

void OpponentAI::changeFormation(int formationIndex, float speed) {
    // The factor of -1 turns a table spot at x = -10 into x = 10, with y unchanged.
    startTask(glideFormation(game(), myTeam, formationIndex, speed, kMirroredX));
}

void OpponentAI::goToPosition(const std::vector<GameObject*>& units, Vec3 pos, float speed) {
    // Calling front() on an empty list is undefined, so a scene without opponent units stops here.
    if (units.empty()) return;
    startTask(glideUnit(game(), units.front(), pos, speed, true));
}

}  // namespace tarvenia
