#pragma once
// Decorative pulses that screens put on objects: a slow even swell (`ScaleAnimator`) and a
// quick swell with a slower fall and a rest (`HeartBeatAnimationEffect`). Both are one
// animation with its own timing.
#include "platform/behaviour.h"
#include "platform/task.h"

namespace tarvenia {

// The phases of one beat: a wait, the swell, the fall, a rest before the next beat.
struct PulseTiming {
    double waitBefore;  // seconds
    float growRate;     // swell phases per second, times `animSpeed`
    float shrinkRate;   // fall phases per second, times `animSpeed`
    double restAfter;   // seconds
};

class PulseAnimation : public Behaviour {
public:
    float intensity = 1.2f;  // the swollen size relative to the resting size
    float animSpeed = 1.0f;
    bool animationFlag = false;  // a new beat starts on the next frame while it is true
    float startScaleX = 1, startScaleY = 1;
    float endScaleX = 1, endScaleY = 1;

    void onLoad() override;
    void update() override;

protected:
    explicit PulseAnimation(PulseTiming timing) : timing_(timing) {}

private:
    Task animatePulse();

    PulseTiming timing_;
};

class ScaleAnimator : public PulseAnimation {
public:
    ScaleAnimator();
};

class HeartBeatAnimationEffect : public PulseAnimation {
public:
    HeartBeatAnimationEffect();
};

}  // namespace tarvenia
