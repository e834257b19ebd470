/*
 * Paints the buttons, panel, time bar and goal banner as images sized by the caller. Each draw
 * function makes its own Canvas, lays shapes on it from back to front and returns the result of
 * toImage, so the order of the draw calls decides what covers what. Most borders come from
 * painting a larger shape first and a smaller one over it, or from cutting a shrunken copy out of
 * a shape to leave a thin ring. The gradients and the glaze are functions of a point's height
 * within a box, with y growing downwards.
 */
#include "art/ui_art.h"

#include <array>
#include <cmath>
#include <numbers>

#include "art/raster.h"

namespace tarvenia {
namespace {

using namespace raster;

constexpr float kPi = std::numbers::pi_v<float>;
const Color kBannerOutline = hexColor(0x3a0906);
const Color kBannerTrim = hexColor(0xffd34a);  // gold stitching and stars on the red ribbon

struct ButtonColours {
    Color top, bottom, border;
};

ButtonColours buttonColours(ButtonStyle style) {
    switch (style) {
        case ButtonStyle::Secondary:
            return {hexColor(0x6ea2ec), hexColor(0x3462b3), hexColor(0x1f3f78)};
        case ButtonStyle::Danger:
            return {hexColor(0xf26d5e), hexColor(0xbf342a), hexColor(0x7e1f18)};
        case ButtonStyle::Primary:
            // Primary leaves the switch for the return below, which also serves any value outside
            // the enum. Without a default label, compilers can warn when a new style has no case.
            break;
    }
    return {hexColor(0x66d676), hexColor(0x2c9741), hexColor(0x1b642a)};
}

// A vertical blend between two colours over the rows of `box`.
auto verticalGradient(const Box& box, Color top, Color bottom) {
    // Captures by value, because the returned function outlives this call's parameters. For a box
    // from y 10 to 50, a point at y 20 gets a blend factor of 0.25. The box must have some height,
    // or this divides by zero.
    return [=](Point p) { return mix(top, bottom, (p.y - box.y0) / (box.y1 - box.y0)); };
}

// A soft light on the upper half of `box`, fading out towards its middle.
void glaze(Canvas& canvas, const Box& box, float alpha) {
    // This half has square corners; overlapping it with `box` below keeps the light inside the
    // rounded ones. In a box from y 0 to 100 with alpha 0.3, the light has alpha 0.15 at y 25 and
    // none at y 50.
    Box upper{box.x0, box.y0, box.x1, box.y0 + (box.y1 - box.y0) * 0.5f};
    draw(canvas, Overlap<Box, Box>{box, upper},
         [=](Point p) { return hexColor(0xffffff, alpha * (1 - (p.y - upper.y0) / (upper.y1 - upper.y0))); });
}

// Short dashes along a horizontal line, like stitching on a ribbon.
void stitchLine(Canvas& canvas, float x0, float x1, float y, Color colour) {
    constexpr float dash = 9, gap = 6;
    // Only whole dashes are drawn: from 0 to 40 they start at 0, 15 and 30, and the rest stays
    // bare.
    for (float x = x0; x + dash <= x1; x += dash + gap) draw(canvas, Capsule{{x, y}, {x + dash, y}, 1.1f}, colour);
}

// A ribbon tail behind the banner's end: a band with a notch cut into its outer end.
Polygon ribbonTail(float outerX, float innerX, float top, float bottom) {
    // The sign follows the direction of the tail, so one formula serves both ends: from 2 to 42
    // the notch reaches x 14, and from 398 to 358 it reaches x 386.
    float notch = (innerX - outerX) * 0.3f;
    return Polygon{
        {{outerX, top}, {innerX, top}, {innerX, bottom}, {outerX, bottom}, {outerX + notch, (top + bottom) / 2}}};
}

// The two tails hang lower than the band and reach under its ends, where a dark fold joins them.
void paintBannerTails(Canvas& canvas, const Box& band, float tailTop, float tailBottom) {
    // Stopping just short of the band's own margin, `reach` sets how far each tail runs under the
    // band. On a canvas 1000 wide the band starts at 85 and the left tail ends at about 166.
    float w = float(canvas.width()), reach = band.x0 * 0.95f;
    Color tail = hexColor(0xa3221a);
    for (auto [outer, inner, bandEnd] :
         {std::array{2.0f, band.x0 + reach, band.x0}, std::array{w - 2, band.x1 - reach, band.x1}}) {
        Polygon piece = ribbonTail(outer, inner, tailTop, tailBottom);
        draw(canvas, Grown<Polygon>{piece, 2}, kBannerOutline);
        draw(canvas, piece, verticalGradient(Box{0, tailTop, w, tailBottom}, tail, scaled(tail, 0.75f)));
        // The fold hangs from the band's lower edge, so it stays visible when the band is painted
        // over the tails later.
        draw(canvas, Polygon{{{bandEnd, band.y1}, {inner, band.y1}, {inner, tailBottom}}}, hexColor(0x5e100b));
    }
}

}  // namespace

Image drawButton(ButtonStyle style, int width, int height) {
    ButtonColours colours = buttonColours(style);
    Canvas canvas(width, height);
    // Measures follow the height alone, so wide and narrow buttons share the same corners and rim.
    // At height 100 the body spans y 4.2 to 87 and its shadow 10.2 to 93, which leaves room below
    // for the shadow's soft edge.
    float margin = height * 0.07f, drop = height * 0.06f;
    Box body{margin, margin * 0.6f, width - margin, height - margin - drop, height * 0.3f};
    Box shadow{body.x0, body.y0 + drop, body.x1, body.y1 + drop, body.cornerRadius};
    draw(canvas, shadow, hexColor(0x000000, 0.4f), height * 0.08f);
    draw(canvas, body, colours.border);
    Grown<Box> face{body, -height * 0.035f};
    draw(canvas, face, verticalGradient(body, colours.top, colours.bottom));
    glaze(canvas, face.shape, 0.22f);
    // A faint ring just inside the border: it lies between 3.5 % and 6 % of the height from the
    // body's edge, 2.5 pixels wide at height 100.
    draw(canvas, Cut<Grown<Box>, Grown<Box>>{face, {body, -height * 0.06f}}, hexColor(0xffffff, 0.12f));
    return canvas.toImage();
}

Image drawPanel(int width, int height) {
    Canvas canvas(width, height);
    // Taken from the shorter side, so a 400 by 300 panel gets a radius of 30.
    float radius = std::min(width, height) * 0.1f;
    Box body{2, 2, width - 2.0f, height - 2.0f, radius};
    draw(canvas, body, verticalGradient(body, hexColor(0x1f2a38, 0.9f), hexColor(0x0e131a, 0.9f)));
    draw(canvas, Cut<Box, Grown<Box>>{body, {body, -2}}, hexColor(0xffffff, 0.2f));
    // Starts and ends one radius in from the sides, which keeps the highlight clear of the rounded
    // corners.
    draw(canvas, Capsule{{radius, 5}, {width - radius, 5}, 1}, hexColor(0xffffff, 0.12f));
    return canvas.toImage();
}

Image drawTimeBarFill(int width, int height) {
    Canvas canvas(width, height);
    Box bar{1, 1, width - 1.0f, height - 1.0f, height * 0.3f};
    draw(canvas, bar, [&](Point p) {
        float t = (p.y - bar.y0) / (bar.y1 - bar.y0);
        // Both halves give the same middle green at t = 0.45, so the gradient bends there without
        // a visible seam.
        return t < 0.45f ? mix(hexColor(0xc6f76a), hexColor(0x74d13c), t / 0.45f)
                         : mix(hexColor(0x74d13c), hexColor(0x3c8f24), (t - 0.45f) / 0.55f);
    });
    glaze(canvas, Box{bar.x0 + 2, bar.y0 + 1, bar.x1 - 2, bar.y1, bar.cornerRadius}, 0.3f);
    return canvas.toImage();
}

Image drawTimeBarTrack(int width, int height) {
    Canvas canvas(width, height);
    Box groove{1, 1, width - 1.0f, height - 1.0f, height * 0.35f};
    // Dark above and lighter below, the reverse of the fill, which makes the track look sunken.
    draw(canvas, groove, verticalGradient(groove, hexColor(0x05080c, 0.8f), hexColor(0x1a2129, 0.7f)));
    draw(canvas, Cut<Box, Grown<Box>>{groove, {groove, -1.5f}}, hexColor(0xffffff, 0.22f));
    return canvas.toImage();
}

Image drawGoalBanner(int width, int height) {
    Canvas canvas(width, height);
    float w = float(width), h = float(height);
    // The side margins of 8.5 % leave the tails room to show, and the band ends at 72 % of the
    // height while they hang down to 92 %.
    Box band{w * 0.085f, h * 0.08f, w * (1 - 0.085f), h * 0.72f, h * 0.04f};
    // Tails come first, so that the band and its shadow cover their inner ends.
    paintBannerTails(canvas, band, h * 0.27f, h * 0.92f);
    draw(canvas, Box{band.x0, band.y0 + h * 0.05f, band.x1, band.y1 + h * 0.05f}, hexColor(0x000000, 0.3f), h * 0.06f);
    draw(canvas, Grown<Box>{band, 2}, kBannerOutline);
    draw(canvas, band, verticalGradient(band, hexColor(0xf04a36), hexColor(0xb3211a)));
    float trimInset = h * 0.07f;
    for (float y : {band.y0 + trimInset, band.y1 - trimInset}) {
        stitchLine(canvas, band.x0 + 10, band.x1 - 10, y, kBannerTrim);
    }
    // Laid over the stitching but under the stars, so the light tints the upper stitches and
    // leaves the stars in their full gold.
    glaze(canvas, band, 0.25f);
    for (float x : {band.x0 + h * 0.3f, band.x1 - h * 0.3f}) {
        draw(canvas, star({x, (band.y0 + band.y1) / 2}, h * 0.13f, h * 0.055f, 5, -kPi / 2), kBannerTrim);
    }
    return canvas.toImage();
}

}  // namespace tarvenia
