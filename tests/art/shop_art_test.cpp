/*
 * Draws the shop's pictures at their real sizes and judges them by sampled pixels and pixel counts
 * instead of stored images. The helpers build on channel, which unpacks one byte: near compares a
 * pixel with a colour, pixelsNear counts such matches, and covered counts pixels by alpha alone.
 */
#include "art/shop_art.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace tarvenia {
namespace {

// Callers read red at shift 0, green at 8, blue at 16 and alpha at 24, each from 0 to 255.
int channel(std::uint32_t pixel, int shift) { return int((pixel >> shift) & 255); }
// Each colour channel may be off by up to 39 steps, but alpha must be exactly 255, so
// half-transparent edge pixels never match. For a red of 0.96 the target is 244 and 205 to 255
// pass.
bool near(std::uint32_t pixel, Color c) {
    return std::abs(channel(pixel, 0) - int(c.r * 255)) < 40 && std::abs(channel(pixel, 8) - int(c.g * 255)) < 40 &&
           std::abs(channel(pixel, 16) - int(c.b * 255)) < 40 && channel(pixel, 24) == 255;
}
int covered(const Image& image) {
    int n = 0;
    for (std::uint32_t p : image.pixels) n += channel(p, 24) > 128;
    return n;
}

// The card is white where the item stands, so that the bought tint shows as itself.
TEST(ShopArt, TheCardIsWhiteInTheMiddleAndClearInItsCorners) {
    const Image card = drawShopCard(kShopCardWidth, kShopCardHeight);
    EXPECT_TRUE(near(card.at(card.width / 2, card.height / 2), Color{0.96f, 0.97f, 0.98f, 1}));
    EXPECT_EQ(channel(card.at(0, 0), 24), 0);
}

TEST(ShopArt, AKitWearsTheTeamsColoursBodyFirstThenSleeves) {
    const TeamInfo team{0, "Test", "vertical-bicolour", {Color{1, 0, 0, 1}, Color{0, 0, 1, 1}}};
    const Image kit = drawKit(team, kKitSize);
    EXPECT_TRUE(near(kit.at(kKitSize / 2, kKitSize * 6 / 10), team.colors[0])) << "body";
    EXPECT_TRUE(near(kit.at(kKitSize * 15 / 100, kKitSize * 38 / 100), team.colors[1])) << "left sleeve";
    EXPECT_TRUE(near(kit.at(kKitSize * 85 / 100, kKitSize * 38 / 100), team.colors[1])) << "right sleeve";
    EXPECT_EQ(channel(kit.at(2, kKitSize - 3), 24), 0) << "clear below the sleeves";
}

int pixelsNear(const Image& image, Color c) {
    int n = 0;
    // The bool adds 1 for each match.
    for (std::uint32_t p : image.pixels) n += near(p, c);
    return n;
}

// The keeper (the first spot) is gold and the others blue, each on its own spot: moving one spot
// changes the picture, and an empty pitch has neither colour.
TEST(ShopArt, AFormationCardShowsItsUnitsOnTheirSpots) {
    const Color gold = Color::rgb(0xf5, 0xc2, 0x32), blue = Color::rgb(0x2f, 0x6f, 0xd6);
    const std::vector<Vec2> spots{{-15, 0}, {-10, 5}, {-10, -5}, {-4.5f, 2}, {-4.5f, -2}};
    const Image card = drawFormationCard(spots, kFormationCardWidth, kFormationCardHeight);
    const Image empty = drawFormationCard({}, kFormationCardWidth, kFormationCardHeight);
    EXPECT_GT(pixelsNear(card, gold), 0);
    // Four equal markers would give a ratio near four, so asking for more than three leaves some
    // slack.
    EXPECT_GT(pixelsNear(card, blue), 3 * pixelsNear(card, gold)) << "four units to one keeper";
    EXPECT_EQ(pixelsNear(empty, gold), 0);
    EXPECT_EQ(pixelsNear(empty, blue), 0);
    std::vector<Vec2> moved = spots;
    // Only this spot differs from the first card, so a changed picture must come from it.
    moved[3] = {-7, 2};
    EXPECT_NE(card.pixels, drawFormationCard(moved, kFormationCardWidth, kFormationCardHeight).pixels);
}

TEST(ShopArt, ABiggerPileCoversMore) {
    const int small = covered(drawCoinPile(4, kCoinPileSize)), middle = covered(drawCoinPile(7, kCoinPileSize)),
              big = covered(drawCoinPile(13, kCoinPileSize));
    EXPECT_LT(small, middle);
    EXPECT_LT(middle, big);
    // Without this check an empty smallest pile would still satisfy the two comparisons above.
    EXPECT_GT(small, 0);
}

}  // namespace
}  // namespace tarvenia
