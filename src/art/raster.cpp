/*
 * Supplies the distance functions, noise, canvas access and dome shading behind the raster shapes.
 * The draw template asks a shape for its bounds and distance, turns the distance into coverage and
 * blends into the canvas, which holds premultiplied floats until toImage unpacks them. Distances
 * must not overstate how far the edge is, because draw and clipTo skip pixels by that amount.
 */
#include "art/raster.h"

#include <numbers>

namespace tarvenia::raster {

// Projects p onto the segment and clamps to its ends, which rounds them. With a = (0, 0), b = (10,
// 0) and halfWidth 2, the point (13, 4) clamps to b, lies 5 away and yields 3. A capsule of zero
// length acts as a disc.
float Capsule::distance(Point p) const {
    Point ab = b - a, ap = p - a;
    float span = dot(ab, ab);
    float t = span > 0 ? std::clamp(dot(ap, ab) / span, 0.0f, 1.0f) : 0.0f;
    return length(ap - ab * t) - halfWidth;
}

// Exact signed distance: the nearest edge gives the size, a crossing count gives the sign.
float Polygon::distance(Point p) const {
    // No points means far outside everywhere; together with the inverted box from bounds(), an
    // empty polygon paints nothing.
    if (points.empty()) return 1e9f;
    float nearest = dot(p - points[0], p - points[0]);
    bool inside = false;
    // j trails i by one and starts at the last point, so the outline closes itself without a
    // repeated first point.
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        Point edge = points[j] - points[i];
        Point w = p - points[i];
        float span = dot(edge, edge);
        float t = span > 0 ? std::clamp(dot(w, edge) / span, 0.0f, 1.0f) : 0.0f;
        Point gap = w - edge * t;
        nearest = std::min(nearest, dot(gap, gap));
        // Comparing with a strict > on both ends counts a vertex at exactly p.y once, not twice.
        // It also rules out horizontal edges, so the division by edge.y below never meets zero.
        bool crosses = (points[i].y > p.y) != (points[j].y > p.y);
        if (crosses && p.x < points[i].x + (p.y - points[i].y) * edge.x / edge.y) inside = !inside;
    }
    float d = std::sqrt(nearest);
    return inside ? -d : d;
}

Bounds Polygon::bounds() const {
    Bounds b{1e9f, 1e9f, -1e9f, -1e9f};
    for (Point p : points) {
        b = {std::min(b.x0, p.x), std::min(b.y0, p.y), std::max(b.x1, p.x), std::max(b.y1, p.y)};
    }
    return b;
}

Polygon regularPolygon(Point centre, float radius, int corners, float rotationRadians) {
    Polygon shape;
    for (int i = 0; i < corners; ++i) {
        float angle = rotationRadians + 2 * std::numbers::pi_v<float> * float(i) / float(corners);
        shape.points.push_back(polar(centre, radius, angle));
    }
    return shape;
}

Polygon star(Point centre, float outerRadius, float innerRadius, int tips, float rotationRadians) {
    Polygon shape;
    for (int i = 0; i < tips * 2; ++i) {
        // Outer and inner corners alternate, so the step is half a tip: 36 degrees for five tips.
        float angle = rotationRadians + std::numbers::pi_v<float> * float(i) / float(tips);
        shape.points.push_back(polar(centre, i % 2 == 0 ? outerRadius : innerRadius, angle));
    }
    return shape;
}

Color hexColor(std::uint32_t rgb, float alpha) {
    return Color::rgb(std::uint8_t(rgb >> 16), std::uint8_t(rgb >> 8), std::uint8_t(rgb), alpha);
}

float latticeNoise(int x, int y, std::uint32_t seed) {
    // Unsigned arithmetic lets negative coordinates and overflow wrap in a defined way, which
    // keeps the hash repeatable.
    std::uint32_t h = std::uint32_t(x) * 0x8da6b343u ^ std::uint32_t(y) * 0xd8163841u ^ seed * 0xcb1ab31fu;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return float(h & 0xffffu) / 65535.0f;
}

float valueNoise(float x, float y, std::uint32_t seed) {
    // Floor rather than truncation keeps cells one unit wide below zero as well: -0.25 falls in
    // cell -1 with fraction 0.75.
    int ix = int(std::floor(x)), iy = int(std::floor(y));
    float fx = x - float(ix), fy = y - float(iy);
    // The smoothing curve is flat at both ends, so neighbouring cells meet without a crease; a
    // fraction of 0.25 weighs about 0.16.
    float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    float top = latticeNoise(ix, iy, seed) * (1 - sx) + latticeNoise(ix + 1, iy, seed) * sx;
    float bottom = latticeNoise(ix, iy + 1, seed) * (1 - sx) + latticeNoise(ix + 1, iy + 1, seed) * sx;
    return top * (1 - sy) + bottom * sy;
}

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), rgba_(size_t(width) * size_t(height) * 4, 0.0f) {}

void Canvas::multiplyAlpha(int x, int y, float factor) {
    float* px = &rgba_[(size_t(y) * size_t(width_) + size_t(x)) * 4];
    // Colour is stored premultiplied, so all four channels must shrink together for the hue to
    // stay the same.
    for (int i = 0; i < 4; ++i) px[i] *= factor;
}

Color Canvas::pixel(int x, int y) const {
    const float* px = &rgba_[(size_t(y) * size_t(width_) + size_t(x)) * 4];
    // A clear pixel has no colour to recover, and dividing by its alpha would be a division by
    // zero.
    if (px[3] <= 0) return {0, 0, 0, 0};
    return {px[0] / px[3], px[1] / px[3], px[2] / px[3], px[3]};
}

Image Canvas::toImage() const {
    Image image(width_, height_);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) image.at(x, y) = Image::pack(pixel(x, y));
    }
    return image;
}

namespace {

// Where the light falls, as a share of the radius from the centre.
constexpr Point kLightOffset{-0.35f, -0.4f};
// The edge shade starts this far out (as a share of the radius) and deepens to the rim.
constexpr float kShadeStart = 0.55f;

}  // namespace

// Blends a white highlight and then a black rim over what the canvas already holds, so the face
// must be painted first. Both fades are squared for a soft start: at 0.775 of the radius the rim
// shade is halfway along its ramp and has a quarter of its alpha. The radius must be above zero,
// as both fades divide by it.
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

}  // namespace tarvenia::raster
