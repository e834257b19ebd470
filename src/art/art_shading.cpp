#include "art/art_shading.h"

#include <algorithm>

namespace tarvenia {
namespace {

using namespace raster;

// Where the light falls, as a share of the radius from the centre.
constexpr Point kLightOffset{-0.35f, -0.4f};
// The edge shade starts this far out (as a share of the radius) and deepens to the rim.
constexpr float kShadeStart = 0.55f;

}  // namespace

void shadeSphere(Canvas& canvas, Point centre, float radius, float highlightAlpha, float edgeShadeAlpha) {
    Point light = centre + kLightOffset * radius;
    draw(canvas, Disc{centre, radius}, [&](Point p) {
        float fall = std::max(0.0f, 1.0f - length(p - light) / (radius * 1.1f));
        return withAlpha(hexColor(0xffffff), highlightAlpha * fall * fall);
    });
    draw(canvas, Disc{centre, radius}, [&](Point p) {
        float t = std::clamp((length(p - centre) / radius - kShadeStart) / (1 - kShadeStart), 0.0f, 1.0f);
        return withAlpha(hexColor(0x000000), edgeShadeAlpha * t * t);
    });
}

}  // namespace tarvenia
