#pragma once
// Smoothstep glides. Each frame the progress t advances by frame time × speed; the eased
// fraction s = ease(t clamped to 0..1), by default smoothstep 3t² − 2t³, blends the start
// into the end as start × (1 − s) + end × s. The glide's last frame writes the end exactly.
#include "platform/game.h"
#include "platform/math.h"
#include "platform/task.h"

namespace tarvenia {

using Ease = float (*)(float);

// When a glide has arrived. Progress is a sum of frame times, so this test decides the last
// frame; the game's glides have always differed here and a frame more or less shows.
enum class GlideEnd {
    NearOne,  // summed in double; done within 1e-6 of 1, so a sum a rounding short ends on time
    AtOne,    // summed in float; done once t reaches 1
    PastOne,  // summed in float; steps while t <= 1 (tested before adding), so a t that lands
              // on exactly 1 writes the end value once more
};

// The progress of one glide.
class GlideProgress {
public:
    GlideProgress(float speed, GlideEnd end) : speed_(speed), end_(end) {}
    // One frame: advances and returns the eased fraction, exactly 1 once arrived.
    float advance(double frameTime, Ease ease);
    bool arrived() const;

private:
    float speed_;
    GlideEnd end_;
    float single_ = 0;
    double precise_ = 0;
};

// A plain value: `set(value)` each frame, from the frame the glide starts in (its first step
// already advances by one frame) to the frame it arrives.
template <class Set>
Task glide(const Game& game, float from, float to, float speed, Set set, GlideEnd end = GlideEnd::NearOne,
           Ease ease = smoothstep01) {
    GlideProgress progress(speed, end);
    do {
        float s = progress.advance(game.deltaTime(), ease);
        set(from * (1 - s) + to * s);
        co_await nextFrame();
    } while (!progress.arrived());
}

// The object's world position on the field plane, from where it stands to `to`; its depth
// stays what it was.
Task glide(GameObject& object, Vec2 to, float speed, GlideEnd end = GlideEnd::NearOne, Ease ease = smoothstep01);

// The object's local x and y scale from `from` to `to`; its z scale is left as it is.
Task glideScale(GameObject& object, Vec2 from, Vec2 to, float speed, GlideEnd end = GlideEnd::NearOne,
                Ease ease = smoothstep01);

}  // namespace tarvenia
