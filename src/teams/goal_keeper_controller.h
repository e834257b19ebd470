#pragma once
// A penalty shoot-out's goalkeeper, on each side's taking-part unit. It keeps goal on the other
// side's kicks: the computer's (and a second player's) keeper sweeps across the goal by itself,
// the first player's follows a drag along the goal line and snaps back on release.
#include "platform/behaviour.h"
#include "platform/camera.h"
#include "platform/game_object.h"

namespace tarvenia {

class GoalKeeperController : public Behaviour {
public:
    bool isGoalkeeper = false;
    float moveSpeed = 1.2f;  // progress of the automatic sweep, per second
    bool canMove = false;
    float startDelay = 3.0f;  // seconds after the scene loads before any keeper acts
    bool showOnceFlag = false;  // the first player has dragged their keeper
    GameObject* penaltyHelperArrow = nullptr;
    const Camera* cam = nullptr;
    Vec3 _Pos{};  // where the last drag put the keeper

    void onLoad() override;
    void update() override;

private:
    bool keepsGoalThisRound() const;
    bool manualKeeper() const;
    void manualStep();
    Task startAfterDelay();
    Task automaticGlide();
    Task drag();

    bool switchedOff_ = false;
    bool dragging_ = false;
};

}  // namespace tarvenia
