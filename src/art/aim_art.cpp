/*
 * Paints the aiming aids as pictures in memory. Each painter opens a canvas, lays shapes on it
 * from back to front and returns the canvas as an image. Most lengths are shares of the requested
 * size, so the proportions hold at other sizes, but the fan's rim and side lines and the arrow's
 * outline are fixed in pixels. The centred fan is the exception to the painting: it copies the
 * finished plain fan into a larger image.
 */
#include "art/aim_art.h"

#include <cmath>
#include <numbers>

#include "art/raster.h"

namespace tarvenia {
namespace {

using namespace raster;

constexpr float kPi = std::numbers::pi_v<float>;
// Warm yellow reads on every grass stripe and every team colour.
const Color kGlowColour = hexColor(0xffd23f);
const Color kRingColour = hexColor(0xfff3b0);
// The fan opens 20 degrees to each side: wide enough to see, narrow enough to point.
constexpr float kFanHalfAngle = 20.0f * kPi / 180.0f;
// Pale near the unit, deep amber at full reach; no red, which turns brown over the grass.
const Color kFanNear = hexColor(0xfff6c8);
const Color kFanFar = hexColor(0xffb21a);
const Color kFanRim = hexColor(0xff8a12);
constexpr float kArrowHeadShare = 0.3f;  // of the arrow's length
constexpr int kTickCount = 24;
constexpr int kLongTickEvery = 6;

}  // namespace

Image drawSelectionRing(int size) {
    Canvas canvas(size, size);
    Point centre{size * 0.5f, size * 0.5f};
    float radius = size * 0.39f;
    // The widest and faintest ring goes down first; the narrower, more opaque ones then build up
    // brightness towards the same radius.
    draw(canvas, Ring{centre, radius, size * 0.05f}, withAlpha(kGlowColour, 0.55f), size * 0.16f);
    draw(canvas, Ring{centre, radius, size * 0.028f}, withAlpha(kGlowColour, 0.9f));
    draw(canvas, Ring{centre, radius, size * 0.012f}, kRingColour);
    return canvas.toImage();
}

Image drawAimFan(int size) {
    Canvas canvas(size, size);
    Point apex{0, size * 0.5f};
    float reach = size - 2.0f;
    // The far corners lie past the reach so that the disc, not the wedge's straight end, bounds
    // the fan. With corners at the reach itself, that end would cut the arc at about 0.94 of it
    // (cos 20°).
    Polygon wedge{{apex, polar(apex, reach * 1.2f, -kFanHalfAngle), polar(apex, reach * 1.2f, kFanHalfAngle)}};
    Overlap<Disc, Polygon> fan{{apex, reach}, wedge};
    draw(canvas, fan, [&](Point p) {
        float t = length(p - apex) / reach;
        return withAlpha(mix(kFanNear, kFanFar, t), 0.15f + 0.45f * t);
    });
    draw(canvas, Overlap<Ring, Polygon>{{apex, reach - 3, 2.5f}, wedge}, withAlpha(kFanRim, 0.9f));
    for (float side : {-1.0f, 1.0f}) {
        draw(canvas, Capsule{apex, polar(apex, reach - 3, side * kFanHalfAngle), 1.2f}, withAlpha(kFanNear, 0.6f));
    }
    return canvas.toImage();
}

Image drawCentredAimFan(int size) {
    Image fan = drawAimFan(size);
    Image centred(fan.width * 2, fan.width * 2);
    // For a 256 fan the picture is 512 square and top is 128, so the fan's apex at (0, 128) lands
    // on (256, 256), the centre.
    int top = (centred.height - fan.height) / 2;
    for (int y = 0; y < fan.height; ++y)
        for (int x = 0; x < fan.width; ++x) centred.at(fan.width + x, top + y) = fan.at(x, y);
    return centred;
}

Image drawPowerCircle(int size) {
    Canvas canvas(size, size);
    Point centre{size * 0.5f, size * 0.5f};
    float radius = size * 0.45f;
    draw(canvas, Disc{centre, radius}, hexColor(0xffffff, 0.07f));
    draw(canvas, Ring{centre, radius, size * 0.014f}, hexColor(0x000000, 0.3f), size * 0.03f);
    draw(canvas, Ring{centre, radius, size * 0.012f}, hexColor(0xffffff, 0.7f));
    for (int i = 0; i < kTickCount; ++i) {
        float angle = 2 * kPi * float(i) / kTickCount;
        // Ticks 0, 6, 12 and 18 are the long ones, one every 90 degrees.
        float inner = radius * (i % kLongTickEvery == 0 ? 0.8f : 0.88f);
        draw(canvas, Capsule{polar(centre, inner, angle), polar(centre, radius * 0.96f, angle), size * 0.006f},
             hexColor(0xffffff, 0.75f));
    }
    return canvas.toImage();
}

Image drawAimArrow(int width, int height) {
    Canvas canvas(width, height);
    float mid = height * 0.5f, headBase = width * (1 - kArrowHeadShare);
    Capsule shaft{{height * 0.15f, mid}, {headBase + 2, mid}, height * 0.09f};
    Polygon head{{{headBase, height * 0.1f}, {width - 3.0f, mid}, {headBase, height * 0.9f}}};
    Color outline = hexColor(0x1d232b, 0.85f);
    // Both outlines go down before either fill; otherwise the head's outline would draw a dark
    // line across the shaft where the two join.
    draw(canvas, Grown<Capsule>{shaft, 2.5f}, outline);
    draw(canvas, Grown<Polygon>{head, 2.5f}, outline);
    auto paint = [&](Point p) {
        return mix(hexColor(0xffffff), hexColor(0xffc93c), std::fabs(p.y - mid) / mid * 1.6f);
    };
    draw(canvas, shaft, paint);
    draw(canvas, head, paint);
    return canvas.toImage();
}

}  // namespace tarvenia
