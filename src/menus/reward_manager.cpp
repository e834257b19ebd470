#include "menus/reward_manager.h"

#include "match/pref_keys.h"
#include "names/game_names.h"
#include "platform/game.h"
#include "platform/ui/tap_routing.h"

namespace tarvenia {

namespace {
// From this many finished matches of a tournament run on, a restart costs a video.
constexpr int kFirstLevelWithVideo = 3;
constexpr float kFullVolume = 1;
}  // namespace

RewardManager::RewardManager() : onScreen_(std::make_shared<int>(0)) {}

void RewardManager::onLoad() {
    isPaused = false;
    currentPage = Page::PLAY;
    game().setTimeScale(1);
    game().setFixedStep(kGameFixedStep);
    setShown(ConfirmWatchDailog, false);
    game().ads().setRewardListener([this, alive = std::weak_ptr<int>(onScreen_)] {
        if (!alive.expired()) OnUserEarnedReward();
    });
}

void RewardManager::update() {
    const PauseKeys keys = readPauseKeys(game().input(), game().settings().developerMode());
    if (keys.toggle) pauseMenu->currentPage == Page::PAUSE ? PauseGame() : UnPauseGame();
    if (keys.reload) restartMatch();
    touchManager();
}

void RewardManager::PauseGame() {
    isPaused = true;
    setShown(ConfirmWatchDailog, false);
    currentPage = Page::PAUSE;
}

void RewardManager::UnPauseGame() {
    isPaused = false;
    setShown(ConfirmWatchDailog, false);
    currentPage = Page::PLAY;
}

// Presses, as the pause panel takes them: the moment the button goes down.
void RewardManager::touchManager() {
    GameObject* pressed = tappedObject(scene(), TapForm::Press);
    if (!pressed) return;
    const std::string& name = pressed->name();
    if (name == pause_button::kRestart)
        pressRestart();
    else if (name == reward_button::kWatch)
        OnclickConfirmWatch();
    else if (name == reward_button::kCancel)
        OnclickCancelWatch();
}

// The match stays frozen behind the dialog, as it was behind the pause panel.
void RewardManager::pressRestart() {
    setShown(pausePlane, false);
    currentPage = Page::PAUSE;
    isPaused = true;
    if (videoRequired()) {
        setShown(ConfirmWatchDailog, true);
        return;
    }
    game().ads().showInterstitial();
    restartMatch();
}

bool RewardManager::videoRequired() const {
    Prefs& prefs = game().prefs();
    if (prefs.getInt(keys::isTournament) != keys::leagueTournament) return false;
    const int level = prefs.getInt(keys::torunamentLevel(ActiveLeagueNumber));
    game().log().info("Tournament level of league {}: {}", ActiveLeagueNumber, level);
    return level >= kFirstLevelWithVideo;
}

// The callback may come after the gate is gone (a video still on show when the scene changed).
void RewardManager::OnclickConfirmWatch() {
    game().ads().showRewardedVideo([this, alive = std::weak_ptr<int>(onScreen_)](bool completed) {
        if (!alive.expired()) CompleteMethod(completed);
    });
}

void RewardManager::OnclickCancelWatch() {
    setShown(ConfirmWatchDailog, false);
    setShown(pausePlane, true);
}

void RewardManager::CompleteMethod(bool completed) {
    if (completed) restartMatch();
}

void RewardManager::OnUserEarnedReward() { restartMatch(); }

// A restart comes out of the pause with the sound on: the pause muted the match, and nothing
// else in the new match turns it back up. Its speed comes from the new match's start-up.
void RewardManager::restartMatch() {
    setShown(ConfirmWatchDailog, false);
    if (restarting_) return;
    restarting_ = true;
    game().audio().setGlobalVolume(kFullVolume);
    game().loadScene(scene().name());
}

}  // namespace tarvenia
