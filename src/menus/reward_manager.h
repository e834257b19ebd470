#pragma once
// The restart gate of a match scene. The pause panel's restart button restarts the match at
// once, except in a league tournament from level 3 on, where the player first watches a
// rewarded video; a video watched to the end restarts the match. The video grants no coins.
//
// The gate and the scene's pause controller answer the same keys and the same press. So that
// a key freezes the match once and a press restarts it once, the pause controller keeps the
// freeze (time scale, volume, pause panel) and the gate keeps the restarts: the pause
// controller leaves "RestartBtn" and the R key to the gate (PauseController::restartGated),
// and the gate, whose step runs after the pause controller's, follows the page the pause keys
// left it on.
#include <memory>

#include "menus/pause_menu.h"
#include "platform/behaviour.h"
#include "platform/game_object.h"

namespace tarvenia {

namespace reward_button {
inline constexpr const char* kWatch = "ConfirmWatchBtn";
inline constexpr const char* kCancel = "CancelWatchBtn";
}  // namespace reward_button

class RewardManager : public Behaviour {
public:
    RewardManager();

    // Laid out by the scene builder.
    GameObject* ConfirmWatchDailog = nullptr;  // offers the video
    GameObject* pausePlane = nullptr;          // the match's pause panel
    PauseController* pauseMenu = nullptr;      // the scene's pause controller: expected
    int ActiveLeagueNumber = 1;                // the league whose tournament level counts

    bool isPaused = false;
    Page currentPage = Page::PLAY;

    void onLoad() override;
    void update() override;

    // The pause controller has frozen or resumed the match: the gate's page follows, and its
    // dialog goes either way.
    void PauseGame();
    void UnPauseGame();

    void OnclickConfirmWatch();
    void OnclickCancelWatch();
    // The video's end: watched to the end restarts the match; skipped leaves the dialog up.
    void CompleteMethod(bool completed);
    // The ad layer's reward event: the same as a video watched to the end.
    void OnUserEarnedReward();

private:
    void touchManager();
    void pressRestart();
    bool videoRequired() const;
    void restartMatch();

    bool restarting_ = false;       // a reload is asked for; a second ask would only repeat it
    std::shared_ptr<int> onScreen_;  // the ad layer's callbacks find no gate once it is gone
};

}  // namespace tarvenia
