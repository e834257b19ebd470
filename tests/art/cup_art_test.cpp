#include "art/cup_art.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace tarvenia {
namespace {

constexpr int kSize = 256;
constexpr int kLeagues[] = {1, 2, 3, 4};

int alphaOf(std::uint32_t pixel) { return int(pixel >> 24); }
float channel(std::uint32_t pixel, int shift) { return float((pixel >> shift) & 255) / 255; }
float luminance(std::uint32_t p) {
    return 0.2126f * channel(p, 0) + 0.7152f * channel(p, 8) + 0.0722f * channel(p, 16);
}
// How far the colour is from grey, 0 to 1.
float chroma(std::uint32_t p) {
    auto [low, high] = std::minmax({channel(p, 0), channel(p, 8), channel(p, 16)});
    return high - low;
}

std::vector<bool> maskOf(const Image& image, int minAlpha) {
    std::vector<bool> mask;
    for (std::uint32_t p : image.pixels) mask.push_back(alphaOf(p) >= minAlpha);
    return mask;
}

int countWhere(const std::vector<bool>& mask) { return int(std::count(mask.begin(), mask.end(), true)); }

struct Tone {
    float meanLuminance = 0, spread = 0, meanChroma = 0;
};

// Over the pixels `where` picks out of `image`.
Tone toneOf(const Image& image, const std::vector<bool>& where) {
    Tone tone;
    float low = 1, high = 0;
    for (size_t i = 0; i < image.pixels.size(); ++i) {
        if (!where[i]) continue;
        float l = luminance(image.pixels[i]);
        tone.meanLuminance += l;
        tone.meanChroma += chroma(image.pixels[i]);
        low = std::min(low, l);
        high = std::max(high, l);
    }
    int n = countWhere(where);
    return {tone.meanLuminance / float(n), high - low, tone.meanChroma / float(n)};
}

// Each league has a trophy of its own shape: any two outlines differ over at least 5% of the
// picture (measured at 256 px: 9.7% for the closest pair, the classic cup and the wide bowl).
TEST(CupArt, EveryLeagueHasItsOwnShape) {
    std::vector<std::vector<bool>> masks;
    for (int league : kLeagues) masks.push_back(maskOf(drawLeagueCup(league, CupLook::Won, kSize), 128));
    for (size_t a = 0; a < masks.size(); ++a) {
        for (size_t b = a + 1; b < masks.size(); ++b) {
            int differing = 0;
            for (size_t i = 0; i < masks[a].size(); ++i) differing += masks[a][i] != masks[b][i];
            EXPECT_GT(differing, kSize * kSize / 20) << "leagues " << kLeagues[a] << " and " << kLeagues[b];
        }
    }
}

// The shadow of an unwon cup is the won cup's body exactly, flat and dark. Measured at 256 px:
// the silhouette's mean luminance 0.17 with a spread of 0.06 and a chroma of 0.03; the won cups'
// bodies 0.50 (bronze) to 0.72 with spreads of 0.74 to 0.80. The shadow's soft edge adds 5 to 6%
// to its body, where a glow would add far more.
TEST(CupArt, ASilhouetteIsTheWonCupsBodyFlatAndDark) {
    for (int league : kLeagues) {
        SCOPED_TRACE(league);
        Image won = drawLeagueCup(league, CupLook::Won, kSize);
        Image shadow = drawLeagueCup(league, CupLook::Silhouette, kSize);
        std::vector<bool> body = maskOf(shadow, 255), wonOpaque = maskOf(won, 255);
        int onlyWon = 0;
        for (size_t i = 0; i < body.size(); ++i) {
            EXPECT_TRUE(!body[i] || wonOpaque[i]) << "pixel " << i << " of the shadow lies off the won cup";
            onlyWon += wonOpaque[i] && !body[i];
        }
        EXPECT_LE(onlyWon, countWhere(body) / 200) << "the won cup's body reaches past the shadow";
        EXPECT_LE(countWhere(maskOf(shadow, 1)), countWhere(body) * 11 / 10) << "the shadow is more than its edge";

        Tone dark = toneOf(shadow, body), lit = toneOf(won, body);
        EXPECT_LT(dark.meanLuminance, 0.25f);
        EXPECT_LT(dark.spread, 0.1f);
        EXPECT_LT(dark.meanChroma, 0.06f);
        EXPECT_GT(lit.meanLuminance, 0.45f);
        EXPECT_GT(lit.spread, 0.4f);
    }
}

// A won cup shines: its glow and rays light well beyond its body, at least 5% of the picture at a
// quarter opacity or more (measured: 8.8% for the grand trophy, the least).
TEST(CupArt, AWonCupShinesBeyondItsBody) {
    for (int league : kLeagues) {
        std::vector<bool> shadow = maskOf(drawLeagueCup(league, CupLook::Silhouette, kSize), 1);
        std::vector<bool> lit = maskOf(drawLeagueCup(league, CupLook::Won, kSize), 64);
        int litOutside = 0;
        for (size_t i = 0; i < lit.size(); ++i) litOutside += lit[i] && !shadow[i];
        EXPECT_GT(litOutside, kSize * kSize / 20) << league;
    }
}

using Rgb = std::array<float, 3>;

Rgb meanColour(const Image& image, const std::vector<bool>& where) {
    Rgb sum{};
    for (size_t i = 0; i < image.pixels.size(); ++i) {
        if (!where[i]) continue;
        for (int c = 0; c < 3; ++c) sum[c] += channel(image.pixels[i], 8 * c);
    }
    for (float& c : sum) c /= float(countWhere(where));
    return sum;
}

float largestChannelGap(Rgb a, Rgb b) {
    return std::max({std::fabs(a[0] - b[0]), std::fabs(a[1] - b[1]), std::fabs(a[2] - b[2])});
}

// The plaques share one outline and differ in tint, all dim; the stage behind a won cup is bright
// and warm. Measured: plaques 0.17 to 0.22 luminance, their mean colours 15 apart (of 255) in some
// channel at the closest; the stage 0.77 with red 114 above blue.
TEST(CupArt, PlaquesAreDimAndTintedPerLeagueAndTheWonStageIsBrightAndWarm) {
    constexpr int kWidth = 288, kHeight = 320;
    Image stage = drawCupBackground(CupBackdrop::wonStage(), kWidth, kHeight);
    std::vector<bool> face = maskOf(stage, 255);
    EXPECT_EQ(alphaOf(stage.at(0, 0)), 0) << "rounded corner";
    EXPECT_EQ(alphaOf(stage.at(kWidth / 2, kHeight / 2)), 255);
    EXPECT_GT(toneOf(stage, face).meanLuminance, 0.6f);
    Rgb warm = meanColour(stage, face);
    EXPECT_GT(warm[0] - warm[2], 60.0f / 255);

    std::vector<Rgb> tints;
    for (int league : kLeagues) {
        Image plaque = drawCupBackground(CupBackdrop::plaque(league), kWidth, kHeight);
        EXPECT_EQ(maskOf(plaque, 255), face) << league;
        EXPECT_LT(toneOf(plaque, face).meanLuminance, 0.25f) << league;
        Rgb tint = meanColour(plaque, face);
        for (size_t other = 0; other < tints.size(); ++other)
            EXPECT_GT(largestChannelGap(tint, tints[other]), 8.0f / 255)
                << "leagues " << league << " and " << other + 1;
        tints.push_back(tint);
    }
}

}  // namespace
}  // namespace tarvenia
