#include "support/match_scenario.h"

#include "match/global_game_manager.h"
#include "match/match_state.h"
#include "names/game_names.h"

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

void MatchScenario::finishAt(int playerGoals, int opponentGoals) {
    state().playerGoals = playerGoals;
    state().opponentGoals = opponentGoals;
    state().gameIsFinished = true;
    manager().manageGameFinishState();
}

}  // namespace tarvenia
