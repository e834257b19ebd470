/*
 * Paints the league cups and the backgrounds they stand on. A cup starts as data: shapeOf picks a
 * set of parts laid out on a unit square, and Scaled brings them to picture size as they are
 * drawn. A won cup is layered from back to front as shine, outlines, metal fills, jewels,
 * highlight and sparkles, while a silhouette runs only the outline and fill passes in flat
 * colours. Backgrounds are laid out in pixels as a rim with a painted face. Shape, metal and
 * plaque tint are all chosen through leagueIndex, so they agree on any league number.
 */
#include "art/cup_art.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <numbers>
#include <utility>
#include <variant>
#include <vector>

#include "art/raster.h"

namespace tarvenia {
namespace {

using namespace raster;

constexpr float kPi = std::numbers::pi_v<float>;

// Cup geometry is laid out on a unit square and scaled to the picture.
constexpr float kOutlineWidth = 0.012f;
constexpr float kOutlineShade = 0.6f;  // the outline is the metal's dark tone, darker still
constexpr float kHandleHalfWidth = 0.024f;
constexpr float kHighlightWidth = 0.018f;
constexpr Point kShineCentre{0.5f, 0.45f};
// Half the side from a centre at x = 0.5, so the glow fades to nothing just at the left and right
// edges.
constexpr float kShineReach = 0.5f;
constexpr float kGlowAlpha = 0.55f;
constexpr float kRayAlpha = 0.3f;
constexpr int kRayCount = 12;
// Twelve rays stand about 0.52 radians apart and each is 0.18 wide, which leaves clear gaps
// between them.
constexpr float kRayHalfAngle = 0.09f;  // radians either side of a ray's middle
constexpr float kSparkleAlpha = 0.7f;
constexpr float kMetalPeak = 0.3f;  // where across a part the light is brightest
const Color kHighlight = hexColor(0xffffff, 0.55f);
const Color kSilhouetteEdge = hexColor(0x1d1f23), kSilhouetteFill = hexColor(0x2b2e33);
const Color kGems[] = {hexColor(0xd8203a), hexColor(0x2360e0), hexColor(0x1fae5a)};

// The plaque behind an unwon cup, and the stage behind a won one.
constexpr float kBackdropCorner = 0.08f;  // of the shorter side
// Being in pixels, the rim keeps its thickness whatever the size of the background.
constexpr float kBackdropRim = 6;         // pixels
const Color kPlaqueTints[] = {hexColor(0x3d2b20), hexColor(0x243447), hexColor(0x3d3a1a), hexColor(0x36244c)};
const Color kStageLight = hexColor(0xfff1c0), kStageEdge = hexColor(0xd9822b), kStageRim = hexColor(0xf2c14a);
constexpr float kSpotlightAlpha = 0.3f;

// Light is the brightest tone and also colours the shine, mid is the left edge of a part, and dark
// is its right edge and the base of the outline.
struct Metal {
    Color light, mid, dark;
};
// Bronze, silver, gold, and the platinum-gold of the top league.
const Metal kMetals[] = {
    {hexColor(0xf2b27a), hexColor(0xc27a3e), hexColor(0x6e3b17)},
    {hexColor(0xffffff), hexColor(0xc3ccd6), hexColor(0x66717e)},
    {hexColor(0xfff0a0), hexColor(0xf0b92a), hexColor(0x94600a)},
    {hexColor(0xfffbea), hexColor(0xe9dcae), hexColor(0x9c8650)},
};

using Handle = Cut<Ring, Box>;
using CupPart = std::variant<Polygon, Disc, Box, Handle>;

// One trophy, in unit coordinates: the solid parts, a streak of light on its front and the
// jewels set into it.
struct CupShape {
    // Order matters: where parts overlap, the later one is painted over the earlier.
    std::vector<CupPart> parts;
    // Its end `a` also places the sparkle on the cup, so moving the streak moves that glint.
    Capsule highlight;
    std::vector<Disc> jewels;
};

Polygon outline(std::initializer_list<Point> points) { return Polygon{std::vector<Point>(points)}; }

// A handle is the outer half of a ring whose centre sits on the body's side at `x`.
Handle handle(float x, float y, float radius, float side) {
    // The box is the half to cut away, and it reaches well outside the unit square to cover that
    // half whole. With x = 0.31, radius 0.09 and side -1 it removes everything right of 0.31,
    // leaving an arc that spans x from 0.196 to 0.31.
    Box inner = side < 0 ? Box{x, -1, 2, 2} : Box{-1, -1, x, 2};
    return {{{x, y}, radius, kHandleHalfWidth}, inner};
}

// Bowl, stem and foot overlap by 0.01: the bowl ends at y = 0.56 and the stem starts at 0.55. A
// gap there would show the dark outline that lies beneath the fills.
CupShape classicCup() {
    return {{outline({{0.30f, 0.22f},
                      {0.70f, 0.22f},
                      {0.68f, 0.38f},
                      {0.62f, 0.50f},
                      {0.55f, 0.56f},
                      {0.45f, 0.56f},
                      {0.38f, 0.50f},
                      {0.32f, 0.38f}}),
             handle(0.31f, 0.34f, 0.09f, -1), handle(0.69f, 0.34f, 0.09f, 1), Box{0.46f, 0.55f, 0.54f, 0.71f},
             Disc{{0.5f, 0.63f}, 0.035f}, outline({{0.41f, 0.70f}, {0.59f, 0.70f}, {0.66f, 0.80f}, {0.34f, 0.80f}}),
             Box{0.30f, 0.80f, 0.70f, 0.90f, 0.02f}},
            Capsule{{0.37f, 0.27f}, {0.40f, 0.45f}, kHighlightWidth},
            {}};
}

// The column narrows from 0.10 to 0.06, hence the thinner highlight. The band follows the column
// in the list so that it lies across it.
CupShape slimTrophy() {
    return {{Disc{{0.5f, 0.16f}, 0.085f}, outline({{0.40f, 0.23f}, {0.60f, 0.23f}, {0.55f, 0.32f}, {0.45f, 0.32f}}),
             outline({{0.45f, 0.31f}, {0.55f, 0.31f}, {0.53f, 0.67f}, {0.47f, 0.67f}}),
             Box{0.43f, 0.44f, 0.57f, 0.475f, 0.01f},
             outline({{0.44f, 0.66f}, {0.56f, 0.66f}, {0.62f, 0.78f}, {0.38f, 0.78f}}),
             Box{0.34f, 0.78f, 0.66f, 0.93f, 0.015f}},
            Capsule{{0.465f, 0.34f}, {0.475f, 0.62f}, kHighlightWidth * 0.6f},
            {}};
}

// The lip comes first, so the bowl, starting at y = 0.30, covers the lowest 0.02 of it.
CupShape wideBowl() {
    return {{Box{0.08f, 0.27f, 0.92f, 0.32f, 0.02f},
             outline({{0.11f, 0.30f},
                      {0.89f, 0.30f},
                      {0.86f, 0.37f},
                      {0.74f, 0.45f},
                      {0.60f, 0.50f},
                      {0.40f, 0.50f},
                      {0.26f, 0.45f},
                      {0.14f, 0.37f}}),
             Box{0.47f, 0.49f, 0.53f, 0.71f}, Disc{{0.5f, 0.60f}, 0.04f},
             outline({{0.42f, 0.70f}, {0.58f, 0.70f}, {0.72f, 0.80f}, {0.28f, 0.80f}}),
             Box{0.22f, 0.80f, 0.78f, 0.89f, 0.02f}},
            Capsule{{0.22f, 0.35f}, {0.40f, 0.44f}, kHighlightWidth},
            {}};
}

// The one shape with jewels: three across the bowl and one centred on the upper step of the base,
// at 0.805 between 0.76 and 0.85.
CupShape grandTrophy() {
    return {{star({0.5f, 0.13f}, 0.10f, 0.045f, 5, -kPi / 2), Box{0.48f, 0.19f, 0.52f, 0.27f},
             outline({{0.44f, 0.25f}, {0.56f, 0.25f}, {0.63f, 0.31f}, {0.37f, 0.31f}}),
             outline({{0.34f, 0.30f},
                      {0.66f, 0.30f},
                      {0.71f, 0.40f},
                      {0.67f, 0.52f},
                      {0.56f, 0.60f},
                      {0.44f, 0.60f},
                      {0.33f, 0.52f},
                      {0.29f, 0.40f}}),
             handle(0.30f, 0.41f, 0.12f, -1), handle(0.70f, 0.41f, 0.12f, 1), Box{0.46f, 0.59f, 0.54f, 0.69f},
             outline({{0.38f, 0.68f}, {0.62f, 0.68f}, {0.68f, 0.77f}, {0.32f, 0.77f}}),
             Box{0.26f, 0.76f, 0.74f, 0.85f, 0.015f}, Box{0.21f, 0.84f, 0.79f, 0.95f, 0.015f}},
            Capsule{{0.37f, 0.34f}, {0.38f, 0.50f}, kHighlightWidth},
            {Disc{{0.5f, 0.45f}, 0.04f}, Disc{{0.40f, 0.42f}, 0.022f}, Disc{{0.60f, 0.42f}, 0.022f},
             Disc{{0.5f, 0.805f}, 0.025f}}};
}

// A league of 0 or less counts as the first and one that is too high as the last. The result is a
// valid index only while kMetals and kPlaqueTints hold at least kLeagueCupCount entries.
int leagueIndex(int league) { return std::clamp(league, 1, kLeagueCupCount) - 1; }

CupShape shapeOf(int league) {
    switch (leagueIndex(league)) {
        case 0:
            return classicCup();
        case 1:
            return slimTrophy();
        case 2:
            return wideBowl();
        // Takes every index from 3 up, so a further league would share this trophy until it gets a
        // case of its own.
        default:
            return grandTrophy();
    }
}

// A unit-square shape drawn at `scale` pixels a unit.
template <class Shape>
struct Scaled {
    // Only a reference, so a Scaled must not outlive its shape; here each one is a temporary used
    // within a single draw call.
    const Shape& shape;
    float scale;
    // The point goes into unit space and the distance comes back in pixels: at scale 256 a unit
    // distance of 0.01 becomes 2.56. Without the second step, Grown would add pixels to unit
    // lengths.
    float distance(Point p) const { return shape.distance(p * (1 / scale)) * scale; }
    Bounds bounds() const {
        Bounds b = shape.bounds();
        return {b.x0 * scale, b.y0 * scale, b.x1 * scale, b.y1 * scale};
    }
};

template <class Paint>
void drawPart(Canvas& canvas, const CupPart& part, float scale, float grow, const Paint& paint) {
    std::visit(
        [&](const auto& shape) {
            // Growing wraps the scaled shape, so `grow` is in pixels, and 0 leaves the part as it
            // is. decay_t strips the const reference from the visited type, since Scaled needs the
            // plain shape type.
            draw(canvas, Grown<Scaled<std::decay_t<decltype(shape)>>>{{shape, scale}, grow}, paint);
        },
        part);
}

Bounds boundsOf(const CupPart& part) {
    return std::visit([](const auto& shape) { return shape.bounds(); }, part);
}

// Each part is lit like a metal cylinder: brightest a little left of its middle, dark at the right.
auto metalPaint(const Metal& metal, Bounds unitBounds, float scale) {
    // The floor of one pixel keeps the division below from hitting zero on a very narrow part.
    float left = unitBounds.x0 * scale, width = std::max(1.0f, (unitBounds.x1 - unitBounds.x0) * scale);
    return [=](Point p) {
        float across = std::clamp((p.x - left) / width, 0.0f, 1.0f);
        // A part from 0.30 to 0.70 at 200 pixels has left = 60 and width = 80, so it runs from mid
        // at x = 60 to light at 84, then to dark at 140.
        if (across < kMetalPeak) return mix(metal.mid, metal.light, across / kMetalPeak);
        return mix(metal.light, metal.dark, (across - kMetalPeak) / (1 - kMetalPeak));
    };
}

// A warm glow and rays of light behind the cup.
void drawShine(Canvas& canvas, const Metal& metal, float size) {
    Point centre = kShineCentre * size;
    float reach = size * kShineReach;
    // Makes a paint for a given strength, so glow and rays share one falloff that reaches zero at
    // `reach`. It also hides the flat outer ends of the rays.
    auto fading = [=](float alpha) {
        return [=](Point p) { return withAlpha(metal.light, alpha * std::max(0.0f, 1 - length(p - centre) / reach)); };
    };
    draw(canvas, Disc{centre, reach}, fading(kGlowAlpha));
    for (int i = 0; i < kRayCount; ++i) {
        float angle = 2 * kPi * float(i) / float(kRayCount);
        Polygon ray{{centre, polar(centre, reach, angle - kRayHalfAngle), polar(centre, reach, angle + kRayHalfAngle)}};
        draw(canvas, ray, fading(kRayAlpha));
    }
}

// Four-pointed glints: one on the cup's shoulder and two in the glow beside it.
void drawSparkles(Canvas& canvas, const CupShape& shape, float size) {
    Point onCup = shape.highlight.a * size;
    // Centres are already in pixels, while radii are still shares of the size and are scaled in
    // the call. The first entry spells out std::pair so that the list's type can be deduced.
    for (auto [centre, radius] :
         {std::pair{onCup, 0.06f}, {Point{0.16f, 0.20f} * size, 0.045f}, {Point{0.84f, 0.56f} * size, 0.035f}}) {
        draw(canvas, star(centre, radius * size, radius * size * 0.22f, 4, 0), hexColor(0xffffff, kSparkleAlpha));
    }
}

void drawWonCup(Canvas& canvas, const CupShape& shape, const Metal& metal, float size) {
    drawShine(canvas, metal, size);
    float rim = kOutlineWidth * size;
    // All outlines come before any fill. The fills then cover the outlines where parts overlap,
    // leaving the dark line round the cup as a whole.
    for (const CupPart& part : shape.parts) drawPart(canvas, part, size, rim, scaled(metal.dark, kOutlineShade));
    for (const CupPart& part : shape.parts) drawPart(canvas, part, size, 0, metalPaint(metal, boundsOf(part), size));
    for (size_t i = 0; i < shape.jewels.size(); ++i) {
        const Disc& jewel = shape.jewels[i];
        Disc gem{jewel.centre * size, jewel.radius * size};
        // The gem's setting is a thinner version of the cup's outline. The shading has to follow
        // the gem's colour, as it only lays translucent white and black over it.
        draw(canvas, Grown<Disc>{gem, rim * 0.6f}, scaled(metal.dark, kOutlineShade));
        // Colours repeat after three, so the grand trophy's fourth jewel, on the base, matches its
        // first.
        draw(canvas, gem, kGems[i % std::size(kGems)]);
        shadeSphere(canvas, gem.centre, gem.radius, 0.6f, 0.3f);
    }
    draw(canvas, Scaled<Capsule>{shape.highlight, size}, kHighlight);
    drawSparkles(canvas, shape, size);
}

// The same parts and the same outline width as the won cup, so both pictures have the same contour
// apart from the shine and sparkles.
void drawSilhouette(Canvas& canvas, const CupShape& shape, float size) {
    float rim = kOutlineWidth * size;
    for (const CupPart& part : shape.parts) drawPart(canvas, part, size, rim, kSilhouetteEdge);
    for (const CupPart& part : shape.parts) drawPart(canvas, part, size, 0, kSilhouetteFill);
}

// A rim of `rim` colour round a face painted by `facePaint`; gives the face.
template <class Paint>
Box drawFramed(Canvas& canvas, Box frame, Color rim, const Paint& facePaint) {
    draw(canvas, frame, rim);
    // The corner radius shrinks by the rim as well, which keeps the inner and outer curves
    // parallel. The frame's radius should therefore be at least kBackdropRim; at 0.08 of the
    // shorter side that takes 75 pixels.
    Box face{frame.x0 + kBackdropRim, frame.y0 + kBackdropRim, frame.x1 - kBackdropRim, frame.y1 - kBackdropRim,
             frame.cornerRadius - kBackdropRim};
    draw(canvas, face, facePaint);
    return face;
}

void drawPlaque(Canvas& canvas, Box plaque, int league) {
    Color tint = kPlaqueTints[leagueIndex(league)];
    float top = plaque.y0, height = plaque.y1 - plaque.y0;
    Box face = drawFramed(canvas, plaque, scaled(tint, 0.6f),
                          [&](Point p) { return mix(scaled(tint, 1.25f), scaled(tint, 0.8f), (p.y - top) / height); });
    // Cutting a copy shrunk by 1.5 pixels out of the face leaves a faint light line just inside
    // the rim.
    draw(canvas, Cut<Box, Grown<Box>>{face, {face, -1.5f}}, hexColor(0xffffff, 0.07f));
}

// Warm light pooled in the middle, a spotlight falling from the top and a golden rim.
void drawWonStage(Canvas& canvas, Box stage) {
    float w = stage.x1 - stage.x0, h = stage.y1 - stage.y0;
    Point centre{stage.x0 + w * 0.5f, stage.y0 + h * 0.55f};
    // Measured from the longer side so that the light spreads over wide stages: on one 200 by 100,
    // reach is 140 and the side edges level with the centre are 0.71 of the way to the edge
    // colour.
    float reach = std::max(w, h) * 0.7f;
    Box face = drawFramed(canvas, stage, kStageRim,
                          [&](Point p) { return mix(kStageLight, kStageEdge, length(p - centre) / reach); });
    Polygon cone{
        {{centre.x - w * 0.1f, stage.y0}, {centre.x + w * 0.1f, stage.y0}, {stage.x1, stage.y1}, {stage.x0, stage.y1}}};
    // The cone widens from a fifth of the stage at the top to its full width at the bottom, so it
    // is limited to the face to keep it off the rim. Its alpha falls from 0.3 at the top through
    // 0.15 halfway to 0.
    draw(canvas, Overlap<Box, Polygon>{face, cone},
         [&](Point p) { return withAlpha(hexColor(0xffffff), kSpotlightAlpha * (1 - (p.y - stage.y0) / h)); });
}

}  // namespace

Image drawLeagueCup(int league, CupLook look, int size) {
    Canvas canvas(size, size);
    CupShape shape = shapeOf(league);
    // Any look other than Won gives the silhouette, which differs between leagues by shape alone.
    if (look == CupLook::Won)
        drawWonCup(canvas, shape, kMetals[leagueIndex(league)], float(size));
    else
        drawSilhouette(canvas, shape, float(size));
    return canvas.toImage();
}

Image drawCupBackground(CupBackdrop backdrop, int width, int height) {
    Canvas canvas(width, height);
    float w = float(width), h = float(height);
    // The one-pixel inset leaves room for the frame's soft edge inside the picture.
    Box frame{1, 1, w - 1, h - 1, std::min(w, h) * kBackdropCorner};
    if (backdrop.isWonStage())
        drawWonStage(canvas, frame);
    else
        drawPlaque(canvas, frame, backdrop.league);
    return canvas.toImage();
}

}  // namespace tarvenia
