/*
 * Draws the penalty lights and the helper arrow from raster shapes and registers a maker for each
 * with the picture library. The lights go through one routine that stacks shadow, rim, face,
 * shading and mark from back to front; the arrow paints a shadow and then a fill from the same
 * geometry. A maker builds its own canvas and returns it as an image, so the makers share nothing
 * but constants.
 */
#include "art/penalty_art.h"

#include <tuple>

#include "art/raster.h"

namespace tarvenia::art {

namespace {
using namespace raster;

constexpr int kLightSize = 96;
constexpr int kArrowWidth = 96;
constexpr int kArrowHeight = 256;
const Color kShadow = hexColor(0x000000, 0.35f);
const Color kWhite = hexColor(0xffffff);

enum class Mark { None, Tick, Cross };

// A lit dome with a rim, and a white mark on its face.
Image drawLight(Color face, Color rim, Mark mark) {
    Canvas canvas(kLightSize, kLightSize);
    float r = kLightSize * 0.42f;
    Point c{kLightSize * 0.5f, kLightSize * 0.5f};
    // The shadow still fits the canvas: its lower edge lies at 48 + 2 + 42.32 = 92.32, and half of
    // the feather of 4 adds 2 more, short of 96.
    draw(canvas, Disc{c + Point{0, 2}, r + 2}, kShadow, 4);
    draw(canvas, Disc{c, r}, rim);
    draw(canvas, Disc{c, r * 0.82f}, face);
    shadeSphere(canvas, c, r * 0.82f, 0.3f, 0.3f);
    float w = r * 0.13f;
    if (mark == Mark::Tick) {
        // Both strokes end at b, so their round ends close the elbow. As y grows downwards, b is
        // the lowest point.
        Point a = c + Point{-r * 0.42f, 0}, b = c + Point{-r * 0.1f, r * 0.32f}, d = c + Point{r * 0.45f, -r * 0.36f};
        draw(canvas, Capsule{a, b, w}, kWhite);
        draw(canvas, Capsule{b, d, w}, kWhite);
    } else if (mark == Mark::Cross) {
        float k = r * 0.33f;
        draw(canvas, Capsule{c + Point{-k, -k}, c + Point{k, k}, w}, kWhite);
        draw(canvas, Capsule{c + Point{-k, k}, c + Point{k, -k}, w}, kWhite);
    }
    return canvas.toImage();
}

// Up and down along the goal line: a shaft with a head at each end.
Image drawHelperArrow() {
    Canvas canvas(kArrowWidth, kArrowHeight);
    float cx = kArrowWidth * 0.5f, head = kArrowWidth * 0.42f, top = 8, bottom = kArrowHeight - 8.0f;
    auto arrow = [&](Point shift) {
        Polygon up{{Point{cx, top} + shift, Point{cx + head, top + head * 1.1f} + shift,
                    Point{cx - head, top + head * 1.1f} + shift}};
        Polygon down{{Point{cx, bottom} + shift, Point{cx - head, bottom - head * 1.1f} + shift,
                      Point{cx + head, bottom - head * 1.1f} + shift}};
        // The shaft runs about 4 pixels past each head's base (48.3 against 52.4), so no seam
        // shows, and its round end stays hidden inside the head.
        Capsule shaft{Point{cx, top + head} + shift, Point{cx, bottom - head} + shift, kArrowWidth * 0.12f};
        return std::tuple{up, down, shaft};
    };
    // All shadow parts go down before the fill, or one part's shadow would darken another's
    // yellow.
    auto [su, sd, ss] = arrow({3, 4});
    for (const Polygon& p : {su, sd}) draw(canvas, p, kShadow, 4);
    draw(canvas, ss, kShadow, 4);
    auto [u, d, s] = arrow({0, 0});
    Color fill = hexColor(0xffd23c);
    for (const Polygon& p : {u, d}) draw(canvas, p, fill);
    draw(canvas, s, fill);
    return canvas.toImage();
}
}  // namespace

void addPenaltyArt(PictureLibrary& pictures) {
    pictures.addMaker(kPenaltyLightEmpty, [] { return drawLight(hexColor(0x39424d), hexColor(0x1c2127), Mark::None); });
    pictures.addMaker(kPenaltyLightScored, [] { return drawLight(hexColor(0x2fb457), hexColor(0x14592a), Mark::Tick); });
    pictures.addMaker(kPenaltyLightMissed,
                      [] { return drawLight(hexColor(0xd9473a), hexColor(0x6e1d16), Mark::Cross); });
    pictures.addMaker(kPenaltyHelperArrow, drawHelperArrow);
}

}  // namespace tarvenia::art
