/*
 * Paints flag patterns from a table that ties a name to its colour counts and a paint function.
 * paintFlag looks the name up and hands the function a FlagPainter, which scales flag units to the
 * canvas and picks colours by index. The name list and the colour counts are read from the same
 * table, so an entry in it is enough to add a pattern. Paint functions work from back to front,
 * and several use a third colour when there is one.
 */
#include "art/flag_patterns.h"

#include <numbers>

namespace tarvenia {
namespace {

using namespace raster;

constexpr float kPi = std::numbers::pi_v<float>;
// Bars of crosses and saltires, as a share of the flag's side: bold enough to read at 64 px.
constexpr float kBarWidth = 0.2f;
// The upright of a nordic cross sits towards the hoist, as on the real flags.
constexpr float kNordicUpright = 0.38f;
constexpr int kStripeCount = 9;
constexpr int kCheckerCount = 6;

// Draws in flag units: (0, 0) is the flag's top-left corner, (1, 1) its bottom-right.
class FlagPainter {
public:
    // Keeps references to the canvas and the colours, so both must outlive the painter. The width
    // alone sets the scale, which is why the canvas has to be square.
    FlagPainter(Canvas& canvas, const std::vector<Color>& colours)
        : canvas_(canvas), colours_(colours), side_(float(canvas.width())) {}

    bool has(size_t index) const { return index < colours_.size(); }
    // An index past the end gives the last colour: with two colours, index 2 gives colour 1. The
    // list must not be empty, as size() - 1 would wrap round; paintFlag returns early in that
    // case.
    Color colour(size_t index) const { return colours_[std::min(index, colours_.size() - 1)]; }
    Point at(float x, float y) const { return {x * side_, y * side_}; }
    float units(float share) const { return share * side_; }

    void rect(float x0, float y0, float x1, float y1, size_t colourIndex) {
        // Edges on the flag's border run past the canvas so they show no soft fringe there.
        auto outward = [](float v) { return v <= 0 ? -0.1f : (v >= 1 ? 1.1f : v); };
        draw(canvas_, Box{units(outward(x0)), units(outward(y0)), units(outward(x1)), units(outward(y1))},
             colour(colourIndex));
    }
    void fill(size_t colourIndex) { rect(0, 0, 1, 1, colourIndex); }
    template <class Shape>
    void shape(const Shape& s, size_t colourIndex) {
        draw(canvas_, s, colour(colourIndex));
    }
    Polygon polygon(std::initializer_list<Point> flagPoints) const {
        Polygon p;
        for (Point q : flagPoints) p.points.push_back(at(q.x, q.y));
        return p;
    }

private:
    Canvas& canvas_;
    const std::vector<Color>& colours_;
    float side_;
};

void bands(FlagPainter& f, int count, bool vertical) {
    for (int i = 0; i < count; ++i) {
        // The end of one band and the start of the next come from the same division, so they meet
        // at exactly the same coordinate.
        float from = float(i) / float(count), to = float(i + 1) / float(count);
        if (vertical) {
            f.rect(from, 0, to, 1, size_t(i));
        } else {
            f.rect(0, from, 1, to, size_t(i));
        }
    }
}

void centredCross(FlagPainter& f, float uprightX, float width, size_t colourIndex) {
    f.rect(uprightX - width / 2, 0, uprightX + width / 2, 1, colourIndex);
    f.rect(0, 0.5f - width / 2, 1, 0.5f + width / 2, colourIndex);
}

void fivePointStar(FlagPainter& f, Point centre, float radius, float rotation, size_t colourIndex) {
    f.shape(star(f.at(centre.x, centre.y), f.units(radius), f.units(radius * 0.4f), 5, rotation), colourIndex);
}

void nordicCross(FlagPainter& f) {
    f.fill(0);
    centredCross(f, kNordicUpright, kBarWidth, 1);
    // Half the width over the first cross leaves a border of 0.05 on both sides of the bars.
    if (f.has(2)) centredCross(f, kNordicUpright, kBarWidth / 2, 2);
}

void horizontalTriband(FlagPainter& f) {
    f.fill(0);
    f.rect(0, 0.27f, 1, 0.73f, 1);
    if (!f.has(2)) return;
    Point centre = f.at(0.5f, 0.5f);
    f.shape(star(centre, f.units(0.19f), f.units(0.13f), 12, 0), 2);
    f.shape(Disc{centre, f.units(0.11f)}, 2);
}

void crescent(FlagPainter& f) {
    f.fill(0);
    // The cut disc is smaller and shifted towards the fly. It starts at x = 0.285 against 0.17 for
    // the full disc, and ends at 0.685, past the full disc's 0.67, so the crescent is thickest at
    // the hoist and open on the other side, where the star sits.
    f.shape(Cut<Disc, Disc>{{f.at(0.42f, 0.5f), f.units(0.25f)}, {f.at(0.485f, 0.5f), f.units(0.2f)}}, 1);
    fivePointStar(f, {0.66f, 0.5f}, 0.1f, kPi, 1);
}

void diagonal(FlagPainter& f) {
    f.fill(0);
    // The ends lie outside the flag so that the capsule's round caps do not show in the corners.
    Point from = f.at(-0.1f, 1.1f), to = f.at(1.1f, -0.1f);
    // The wider bar goes first; the 0.12 bar over it leaves an edge of 0.05 on either side.
    if (f.has(2)) f.shape(Capsule{from, to, f.units(0.17f)}, 2);
    f.shape(Capsule{from, to, f.units(0.12f)}, 1);
}

void saltire(FlagPainter& f) {
    f.fill(0);
    if (f.has(2)) {
        // Colour 2 fills the left and right quarters, while the top and bottom keep colour 0. The
        // bars are drawn afterwards and cover the seams between them.
        f.shape(f.polygon({{0, 0}, {0.5f, 0.5f}, {0, 1}}), 2);
        f.shape(f.polygon({{1, 0}, {0.5f, 0.5f}, {1, 1}}), 2);
    }
    float half = f.units(kBarWidth / 2);
    f.shape(Capsule{f.at(-0.1f, -0.1f), f.at(1.1f, 1.1f), half}, 1);
    f.shape(Capsule{f.at(-0.1f, 1.1f), f.at(1.1f, -0.1f), half}, 1);
}

void canton(FlagPainter& f) {
    bands(f, 2, false);
    f.rect(0, 0, 0.5f, 0.5f, 2);
    // Nearer the flag's middle than the square's own centre at 0.25, which leaves the star more
    // room within the round badge.
    fivePointStar(f, {0.3f, 0.3f}, 0.1f, -kPi / 2, 0);
}

void hoistTriangle(FlagPainter& f) {
    // With two colours the triangle takes the second on a plain field. With three, the first two
    // become the bands and the triangle takes the third.
    size_t triangleColour = f.has(2) ? 2 : 1;
    if (f.has(2)) {
        bands(f, 2, false);
    } else {
        f.fill(0);
    }
    f.shape(f.polygon({{-0.1f, -0.1f}, {0.55f, 0.5f}, {-0.1f, 1.1f}}), triangleColour);
}

void stripes(FlagPainter& f) {
    for (int i = 0; i < kStripeCount; ++i) {
        f.rect(0, float(i) / kStripeCount, 1, float(i + 1) / kStripeCount, size_t(i % 2));
    }
    if (!f.has(2)) return;
    // Five ninths of the height, so the canton ends exactly on a stripe edge.
    constexpr float cantonWidth = 0.5f, cantonHeight = 5.0f / kStripeCount;
    f.rect(0, 0, cantonWidth, cantonHeight, 2);
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            // Odd rows shift by 0.06, half the 0.12 step, which staggers the dots.
            Point dot = f.at(0.08f + col * 0.12f + (row % 2) * 0.06f, 0.08f + row * 0.12f);
            f.shape(Disc{dot, f.units(0.024f)}, 1);
        }
    }
}

void diamond(FlagPainter& f) {
    f.fill(0);
    f.shape(f.polygon({{0.5f, 0.1f}, {0.9f, 0.5f}, {0.5f, 0.9f}, {0.1f, 0.5f}}), 1);
    if (f.has(2)) f.shape(Disc{f.at(0.5f, 0.5f), f.units(0.2f)}, 2);
}

void checkerboard(FlagPainter& f) {
    constexpr float cell = 1.0f / kCheckerCount;
    for (int row = 0; row < kCheckerCount; ++row) {
        for (int col = 0; col < kCheckerCount; ++col) {
            f.rect(col * cell, row * cell, (col + 1) * cell, (row + 1) * cell, size_t((row + col) % 2));
        }
    }
}

struct PatternEntry {
    std::string_view name;
    ColourCount colours;
    // A plain function pointer; the lambdas in the table convert to it because they capture
    // nothing.
    void (*paint)(FlagPainter&);
};

constexpr PatternEntry kPatterns[] = {
    {"vertical-tricolour", {3, 3}, [](FlagPainter& f) { bands(f, 3, true); }},
    {"horizontal-tricolour", {3, 3}, [](FlagPainter& f) { bands(f, 3, false); }},
    {"vertical-bicolour", {2, 2}, [](FlagPainter& f) { bands(f, 2, true); }},
    {"horizontal-bicolour", {2, 2}, [](FlagPainter& f) { bands(f, 2, false); }},
    {"horizontal-triband", {2, 3}, horizontalTriband},
    {"nordic-cross", {2, 3}, nordicCross},
    {"cross",
     {2, 2},
     [](FlagPainter& f) {
         f.fill(0);
         centredCross(f, 0.5f, kBarWidth, 1);
     }},
    {"plus",
     {2, 2},
     [](FlagPainter& f) {
         f.fill(0);
         f.rect(0.4f, 0.2f, 0.6f, 0.8f, 1);
         f.rect(0.2f, 0.4f, 0.8f, 0.6f, 1);
     }},
    {"centred-disc",
     {2, 2},
     [](FlagPainter& f) {
         f.fill(0);
         f.shape(Disc{f.at(0.5f, 0.5f), f.units(0.28f)}, 1);
     }},
    {"centred-star",
     {2, 2},
     [](FlagPainter& f) {
         f.fill(0);
         // A star standing on two points reaches 0.33 above its centre but about 0.27 below it.
         // Placing the centre at 0.53 makes it span roughly 0.2 to 0.8, so it looks centred.
         fivePointStar(f, {0.5f, 0.53f}, 0.33f, -kPi / 2, 1);
     }},
    {"crescent", {2, 2}, crescent},
    {"diagonal", {2, 3}, diagonal},
    {"saltire", {2, 3}, saltire},
    {"canton", {3, 3}, canton},
    {"hoist-triangle", {2, 3}, hoistTriangle},
    {"horizontal-stripes", {2, 3}, stripes},
    {"diamond", {2, 3}, diamond},
    {"checkerboard", {2, 2}, checkerboard},
};

// Matches the exact name and returns a pointer into the constant table, or null when there is no
// such pattern.
const PatternEntry* findPattern(std::string_view name) {
    for (const PatternEntry& entry : kPatterns) {
        if (entry.name == name) return &entry;
    }
    return nullptr;
}

}  // namespace

std::optional<ColourCount> flagPatternColours(std::string_view pattern) {
    const PatternEntry* entry = findPattern(pattern);
    if (!entry) return std::nullopt;
    return entry->colours;
}

// The views point at string literals in the table, so they stay valid for the whole run.
std::vector<std::string_view> flagPatternNames() {
    std::vector<std::string_view> names;
    for (const PatternEntry& entry : kPatterns) names.push_back(entry.name);
    return names;
}

void paintFlag(Canvas& canvas, std::string_view pattern, const std::vector<Color>& colours) {
    if (colours.empty()) return;
    FlagPainter painter(canvas, colours);
    // The colour count is not checked against the entry here; with too few colours the last one is
    // repeated.
    const PatternEntry* entry = findPattern(pattern);
    if (entry) {
        entry->paint(painter);
    } else {
        painter.fill(0);
    }
}

}  // namespace tarvenia
