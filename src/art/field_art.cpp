/*
 * Paints the pitch, the goal net and the ball as layers on a canvas. Pitch measures are kept in
 * field units with +y up, and toPixel, toPixels and fieldBox turn them into pixels with +y down
 * before drawing. drawPitch takes the tones and mowing for the chosen look, then lays down
 * surface, markings and rail in that order, because later layers cover earlier ones. The rail and
 * the shadow on the grass rely on shape distances that are negative inside a shape.
 */
#include "art/field_art.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "art/raster.h"

namespace tarvenia {
namespace {

using namespace raster;

constexpr float kPi = std::numbers::pi_v<float>;
// Field geometry in field units. The ball bounces off the walls; its free area ends half a ball
// inside them, and the lines sit between the two.
constexpr float kWallX = 15.8f, kWallTop = 8.3f, kWallBottom = -10.3f;
constexpr float kLineX = 15.5f, kLineTop = 8.0f, kLineBottom = -10.0f;
constexpr float kMouthTop = 2.7f;
constexpr float kMouthBottom = -4.7f;
// Comes to -1, the middle row of the picture. The penalty and goal areas share it, as (6 - 8) / 2
// and (4.2 - 6.2) / 2 are also -1, so their tops and bottoms must move together.
constexpr float kMiddleY = (kMouthTop + kMouthBottom) / 2;
constexpr float kRailWidth = 0.2f;  // the wooden cushion just outside the walls
constexpr float kPictureLeft = -16.0f;
constexpr float kPictureTop = 9.0f;
// Markings, scaled from a real pitch to this wide, short table.
constexpr float kLineHalfWidth = 0.065f;
constexpr float kCentreCircleRadius = 3.0f;
constexpr float kSpotRadius = 0.16f;
constexpr float kPenaltyDepth = 4.6f, kPenaltyTop = 6.0f, kPenaltyBottom = -8.0f;
constexpr float kGoalAreaDepth = 1.7f, kGoalAreaTop = 4.2f, kGoalAreaBottom = -6.2f;
constexpr float kPenaltySpotDistance = 3.3f;
constexpr float kPenaltyArcRadius = 2.5f;
constexpr float kCornerArcRadius = 0.7f;
constexpr int kStripeCount = 14;
constexpr float kCheckSide = 2.2f;  // the chequered mow's squares, in field units
// In pixels, since fieldBox passes the corner radius on unconverted.
constexpr float kRailCornerRadius = 10.0f;
// The rails cast a soft shadow this many pixels into the grass.
constexpr float kRailShadowWidth = 12.0f;
constexpr float kRailShadow = 0.4f;
constexpr float kNetMeshSpacing = 9.0f;
const Color kLineColour = hexColor(0xf7f9f2, 0.92f);
const Color kWoodDark = hexColor(0x3e2414);
const Color kWoodLight = hexColor(0x80512c);

// How each look paints its surface: two tones laid out in a pattern, and how rough it is.
enum class Mowing { Stripes, Checks, Plain };
struct SurfaceStyle {
    Color light, dark;
    Mowing mowing;
    float grain;  // strength of the fine noise: grass is rough, a sports hall floor smooth
};

SurfaceStyle surfaceOf(FieldLook look) {
    switch (look) {
        case FieldLook::Chequered: return {hexColor(0x7cc54e), hexColor(0x64ad3e), Mowing::Checks, 1.0f};
        case FieldLook::Indoor: return {hexColor(0x2f72c0), hexColor(0x245ea3), Mowing::Plain, 0.35f};
        case FieldLook::Classic: break;
    }
    return {hexColor(0x4caa45), hexColor(0x3f953a), Mowing::Stripes, 1.0f};
}

// Whether a surface point, in field units, takes the light tone.
bool lightTone(Mowing mowing, float fieldX, float fieldY) {
    switch (mowing) {
        // A stripe is 31 / 14, about 2.21 units wide. Rounding down rather than towards zero keeps
        // the two stripes beside x = 0 apart: x = 1 gives 0 (light), x = -1 gives -1, whose
        // remainder is -1 and so dark.
        case Mowing::Stripes: return int(std::floor(fieldX / (2 * kLineX / kStripeCount))) % 2 == 0;
        case Mowing::Checks: return (int(std::floor(fieldX / kCheckSide)) + int(std::floor(fieldY / kCheckSide))) % 2 == 0;
        case Mowing::Plain: break;
    }
    // A hall floor: the court between the lines is the light tone, the run-off around it dark.
    return std::fabs(fieldX) < kLineX && fieldY < kLineTop && fieldY > kLineBottom;
}

Point toPixel(float fieldX, float fieldY) {
    return {(fieldX - kPictureLeft) * kPitchPixelsPerUnit, (kPictureTop - fieldY) * kPitchPixelsPerUnit};
}
float toPixels(float units) { return units * kPitchPixelsPerUnit; }

// `top` is the larger field y; the flip in toPixel makes it the smaller pixel y, so the box keeps
// its corners in order.
Box fieldBox(float left, float top, float right, float bottom, float cornerRadius = 0) {
    Point a = toPixel(left, top), b = toPixel(right, bottom);
    return {a.x, a.y, b.x, b.y, cornerRadius};
}

Box grassBox() { return fieldBox(-kWallX, kWallTop, kWallX, kWallBottom); }

// The wooden frame around the grass, open where the goal mouths are.
struct Rail {
    Box outer = fieldBox(-kWallX - kRailWidth, kWallTop + kRailWidth, kWallX + kRailWidth, kWallBottom - kRailWidth,
                         kRailCornerRadius);
    Box grass = grassBox();
    // The mouth boxes reach 0.01 units into the grass and well past the 0.2 unit rail, so no
    // sliver of wood is left across the opening.
    Box leftMouth = fieldBox(-kWallX - 1, kMouthTop, -kWallX + 0.01f, kMouthBottom);
    Box rightMouth = fieldBox(kWallX - 0.01f, kMouthTop, kWallX + 1, kMouthBottom);
    float distance(Point p) const {
        // The largest term decides, so a point is wood when it is inside `outer` and outside the
        // other three boxes. At (15.9, 5) the outer and grass terms are both -3.2 pixels, which is
        // wood; at (15.9, 0) the right mouth term is about +3.5, which leaves the opening clear.
        return std::max({outer.distance(p), -grass.distance(p), -leftMouth.distance(p), -rightMouth.distance(p)});
    }
    Bounds bounds() const { return outer.bounds(); }
};

void markLine(Canvas& canvas, float x0, float y0, float x1, float y1) {
    draw(canvas, Capsule{toPixel(x0, y0), toPixel(x1, y1), toPixels(kLineHalfWidth)}, kLineColour);
}

// Draws a circle of the markings, kept to the part on `keep` (a box in field units).
void markArc(Canvas& canvas, float x, float y, float radius, Box keep) {
    // Centre and radius are converted here, while `keep` is used as it arrives: callers build it
    // with fieldBox, so it already holds pixels.
    draw(canvas, Overlap<Ring, Box>{{toPixel(x, y), toPixels(radius), toPixels(kLineHalfWidth)}, keep}, kLineColour);
}

void paintSurface(Canvas& canvas, const SurfaceStyle& style) {
    Point middle{kPitchWidth * 0.5f, kPitchHeight * 0.5f};
    Box grass = grassBox();
    draw(canvas, grass, [&](Point p) {
        // The inverse of toPixel, so that the mowing pattern follows field positions.
        float fieldX = p.x / kPitchPixelsPerUnit + kPictureLeft, fieldY = kPictureTop - p.y / kPitchPixelsPerUnit;
        bool light = lightTone(style.mowing, fieldX, fieldY);
        float texture = style.grain * (0.05f * latticeNoise(int(p.x), int(p.y), 11) +
                                       0.08f * valueNoise(p.x / 70, p.y / 50, 12));
        float dx = (p.x - middle.x) / middle.x, dy = (p.y - middle.y) / middle.y;
        // dx and dy run from -1 to 1 across the picture, so the light falls to 0.9 at the middle
        // of an edge and to 0.8 in the corners.
        float vignette = 1 - 0.1f * (dx * dx + dy * dy);
        // `shade` is 1 at the grass edge and 0 from 12 pixels inwards. Squaring it makes the
        // shadow fade quickly: the factor is 0.6 at the edge, 0.9 at 6 pixels in and 1 at 12.
        float shade = 1 - std::min(1.0f, -grass.distance(p) / kRailShadowWidth);
        float railShadow = 1 - kRailShadow * shade * shade;
        return scaled(light ? style.light : style.dark, (0.93f + texture) * vignette * railShadow);
    });
}

void paintMarkings(Canvas& canvas) {
    Box inside = fieldBox(-kLineX, kLineTop, kLineX, kLineBottom);
    // The box grown outwards minus the same box shrunk inwards leaves a frame centred on the
    // boundary line, about 4 pixels wide.
    draw(canvas, Cut<Grown<Box>, Grown<Box>>{{inside, toPixels(kLineHalfWidth)}, {inside, -toPixels(kLineHalfWidth)}},
         kLineColour);
    markLine(canvas, 0, kLineTop, 0, kLineBottom);
    markArc(canvas, 0, kMiddleY, kCentreCircleRadius, inside);
    draw(canvas, Disc{toPixel(0, kMiddleY), toPixels(kSpotRadius)}, kLineColour);
    for (float side : {-1.0f, 1.0f}) {
        float goalLine = side * kLineX;
        for (auto [depth, top, bottom] : {std::array{kPenaltyDepth, kPenaltyTop, kPenaltyBottom},
                                          std::array{kGoalAreaDepth, kGoalAreaTop, kGoalAreaBottom}}) {
            // Subtracting `side * depth` moves towards the middle from either goal: the penalty
            // area's front lies at x = -10.9 on the left and 10.9 on the right.
            float front = goalLine - side * depth;
            markLine(canvas, goalLine, top, front, top);
            markLine(canvas, front, top, front, bottom);
            markLine(canvas, front, bottom, goalLine, bottom);
        }
        float spotX = goalLine - side * kPenaltySpotDistance;
        draw(canvas, Disc{toPixel(spotX, kMiddleY), toPixels(kSpotRadius)}, kLineColour);
        float boxFront = goalLine - side * kPenaltyDepth;
        // The two cases keep the left edge below the right one. The arc around the spot at x =
        // 12.2 reaches in to 9.7, so just the cap between 9.7 and the box front at 10.9 is drawn.
        Box beyondBox =
            side < 0 ? fieldBox(boxFront, kLineTop, 0, kLineBottom) : fieldBox(0, kLineTop, boxFront, kLineBottom);
        markArc(canvas, spotX, kMiddleY, kPenaltyArcRadius, beyondBox);
        for (float cornerY : {kLineTop, kLineBottom}) markArc(canvas, goalLine, cornerY, kCornerArcRadius, inside);
    }
}

// White mesh lines on the diagonals, for the net in the goal pockets and the goal picture.
Color netMesh(Point p, float alpha) {
    auto offGrid = [](float v) { return std::fabs(v - std::round(v)); };
    float u = (p.x + p.y) / kNetMeshSpacing, v = (p.x - p.y) / kNetMeshSpacing;
    // One step of u or v is 9 pixels along an axis but 9 * 0.7071, about 6.4, straight across the
    // mesh lines. The factor therefore makes `gap` a true pixel distance, and a line fades out 1.1
    // pixels from its middle.
    float gap = std::min(offGrid(u), offGrid(v)) * kNetMeshSpacing * 0.7071f;
    return withAlpha(hexColor(0xeef2ee), alpha * std::clamp(1.1f - gap, 0.0f, 1.0f));
}

void paintRail(Canvas& canvas) {
    Rail rail;
    draw(canvas, rail, [&](Point p) {
        // The grain has to run lengthwise, so the axes swap on the left and right rails; the
        // corners count as part of those.
        bool sideRail = p.x < rail.grass.x0 || p.x > rail.grass.x1;
        float along = sideRail ? p.y : p.x, across = sideRail ? p.x : p.y;
        float grain = valueNoise(along / 60, across / 4, 21);
        float streaks = 0.5f + 0.5f * std::sin(along / 17 + grain * 7);
        float fine = latticeNoise(int(along / 4), int(across), 22);
        return mix(kWoodDark, kWoodLight, 0.5f * grain + 0.3f * streaks + 0.25f * fine - 0.05f);
    });
    // A light lip along the 2 pixels next to the grass, then a dark rim on the outer 1.5 pixels.
    // Overlapping both with the rail keeps them out of the goal mouths.
    draw(canvas, Overlap<Rail, Grown<Box>>{rail, {rail.grass, 2}}, hexColor(0xffe2b8, 0.3f));
    draw(canvas, Overlap<Rail, Cut<Box, Grown<Box>>>{rail, {rail.outer, {rail.outer, -1.5f}}},
         hexColor(0x1c0f07, 0.85f));
}

}  // namespace

// Field point (0, -1) gives (0.5, 0.5). Points off the picture are not clamped and give values
// below 0 or above 1.
Vec2 pitchPictureFraction(float fieldX, float fieldY) {
    Point pixel = toPixel(fieldX, fieldY);
    return {pixel.x / kPitchWidth, pixel.y / kPitchHeight};
}

Image drawPitch(FieldLook look) {
    Canvas canvas(kPitchWidth, kPitchHeight);
    paintSurface(canvas, surfaceOf(look));
    paintMarkings(canvas);
    paintRail(canvas);
    return canvas.toImage();
}

Image drawGoalNet() {
    constexpr float w = kGoalNetWidth, h = kGoalNetHeight, inset = 3, backX = w - 4;
    Canvas canvas(kGoalNetWidth, kGoalNetHeight);
    Box inside{0, inset, backX, h - inset};
    draw(canvas, inside, hexColor(0x101812, 0.5f));
    draw(canvas, inside, [](Point p) { return netMesh(p, 0.7f); });
    Color frame = hexColor(0xdfe3e6);
    // The bars cover the raw edges of the mesh. No bar is drawn at x = 0, which leaves the mouth
    // open.
    for (float y : {inset, h - inset}) draw(canvas, Capsule{{0, y}, {backX, y}, 2.0f}, frame);
    draw(canvas, Capsule{{backX, inset}, {backX, h - inset}, 2.5f}, frame);
    return canvas.toImage();
}

Image drawBall(int size) {
    Canvas canvas(size, size);
    Point centre{size * 0.5f, size * 0.5f};
    float radius = size * 0.5f - 0.5f;
    draw(canvas, Disc{centre, radius}, hexColor(0xfafafa));
    Color patch = hexColor(0x23262c), seam = hexColor(0x9aa1aa);
    Polygon middle = regularPolygon(centre, radius * 0.3f, 5, -kPi / 2);
    for (int i = 0; i < 5; ++i) {
        // Points midway between two corners of the middle patch, 36 degrees on from corner i, so
        // the outer patches face its sides. The seam below goes back by the same 36 degrees to
        // leave from the corner itself.
        float angle = -kPi / 2 + kPi / 5 + 2 * kPi * float(i) / 5;
        draw(canvas, Capsule{middle.points[size_t(i)], polar(centre, radius * 0.62f, angle - kPi / 5), size * 0.008f},
             seam);
        draw(canvas, regularPolygon(polar(centre, radius * 0.86f, angle), radius * 0.3f, 5, angle + kPi), patch);
    }
    // Drawn after the seams so that it hides their inner ends.
    draw(canvas, middle, patch);
    shadeSphere(canvas, centre, radius, 0.55f, 0.35f);
    draw(canvas, Ring{centre, radius - size * 0.01f + 0.5f, size * 0.01f + 0.5f}, hexColor(0x2b2f36));
    // Has to come last: the outer patches reach past the ball's edge, and the outline ring extends
    // one pixel beyond `radius`.
    clipTo(canvas, Disc{centre, radius});
    return canvas.toImage();
}

}  // namespace tarvenia
