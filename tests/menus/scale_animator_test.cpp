#include "menus/scale_animator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "support/scenario.h"

namespace tarvenia {
namespace {

const Vec3 kRestingScale{2, 3, 0.5f};
constexpr int kFramesPerSecond = 60;
constexpr int kTimingToleranceFrames = 1;

using AttachPulse = std::function<PulseAnimation&(GameObject&)>;

PulseAnimation& startPulse(Scenario& run, AttachPulse attach, float intensity = 1.2f) {
    run.addScene("Pulse", [attach, intensity](Scene& scene) {
        GameObject& o = scene.create("Beat");
        o.setLocalScale(kRestingScale);
        attach(o).intensity = intensity;
    });
    run.start("Pulse");
    return *run.object("Beat").getBehaviour<PulseAnimation>();
}

AttachPulse scaleAnimator() {
    return [](GameObject& o) -> PulseAnimation& { return o.addBehaviour<ScaleAnimator>(); };
}
AttachPulse heartBeat() {
    return [](GameObject& o) -> PulseAnimation& { return o.addBehaviour<HeartBeatAnimationEffect>(); };
}

// Frame numbers of one beat in a run of recorded x scales.
struct BeatShape {
    int swellStart = -1, peak = -1, back = -1, nextSwell = -1;
};

BeatShape shapeOf(const std::vector<float>& xs, float rest, float peakValue) {
    BeatShape b;
    for (int i = 0; i < int(xs.size()); ++i) {
        if (b.swellStart < 0 && xs[i] > rest) b.swellStart = i;
        else if (b.swellStart >= 0 && b.peak < 0 && xs[i] == peakValue) b.peak = i;
        else if (b.peak >= 0 && b.back < 0 && xs[i] == rest) b.back = i;
        else if (b.back >= 0 && b.nextSwell < 0 && xs[i] > rest) b.nextSwell = i;
    }
    return b;
}

// A beat's phases: the swell and the fall take 1 / rate seconds; between beats the object rests
// through the wait after one beat and the wait before the next, each a whole number of frames,
// the frame on which the fall's loop ends and the frame on which the next beat is started.
struct BeatCase {
    const char* behaviour;
    AttachPulse attach;
    double growRate, shrinkRate;
    double waitBefore, waitAfter;
};

TEST(PulseAnimation, BeatsFollowTheirTiming) {
    const BeatCase cases[] = {
        {"ScaleAnimator", scaleAnimator(), 1.5, 1.5, 0.01, 0.01},
        {"HeartBeatAnimationEffect", heartBeat(), 5.5, 2.0, 0.1, 0.2},
    };
    for (const BeatCase& c : cases) {
        SCOPED_TRACE(c.behaviour);
        Scenario run(withoutGameScenes());
        PulseAnimation& pulse = startPulse(run, c.attach);
        GameObject& beat = run.object("Beat");
        EXPECT_EQ(pulse.endScaleX, kRestingScale.x * 1.2f);
        std::vector<float> xs;
        for (int i = 0; i < 3 * kFramesPerSecond; ++i) {
            run.frames(1);
            xs.push_back(beat.localScale().x);
            EXPECT_EQ(beat.localScale().z, kRestingScale.z);
        }
        BeatShape b = shapeOf(xs, kRestingScale.x, pulse.endScaleX);
        ASSERT_GE(b.nextSwell, 0) << "a second beat follows the first";
        auto frames = [](double s) { return double(s * kFramesPerSecond); };
        auto wholeFrames = [](double s) { return std::ceil(s * kFramesPerSecond - 1e-9); };
        EXPECT_NEAR(b.peak - b.swellStart + 1, frames(1 / c.growRate), kTimingToleranceFrames);
        EXPECT_NEAR(b.back - b.peak, frames(1 / c.shrinkRate), kTimingToleranceFrames);
        EXPECT_NEAR(b.nextSwell - b.back - 1, wholeFrames(c.waitAfter) + wholeFrames(c.waitBefore) + 2,
                    kTimingToleranceFrames);
    }
}

TEST(PulseAnimation, SwellsByIntensityFromTheScaleAtLoad) {
    Scenario run(withoutGameScenes());
    PulseAnimation& pulse = startPulse(run, heartBeat(), 1.5f);
    GameObject& beat = run.object("Beat");
    EXPECT_EQ(pulse.startScaleY, kRestingScale.y);
    EXPECT_EQ(pulse.endScaleY, kRestingScale.y * 1.5f);
    float peakY = 0;
    for (int i = 0; i < kFramesPerSecond; ++i) {
        run.frames(1);
        peakY = std::max(peakY, beat.localScale().y);
    }
    EXPECT_EQ(peakY, kRestingScale.y * 1.5f);
}

// Something else holds the object above its resting size through a beat: the beat ends
// there and no further beat starts.
TEST(PulseAnimation, BeatEndingAboveRestStopsThePulsing) {
    Scenario run(withoutGameScenes());
    PulseAnimation& pulse = startPulse(run, scaleAnimator());
    GameObject& beat = run.object("Beat");
    const Vec3 pushed{kRestingScale.x * 1.1f, kRestingScale.y, kRestingScale.z};
    for (int i = 0; i < kFramesPerSecond; ++i) {
        run.frames(1);
        beat.setLocalScale(pushed);
    }
    run.seconds(3);
    EXPECT_EQ(beat.localScale(), pushed);
    EXPECT_FALSE(pulse.animationFlag);
}

}  // namespace
}  // namespace tarvenia
