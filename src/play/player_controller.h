#pragma once
// Aiming and flicking a human unit: press it, pull back like a slingshot while the fan,
// power circle and arrow show direction and strength, and release.
#include <optional>

#include "platform/behaviour.h"
#include "platform/game_object.h"
#include "play/shot_strength.h"
#include "teams/numbered_unit.h"

namespace tarvenia {

class ShotPreview;

// Keeps the pointer marker under the pointer, on the field plane.
class mouseFollow : public Behaviour {
public:
    float zOffset = -0.5f;
    Vec3 tmpPosition{};

    void onLoad() override;
    void update() override;
};

class playerController : public Behaviour, public NumberedUnit {
public:
    GameObject* selectionCircle = nullptr;
    GameObject* helperBegin = nullptr;
    GameObject* helperEnd = nullptr;
    GameObject* arrowPlane = nullptr;
    GameObject* shootCircle = nullptr;
    GameObject* aimPivot = nullptr;
    GameObject* aimArrow = nullptr;
    GameObject* aimArrowBody = nullptr;
    GameObject* gameController = nullptr;
    float currentDistance = 0;
    float safeDistance = 0;
    float pwr = 0.1f;
    Vec3 shootDirectionVector{};
    double shootTime = 0;
    int timeAllowedToShoot = 10000;

    void onLoad() override;
    void update() override;
    void onPointerDown() override;
    void onPointerDrag() override;
    void onPointerUp() override;

private:
    bool sideOnTurn() const;
    void updateAimVisuals();
    void hideAimVisuals();
    // The power rating of the unit's side while it is on turn; empty otherwise.
    std::optional<float> teamPower() const;
    ShotImpulse aimedImpulse() const;
    void previewShot();

    // Only a press made on the side's own turn aims: a shoot-out keeper is also its side's kicker,
    // and a hold kept from the other side's kick into this turn must not become a pull.
    bool pressedOnTurn_ = false;
    ShotPreview* preview_ = nullptr;  // the path assist, when the player has it on
};

}  // namespace tarvenia
