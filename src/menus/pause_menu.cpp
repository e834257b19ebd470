// Freezing and resuming the match, the pause keys, and the steps both button tables share.
#include "menus/pause_menu.h"

#include <fmt/format.h>

#include "match/match_state.h"
#include "menus/options_controller.h"
#include "online/online_play.h"
#include "platform/game.h"
#include "platform/scene.h"
#include "teams/ingame_formation.h"

namespace tarvenia {

namespace {
constexpr double kFrozen = 0;
constexpr float kMuted = 0;
constexpr float kFullVolume = 1;
}  // namespace

std::string pause_button::configButton(int league, bool leagueVariant) {
    if (league == 4 && !leagueVariant) return "ConfigLeague_4Btn";
    return fmt::format("ConfigLeagueBtn_{}", league);
}

std::string pause_button::menuButton(int league) { return fmt::format("MenuBtn_{}", league); }

std::string pause_button::formationButton(int side) { return fmt::format("PauseFormationBtn_{}", side); }

PauseKeys readPauseKeys(const InputState& input, bool developerMode) {
    PauseKeys keys;
    keys.toggle = input.keyDown('P') || input.keysUp.count(KeyCode{Key::Escape, 0}) != 0;
    keys.reload = developerMode && input.keyDown('R');
    return keys;
}

void PauseController::onLoad() {
    takeTapScreen();
    isPaused = false;
    currentPage = Page::PLAY;
    setShown(pausePlane, false);
    setShown(formationPlane, false);
}

void PauseController::update() {
    // The options open over the pause panel answer the keys themselves.
    if (options && options->isOpen()) return;
    PauseKeys keys = readPauseKeys(game().input(), game().settings().developerMode());
    if (keys.toggle && !matchIsOver()) togglePause();
    if (keys.reload && !restartGated) reloadMatch();
}

void PauseController::PauseGame() {
    game().log().info("Game is Paused...");
    isPaused = true;
    // A networked match goes on under the panel: the other copy's clock does not stop.
    if (!game().state<OnlinePlay>().active) {
        savedTimeScale = float(game().timeScale());
        game().setTimeScale(kFrozen);
        game().audio().setGlobalVolume(kMuted);
    }
    offerFormations();
    setShown(pausePlane, true);
    currentPage = Page::PAUSE;
}

void PauseController::offerFormations() {
    for (std::size_t side = 0; side < hudFormationButtons.size(); ++side) {
        GameObject* hud = hudFormationButtons[side];
        setShown(panelFormationButtons[side], hud && hud->activeSelf());
    }
}

void PauseController::UnPauseGame() {
    game().log().info("Unpause");
    isPaused = false;
    if (!game().state<OnlinePlay>().active) {
        game().setTimeScale(savedTimeScale);
        game().audio().setGlobalVolume(kFullVolume);
    }
    setShown(pausePlane, false);
    setShown(formationPlane, false);
    setShown(matchSettingsConfirm, false);
    currentPage = Page::PLAY;
}

// The keys pause without touching the name labels; a resume brings back labels a panel hid,
// which would otherwise stay away for the rest of the match.
void PauseController::togglePause() {
    if (currentPage == Page::PAUSE) {
        if (isLeagueVariant()) showNames(true);
        UnPauseGame();
    } else if (currentPage != Page::PLAY) {
        currentPage = Page::PLAY;
    } else {
        PauseGame();
    }
}

void PauseController::showNames(bool shown) {
    setShown(playerOneName, shown);
    setShown(playerTwoName, shown);
}

// The match stands still while a side picks its formation. Opened from a match that is already
// frozen, the speed to come back to is the one saved when it froze, not the frozen 0.
void PauseController::freezeForFormation(int side) {
    game().state<FormationChangeRequest>().formationChangeRequestID = side;
    if (!isPaused) savedTimeScale = float(game().timeScale());
    isPaused = true;
    game().setTimeScale(kFrozen);
    game().audio().setGlobalVolume(kMuted);
    currentPage = Page::PAUSE;
    showNames(false);
    setShown(formationPlane, true);
}

void PauseController::resumeFromFormation() {
    setShown(formationPlane, false);
    showNames(true);
    isPaused = false;
    game().setTimeScale(savedTimeScale);
    game().audio().setGlobalVolume(kFullVolume);
    currentPage = Page::PLAY;
}

bool PauseController::matchIsOver() const { return game().state<MatchState>().gameIsFinished; }

void PauseController::reloadMatch() { game().loadScene(scene().name()); }

// Every way out resumes first, so the next scene starts at full speed and volume.
void PauseController::leaveFor(const std::string& sceneName) {
    if (isLeagueVariant()) showNames(true);
    UnPauseGame();
    game().loadScene(sceneName);
}

}  // namespace tarvenia
