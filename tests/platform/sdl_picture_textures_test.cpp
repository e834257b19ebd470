/*
 * Checks two operations on pixels in memory, without a window or a texture. One gives transparent
 * pixels the colour of visible neighbours; the other cuts a picture to its inscribed ellipse by
 * lowering alpha. In both the colour under a clear pixel matters, because filtering blends it into
 * the edge, so the tests look at alpha and colour separately.
 */
#include "platform/sdl/sdl_picture_textures.h"

#include <gtest/gtest.h>

namespace tarvenia {
namespace {

// Pixels hold alpha in the top byte, then blue, green and red, so 0xFF0000FF is opaque red.
constexpr std::uint32_t kClear = 0x00000000u;
constexpr std::uint32_t kOpaqueRed = 0xFF0000FFu;
constexpr std::uint32_t kOpaqueBlue = 0xFFFF0000u;

std::uint32_t alpha(std::uint32_t pixel) { return pixel >> 24; }
std::uint32_t rgb(std::uint32_t pixel) { return pixel & 0x00FFFFFFu; }

TEST(BleedIntoTransparent, ClearPixelsTakeTheirVisibleNeighboursColour) {
    Image image(4, 1, kClear);
    image.at(0, 0) = kOpaqueRed;
    image.at(2, 0) = kOpaqueBlue;
    Image bled = bleedIntoTransparent(image);
    EXPECT_EQ(bled.at(0, 0), kOpaqueRed) << "visible pixels stay as they are";
    EXPECT_EQ(bled.at(3, 0), kOpaqueBlue & 0x00FFFFFFu);
    EXPECT_EQ(alpha(bled.at(1, 0)), 0u) << "and clear ones stay clear";
    // Each channel is averaged and rounded down: (255 + 0) / 2 gives 127, which is 0x7F.
    EXPECT_EQ(rgb(bled.at(1, 0)), 0x7F007Fu) << "the average of red and blue";
}

TEST(BleedIntoTransparent, LeavesPixelsFarFromAnyShapeAlone) {
    Image image(5, 1, 0x00123456u);
    image.at(0, 0) = kOpaqueRed;
    Image bled = bleedIntoTransparent(image);
    EXPECT_EQ(bled.at(4, 0), 0x00123456u);
}

TEST(CutToDisc, KeepsTheInscribedCircleWithASoftEdge) {
    Image disc = cutToDisc(Image(64, 64, kOpaqueRed));
    EXPECT_EQ(disc.at(32, 32), kOpaqueRed);
    EXPECT_EQ(disc.at(32, 1), kOpaqueRed) << "just inside the top of the circle";
    EXPECT_EQ(alpha(disc.at(0, 0)), 0u) << "corners are cut away";
    // The centre of this pixel lies about 36 from the middle of the picture, beyond the radius of
    // 32.
    EXPECT_EQ(alpha(disc.at(6, 6)), 0u);
    std::uint32_t edge = alpha(disc.at(32, 0));
    EXPECT_GT(edge, 0u);
    EXPECT_LT(edge, 255u) << "the rim is antialiased";
    EXPECT_EQ(rgb(disc.at(0, 0)), rgb(kOpaqueRed)) << "colour is kept under the cut, so filtering stays clean";
}

TEST(CutToDisc, ScalesExistingAlphaAndFollowsNonSquarePictures) {
    Image wide = cutToDisc(Image(40, 20, 0x80FFFFFFu));
    EXPECT_EQ(alpha(wide.at(20, 10)), 0x80u);
    EXPECT_EQ(alpha(wide.at(1, 10)), 0x80u) << "the ellipse reaches the left edge";
    // With half axes 20 and 10, this pixel gives (15.5 / 20)² + (8.5 / 10)² = 1.32, which is above
    // 1 and so outside.
    EXPECT_EQ(alpha(wide.at(4, 1)), 0u);
}

}  // namespace
}  // namespace tarvenia
