// What the configuration screen does with taps and keys: the selector arrows, the start button
// with its key writes and the scene of the chosen mode, the back buttons and the back key.
#include "menus/config_controller.h"

#include "match/match_state.h"
#include "match/pref_keys.h"
#include "platform/ui/tap_routing.h"
#include "names/game_names.h"
#include "platform/game.h"
#include "platform/glide.h"

namespace tarvenia {

namespace {
constexpr double kLeaveDelay = 0.5;
constexpr double kFlagPulseDelay = 0.07;
constexpr float kLockedStartAlpha = 0.3f;
constexpr int kNormalMatch = 0;  // "PlayMode" of anything but a penalty league
constexpr int kFallbackMatchLeague = 1;

// One selector arrow: the counter moves, wraps, and its display follows.
template <int ConfigController::*Counter, int Step>
void stepCounter(ConfigController& c) {
    c.*Counter += Step;
    c.fixCounterLengths();
}

template <int ConfigController::*Counter, int Step, int Side>
Task teamArrow(ConfigController& c, GameObject& button) {
    c.playSfx(c.tapSfx);
    c.animateButton(button);
    stepCounter<Counter, Step>(c);
    c.showTeam(Side);
    c.pulseFlag(Side);
    return {};
}

template <int ConfigController::*Counter, int Step, int Side>
Task formationArrow(ConfigController& c, GameObject& button) {
    c.playSfx(c.tapSfx);
    c.animateButton(button);
    stepCounter<Counter, Step>(c);
    c.showFormation(Side);
    return {};
}

template <int ConfigController::*Counter, int Step>
Task settingArrow(ConfigController& c, GameObject& button) {
    c.playSfx(c.tapSfx);
    c.animateButton(button);
    stepCounter<Counter, Step>(c);
    c.showMatchSettings();
    return {};
}

Task startPressed(ConfigController& c, GameObject& button) {
    c.playSfx(c.tapSfx);
    c.animateButton(button);
    c.storeChoices();
    co_await waitSeconds(kLeaveDelay);
    c.startChosenMode();
}

Task backPressed(ConfigController& c, GameObject& button) {
    c.playSfx(c.tapSfx);
    c.animateButton(button);
    co_await waitSeconds(kLeaveDelay);
    c.leaveFor(scene_name::kMenu);
}

// Grows the flag and shrinks it back, from its resting size whatever an earlier pulse left.
Task flagPulse(GameObject& flag, Vec3 rest, float speed) {
    co_await waitSeconds(kFlagPulseDelay);
    const Vec3 big = rest * tap_family::matchFlow.factor;
    flag.setLocalScale(rest);
    co_await glideScale(flag, {rest.x, rest.y}, {big.x, big.y}, speed, GlideEnd::PastOne);
    co_await glideScale(flag, {big.x, big.y}, {rest.x, rest.y}, speed, GlideEnd::PastOne);
}

using C = ConfigController;
constexpr TapRow<ConfigController> kConfigRows[] = {
    {config_button::kP1TeamLeft, teamArrow<&C::p1TeamCounter, -1, 1>},
    {config_button::kP1TeamRight, teamArrow<&C::p1TeamCounter, +1, 1>},
    {config_button::kP2TeamLeft, teamArrow<&C::p2TeamCounter, -1, 2>},
    {config_button::kP2TeamRight, teamArrow<&C::p2TeamCounter, +1, 2>},
    {config_button::kP1FormationLeft, formationArrow<&C::p1FormationCounter, -1, 1>},
    {config_button::kP1FormationRight, formationArrow<&C::p1FormationCounter, +1, 1>},
    {config_button::kP2FormationLeft, formationArrow<&C::p2FormationCounter, -1, 2>},
    {config_button::kP2FormationRight, formationArrow<&C::p2FormationCounter, +1, 2>},
    {config_button::kDurationLeft, settingArrow<&C::timeCounter, -1>},
    {config_button::kDurationRight, settingArrow<&C::timeCounter, +1>},
    // The units selector counts the other way: left adds one, right takes one away.
    {config_button::kPlayersLeft, settingArrow<&C::playersCounter, +1>},
    {config_button::kPlayersRight, settingArrow<&C::playersCounter, -1>},
    {config_button::kFieldLeft, settingArrow<&C::selectedFieldIndex, -1>},
    {config_button::kFieldRight, settingArrow<&C::selectedFieldIndex, +1>},
    {config_button::kStart, startPressed},
    {config_button::kBackToMenu, backPressed},
    {config_button::kBackFromFriendly, backPressed},
};
}  // namespace

void ConfigController::update() {
    if (canTap) startTask(tapManager());
    if (game().input().keyDown(Key::Escape)) leaveFor(scene_name::kMenu);
    applyStartGate();
}

Task ConfigController::tapManager() { return routeTap(*this, kConfigRows); }

std::vector<std::string> ConfigController::tapButtonNames() const { return rowNames(kConfigRows); }

std::optional<std::string> ConfigController::mainPath() const {
    bool startOpen = startButton && startButton->activeInHierarchy() && startButton->colliderEnabled();
    if (!canTap || leaving_ || !startOpen || !startRoute()) return std::nullopt;
    return startButton->name();
}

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
    pulse = startTask(flagPulse(*flag, flagRestScale_[side - 1], buttonAnimationSpeed));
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
    if (game().loadScene(sceneName)) leaving_ = true;
}

void ConfigController::animateButton(GameObject& button) {
    startButtonPulse(*this, button, canTap, tap_family::matchFlow, buttonAnimationSpeed);
}

void ConfigController::playSfx(const SoundClip* clip) {
    if (AudioSource* source = object().audio()) source->playIfIdle(clip);
}

}  // namespace tarvenia
