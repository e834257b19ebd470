/*
 * Synthesizes every recipe once for the whole suite, then checks the clips' names, lengths,
 * loudness and repeatability. The tests share that one list and only read it, so they can run in
 * any order. The test of music and effect kinds is the exception: it loads its own sound bank and
 * looks at no shared clip.
 */
#include "art/sound_synth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <set>

#include "art/art_library.h"
#include "art/art_names.h"

namespace tarvenia {
namespace {

struct Expected {
    float shortest, longest;  // seconds
};

// The length test looks each clip up here by name, so a new clip needs a row or that test fails.
const std::map<std::string, Expected> kExpected{
    {art::kStartWhistle, {0.5f, 1.5f}}, {art::kEndWhistle, {1.5f, 3.0f}},  {art::kUnitBallHit, {0.05f, 0.4f}},
    {art::kPostHit, {0.4f, 1.6f}},      {art::kGoalCheer, {1.8f, 3.0f}},   {art::kCrowdChant1, {2.0f, 4.0f}},
    {art::kCrowdChant2, {2.0f, 4.0f}},  {art::kCrowdChant3, {2.0f, 4.0f}}, {art::kTap, {0.02f, 0.15f}},
    {art::kCoins, {0.3f, 2.0f}},
};

class SynthesizedClips : public testing::Test {
protected:
    static void SetUpTestSuite() {
        // Clips are kept in recipe order, which lets RepeatExactly pair clip i with recipe i.
        for (const SoundRecipe& recipe : soundRecipes()) clips_.push_back(recipe.synthesize());
    }
    static inline std::vector<SoundClip> clips_;
};

TEST_F(SynthesizedClips, AreTheNamedClipsOnceEach) {
    std::set<std::string> names;
    // A repeated name makes insert report false; the set comparison below could not show it,
    // because a set drops duplicates.
    for (const SoundClip& clip : clips_) EXPECT_TRUE(names.insert(clip.name).second) << clip.name;
    EXPECT_EQ(names, std::set<std::string>(art::kClips.begin(), art::kClips.end()));
}

// The crowd's chants follow the music volume; the goal cheer and every other clip are effects. The
// bank the game loads is asked, before any clip is synthesized, as a match would find them.
TEST_F(SynthesizedClips, OnlyTheCrowdsChantsAreMusic) {
    const std::set<std::string> music{art::kCrowdChant1, art::kCrowdChant2, art::kCrowdChant3};
    PictureLibrary pictures;
    SoundBank sounds;
    loadArt(pictures, sounds, {}, {});
    for (const char* name : art::kClips) {
        const SoundClip* clip = sounds.find(name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_EQ(clip->kind, music.count(name) ? SoundKind::Music : SoundKind::Effect) << name;
    }
}

TEST_F(SynthesizedClips, LastTheirExpectedTime) {
    for (const SoundClip& clip : clips_) {
        // Stops before at() would throw for a name with no row.
        ASSERT_TRUE(kExpected.count(clip.name)) << clip.name;
        Expected expected = kExpected.at(clip.name);
        EXPECT_GE(clip.seconds(), expected.shortest) << clip.name;
        EXPECT_LE(clip.seconds(), expected.longest) << clip.name;
    }
}

TEST_F(SynthesizedClips, AreAudibleAndNeverClip) {
    for (const SoundClip& clip : clips_) {
        int peak = 0;
        double energy = 0;
        for (std::int16_t s : clip.samples()) {
            // A sample of -32768 counts as 32768 here, which the full-scale check below refuses.
            peak = std::max(peak, std::abs(int(s)));
            energy += double(s) * s;
        }
        // Dividing by 32768 puts the result on a scale of 0 to 1, so the 0.02 limit is about 655
        // sample steps.
        double rms = std::sqrt(energy / double(clip.samples().size())) / 32768.0;
        EXPECT_GE(peak, int(0.3 * 32767)) << clip.name;
        EXPECT_LT(peak, 32767) << clip.name << " reaches full scale";
        EXPECT_GT(rms, 0.02) << clip.name << " is nearly silent";
        EXPECT_EQ(clip.samples().back(), 0) << clip.name << " ends with a click";
    }
}

TEST_F(SynthesizedClips, RepeatExactly) {
    std::vector<SoundRecipe> recipes = soundRecipes();
    // Both lists are indexed together below, so unequal sizes must end the test here.
    ASSERT_EQ(recipes.size(), clips_.size());
    for (size_t i = 0; i < recipes.size(); ++i) {
        EXPECT_EQ(clips_[i].name, recipes[i].name) << "a clip is found under the name it was made with";
        EXPECT_EQ(clips_[i].samples().size(), recipes[i].sampleCount) << clips_[i].name << " is not as long as it says";
        // The second synthesis must match sample for sample, so noise in a recipe has to come from
        // a repeatable source.
        EXPECT_EQ(recipes[i].synthesize().samples(), clips_[i].samples()) << clips_[i].name;
    }
}

}  // namespace
}  // namespace tarvenia
