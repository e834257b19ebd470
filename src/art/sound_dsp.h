#pragma once
// Building blocks for the synthesized sound effects: float buffers at the clip rate, a seeded
// noise source, resonant filters, a band-limited sawtooth and the final conversion to a clip.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/sound.h"

namespace tarvenia::dsp {

inline constexpr float kRate = float(SoundClip::kSampleRate);
inline constexpr float kTwoPi = 6.2831853f;

using Buffer = std::vector<float>;

size_t samplesFor(float seconds);

// Steps an oscillator's phase (radians) by one sample at `hz`, kept within one turn.
inline float advancePhase(float& phase, float hz) {
    phase += kTwoPi * hz / kRate;
    if (phase >= kTwoPi) phase -= kTwoPi;
    return phase;
}
inline float timeOf(size_t sample) { return float(sample) / kRate; }

// Adds `source` × `gain` into `target` from `startSeconds` on, growing `target` as needed.
void mixInto(Buffer& target, const Buffer& source, float startSeconds, float gain = 1.0f);

// The buffer scaled so its loudest sample is `peak`; silence stays silent.
Buffer normalized(Buffer samples, float peak = 1.0f);

// Scales the buffer so its loudest sample reaches `peak` (of full scale), fades the last few
// milliseconds out to avoid a click, and converts it to 16-bit samples.
SoundClip toClip(std::string name, Buffer samples, float peak);

// A small seeded generator (xorshift32): the same seed gives the same sound on every run.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}
    float white() {  // uniform in [-1, 1)
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return float(state_ >> 8) / float(1 << 23) - 1.0f;
    }
    float uniform(float low, float high);

private:
    std::uint32_t state_;
};

// A second-order filter (the usual cookbook forms); the shape can be retuned while it runs.
class Biquad {
public:
    static Biquad bandPass(float centreHz, float q);
    static Biquad lowPass(float cutoffHz, float q = 0.7071f);
    static Biquad highPass(float cutoffHz, float q = 0.7071f);
    void retuneBandPass(float centreHz, float q);
    float process(float x) {
        float y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

private:
    float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// A sawtooth whose steps are smoothed (PolyBLEP) so high voices do not alias into hiss.
class Saw {
public:
    float next(float hz) {
        float step = hz / kRate;
        phase_ += step;
        if (phase_ >= 1) phase_ -= 1;
        return 2 * phase_ - 1 - stepCorrection(step);
    }

private:
    // Rounds off the jump at the wrap over one step on either side of it.
    float stepCorrection(float step) const {
        if (phase_ < step) {
            float t = phase_ / step;
            return t + t - t * t - 1;
        }
        if (phase_ > 1 - step) {
            float t = (phase_ - 1) / step;
            return t * t + t + t + 1;
        }
        return 0;
    }
    float phase_ = 0;
};

// Linear rise over `attack` seconds, hold, linear fall over the last `release` seconds of `length`.
float envelope(float t, float attack, float release, float length);

}  // namespace tarvenia::dsp
