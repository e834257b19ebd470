/*
 * Draws the badge of each shipped team and checks its shape, its dark rim and how far it differs
 * from the others. The ShippedBadges tests share one set of badges, drawn once because both tests
 * walk through all of them. A separate test covers flag patterns apart from the team list, with
 * each number of colours they accept.
 */
#include "art/badge_art.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "art/flag_patterns.h"

namespace tarvenia {
namespace {

int alphaOf(std::uint32_t pixel) { return int(pixel >> 24); }

// Summed channel difference of two pixels, 0..1020.
int pixelDistance(std::uint32_t a, std::uint32_t b) {
    // Goes through the four bytes, alpha included. Opaque black against opaque white gives 3 * 255
    // = 765; only a difference in alpha as well can bring it to 1020.
    int sum = 0;
    for (int shift = 0; shift < 32; shift += 8) sum += std::abs(int((a >> shift) & 255) - int((b >> shift) & 255));
    return sum;
}

// Share of pixels that differ enough for a player to see.
float visibleDifference(const Image& a, const Image& b) {
    // A distance of exactly 60 doesn't count as visible. Both images must have the same size,
    // since b is indexed by the pixel count of a.
    int differing = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i) differing += pixelDistance(a.pixels[i], b.pixels[i]) > 60;
    return float(differing) / float(a.pixels.size());
}

class ShippedBadges : public testing::Test {
protected:
    static void SetUpTestSuite() {
        TeamListResult list = loadTeamList(assetDir() / "teams.txt");
        ASSERT_EQ(list.error, "");
        teams_ = list.teams;
        for (const TeamInfo& team : teams_) badges_.push_back(drawBadge(team, kBadgeSize));
    }
    static inline std::vector<TeamInfo> teams_;
    // Parallel to teams_: badge i belongs to team i, which is how failures get their team name.
    static inline std::vector<Image> badges_;
};

TEST_F(ShippedBadges, AreRoundWithClearCornersAndSolidMiddle) {
    // Tied to the number of teams in teams.txt, so adding or removing a team there means changing
    // this count.
    ASSERT_EQ(badges_.size(), 52u);
    int last = kBadgeSize - 1, middle = kBadgeSize / 2;
    for (size_t i = 0; i < badges_.size(); ++i) {
        const Image& badge = badges_[i];
        ASSERT_EQ(badge.width, kBadgeSize);
        ASSERT_EQ(badge.height, kBadgeSize);
        for (auto [x, y] : {std::pair{0, 0}, {last, 0}, {0, last}, {last, last}, {10, 10}}) {
            EXPECT_EQ(alphaOf(badge.at(x, y)), 0) << teams_[i].name << " at " << x << "," << y;
        }
        EXPECT_EQ(alphaOf(badge.at(middle, middle)), 255) << teams_[i].name;
        // The antialiased edge: partly covered pixels where the circle crosses the top row band.
        int partial = 0;
        for (int x = 0; x < kBadgeSize; ++x) partial += alphaOf(badge.at(x, 1)) > 0 && alphaOf(badge.at(x, 1)) < 255;
        EXPECT_GT(partial, 0) << teams_[i].name;
        // A dark rim just inside the edge, on every side.
        for (auto [x, y] : {std::pair{middle, 1}, {middle, last - 1}, {1, middle}, {last - 1, middle}}) {
            std::uint32_t p = badge.at(x, y);
            // The three colour channels together stay below 150, an average below 50 of 255. The
            // points lie one pixel in from each side.
            EXPECT_LT(int(p & 255) + int((p >> 8) & 255) + int((p >> 16) & 255), 150) << teams_[i].name;
        }
    }
}

TEST_F(ShippedBadges, AreVisiblyDifferentFromEachOther) {
    for (size_t a = 0; a < badges_.size(); ++a) {
        // Starting at a + 1 compares each pair once and no badge with itself: 52 badges make 52 *
        // 51 / 2 = 1326 pairs.
        for (size_t b = a + 1; b < badges_.size(); ++b) {
            EXPECT_GT(visibleDifference(badges_[a], badges_[b]), 0.05f) << teams_[a].name << " vs " << teams_[b].name;
        }
    }
}

TEST(Badge, EveryPatternDrawsWithEachColourCountItTakes) {
    const std::vector<Color> palette{Color::rgb(200, 20, 30), Color::rgb(250, 250, 250), Color::rgb(20, 40, 160)};
    for (std::string_view pattern : flagPatternNames()) {
        ColourCount range = *flagPatternColours(pattern);
        // The palette has three colours, so a pattern that takes more would need a longer one; the
        // copy below would otherwise run past its end. For a count of 2 the team gets the first
        // two colours.
        for (int count = range.least; count <= range.most; ++count) {
            TeamInfo team{0, "Test", std::string(pattern), {palette.begin(), palette.begin() + count}};
            Image badge = drawBadge(team, 64);
            EXPECT_EQ(alphaOf(badge.at(32, 32)), 255) << pattern;
            EXPECT_EQ(alphaOf(badge.at(0, 0)), 0) << pattern;
            EXPECT_EQ(badge.pixels, drawBadge(team, 64).pixels) << pattern << ": drawing must repeat exactly";
        }
    }
}

}  // namespace
}  // namespace tarvenia
