/*
 * Draws the shop's pictures: an item card, a formation on half a pitch, a team shirt and a pile of
 * coins. Each public function makes its own canvas, paints from back to front and returns the
 * image, so the order of the strokes is what decides which part covers which. The formation card
 * maps field units to pixels through HalfPitch, which the markings and the units share so that
 * they line up; the other pictures scale with the requested size.
 */
#include "art/shop_art.h"

#include <algorithm>
#include <cmath>

#include "art/raster.h"

namespace tarvenia {
namespace {

using namespace raster;

// The half pitch the formation cards show, in field units: from the own goal line to the
// halfway line along x, touchline to touchline across y.
constexpr float kGoalLineX = -15.8f;
constexpr float kHalfwayX = 0;
// The pitch is centred on y = -1, not 0: the touchlines average (8.3 - 10.3) / 2 and the goal
// posts (2.7 - 4.7) / 2. Change them together or the goal drifts off centre.
constexpr float kTopTouchlineY = 8.3f;
constexpr float kBottomTouchlineY = -10.3f;
constexpr float kGoalMouthTopY = 2.7f;
constexpr float kGoalMouthBottomY = -4.7f;
constexpr float kPenaltyAreaDepth = 4.5f;
constexpr float kPenaltyAreaReach = 2.5f;  // beyond each post
constexpr float kCentreCircleRadius = 3;
constexpr float kUnitRadius = 1.0f;

const Color kInk = hexColor(0x16202c);
const Color kWhite = hexColor(0xffffff);
const Color kLine = hexColor(0xffffff, 0.85f);
const Color kGrassLight = hexColor(0x3c9a52), kGrassDark = hexColor(0x2f8545);
const Color kUnitColour = hexColor(0x2f6fd6);
const Color kKeeperColour = hexColor(0xf5c232);
const Color kGold = hexColor(0xf5c232), kGoldLight = hexColor(0xffe58a), kGoldDark = hexColor(0xb07a0c);

auto verticalBlend(float top, float bottom, Color from, Color to) {
    // Captures by value, so the returned paint stays valid after this call. Beyond top and bottom,
    // mix clamps to the end colours; the two must differ, as their distance is the divisor.
    return [=](Point p) { return mix(from, to, (p.y - top) / (bottom - top)); };
}

// Field points on the card: the side plays up the card, its left touchline (+y) on the left.
struct HalfPitch {
    Box area;
    // Swaps the axes: field y runs across the card and field x along it, with the halfway line at
    // the top. For example, (-7.9, -1) gives 0.5 both ways, the middle of the area. Points off the
    // half pitch are not clamped.
    Point at(float fieldX, float fieldY) const {
        float across = (kTopTouchlineY - fieldY) / (kTopTouchlineY - kBottomTouchlineY);
        float along = (kHalfwayX - fieldX) / (kHalfwayX - kGoalLineX);
        return {area.x0 + across * (area.x1 - area.x0), area.y0 + along * (area.y1 - area.y0)};
    }
    // Pixels per field unit, measured across the pitch. The lengthwise scale may differ slightly,
    // so using this one for radii keeps circles round.
    float scale() const { return (area.x1 - area.x0) / (kTopTouchlineY - kBottomTouchlineY); }
};

void outline(Canvas& canvas, const Box& box, float stroke, Color colour) {
    // Cuts away the same box shrunk by the stroke, so the line lies wholly inside the box and adds
    // nothing to its size.
    draw(canvas, Cut<Box, Grown<Box>>{box, {box, -stroke}}, colour);
}

void drawMarkings(Canvas& canvas, const HalfPitch& pitch, float stroke) {
    outline(canvas, pitch.area, stroke, kLine);
    Point centre = pitch.at(kHalfwayX, (kTopTouchlineY + kBottomTouchlineY) / 2);
    // The overlap with the area drops the half of the circle that would rise above the halfway
    // line.
    draw(canvas, Overlap<Ring, Box>{{centre, kCentreCircleRadius * pitch.scale(), stroke / 2}, pitch.area}, kLine);
    Point areaFar = pitch.at(kGoalLineX + kPenaltyAreaDepth, kGoalMouthTopY + kPenaltyAreaReach);
    Point areaNear = pitch.at(kGoalLineX, kGoalMouthBottomY - kPenaltyAreaReach);
    // The extra stroke places the bottom line just below the pitch outline's goal line. Both
    // colours are translucent, so lines lying on top of each other would look brighter.
    outline(canvas, Box{areaFar.x, areaFar.y, areaNear.x, areaNear.y + stroke}, stroke, kLine);
    Point postLeft = pitch.at(kGoalLineX, kGoalMouthTopY), postRight = pitch.at(kGoalLineX, kGoalMouthBottomY);
    // The goal is an opaque bar three strokes thick, from one above the goal line to two below it.
    draw(canvas, Box{postLeft.x, postLeft.y - stroke, postRight.x, postLeft.y + stroke * 2}, kWhite);
}

void drawUnit(Canvas& canvas, Point at, float radius, Color colour) {
    // The shadow is a little larger than the unit and sits lower, so it shows mostly beneath it.
    draw(canvas, Disc{{at.x, at.y + radius * 0.15f}, radius * 1.1f}, hexColor(0x000000, 0.35f), radius * 0.3f);
    draw(canvas, Disc{at, radius}, kWhite);
    draw(canvas, Disc{at, radius * 0.78f}, colour);
    shadeSphere(canvas, at, radius * 0.78f, 0.3f, 0.2f);
}

// Lets a team list fewer colours than the kit uses; a missing entry takes the fallback.
Color colourOf(const TeamInfo& team, std::size_t index, Color fallback) {
    return index < team.colors.size() ? team.colors[index] : fallback;
}

// The shirt's outline on a canvas of side `s`: shoulders, short sleeves, body.
Polygon shirtShape(float s) {
    // The corners go round from the left of the neck, over the right sleeve, along the hem and
    // back up the left side. Polygon joins the last to the first.
    return {{{s * 0.36f, s * 0.14f}, {s * 0.64f, s * 0.14f}, {s * 0.9f, s * 0.26f}, {s * 0.96f, s * 0.44f},
             {s * 0.8f, s * 0.5f}, {s * 0.76f, s * 0.42f}, {s * 0.76f, s * 0.88f}, {s * 0.24f, s * 0.88f},
             {s * 0.24f, s * 0.42f}, {s * 0.2f, s * 0.5f}, {s * 0.04f, s * 0.44f}, {s * 0.1f, s * 0.26f}}};
}

void drawCoin(Canvas& canvas, Point centre, float radius) {
    Box edge{centre.x - radius, centre.y, centre.x + radius, centre.y + radius * 0.35f};
    draw(canvas, edge, kGoldDark);
    Polygon face = regularPolygon(centre, radius, 32, 0);
    // Moving the points, rather than scaling distances, keeps the polygon's distance exact, so the
    // outline below is equally thick all round.
    for (Point& p : face.points) p.y = centre.y + (p.y - centre.y) * 0.35f;  // seen from the side, flattened
    draw(canvas, Grown<Polygon>{face, 1}, kGoldDark);
    draw(canvas, face, verticalBlend(centre.y - radius * 0.35f, centre.y + radius * 0.35f, kGoldLight, kGold));
}

}  // namespace

Image drawShopCard(int width, int height) {
    Canvas canvas(width, height);
    float w = float(width), h = float(height), corner = w * 0.08f;
    Box card{4, 4, w - 4, h - 6, corner};
    draw(canvas, Box{card.x0, card.y0 + 4, card.x1, card.y1 + 4, corner}, hexColor(0x000000, 0.35f), 6);
    draw(canvas, card, hexColor(0xc9d3de));
    // Shrinking by 3 pixels leaves a grey rim of the layer beneath showing.
    draw(canvas, Grown<Box>{card, -3}, verticalBlend(0, h, hexColor(0xffffff), hexColor(0xe6ebf1)));
    // Box limits the corner radius to half the shorter side: at 320 by 400 this strip is 21 tall,
    // so its corners use 10.5 instead of 25.6.
    draw(canvas, Box{card.x0 + 3, card.y0 + 3, card.x1 - 3, card.y0 + h * 0.06f, corner}, hexColor(0xffffff, 0.6f));
    return canvas.toImage();
}

Image drawFormationCard(const std::vector<Vec2>& spots, int width, int height) {
    Canvas canvas(width, height);
    float w = float(width), h = float(height), margin = w * 0.06f;
    draw(canvas, Box{0, 0, w, h, w * 0.06f}, hexColor(0x1d4d2b));
    // The bottom margin is wider to hold the goal bar, which reaches below the goal line.
    HalfPitch pitch{{margin, margin, w - margin, h - margin * 1.6f}};
    float stripe = (pitch.area.y1 - pitch.area.y0) / 6;
    draw(canvas, pitch.area, [&](Point p) {
        // Six mown stripes alternate by whole stripe number, starting with the light one at the
        // halfway line.
        return int(std::floor((p.y - pitch.area.y0) / stripe)) % 2 == 0 ? kGrassLight : kGrassDark;
    });
    drawMarkings(canvas, pitch, std::max(1.5f, w * 0.012f));
    float radius = kUnitRadius * pitch.scale();
    // The first spot is the keeper's, so the order of spots matters. Later units cover earlier
    // ones where they overlap.
    for (std::size_t unit = 0; unit < spots.size(); ++unit)
        drawUnit(canvas, pitch.at(spots[unit].x, spots[unit].y), radius, unit == 0 ? kKeeperColour : kUnitColour);
    return canvas.toImage();
}

Image drawKit(const TeamInfo& team, int size) {
    Canvas canvas(size, size);
    float s = float(size);
    // The fallbacks chain: a team with one colour gets a plain shirt, and one with two has its
    // trim in the sleeve colour.
    const Color body = colourOf(team, 0, kWhite), sleeves = colourOf(team, 1, body), trim = colourOf(team, 2, sleeves);
    Polygon shirt = shirtShape(s);
    draw(canvas, Grown<Polygon>{shirt, s * 0.02f}, hexColor(0x000000, 0.3f), s * 0.05f);
    draw(canvas, Grown<Polygon>{shirt, s * 0.012f}, kInk);
    draw(canvas, shirt, body);
    for (float side : {-1.0f, 1.0f}) {
        auto x = [&](float share) { return s / 2 + side * s * share; };
        Polygon sleeve{{{x(0.2f), s * 0.19f}, {x(0.4f), s * 0.26f}, {x(0.46f), s * 0.44f}, {x(0.3f), s * 0.5f},
                        {x(0.26f), s * 0.42f}}};
        // The overlap keeps the sleeve colour within the shirt, so it can't paint over the ink
        // outline.
        draw(canvas, Overlap<Polygon, Polygon>{sleeve, shirt}, sleeves);
    }
    draw(canvas, Overlap<Box, Polygon>{{0, s * 0.8f, s, s * 0.88f}, shirt}, trim);
    // The box removes the upper half of the disc, leaving a half round below the neckline. The
    // smaller, darker one drawn next is the opening, and what remains around it is the collar.
    draw(canvas, Cut<Disc, Box>{{{s / 2, s * 0.14f}, s * 0.1f}, {0, 0, s, s * 0.14f}}, sleeves);
    draw(canvas, Cut<Disc, Box>{{{s / 2, s * 0.14f}, s * 0.065f}, {0, 0, s, s * 0.14f}}, scaled(body, 0.55f));
    // Soft light from the top-left gives the flat cloth some folds.
    draw(canvas, shirt, [&](Point p) { return hexColor(0xffffff, std::clamp(0.22f - (p.x + p.y) / (s * 6), 0.0f, 0.2f)); });
    return canvas.toImage();
}

Image drawCoinPile(int coins, int size) {
    Canvas canvas(size, size);
    float s = float(size), radius = s * 0.15f, step = radius * 0.45f;
    // Zero or a negative count still draws one coin, which also keeps the divisions by stacks
    // below valid.
    const int count = std::max(1, coins);
    // Up to three stacks side by side, the middle one drawn last and a coin taller.
    const int stacks = std::min(3, count);
    // Index 0 is the middle stack, so counting down draws it last, in front of its neighbours.
    const float offsets[] = {0, -radius * 1.85f, radius * 1.85f};
    for (int stack = stacks - 1; stack >= 0; --stack) {
        // The remainder goes to the lowest indexes: 7 coins make stacks of 3, 2 and 2, while 6
        // make three equal ones.
        int height = count / stacks + (stack < count % stacks ? 1 : 0);
        // Coins go from the bottom up, so each covers part of the one beneath.
        for (int coin = 0; coin < height; ++coin)
            drawCoin(canvas, {s / 2 + offsets[stack], s * 0.68f - coin * step}, radius);
    }
    return canvas.toImage();
}

}  // namespace tarvenia
