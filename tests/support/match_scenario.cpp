/*
 * Puts a chosen league's match or penalty scene on the scenario harness and gives tests direct
 * access to the match's controller and state. Loading starts the scene, and the manager and state
 * are looked up afresh on each call, so a load has to come first.
 */
#include "support/match_scenario.h"

#include <gtest/gtest.h>

#include <cmath>

#include "match/global_game_manager.h"
#include "match/match_state.h"
#include "names/game_names.h"
#include "teams/formation_manager.h"

namespace tarvenia {

ScenarioOptions matchOptions(IntPrefs ints, StringPrefs strings, std::uint64_t seed) {
    ScenarioOptions options;
    options.intPrefs = std::move(ints);
    options.stringPrefs = std::move(strings);
    options.seed = seed;
    return options;
}

void MatchScenario::load(int league) { s.start(scene_name::match(league)); }

void MatchScenario::loadShootOut(int league) { s.start(scene_name::penalty(league)); }

void MatchScenario::loadToKickOff(int league) {
    load(league);
    s.seconds(kKickOffSeconds);
}

GlobalGameManager& MatchScenario::manager() {
    return *s.object("GameController").getBehaviour<GlobalGameManager>();
}

MatchState& MatchScenario::state() { return s.game().state<MatchState>(); }

// Score and flag are written before the manager's step runs, so that step sees the finished match
// with these goals.
void MatchScenario::finishAt(int playerGoals, int opponentGoals) {
    state().playerGoals = playerGoals;
    state().opponentGoals = opponentGoals;
    state().gameIsFinished = true;
    manager().manageGameFinishState();
}

bool standsInFormation(const std::vector<GameObject*>& team, int formation, float xSign) {
    for (std::size_t i = 0; i < team.size(); ++i) {
        Vec3 spot = FormationManager::getPositionInFormation(formation, int(i));
        Vec3 at = team[i]->position();
        // Depth is ignored. With xSign -1 a spot at x = 2 is expected at x = -2, within 0.001.
        if (std::abs(at.x - spot.x * xSign) > 1e-3f || std::abs(at.y - spot.y) > 1e-3f) return false;
    }
    return true;
}

// A write replaces the key's row, so the rows' insertion order is the order of last writes.
}  // namespace tarvenia
