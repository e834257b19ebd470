// The crowd: a bed of many distant voices (shaped noise) under a chorus of singers, each a little
// out of tune and out of time with the others, sung through one vowel filter.
#include <array>
#include <cmath>
#include <functional>

#include "art/art_names.h"
#include "art/sound_dsp.h"
#include "art/sound_synth.h"

namespace tarvenia {
namespace {

using namespace dsp;

constexpr float kChantPeak = 0.5f;  // chants run under the match, below the game's own sounds
constexpr float kCheerPeak = 0.8f;
constexpr float kChorusBaseHz = 196.0f;   // G3, where a stadium sings
constexpr float kDetuneSemitones = 0.3f;  // singers' spread around the note
constexpr float kTimingSpread = 0.04f;    // seconds early or late
constexpr float kGlideSeconds = 0.03f;    // how fast a voice slides onto a new note
constexpr float kVoiceBodyHz = 2500.0f;   // some of the raw voice under the vowel, for fullness
constexpr float kCrowdTopHz = 4000.0f;    // a far crowd has no hiss above this
constexpr int kControlSamples = 32;       // about 1.4 kHz: smooth enough for pitch, gain and vowel

struct Vowel {
    float f1, f2, f3;
};
constexpr Vowel kAh{730, 1090, 2440}, kOh{570, 840, 2410}, kOo{300, 870, 2240}, kEh{530, 1840, 2480};

Vowel blend(Vowel a, Vowel b, float t) {
    return {a.f1 + (b.f1 - a.f1) * t, a.f2 + (b.f2 - a.f2) * t, a.f3 + (b.f3 - a.f3) * t};
}

// What the chorus sings at a moment: the pitch above the base note, how loud, and the vowel.
struct Sung {
    float semitones = 0;
    float gain = 0;
    Vowel vowel = kAh;
};
using Score = std::function<Sung(float seconds)>;

struct Note {
    float start, length, semitones;
    Vowel vowel;
};

Sung fromNotes(const std::vector<Note>& notes, float t) {
    Sung sung;
    for (const Note& note : notes) {
        if (t < note.start) break;
        sung = {note.semitones, envelope(t - note.start, 0.05f, 0.09f, note.length), note.vowel};
    }
    return sung;
}

class FormantFilter {
public:
    float process(float x, Vowel v, bool retune) {
        if (retune) {
            bands_[0].retuneBandPass(v.f1, 6);
            bands_[1].retuneBandPass(v.f2, 9);
            bands_[2].retuneBandPass(v.f3, 12);
        }
        return bands_[0].process(x) + 0.6f * bands_[1].process(x) + 0.25f * bands_[2].process(x);
    }

private:
    std::array<Biquad, 3> bands_{Biquad::bandPass(kAh.f1, 6), Biquad::bandPass(kAh.f2, 9),
                                 Biquad::bandPass(kAh.f3, 12)};
};

struct Voice {
    Saw saw;
    float detune, delay, octave, vibratoHz;
    float harmony;  // semitones above the sung note, for chords
    float vibratoPhase = 0, hz = 0, gain = 0;
};

Voice randomVoice(float harmony, Noise& noise) {
    Voice voice{{},
                std::exp2(noise.uniform(-kDetuneSemitones, kDetuneSemitones) / 12),
                noise.uniform(-kTimingSpread, kTimingSpread),
                noise.uniform(0, 1) < 0.3f ? 2.0f : 1.0f,
                noise.uniform(4.5f, 6.5f),
                harmony};
    voice.vibratoPhase = noise.uniform(0, kTwoPi);
    return voice;
}

// `voices` singers follow the score, each on one of `harmonies` above the sung note. Pitch and
// loudness follow the score at a control rate; only the waveform runs at the sample rate.
Buffer chorus(float seconds, int voices, const Score& score, const std::vector<float>& harmonies, Noise& noise) {
    std::vector<Voice> singers;
    for (int v = 0; v < voices; ++v) singers.push_back(randomVoice(harmonies[size_t(v) % harmonies.size()], noise));
    Buffer out(samplesFor(seconds));
    float glide = 1 - std::exp(-float(kControlSamples) / (kGlideSeconds * kRate));
    for (Voice& voice : singers) {
        for (size_t block = 0; block < out.size(); block += kControlSamples) {
            Sung sung = score(timeOf(block) - voice.delay);
            float target =
                kChorusBaseHz * voice.octave * voice.detune * std::exp2((sung.semitones + voice.harmony) / 12);
            voice.hz = voice.hz > 0 ? voice.hz + (target - voice.hz) * glide : target;
            for (int k = 0; k < kControlSamples; ++k) advancePhase(voice.vibratoPhase, voice.vibratoHz);
            float hz = voice.hz * (1 + 0.006f * std::sin(voice.vibratoPhase));
            if (sung.gain == 0 && voice.gain == 0) continue;  // resting between notes
            float gainStep = (sung.gain - voice.gain) / kControlSamples;
            for (size_t i = block; i < std::min(out.size(), block + kControlSamples); ++i) {
                voice.gain += gainStep;
                out[i] += voice.gain * voice.saw.next(hz);
            }
        }
    }
    FormantFilter formants;
    Biquad body = Biquad::lowPass(kVoiceBodyHz);
    for (size_t i = 0; i < out.size(); ++i) {
        bool retune = i % kControlSamples == 0;
        float source = out[i];
        out[i] =
            formants.process(source, retune ? score(timeOf(i)).vowel : Vowel{}, retune) + 0.2f * body.process(source);
    }
    return normalized(std::move(out));
}

// Thousands of voices far away: noise in the speech band, swelling and ebbing slowly.
Buffer crowdBed(float seconds, float brightness, Noise& noise) {
    Buffer out(samplesFor(seconds));
    Biquad low = Biquad::bandPass(400, 0.8f), mid = Biquad::bandPass(1000, 0.9f), high = Biquad::bandPass(2400, 1.0f);
    Biquad ebb = Biquad::lowPass(2.5f), hush = Biquad::lowPass(kCrowdTopHz);
    for (size_t i = 0; i < out.size(); ++i) {
        float n = noise.white();
        float swell = 1 + 20 * ebb.process(noise.white());
        out[i] = hush.process(swell * (low.process(n) + 0.8f * mid.process(n) + brightness * high.process(n)));
    }
    return normalized(std::move(out));
}

// Many hands clapping together: short noise bursts, each clapper a few milliseconds apart.
Buffer claps(const std::vector<float>& times, float seconds, Noise& noise) {
    Buffer out(samplesFor(seconds));
    constexpr int kClappers = 14;
    for (float at : times) {
        for (int c = 0; c < kClappers; ++c) {
            Buffer burst(samplesFor(0.09f));
            Biquad shape = Biquad::bandPass(noise.uniform(1100, 2000), 1.3f);
            for (size_t i = 0; i < burst.size(); ++i) {
                burst[i] = shape.process(noise.white()) * std::exp(-timeOf(i) / 0.022f);
            }
            mixInto(out, burst, std::max(0.0f, at + noise.uniform(-0.012f, 0.012f)), noise.uniform(0.6f, 1.0f));
        }
    }
    return normalized(std::move(out));
}

// A bass drum from the stands: a low thump falling in pitch.
Buffer drum(const std::vector<float>& times, float seconds) {
    Buffer out(samplesFor(seconds));
    for (float at : times) {
        Buffer hit(samplesFor(0.35f));
        float phase = 0;
        for (size_t i = 0; i < hit.size(); ++i) {
            float t = timeOf(i);
            hit[i] = std::sin(advancePhase(phase, 55 + 60 * std::exp(-t / 0.03f))) * std::exp(-t / 0.12f);
        }
        mixInto(out, hit, at);
    }
    return normalized(std::move(out));
}

Buffer fadeOut(Buffer buffer, float seconds) {
    size_t fade = std::min(buffer.size(), samplesFor(seconds));
    for (size_t i = 0; i < fade; ++i) buffer[buffer.size() - 1 - i] *= float(i) / float(fade);
    return buffer;
}

Buffer singingChant(Noise& noise) {
    constexpr float seconds = 3.3f;
    std::vector<Note> tune{{0.0f, 0.42f, 7, kOh}, {0.45f, 0.5f, 4, kEh},  {1.0f, 0.22f, 7, kOh}, {1.25f, 0.22f, 4, kEh},
                           {1.5f, 0.22f, 7, kOh}, {1.75f, 0.22f, 4, kEh}, {2.0f, 0.3f, 5, kOh},  {2.35f, 0.8f, 2, kEh}};
    Score score = [&](float t) { return fromNotes(tune, t); };
    Buffer out = chorus(seconds, 16, score, {0, 0, 12}, noise);
    mixInto(out, crowdBed(seconds, 0.4f, noise), 0, 0.25f);
    return fadeOut(std::move(out), 0.15f);
}

Buffer clappingChant(Noise& noise) {
    constexpr float seconds = 3.7f, beat = 0.3f;
    std::vector<float> clapTimes, drumTimes;
    for (float bar : {0.0f, 6 * beat}) {
        for (float b : {0.0f, 1.0f, 2.0f, 2.5f, 3.0f}) clapTimes.push_back(bar + b * beat);
        for (float b : {0.0f, 2.0f}) drumTimes.push_back(bar + b * beat);
    }
    std::vector<Note> shouts{{4 * beat, 0.3f, 9, kEh}, {10 * beat, 0.45f, 9, kEh}};
    Score score = [&](float t) { return fromNotes(shouts, t); };
    Buffer out = chorus(seconds, 20, score, {0, 0, 12}, noise);
    mixInto(out, claps(clapTimes, seconds, noise), 0, 0.8f);
    mixInto(out, drum(drumTimes, seconds), 0, 0.6f);
    mixInto(out, crowdBed(seconds, 0.4f, noise), 0, 0.15f);
    return fadeOut(std::move(out), 0.1f);
}

Buffer oohAahChant(Noise& noise) {
    constexpr float seconds = 3.6f;
    auto score = [](float t) {
        float rise = std::clamp(t / 1.4f, 0.0f, 1.0f), fall = std::clamp((seconds - 0.1f - t) / 1.2f, 0.0f, 1.0f);
        float vowelShift = std::clamp((t - 1.2f) / 0.6f, 0.0f, 1.0f);
        return Sung{2 * rise, std::min(rise, fall), blend(kOo, kAh, vowelShift)};
    };
    Buffer out = chorus(seconds, 18, score, {0, 4, 7}, noise);
    mixInto(out, crowdBed(seconds, 0.3f, noise), 0, 0.2f);
    return fadeOut(std::move(out), 0.3f);
}

}  // namespace

SoundClip synthGoalCheer() {
    constexpr float seconds = 2.4f;
    Noise noise(201);
    auto score = [](float t) {
        float gain = std::clamp(t / 0.5f, 0.0f, 1.0f) * std::clamp((seconds - t) / 0.9f, 0.0f, 1.0f);
        return Sung{3 * std::min(1.0f, t / 0.6f), gain, blend(kAh, kEh, std::clamp(t - 1.2f, 0.0f, 1.0f))};
    };
    Buffer out = normalized(chorus(seconds, 28, score, {0, 5, 9, 12}, noise), 0.7f);
    Buffer roar = crowdBed(seconds, 1.0f, noise);
    for (size_t i = 0; i < roar.size(); ++i) {
        float t = timeOf(i);
        roar[i] *= std::clamp(0.15f + t / 0.6f, 0.0f, 1.0f) * std::clamp((seconds - t) / 1.0f, 0.0f, 1.0f);
    }
    mixInto(out, roar, 0, 1.0f);
    return toClip(art::kGoalCheer, std::move(out), kCheerPeak);
}

namespace {
SoundClip chantClip(int variant) {
    Noise noise(301 + std::uint32_t(variant));
    switch (variant) {
        case 1:
            return toClip(art::kCrowdChant2, clappingChant(noise), kChantPeak);
        case 2:
            return toClip(art::kCrowdChant3, oohAahChant(noise), kChantPeak);
        default:
            return toClip(art::kCrowdChant1, singingChant(noise), kChantPeak);
    }
}
}  // namespace

SoundClip synthCrowdChant(int variant) { return chantClip(variant); }

}  // namespace tarvenia
