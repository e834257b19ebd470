#include "art/badge_art.h"

#include <algorithm>

#include "art/flag_patterns.h"
#include "art/raster.h"

namespace tarvenia {
namespace {

using namespace raster;

// Rim and ring widths as shares of the badge's side, with a floor so tiny badges keep them.
constexpr float kRimShare = 0.035f;
constexpr float kInnerRingShare = 0.03f;
constexpr float kMinimumStroke = 1.5f;
// The dome shading gives the flat flag some depth.
constexpr float kHighlightAlpha = 0.28f;
constexpr float kEdgeShadeAlpha = 0.3f;
const Color kRimColour = hexColor(0x15181c);
const Color kInnerRingColour = hexColor(0xf4f4f0, 0.92f);

}  // namespace

Image drawBadge(const TeamInfo& team, int size) {
    Canvas canvas(size, size);
    paintFlag(canvas, team.pattern, team.colors);
    Point centre{size * 0.5f, size * 0.5f};
    float radius = size * 0.5f - 0.5f;
    float rim = std::max(kMinimumStroke, size * kRimShare);
    float innerRing = std::max(kMinimumStroke, size * kInnerRingShare);
    shadeSphere(canvas, centre, radius - rim, kHighlightAlpha, kEdgeShadeAlpha);
    draw(canvas, Ring{centre, radius - rim - innerRing * 0.5f, innerRing * 0.5f}, kInnerRingColour);
    // The rim runs a pixel past the edge so no flag colour peeks through the antialiased border.
    draw(canvas, Ring{centre, radius - rim * 0.5f + 0.5f, rim * 0.5f + 0.5f}, kRimColour);
    clipTo(canvas, Disc{centre, radius});
    return canvas.toImage();
}

}  // namespace tarvenia
