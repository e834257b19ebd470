/*
 * Checks the allocator that hands out rectangles of an atlas page. One test fills a page and
 * compares every pair of rectangles for overlap; the other gives space back and requires that it
 * merges into a whole page again.
 */
#include "platform/sdl/sdl_atlas_packer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace tarvenia {
namespace {

constexpr int kPage = 256;

// Edges are half-open, so neighbours may touch: a rectangle ending at x = 30 does not overlap one
// starting there.
bool overlap(const PixelRect& a, const PixelRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

bool inside(const PixelRect& r) { return r.x >= 0 && r.y >= 0 && r.x + r.width <= kPage && r.y + r.height <= kPage; }

TEST(AtlasPacker, PlacesWithoutOverlapUntilFull) {
    AtlasPacker packer(kPage, kPage);
    std::vector<PixelRect> placed;
    while (auto r = packer.allocate(30, 20)) placed.push_back(*r);
    // A plain grid would hold 8 across and 12 down, 96 in all; the packer must do at least as
    // well.
    EXPECT_GE(placed.size(), std::size_t((kPage / 30) * (kPage / 20)));
    for (std::size_t i = 0; i < placed.size(); ++i) {
        EXPECT_TRUE(inside(placed[i]));
        for (std::size_t j = i + 1; j < placed.size(); ++j) EXPECT_FALSE(overlap(placed[i], placed[j])) << i << " " << j;
    }
    EXPECT_FALSE(packer.allocate(kPage + 1, 1)) << "too wide for any page";
    EXPECT_FALSE(packer.allocate(0, 5));
}

TEST(AtlasPacker, ReleasedSpaceIsReusedAndMergesBackIntoTheWholePage) {
    AtlasPacker packer(kPage, kPage);
    std::mt19937 random(7);
    std::uniform_int_distribution<int> side(4, 60);
    std::vector<PixelRect> placed;
    for (int i = 0; i < 60; ++i)
        if (auto r = packer.allocate(side(random), side(random))) placed.push_back(*r);
    ASSERT_GT(placed.size(), 20u);

    PixelRect freed = placed.back();
    placed.pop_back();
    packer.release(freed);
    auto again = packer.allocate(freed.width, freed.height);
    ASSERT_TRUE(again);
    for (const PixelRect& other : placed) EXPECT_FALSE(overlap(*again, other));
    placed.push_back(*again);

    // Released in a shuffled order, so merging cannot depend on undoing the allocations in
    // reverse.
    std::shuffle(placed.begin(), placed.end(), random);
    for (const PixelRect& r : placed) packer.release(r);
    EXPECT_EQ(packer.freeArea(), (long long)kPage * kPage);
    // The free area could add up while still split in pieces; only one merged rectangle can
    // satisfy this.
    EXPECT_EQ(packer.allocate(kPage, kPage), (PixelRect{0, 0, kPage, kPage}));
}

}  // namespace
}  // namespace tarvenia
