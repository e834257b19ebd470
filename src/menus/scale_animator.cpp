/*
 * Swells and shrinks an object in a loop: update starts one beat as a task, and the beat's last
 * step raises the flag that lets update start the next.
 */
#include "menus/scale_animator.h"

#include "platform/ui/tap_routing.h"
#include "platform/game.h"
#include "platform/glide.h"

namespace tarvenia {

namespace {
constexpr PulseTiming kScaleAnimatorTiming{0.01, 1.5f, 1.5f, 0.01};
constexpr PulseTiming kHeartBeatTiming{0.1, 5.5f, 2.0f, 0.2};
}  // namespace

ScaleAnimator::ScaleAnimator() : PulseAnimation(kScaleAnimatorTiming) {}

HeartBeatAnimationEffect::HeartBeatAnimationEffect() : PulseAnimation(kHeartBeatTiming) {}

void PulseAnimation::onLoad() {
    animationFlag = true;
    Vec3 scale = object().localScale();
    startScaleX = scale.x;
    startScaleY = scale.y;
    // Worked out once at load, so a later change to intensity does not move the swollen size; a
    // width of 2 at intensity 1.5 swells to 3.
    endScaleX = startScaleX * intensity;
    endScaleY = startScaleY * intensity;
}

void PulseAnimation::update() {
    if (!animationFlag) return;
    // Lowered before the beat starts, so frames passing while it waits and glides start no second
    // one.
    animationFlag = false;
    startTask(animatePulse());
}

// One beat. A beat that does not end back at the resting size (the scale was changed from
// outside) starts no further beat.
Task PulseAnimation::animatePulse() {
    co_await waitSeconds(timing_.waitBefore);
    const Vec2 rest{startScaleX, startScaleY}, swollen{endScaleX, endScaleY};
    co_await glideScale(object(), rest, swollen, timing_.growRate * animSpeed, GlideEnd::PastOne);
    if (object().localScale().x >= endScaleX)
        co_await glideScale(object(), swollen, rest, timing_.shrinkRate * animSpeed, GlideEnd::PastOne);
    // Returning here leaves animationFlag false, so update stays idle; only x is compared, and a
    // width below rest still goes on.
    if (object().localScale().x > startScaleX) co_return;
    co_await waitSeconds(timing_.restAfter);
    animationFlag = true;
}

}  // namespace tarvenia
