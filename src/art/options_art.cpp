/*
 * Draws the options pictures by stacking simple shapes around the centre of a square canvas, with
 * measures as shares of `size` so that they scale together.
 */
#include "art/options_art.h"

#include <numbers>

#include "art/raster.h"

namespace tarvenia {

namespace {
using namespace raster;

constexpr int kGearTeeth = 8;
constexpr float kPi = std::numbers::pi_v<float>;
const Color kGearColour = hexColor(0xffffff);
}  // namespace

Image drawTurnRing(int size, std::uint32_t rgb) {
    Canvas canvas(size, size);
    Point centre{size * 0.5f, size * 0.5f};
    float radius = size * 0.39f;
    const Color colour = hexColor(rgb);
    // The three rings share one radius and get narrower, so the widest must be drawn first.
    draw(canvas, Ring{centre, radius, size * 0.06f}, withAlpha(colour, 0.6f), size * 0.16f);
    draw(canvas, Ring{centre, radius, size * 0.04f}, colour);
    draw(canvas, Ring{centre, radius, size * 0.01f}, hexColor(0xffffff));
    return canvas.toImage();
}

Image drawGearIcon(int size) {
    Canvas canvas(size, size);
    Point centre{size * 0.5f, size * 0.5f};
    for (int i = 0; i < kGearTeeth; ++i) {
        float angle = 2 * kPi * float(i) / kGearTeeth;
        // Teeth reach 0.47 of the size, just inside the picture, and start at 0.23, clear of the
        // 0.13 hole.
        draw(canvas, Capsule{polar(centre, size * 0.3f, angle), polar(centre, size * 0.4f, angle), size * 0.07f},
             kGearColour);
    }
    draw(canvas, Cut<Disc, Disc>{{centre, size * 0.32f}, {centre, size * 0.13f}}, kGearColour);
    return canvas.toImage();
}

}  // namespace tarvenia
