/*
 * Turns float buffers into finished 16-bit clips and works out the filter coefficients that
 * Biquad::process applies. Parts are summed with mixInto at any level, and toClip then scales,
 * fades and quantizes the sum. Offsets and lengths in seconds go through samplesFor, so they round
 * alike.
 */
#include "art/sound_dsp.h"

#include <algorithm>
#include <cmath>

namespace tarvenia::dsp {
namespace {

// Long enough to hide the step at a clip's end, short enough not to be heard as a fade.
constexpr float kEndFadeSeconds = 0.005f;

}  // namespace

// Rounds to the nearest sample: 0.2 s at 44100 samples a second gives 8820. Negative times count
// as 0.
size_t samplesFor(float seconds) { return size_t(std::max(0.0f, seconds) * kRate + 0.5f); }

void mixInto(Buffer& target, const Buffer& source, float startSeconds, float gain) {
    size_t start = samplesFor(startSeconds);
    // `source` must be another buffer than `target`, as this resize would also move the loop's
    // bound.
    if (target.size() < start + source.size()) target.resize(start + source.size(), 0.0f);
    for (size_t i = 0; i < source.size(); ++i) target[start + i] += source[i] * gain;
}

Buffer normalized(Buffer samples, float peak) {
    float loudest = 0;
    for (float s : samples) loudest = std::max(loudest, std::fabs(s));
    if (loudest > 0) {
        for (float& s : samples) s *= peak / loudest;
    }
    return samples;
}

SoundClip toClip(std::string name, Buffer input, float peak) {
    Buffer samples = normalized(std::move(input), peak);
    // A clip shorter than the fade fades over its whole length. With a fade of 4 samples the last
    // four are scaled by 0.75, 0.5, 0.25 and 0.
    size_t fade = std::min(samples.size(), samplesFor(kEndFadeSeconds));
    SoundClip::Samples out;
    out.reserve(samples.size());
    for (size_t i = 0; i < samples.size(); ++i) {
        size_t fromEnd = samples.size() - 1 - i;  // 0 on the last sample, which is silent
        float tail = fromEnd < fade ? float(fromEnd) / float(fade) : 1.0f;
        float v = std::clamp(samples[i] * tail, -1.0f, 1.0f);
        out.push_back(std::int16_t(std::lround(v * 32767.0f)));
    }
    return SoundClip(std::move(name), std::move(out));
}

float Noise::uniform(float low, float high) { return low + (high - low) * (white() * 0.5f + 0.5f); }

Biquad Biquad::bandPass(float centreHz, float q) {
    Biquad f;
    f.retuneBandPass(centreHz, q);
    return f;
}

// Replaces only the coefficients and keeps the past samples, so a running filter rings on through
// the change. Dividing by a0 here spares process() that step; `q` must not be 0.
void Biquad::retuneBandPass(float centreHz, float q) {
    float w = kTwoPi * centreHz / kRate, alpha = std::sin(w) / (2 * q), a0 = 1 + alpha;
    b0_ = alpha / a0;
    b1_ = 0;
    b2_ = -alpha / a0;
    a1_ = -2 * std::cos(w) / a0;
    a2_ = (1 - alpha) / a0;
}

Biquad Biquad::lowPass(float cutoffHz, float q) {
    Biquad f;
    float w = kTwoPi * cutoffHz / kRate, alpha = std::sin(w) / (2 * q), c = std::cos(w), a0 = 1 + alpha;
    f.b0_ = (1 - c) / 2 / a0;
    f.b1_ = (1 - c) / a0;
    f.b2_ = f.b0_;
    f.a1_ = -2 * c / a0;
    f.a2_ = (1 - alpha) / a0;
    return f;
}

Biquad Biquad::highPass(float cutoffHz, float q) {
    Biquad f;
    float w = kTwoPi * cutoffHz / kRate, alpha = std::sin(w) / (2 * q), c = std::cos(w), a0 = 1 + alpha;
    f.b0_ = (1 + c) / 2 / a0;
    f.b1_ = -(1 + c) / a0;
    f.b2_ = f.b0_;
    f.a1_ = -2 * c / a0;
    f.a2_ = (1 - alpha) / a0;
    return f;
}

float envelope(float t, float attack, float release, float length) {
    if (t < 0 || t > length) return 0;
    float rise = attack > 0 ? std::min(1.0f, t / attack) : 1.0f;
    float fall = release > 0 ? std::min(1.0f, (length - t) / release) : 1.0f;
    // Where the ramps overlap, the lower one wins: with length 0.1 and both ramps 0.08, the top is
    // 0.625 at t = 0.05.
    return std::min(rise, fall);
}

}  // namespace tarvenia::dsp
