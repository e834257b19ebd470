/*
 * Paints the widget kit's pictures in code, each on a canvas of its own that becomes an Image at
 * the end. Layers go back to front, shadow and rim before face and highlights, so the order of the
 * draw calls decides what covers what. Icon measures are fractions of the size, while several
 * borders and lines keep a fixed width in pixels. The coin, arrow, lock and tick share one round
 * badge; no state is kept between calls.
 */
#include "art/widget_art.h"

#include <algorithm>
#include <cmath>

#include "art/raster.h"

namespace tarvenia {
namespace {

using namespace raster;

const Color kGold = hexColor(0xf5c232), kGoldLight = hexColor(0xffe58a), kGoldDark = hexColor(0xb07a0c);
const Color kWhite = hexColor(0xffffff);
const Color kInk = hexColor(0x16202c);

// Gives a fill that is asked for a colour point by point, so it captures by value to outlive this
// call. A point at top gets `from` and one at bottom gets `to`; the two heights must differ, as
// their difference is the divisor.
auto verticalBlend(float top, float bottom, Color from, Color to) {
    return [=](Point p) { return mix(from, to, (p.y - top) / (bottom - top)); };
}

// A chevron of two strokes meeting at the tip, pointing along (dx, dy).
void chevron(Canvas& canvas, Point centre, float reach, float dx, float dy, float stroke, Color colour) {
    // Expects (dx, dy) to have length 1. Pointing right with a reach of 10, the tip lies 4.5 ahead
    // of the centre and the strokes start 3.5 behind it, 7 to either side.
    Point tip{centre.x + dx * reach * 0.45f, centre.y + dy * reach * 0.45f};
    Point back{centre.x - dx * reach * 0.35f, centre.y - dy * reach * 0.35f};
    Point spread{-dy * reach * 0.7f, dx * reach * 0.7f};
    draw(canvas, Capsule{back + spread, tip, stroke}, colour);
    draw(canvas, Capsule{back - spread, tip, stroke}, colour);
}

// Picture y grows downwards, so up is negative.
Point directionOf(ArrowDirection direction) {
    switch (direction) {
        case ArrowDirection::Left:
            return {-1, 0};
        case ArrowDirection::Up:
            return {0, -1};
        case ArrowDirection::Down:
            return {0, 1};
        case ArrowDirection::Right:
            break;
    }
    return {1, 0};
}

// A round badge with a dark rim and a soft drop shadow, lit from the top-left.
void roundBadge(Canvas& canvas, float size, Color top, Color bottom) {
    // The centre sits a little high to make room for the shadow: centre 0.48, offset 0.04, radius
    // 0.42 and softness 0.06 add up to exactly 1.0, the lower edge.
    Point c{size / 2, size / 2 - size * 0.02f};
    float r = size * 0.42f;
    draw(canvas, Disc{{c.x, c.y + size * 0.04f}, r}, hexColor(0x000000, 0.35f), size * 0.06f);
    draw(canvas, Disc{c, r}, scaled(bottom, 0.6f));
    draw(canvas, Disc{c, r - size * 0.035f}, verticalBlend(c.y - r, c.y + r, top, bottom));
    shadeSphere(canvas, c, r - size * 0.035f, 0.35f, 0.25f);
}

}  // namespace

Image drawCoinIcon(int size) {
    Canvas canvas(size, size);
    float s = float(size);
    roundBadge(canvas, s, kGoldLight, kGoldDark);
    // Repeats the badge's raised centre; if that moves, this has to follow.
    Point c{s / 2, s / 2 - s * 0.02f};
    draw(canvas, Ring{c, s * 0.3f, s * 0.02f}, hexColor(0x8a5a06, 0.7f));
    draw(canvas, star(c, s * 0.2f, s * 0.085f, 5, -3.14159f / 2), hexColor(0xfff1b8));
    return canvas.toImage();
}

Image drawCupIcon(int size) {
    Canvas canvas(size, size);
    float s = float(size);
    auto gold = verticalBlend(s * 0.1f, s * 0.9f, kGoldLight, kGoldDark);
    Polygon bowl{{{s * 0.26f, s * 0.12f}, {s * 0.74f, s * 0.12f}, {s * 0.68f, s * 0.42f}, {s * 0.56f, s * 0.54f},
                  {s * 0.44f, s * 0.54f}, {s * 0.32f, s * 0.42f}}};
    // The handles go first so that the bowl hides their inner halves.
    for (float side : {-1.0f, 1.0f})
        draw(canvas, Ring{{s / 2 + side * s * 0.25f, s * 0.27f}, s * 0.1f, s * 0.035f}, kGoldDark);
    draw(canvas, Grown<Polygon>{bowl, s * 0.02f}, scaled(kGoldDark, 0.7f));
    draw(canvas, bowl, gold);
    // The stem runs 0.02 into both the bowl and the foot, so no gap opens between them.
    draw(canvas, Box{s * 0.45f, s * 0.52f, s * 0.55f, s * 0.72f}, kGoldDark);
    draw(canvas, Box{s * 0.3f, s * 0.7f, s * 0.7f, s * 0.88f, s * 0.04f}, gold);
    draw(canvas, Box{s * 0.3f, s * 0.7f, s * 0.7f, s * 0.74f}, hexColor(0xffffff, 0.35f));
    draw(canvas, Capsule{{s * 0.36f, s * 0.18f}, {s * 0.39f, s * 0.38f}, s * 0.03f}, hexColor(0xffffff, 0.45f));
    return canvas.toImage();
}

Image drawArrowButton(ArrowDirection direction, int size) {
    Canvas canvas(size, size);
    float s = float(size);
    roundBadge(canvas, s, hexColor(0x6ea2ec), hexColor(0x2f5aa8));
    Point d = directionOf(direction);
    // A chevron reaches further ahead of its centre than behind, 0.45 against 0.35, so a sideways
    // one is moved back by 0.03 of the size to look centred.
    chevron(canvas, {s / 2 - d.x * s * 0.03f, s / 2 - s * 0.02f}, s * 0.42f, d.x, d.y, s * 0.055f, kWhite);
    return canvas.toImage();
}

Image drawScrollBand(ArrowDirection direction, int width, int height) {
    Canvas canvas(width, height);
    float w = float(width), h = float(height);
    draw(canvas, Box{2, 1, w - 2, h - 1, h * 0.2f}, hexColor(0x243447, 0.96f));
    Point d = directionOf(direction);
    // The reach follows the height alone, so a wider band keeps the same chevron.
    chevron(canvas, {w / 2, h / 2}, h * 0.7f, d.x, d.y, h * 0.07f, hexColor(0xcfe3ff));
    return canvas.toImage();
}

Image drawLockBadge(int size) {
    Canvas canvas(size, size);
    float s = float(size);
    roundBadge(canvas, s, hexColor(0x5b6674), hexColor(0x2b323c));
    // The box cuts away the ring below 0.42, leaving a half ring as the shackle, which ends where
    // the lock's body begins.
    draw(canvas, Cut<Ring, Box>{{{s / 2, s * 0.42f}, s * 0.13f, s * 0.04f}, {0, s * 0.42f, s, s}}, kGoldLight);
    draw(canvas, Box{s * 0.32f, s * 0.42f, s * 0.68f, s * 0.7f, s * 0.05f}, verticalBlend(s * 0.42f, s * 0.7f, kGoldLight, kGold));
    draw(canvas, Disc{{s / 2, s * 0.53f}, s * 0.045f}, kInk);
    draw(canvas, Box{s * 0.485f, s * 0.53f, s * 0.515f, s * 0.63f}, kInk);
    return canvas.toImage();
}

Image drawTickBadge(int size) {
    Canvas canvas(size, size);
    float s = float(size);
    roundBadge(canvas, s, hexColor(0x66d676), hexColor(0x238a3a));
    float stroke = s * 0.06f;
    draw(canvas, Capsule{{s * 0.3f, s * 0.5f}, {s * 0.44f, s * 0.63f}, stroke}, kWhite);
    draw(canvas, Capsule{{s * 0.44f, s * 0.63f}, {s * 0.7f, s * 0.34f}, stroke}, kWhite);
    return canvas.toImage();
}

Image drawToggleTrack(bool on, int width, int height) {
    Canvas canvas(width, height);
    float w = float(width), h = float(height);
    Box track{3, 3, w - 3, h - 3, h / 2};
    Color top = on ? hexColor(0x4fc463) : hexColor(0x5d6773), bottom = on ? hexColor(0x2a8c3d) : hexColor(0x39414b);
    draw(canvas, Grown<Box>{track, 1.5f}, hexColor(0x0b1016, 0.8f));
    // The colours go in swapped, the darker one at the top, which makes the track look sunken.
    draw(canvas, track, verticalBlend(3, h - 3, bottom, top));
    draw(canvas, Cut<Box, Grown<Box>>{track, {track, -2}}, hexColor(0x000000, 0.25f));
    return canvas.toImage();
}

Image drawToggleKnob(int size) {
    Canvas canvas(size, size);
    float s = float(size);
    Point c{s / 2, s / 2};
    draw(canvas, Disc{{c.x, c.y + s * 0.04f}, s * 0.42f}, hexColor(0x000000, 0.35f), s * 0.06f);
    draw(canvas, Disc{c, s * 0.42f}, verticalBlend(0, s, hexColor(0xffffff), hexColor(0xd5dbe2)));
    return canvas.toImage();
}

Image drawDropDownBox(int width, int height) {
    Canvas canvas(width, height);
    float w = float(width), h = float(height);
    Box body{2, 2, w - 2, h - 2, h * 0.22f};
    draw(canvas, body, hexColor(0x0d141c, 0.9f));
    draw(canvas, Grown<Box>{body, -2}, verticalBlend(0, h, hexColor(0x33475e), hexColor(0x1f2d3d)));
    // The divider ends one height from the right, leaving a square for the chevron: at 384 by 64
    // it runs from 316.8 to 320.
    draw(canvas, Box{w - h * 1.05f, h * 0.2f, w - h * 1.0f, h * 0.8f}, hexColor(0xffffff, 0.18f));
    chevron(canvas, {w - h * 0.52f, h * 0.52f}, h * 0.5f, 0, 1, h * 0.05f, hexColor(0xcfe3ff));
    return canvas.toImage();
}

Image drawListRow(bool picked, int width, int height) {
    Canvas canvas(width, height);
    float w = float(width), h = float(height);
    Color top = picked ? hexColor(0x3f7fd8) : hexColor(0x2a3a4d), bottom = picked ? hexColor(0x2b5fae) : hexColor(0x1e2a38);
    draw(canvas, Box{0, 0, w, h}, verticalBlend(0, h, top, bottom));
    draw(canvas, Box{0, h - 2, w, h}, hexColor(0x000000, 0.35f));
    draw(canvas, Box{0, 0, w, 1.5f}, hexColor(0xffffff, 0.1f));
    if (picked) draw(canvas, Box{0, 0, 6, h}, kGold);
    return canvas.toImage();
}

Image drawTitleBar(int width, int height) {
    Canvas canvas(width, height);
    float w = float(width), h = float(height);
    draw(canvas, Box{0, 0, w, h}, verticalBlend(0, h, hexColor(0x0f1822, 0.92f), hexColor(0x17222e, 0.85f)));
    draw(canvas, Box{0, h - 3, w, h}, kGold);
    return canvas.toImage();
}

Image drawMenuBackground(int width, int height) {
    Canvas canvas(width, height);
    float w = float(width), h = float(height);
    float stripe = w / 10;
    draw(canvas, Box{0, 0, w, h}, [&](Point p) {
        // At a width of 640 a stripe is 64 wide, so x = 70 falls in stripe 1, a dark one.
        bool light = int(std::floor(p.x / stripe)) % 2 == 0;
        Color grass = light ? hexColor(0x1f6b3a) : hexColor(0x1a5f33);
        float dx = (p.x - w / 2) / (w / 2), dy = (p.y - h / 2) / (h / 2);
        // Full light in the middle and 0.55 halfway along a side; a corner would get 1 - 0.9 = 0.1
        // and is held at 0.35.
        float vignette = std::clamp(1 - 0.45f * (dx * dx + dy * dy), 0.35f, 1.0f);
        return scaled(grass, vignette);
    });
    Color line = hexColor(0xffffff, 0.16f);
    draw(canvas, Box{w / 2 - 1.5f, 0, w / 2 + 1.5f, h}, line);
    draw(canvas, Ring{{w / 2, h / 2}, h * 0.2f, 1.5f}, line);
    draw(canvas, Disc{{w / 2, h / 2}, 4}, line);
    // The two penalty areas reach in from the ends, their outer sides beyond the picture.
    for (Box area : {Box{-4, h * 0.25f, w * 0.14f, h * 0.75f}, Box{w * 0.86f, h * 0.25f, w + 4, h * 0.75f}})
        draw(canvas, Cut<Box, Grown<Box>>{area, {area, -3}}, line);
    // Drawn last so that it dims the lines along with the grass.
    draw(canvas, Box{0, 0, w, h}, hexColor(0x06121c, 0.25f));
    return canvas.toImage();
}

}  // namespace tarvenia
