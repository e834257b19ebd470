#include "menus/rotator.h"

#include "platform/game_object.h"
#include "platform/scene.h"

namespace tarvenia {

namespace {
// The spinning pieces stand turned half round about y.
constexpr float kFacingTurnDegrees = 180;
}  // namespace

// Set, not added to: the angle is a function of the clock alone.
void Rotator::update() {
    float angle = float(scene().time()) * float(speed) * float(dir);
    object().setLocalEuler({0, kFacingTurnDegrees, angle});
}

}  // namespace tarvenia
