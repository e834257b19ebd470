#include "art/sound_synth.h"

#include <cmath>
#include <initializer_list>

#include "art/art_names.h"
#include "art/sound_dsp.h"

namespace tarvenia {
namespace {

using namespace dsp;

// A referee's pea whistle: a high tone warbled by the pea rolling inside.
constexpr float kWhistleHz = 2850.0f;
constexpr float kPeaWarbleHz = 31.0f;
constexpr float kLongBlastSeconds = 0.95f;
constexpr float kShortBlastSeconds = 0.28f;
constexpr float kBlastGapSeconds = 0.16f;
// Peak loudness of each clip: whistles and knocks carry over the crowd, the tap stays light.
constexpr float kWhistlePeak = 0.75f;
constexpr float kHitPeak = 0.85f;
constexpr float kTapPeak = 0.6f;
constexpr float kCoinsPeak = 0.7f;

struct Partial {
    float ratio;  // of the base frequency
    float gain;
    float seconds;  // time to fall to 1/e
};

Buffer whistleBlast(float seconds, Noise& noise) {
    Buffer out(samplesFor(seconds));
    // Breath through the whistle: noise around its tone, band-passed twice for steeper sides.
    Biquad air = Biquad::bandPass(kWhistleHz, 5), airSteeper = Biquad::bandPass(kWhistleHz, 5);
    float phase = 0, warblePhase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        float t = timeOf(i);
        float warble = std::sin(advancePhase(warblePhase, kPeaWarbleHz * (1 + 0.2f * std::sin(kTwoPi * 2.3f * t))));
        float onsetBend = 1 - 0.05f * std::exp(-t / 0.03f);
        advancePhase(phase, kWhistleHz * onsetBend * (1 + 0.02f * warble));
        float tone = std::sin(phase) + 0.16f * std::sin(2 * phase) + 0.05f * std::sin(3 * phase);
        float breath = airSteeper.process(air.process(noise.white())) * 0.8f;
        out[i] = envelope(t, 0.02f, 0.06f, seconds) * (tone * (0.8f + 0.2f * warble) + breath);
    }
    return out;
}

// A struck piece of metal: decaying sine partials over a short noisy click.
Buffer strike(float baseHz, std::initializer_list<Partial> partials, float seconds, Noise& noise, float click) {
    Buffer out(samplesFor(seconds));
    for (const Partial& partial : partials) {
        float phase = noise.uniform(0, kTwoPi), level = partial.gain, decay = std::exp(-1 / (partial.seconds * kRate));
        for (float& sample : out) {
            sample += level * std::sin(advancePhase(phase, baseHz * partial.ratio));
            level *= decay;
        }
    }
    Biquad clickShape = Biquad::highPass(2000);
    for (size_t i = 0; i < out.size(); ++i) {
        float t = timeOf(i);
        out[i] =
            (out[i] + click * clickShape.process(noise.white()) * std::exp(-t / 0.002f)) * std::min(1.0f, t / 0.0005f);
    }
    return out;
}

// One coin landing: a bright clink that rings for `ring` seconds.
Buffer coinClink(float baseHz, float ring, Noise& noise) {
    return strike(baseHz,
                  {{1, 1, ring}, {1.47f, 0.5f, ring * 0.7f}, {2.09f, 0.6f, ring * 0.6f}, {2.9f, 0.3f, ring * 0.4f}},
                  ring * 5, noise, 0.4f);
}

}  // namespace

SoundClip synthStartWhistle() {
    Noise noise(101);
    return toClip(art::kStartWhistle, whistleBlast(kLongBlastSeconds, noise), kWhistlePeak);
}

SoundClip synthEndWhistle() {
    Noise noise(102);
    Buffer out;
    float at = 0;
    for (float blast : {kShortBlastSeconds, kShortBlastSeconds, kLongBlastSeconds * 1.3f}) {
        mixInto(out, whistleBlast(blast, noise), at);
        at += blast + kBlastGapSeconds;
    }
    return toClip(art::kEndWhistle, std::move(out), kWhistlePeak);
}

// A plastic disc knocking the ball: a thud that drops in pitch, a hard click and a short "tock".
SoundClip synthUnitBallHit() {
    Noise noise(103);
    Buffer out(samplesFor(0.2f));
    Biquad tock = Biquad::bandPass(950, 7), click = Biquad::lowPass(5000);
    float phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        float t = timeOf(i);
        float thud = std::sin(advancePhase(phase, 150 + 320 * std::exp(-t / 0.01f))) * std::exp(-t / 0.045f);
        float snap = click.process(noise.white()) * std::exp(-t / 0.003f);
        float ring = tock.process(noise.white() * std::exp(-t / 0.002f));
        out[i] = thud + 0.5f * snap + 2.5f * ring;
    }
    return toClip(art::kUnitBallHit, std::move(out), kHitPeak);
}

// The ball on an aluminium post: a bright, slightly beating ping with inharmonic overtones.
SoundClip synthPostHit() {
    Noise noise(104);
    Buffer out = strike(
        1180, {{1, 1, 0.5f}, {1.007f, 0.6f, 0.45f}, {2.76f, 0.55f, 0.3f}, {5.4f, 0.3f, 0.16f}, {8.93f, 0.15f, 0.08f}},
        1.2f, noise, 0.6f);
    return toClip(art::kPostHit, std::move(out), kHitPeak);
}

SoundClip synthTap() {
    Noise noise(105);
    Buffer out(samplesFor(0.06f));
    Biquad tick = Biquad::highPass(3000);
    for (size_t i = 0; i < out.size(); ++i) {
        float t = timeOf(i);
        float tone = std::sin(kTwoPi * 1800 * t) * std::exp(-t / 0.007f) +
                     0.5f * std::sin(kTwoPi * 620 * t) * std::exp(-t / 0.012f);
        out[i] = tone * std::min(1.0f, t / 0.0005f) + 0.6f * tick.process(noise.white()) * std::exp(-t / 0.0015f);
    }
    return toClip(art::kTap, std::move(out), kTapPeak);
}

// A handful of coins dropping onto a pile: bright clinks, the last ones ringing longer.
SoundClip synthCoins() {
    Noise noise(106);
    Buffer out;
    constexpr float kClinkTimes[] = {0.0f, 0.07f, 0.13f, 0.2f, 0.26f, 0.36f};
    for (float at : kClinkTimes) {
        float baseHz = noise.uniform(2500, 3500);
        mixInto(out, coinClink(baseHz, 0.08f + at * 0.5f, noise), at, 1.0f - at);
    }
    return toClip(art::kCoins, std::move(out), kCoinsPeak);
}

std::vector<SoundRecipe> soundRecipes() {
    // The lengths are what the synthesizers give, written here so that a run without a sound
    // device plays each clip for its length without synthesizing it.
    constexpr std::size_t kChantSampleCounts[] = {145530, 163170, 158760};
    // The crowd is the match's ambience: it follows the music volume.
    std::vector<SoundRecipe> recipes{{art::kStartWhistle, 41895, synthStartWhistle},
                                     {art::kEndWhistle, 93271, synthEndWhistle},
                                     {art::kUnitBallHit, 8820, synthUnitBallHit},
                                     {art::kPostHit, 52920, synthPostHit},
                                     {art::kTap, 2646, synthTap},
                                     {art::kCoins, 73206, synthCoins},
                                     {art::kGoalCheer, 105840, synthGoalCheer}};
    for (int variant = 0; variant < int(art::kCrowdChants.size()); ++variant)
        recipes.push_back(
            {art::kCrowdChants[variant], kChantSampleCounts[variant], [variant] { return synthCrowdChant(variant); },
             SoundKind::Music});
    return recipes;
}

}  // namespace tarvenia
