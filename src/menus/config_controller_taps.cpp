// The configuration screen's tap table: the selector arrows, the start button with its key
// writes and the scene of the chosen mode, and the back buttons.
#include "menus/config_controller.h"

#include "match/match_state.h"
#include "match/pref_keys.h"
#include "names/game_names.h"
#include "online/online_match.h"
#include "platform/game.h"
#include "platform/glide.h"

namespace tarvenia {

namespace {
constexpr double kLeaveDelay = 0.5;
constexpr double kFlagPulseDelay = 0.07;
constexpr float kLockedStartAlpha = 0.3f;
constexpr int kNormalMatch = 0;  // "PlayMode" of anything but a penalty league
constexpr int kFallbackMatchLeague = 1;

// Grows the flag and shrinks it back, from its resting size whatever an earlier pulse left.
Task flagPulse(GameObject& flag, Vec3 rest, float speed) {
    co_await waitSeconds(kFlagPulseDelay);
    const Vec3 big = rest * tap_family::matchFlow.pulseFactor;
    flag.setLocalScale(rest);
    co_await glideScale(flag, {rest.x, rest.y}, {big.x, big.y}, speed, GlideEnd::PastOne);
    co_await glideScale(flag, {big.x, big.y}, {rest.x, rest.y}, speed, GlideEnd::PastOne);
}

constexpr const char* kTeamOfSide1 = "stepTeamOfSide1";
constexpr const char* kTeamOfSide2 = "stepTeamOfSide2";
constexpr const char* kFormationOfSide1 = "stepFormationOfSide1";
constexpr const char* kFormationOfSide2 = "stepFormationOfSide2";
constexpr const char* kLength = "stepLength";
constexpr const char* kUnits = "stepUnits";
constexpr const char* kField = "stepField";
constexpr const char* kStoreChoices = "storeChoices";
constexpr const char* kStartChosenMode = "startChosenMode";

// A selector arrow moves its counter by `step` at once; the counter wraps and its display follows.
ButtonRow arrow(const char* button, const char* counter, int step) {
    return {.button = button, .then = then::Handler{counter, step}};
}

ButtonRow back(const char* button) {
    return {.button = button, .wait = kLeaveDelay, .then = then::LoadScene{scene_name::kMenu}};
}
}  // namespace

std::vector<ButtonRow> configRows() {
    using namespace config_button;
    return {
        arrow(kP1TeamLeft, kTeamOfSide1, -1),
        arrow(kP1TeamRight, kTeamOfSide1, +1),
        arrow(kP2TeamLeft, kTeamOfSide2, -1),
        arrow(kP2TeamRight, kTeamOfSide2, +1),
        arrow(kP1FormationLeft, kFormationOfSide1, -1),
        arrow(kP1FormationRight, kFormationOfSide1, +1),
        arrow(kP2FormationLeft, kFormationOfSide2, -1),
        arrow(kP2FormationRight, kFormationOfSide2, +1),
        arrow(kDurationLeft, kLength, -1),
        arrow(kDurationRight, kLength, +1),
        // The units selector counts the other way: left adds one, right takes one away.
        arrow(kPlayersLeft, kUnits, +1),
        arrow(kPlayersRight, kUnits, -1),
        arrow(kFieldLeft, kField, -1),
        arrow(kFieldRight, kField, +1),
        {.button = kStart,
         .atTap = then::Handler{kStoreChoices},
         .wait = kLeaveDelay,
         .then = then::Handler{kStartChosenMode}},
        back(kBackToMenu),
        back(kBackFromFriendly),
    };
}

void ConfigController::takeTapScreen() {
    taps_ = object().getBehaviour<TapScreen>();
    if (!taps_) return;
    auto counterStep = [this](const char* name, int ConfigController::*counter, auto show) {
        taps_->handle(name, [this, counter, show](int step, GameObject&) {
            this->*counter += step;
            fixCounterLengths();
            show();
        });
    };
    counterStep(kTeamOfSide1, &ConfigController::p1TeamCounter, [this] { showTeam(1), pulseFlag(1); });
    counterStep(kTeamOfSide2, &ConfigController::p2TeamCounter, [this] { showTeam(2), pulseFlag(2); });
    counterStep(kFormationOfSide1, &ConfigController::p1FormationCounter, [this] { showFormation(1); });
    counterStep(kFormationOfSide2, &ConfigController::p2FormationCounter, [this] { showFormation(2); });
    counterStep(kLength, &ConfigController::timeCounter, [this] { showMatchSettings(); });
    counterStep(kUnits, &ConfigController::playersCounter, [this] {
        showMatchSettings();
        showFormation(1);
        showFormation(2);
    });
    counterStep(kField, &ConfigController::selectedFieldIndex, [this] { showMatchSettings(); });
    taps_->handle(kStoreChoices, [this](int, GameObject&) { storeChoices(); });
    taps_->handle(kStartChosenMode, [this](int, GameObject&) { startChosenMode(); });
    // The start button, with whatever is chosen, while it leads somewhere.
    taps_->setMainPath({config_button::kStart}, [this] { return startRoute().has_value(); });
}

void ConfigController::update() { applyStartGate(); }

// While any lock shows, the start button lets taps pass through and looks faded.
void ConfigController::applyStartGate() {
    if (!startButton) return;
    bool locked = false;
    for (GameObject* lock : {p1TeamLock, p1FormationLock, p2TeamLock, p2FormationLock})
        locked = locked || (lock && lock->activeInHierarchy());
    startButton->setColliderEnabled(!locked);
    if (Renderer* r = startButton->renderer()) r->color = {1, 1, 1, locked ? kLockedStartAlpha : 1.0f};
}

void ConfigController::pulseFlag(int side) {
    GameObject* flag = side == 1 ? p1Team : p2Team;
    if (!flag) return;
    TaskHandle& pulse = flagPulse_[side - 1];
    pulse.cancel();
    const float speed = taps_ ? taps_->buttonAnimationSpeed : tap_family::matchFlow.defaultSpeed;
    pulse = startTask(flagPulse(*flag, flagRestScale_[side - 1], speed));
}

std::string ConfigController::teamName(int teamCounter) const {
    return teamCounter >= 0 && std::size_t(teamCounter) < availableTeams.size()
               ? availableTeams[std::size_t(teamCounter)]
               : std::string();
}

void ConfigController::storeChoices() {
    Prefs& prefs = game().prefs();
    prefs.setInt(keys::playerFormation, p1FormationCounter);
    prefs.setInt(keys::playerFlag, p1TeamCounter);
    prefs.setString(keys::player1Name, teamName(p1TeamCounter));
    prefs.setString(keys::player2Name, teamName(p2TeamCounter));
    prefs.setString(keys::playerOpponent, teamName(p2TeamCounter));
    prefs.setInt(keys::player2Formation, p2FormationCounter);
    prefs.setInt(keys::opponentFormation, p2FormationCounter);
    prefs.setInt(keys::player2Flag, p2TeamCounter);
    prefs.setInt(keys::opponentFlag, p2TeamCounter);
    prefs.setInt(keys::gameTime, timeCounter);
    prefs.setInt(keys::gamePlayersNumber, playersCounter);
    prefs.setInt(keys::gameField, selectedFieldIndex);
    game().state<GlobalConfigData>().availableTeams = availableTeams;
}

// A tournament goes to its bracket, a penalty league (after an interstitial) to its shoot-out,
// a friendly to its league's match; a league without such a scene leads nowhere, except that a
// penalty league of no known league plays league 1's match.
std::optional<ConfigController::StartRoute> ConfigController::startRoute() const {
    const Prefs& prefs = game().prefs();
    if (isTournamentMode == keys::leagueTournament) {
        int league = prefs.getInt(keys::tournamentType);
        if (!isConfiguredLeague(league)) return std::nullopt;
        return StartRoute{scene_name::tournament(league), false};
    }
    if (prefs.getInt(keys::playMode) != kNormalMatch) {
        int league = prefs.getInt(keys::penaltyMode);
        if (!isConfiguredLeague(league)) return StartRoute{scene_name::match(kFallbackMatchLeague), false};
        return StartRoute{scene_name::penalty(league), true};
    }
    int league = prefs.getInt(keys::soccerType);
    if (!isConfiguredLeague(league)) return std::nullopt;
    return StartRoute{scene_name::match(league), false};
}

void ConfigController::startChosenMode() {
    if (online::hostFromConfiguration(game())) return;
    std::optional<StartRoute> route = startRoute();
    if (!route) {
        game().log().error("No scene for the stored mode (IsTournament {}, TournamentType {}, SoccerType {}); "
                           "staying here",
                           isTournamentMode, game().prefs().getInt(keys::tournamentType),
                           game().prefs().getInt(keys::soccerType));
        return;
    }
    if (route->interstitial) game().ads().showInterstitial();
    leaveFor(route->scene);
}

void ConfigController::leaveFor(const std::string& sceneName) {
    if (taps_) taps_->leaveFor(sceneName);
}

}  // namespace tarvenia
