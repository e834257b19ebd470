/*
 * Brings the human sides on: onStart reads the stored formations and teams, finds the units by
 * tag, labels them and starts their first glide. Later moves come through changeFormation and
 * goToPosition, which start the glideFormation and glideUnit tasks. Both tasks turn colliders off
 * for the move and on again at its end. The second side is set up only in a two-player match.
 */
#include "teams/player_ai.h"

#include <cstddef>
#include <string>

#include <fmt/format.h>

#include "match/match_state.h"
#include "match/pref_keys.h"
#include "match/team_pictures.h"
#include "names/game_names.h"
#include "platform/game.h"
#include "platform/glide.h"
#include "platform/physics.h"
#include "platform/scene.h"
#include "teams/formation_manager.h"
#include "teams/numbered_unit.h"

namespace tarvenia {

namespace {

constexpr const char* kFirstSideUnitName = "PlayerUnit-";
constexpr const char* kSecondSideUnitName = "Player2Unit-";
constexpr int kTwoPlayerMode = 1;
constexpr float kLoadSpeed = 1;
constexpr int kTowardsPlusX = 1;
constexpr int kTowardsMinusX = -1;

// Gives exactly `from` at 0 and `to` at 1; from 2 to 6 at 0.25 is 3.
float blend(float from, float to, float s) { return from * (1 - s) + to * s; }

// Names, numbers and paints a human side's units in list order.
void labelTeam(const std::vector<GameObject*>& team, const char* namePrefix, const std::string& picture) {
    // List order matters beyond the names, since glideFormation uses the same index to pick each
    // unit's spot.
    for (std::size_t i = 0; i < team.size(); ++i) {
        int unitNumber = int(i) + 1;
        team[i]->setName(fmt::format("{}{}", namePrefix, unitNumber));
        setUnitNumber(*team[i], unitNumber);
        if (auto* renderer = team[i]->renderer()) renderer->picture = picture;
    }
}

// The move that brings a side on at load: its penalty spot or its formation.
void placeSide(PlayerAI& placement, const std::vector<GameObject*>& team, int formation, int dir,
               Vec3 penaltySpot, bool penaltyMatch) {
    // In a penalty match only the first unit of the list is moved, as goToPosition glides no
    // other.
    if (penaltyMatch)
        placement.goToPosition(team, penaltySpot, kLoadSpeed);
    else
        placement.changeFormation(team, formation, kLoadSpeed, dir);
}

}  // namespace

void PlayerAI::onStart() {
    Game& g = game();
    const MatchState& match = g.state<MatchState>();
    // Must be filled before the teamBadge calls below, which take it as an argument.
    availableFlags = g.state<GlobalConfigData>().availableTeams;

    playerFormation = g.prefs().getInt(keys::playerFormation, 0);
    playerFlag = g.prefs().getInt(keys::playerFlag, keys::defaultPlayerFlag);
    playerTeam = scene().findAllWithTag(side::kPlayer);
    labelTeam(playerTeam, kFirstSideUnitName, teamBadge(g, availableFlags, playerFlag, keys::defaultPlayerFlag));

    bool twoPlayers = match.gameMode == kTwoPlayerMode;
    if (twoPlayers) {
        player2Formation = g.prefs().getInt(keys::player2Formation, 0);
        player2Flag = g.prefs().getInt(keys::player2Flag, keys::defaultPlayer2FlagForPlacement);
        player2Team = scene().findAllWithTag(side::kPlayer2);
        labelTeam(player2Team, kSecondSideUnitName,
                  teamBadge(g, availableFlags, player2Flag, keys::defaultPlayer2FlagForPlacement));
    }

    // onStart doesn't wait for these glides; each runs on as its own task.
    placeSide(*this, playerTeam, playerFormation, kTowardsPlusX, match.playerDestination, match.isPenaltyKick);
    if (twoPlayers)
        placeSide(*this, player2Team, player2Formation, kTowardsMinusX, match.AIDestination, match.isPenaltyKick);
}

void PlayerAI::changeFormation(const std::vector<GameObject*>& team, int formationIndex, float speed, int dir) {
    startTask(glideFormation(game(), team, formationIndex, speed, float(dir)));
}

void PlayerAI::goToPosition(const std::vector<GameObject*>& units, Vec3 pos, float speed) {
    // Calling front() on an empty list would be undefined, so a side with no units ignores the
    // request.
    if (units.empty()) return;
    startTask(glideUnit(game(), units.front(), pos, speed, false));
}

// The list is taken by value, so the task keeps its own units even if the caller's list changes
// during the glide. The units themselves must live until it ends.
Task glideFormation(Game& game, std::vector<GameObject*> team, int formationIndex, float speed, float xSign) {
    std::vector<Vec3> starts;
    starts.reserve(team.size());
    for (GameObject* unit : team) {
        // Each step blends from these fixed starts. Blending from the current position would add
        // up from frame to frame and bend the pace.
        starts.push_back(unit->position());
        unit->setColliderEnabled(false);
    }
    auto place = [&](float s) {
        for (std::size_t i = 0; i < team.size(); ++i) {
            Vec3 spot = FormationManager::getPositionInFormation(formationIndex, int(i));
            // Only the formation's x is mirrored. A unit at x 2 bound for spot x 4 with sign -1 is
            // at -1 halfway, and at -4 at the end.
            team[i]->setPosition({blend(starts[i].x, spot.x * xSign, s), blend(starts[i].y, spot.y, s),
                                  FormationManager::fixedZ});
        }
    };
    co_await glide(game, 0, 1, speed, place);
    for (GameObject* unit : team) unit->setColliderEnabled(true);
}

Task glideUnit(Game& game, GameObject* unit, Vec3 pos, float speed, bool logName) {
    if (PhysicsBody* body = unit->body()) {
        // Speed left over from play would otherwise go on pushing the unit while it glides.
        body->setVelocity({0, 0});
        body->setAngularVelocity(0);
    }
    if (logName) game.log().info("{} position is fixed.", unit->name());
    unit->setColliderEnabled(false);
    co_await glide(*unit, {pos.x, pos.y}, speed);
    unit->setColliderEnabled(true);
}

}  // namespace tarvenia
