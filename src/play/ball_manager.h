#pragma once
// The ball's own rules on top of the physics: two-level damping, the shot-towards-goal
// count, the depth pin and border push, the spin after a hit, impact sounds and goals.
// Also the units' small impact behaviours.
#include "platform/behaviour.h"
#include "platform/game_object.h"
#include "teams/numbered_unit.h"

namespace tarvenia {

// The ball's damping at this velocity: a slow ball stops quickly, a fast one runs freely.
float ballDamping(Vec2 velocity);
// Sum of the continuous forces back into the field at `p`; none in x inside the goal-mouth band.
Vec2 borderPush(Vec3 p);

class BallManager : public Behaviour {
public:
    GameObject* gameController = nullptr;
    const SoundClip* ballHitPost = nullptr;
    bool canCheck = true;
    float threshold = 8;
    GameObject* playerGate = nullptr;
    GameObject* opponentGate = nullptr;
    float distanceToPlayerGate = 0;
    float distanceToOpponentGate = 0;
    float ballSpeed = 0;
    bool frFlag = false;
    int rotationSpeed = 15;

    void onLoad() override;
    void update() override;
    void lateUpdate() override;
    void onContact(GameObject& other) override;
    void onTriggerEnter(GameObject& other) override;

private:
    Task rearmCheck();
    Task spin();
};

class playerColliderManager : public Behaviour {
public:
    const SoundClip* unitsBallHit = nullptr;
    void onContact(GameObject& other) override;
};

class OpponentUnitController : public Behaviour, public NumberedUnit {
public:
    bool canShowSelectionCircle = false;
    GameObject* selectionCircle = nullptr;
    const SoundClip* unitsBallHit = nullptr;

    void onLoad() override;
    void update() override;
    void onContact(GameObject& other) override;
};

}  // namespace tarvenia
