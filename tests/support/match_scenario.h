#pragma once
// A league's match scene on the scenario harness, with the match's own objects at hand: the
// fixture the match, play and team tests share.
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "support/scenario.h"

namespace tarvenia {

class GlobalGameManager;
struct MatchState;

using IntPrefs = std::vector<std::pair<std::string, int>>;
using StringPrefs = std::vector<std::pair<std::string, std::string>>;

// Stored preferences a match reads at load (mode, teams, formations, tournament...).
ScenarioOptions matchOptions(IntPrefs ints, StringPrefs strings = {}, std::uint64_t seed = 1);

struct MatchScenario {
    static constexpr double kKickOffSeconds = 2;  // the teams have glided into formation

    explicit MatchScenario(ScenarioOptions options = {}) : s(std::move(options)) {}

    // Loads the league's match scene without advancing a frame.
    void load(int league = 1);
    // Loads it and plays on until the kick-off: the player has the turn.
    void loadToKickOff(int league = 1);
    // Loads the league's penalty scene without advancing a frame.
    void loadShootOut(int league = 1);

    GlobalGameManager& manager();
    MatchState& state();
    GameObject& ball() { return s.object("Ball"); }
    GameObject& unit(const std::string& prefix, int number) { return s.object(prefix + std::to_string(number)); }
    std::string text(const std::string& name) { return s.text(name); }
    bool shown(const std::string& name) { return s.object(name).activeSelf(); }
    // The computer never shoots, so only the test changes the score.
    void quietComputer() { s.object("OpponentAI").setActive(false); }
    // Plays on until the scene's own clock (scaled time since the load) reads `sceneSeconds`,
    // to the nearest frame.
    void playTo(double sceneSeconds) { s.seconds(sceneSeconds - s.scene().time()); }
    // What every caller of the end-of-match step does.
    void finishAt(int playerGoals, int opponentGoals);

    Scenario s;
};

// Whether every unit of `team` stands on its spot of `formation`; xSign -1 mirrors the spots
// for the side that plays towards -x.
bool standsInFormation(const std::vector<GameObject*>& team, int formation, float xSign);

}  // namespace tarvenia
