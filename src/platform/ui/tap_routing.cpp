#include "platform/ui/tap_routing.h"

#include "platform/game.h"
#include "platform/glide.h"

namespace tarvenia {

namespace {
constexpr double kProcessWideTapDelay = 1.0;

// Grows the button to `factor` times its size and back, one phase after the other. Each phase
// tests before it adds, so its last step lands exactly on its end value.
Task pulseButton(GameObject& button, bool& canTap, TapFamily family, float speed) {
    const Vec3 start = button.localScale();
    const Vec3 target = start * family.pulseFactor;
    co_await glideScale(button, {start.x, start.y}, {target.x, target.y}, speed, GlideEnd::PastOne);
    // Something else may have changed the scale meanwhile; then the button is left as it is.
    if (button.localScale().x >= target.x)
        co_await glideScale(button, {target.x, target.y}, {start.x, start.y}, speed, GlideEnd::PastOne);
    // Taps come back when the pulse ends, even a cut-short one, or the screen would stay deaf.
    if (!family.processWide()) canTap = true;
}
}  // namespace

std::optional<Vec2> tapPoint(const InputState& input, TapForm form) {
    if (form == TapForm::Press) return input.primaryDown ? std::optional(input.pointer) : std::nullopt;
    if (!input.touches.empty() && input.touches.front().phase == TouchPhase::Ended)
        return input.touches.front().position;
    if (input.primaryUp) return input.pointer;
    return std::nullopt;
}

std::optional<TapHit> castTap(Scene& scene, TapForm form) {
    std::optional<Vec2> point = tapPoint(scene.game().input(), form);
    if (!point) return std::nullopt;
    TapHit tap;
    tap.ray = scene.camera().screenPointToRay(point->x, point->y);
    tap.hit = scene.raycast(tap.ray);
    return tap;
}

GameObject* tappedObject(Scene& scene, TapForm form) {
    std::optional<TapHit> tap = castTap(scene, form);
    return tap && tap->hit ? tap->hit->object : nullptr;
}

Task reactiveTap(bool& canTap) {
    co_await waitSeconds(kProcessWideTapDelay);
    canTap = true;
}

void startButtonPulse(Behaviour& owner, GameObject& button, bool& canTap, const TapFamily& family, float speed) {
    canTap = false;
    if (family.processWide()) owner.startTask(reactiveTap(canTap));
    owner.startTask(pulseButton(button, canTap, family, speed));
}

}  // namespace tarvenia
