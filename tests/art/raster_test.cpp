/*
 * Checks the drawing of shapes, their distances, clipping and blending without any stored
 * reference pictures. Shapes are painted twice, once by draw and once by a plain scan, and the two
 * pixel arrays must be equal. The later cases compare single distances and pixels with values
 * worked out by hand.
 */
#include "art/raster.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tarvenia::raster {
namespace {

// Paints `shape` the slow way: every pixel of the canvas, no skipping.
template <class Shape>
Image paintEveryPixel(const Shape& shape, int size, float feather) {
    Canvas canvas(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Each pixel is measured at its centre, so pixel (0, 0) is sampled at (0.5, 0.5).
            float cover = coverage(shape.distance({x + 0.5f, y + 0.5f}), feather);
            if (cover > 0) canvas.blend(x, y, hexColor(0xffffff), cover);
        }
    }
    return canvas.toImage();
}

template <class Shape>
void expectSameAsEveryPixel(const Shape& shape, float feather, const char* what) {
    constexpr int kSize = 96;
    Canvas canvas(kSize, kSize);
    draw(canvas, shape, hexColor(0xffffff), feather);
    EXPECT_EQ(canvas.toImage().pixels, paintEveryPixel(shape, kSize, feather).pixels) << what;
}

// The drawing loop jumps over pixels far from an edge; it must paint exactly what a full scan does.
TEST(Raster, SkippingAheadPaintsWhatAFullScanPaints) {
    expectSameAsEveryPixel(Disc{{48, 48}, 30}, 1, "disc");
    expectSameAsEveryPixel(Ring{{48, 48}, 40, 2}, 1, "thin ring");
    // The wide feather spreads partial cover over many pixels, so a jump that ignored the feather
    // would drop some of them here.
    expectSameAsEveryPixel(Ring{{48, 48}, 30, 3}, 12, "glowing ring");
    expectSameAsEveryPixel(Box{10, 20, 80, 70, 12}, 1, "rounded box");
    expectSameAsEveryPixel(Capsule{{5, 90}, {90, 8}, 4}, 1, "slanted capsule");
    expectSameAsEveryPixel(star({48, 48}, 40, 16, 5, -1.5708f), 1, "star");
    expectSameAsEveryPixel(Cut<Disc, Disc>{{{40, 48}, 30}, {{52, 48}, 26}}, 1, "crescent");
    expectSameAsEveryPixel(Cut<Box, Grown<Box>>{{0, 0, 96, 96, 10}, {{0, 0, 96, 96, 10}, -4}}, 1, "frame");
    expectSameAsEveryPixel(Overlap<Ring, Box>{{{0, 0}, 50, 2}, {0, 0, 96, 30}}, 1, "clipped arc");
}

TEST(Raster, PolygonIsNegativeInsideAndExactOutside) {
    Polygon square{{{10, 10}, {30, 10}, {30, 30}, {10, 30}}};
    EXPECT_FLOAT_EQ(square.distance({20, 20}), -10);
    EXPECT_FLOAT_EQ(square.distance({40, 20}), 10);
    // The nearest point is the corner (30, 30), 3 away in x and 4 in y, so the distance is 5.
    EXPECT_FLOAT_EQ(square.distance({33, 34}), 5);
    Polygon concave{{{0, 0}, {40, 0}, {40, 40}, {30, 40}, {30, 10}, {10, 10}, {10, 40}, {0, 40}}};
    // The point lies within the polygon's bounding box but between its two arms, so a box test
    // would get it wrong.
    EXPECT_GT(concave.distance({20, 30}), 0) << "the notch is outside";
    EXPECT_LT(concave.distance({5, 30}), 0);
}

TEST(Raster, ClipKeepsTheInsideAndClearsTheOutside) {
    Canvas canvas(64, 64);
    draw(canvas, Box{0, 0, 64, 64}, hexColor(0x336699));
    clipTo(canvas, Disc{{32, 32}, 31.5f});
    Image image = canvas.toImage();
    EXPECT_EQ(image.at(32, 32), Image::pack(hexColor(0x336699)));
    // This pixel's centre is about 30.5 from the disc's centre, a full unit inside the radius.
    EXPECT_EQ(image.at(1, 32), Image::pack(hexColor(0x336699)));
    EXPECT_EQ(image.at(0, 0) >> 24, 0u);
    EXPECT_EQ(image.at(63, 63) >> 24, 0u);
}

TEST(Raster, CanvasBlendsSourceOverWithStraightAlphaOut) {
    Canvas canvas(1, 1);
    canvas.blend(0, 0, hexColor(0xff0000), 1);
    canvas.blend(0, 0, hexColor(0x0000ff, 0.5f), 1);
    Color c = canvas.pixel(0, 0);
    // Half-covering blue over opaque red leaves red at 1 * (1 - 0.5) and alpha at 0.5 + 1 * 0.5 =
    // 1.
    EXPECT_NEAR(c.r, 0.5f, 1e-6);
    EXPECT_NEAR(c.b, 0.5f, 1e-6);
    EXPECT_NEAR(c.a, 1.0f, 1e-6);
    Canvas clear(1, 1);
    clear.blend(0, 0, hexColor(0x00ff00), 0.25f);
    // With premultiplied output, green would read 0.25 here.
    EXPECT_NEAR(clear.pixel(0, 0).g, 1.0f, 1e-6) << "a faint pixel keeps its full colour";
    EXPECT_NEAR(clear.pixel(0, 0).a, 0.25f, 1e-6);
}

}  // namespace
}  // namespace tarvenia::raster
