#pragma once
// A small CPU rasteriser for the art drawn at start-up. Shapes are signed distances in pixels
// (negative inside), so every edge is antialiased the same way; paint is source-over into a
// premultiplied float canvas that becomes an Image at the end.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "platform/picture.h"

namespace tarvenia::raster {

struct Point {
    float x = 0, y = 0;
    friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend Point operator*(Point a, float s) { return {a.x * s, a.y * s}; }
};
inline float dot(Point a, Point b) { return a.x * b.x + a.y * b.y; }
inline float length(Point a) { return std::sqrt(dot(a, a)); }
// The point at `radius` from `centre` in direction `radians` (y grows downwards).
inline Point polar(Point centre, float radius, float radians) {
    return {centre.x + radius * std::cos(radians), centre.y + radius * std::sin(radians)};
}

struct Bounds {
    float x0, y0, x1, y1;
};

struct Disc {
    Point centre;
    float radius;
    float distance(Point p) const { return length(p - centre) - radius; }
    Bounds bounds() const { return {centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius}; }
};

struct Ring {
    Point centre;
    float radius;     // of the ring's middle line
    float halfWidth;  // half the stroke
    float distance(Point p) const { return std::fabs(length(p - centre) - radius) - halfWidth; }
    Bounds bounds() const {
        float r = radius + halfWidth;
        return {centre.x - r, centre.y - r, centre.x + r, centre.y + r};
    }
};

// Axis-aligned rectangle, optionally with rounded corners.
struct Box {
    float x0, y0, x1, y1;
    float cornerRadius = 0;
    float distance(Point p) const {
        float halfW = (x1 - x0) * 0.5f, halfH = (y1 - y0) * 0.5f;
        float r = std::min(cornerRadius, std::min(halfW, halfH));
        float qx = std::fabs(p.x - (x0 + halfW)) - halfW + r;
        float qy = std::fabs(p.y - (y0 + halfH)) - halfH + r;
        float outside = length({std::max(qx, 0.0f), std::max(qy, 0.0f)});
        return outside + std::min(std::max(qx, qy), 0.0f) - r;
    }
    Bounds bounds() const { return {x0, y0, x1, y1}; }
};

// A thick line with round ends.
struct Capsule {
    Point a, b;
    float halfWidth;
    float distance(Point p) const;
    Bounds bounds() const {
        return {std::min(a.x, b.x) - halfWidth, std::min(a.y, b.y) - halfWidth, std::max(a.x, b.x) + halfWidth,
                std::max(a.y, b.y) + halfWidth};
    }
};

struct Polygon {
    std::vector<Point> points;
    float distance(Point p) const;
    Bounds bounds() const;
};

Polygon regularPolygon(Point centre, float radius, int corners, float rotationRadians);
Polygon star(Point centre, float outerRadius, float innerRadius, int tips, float rotationRadians);

// `keep` with `removed` taken out of it (a crescent is a disc cut by another).
template <class Keep, class Removed>
struct Cut {
    Keep keep;
    Removed removed;
    float distance(Point p) const { return std::max(keep.distance(p), -removed.distance(p)); }
    Bounds bounds() const { return keep.bounds(); }
};

// The overlap of two shapes; drawn within the first one's bounds.
template <class A, class B>
struct Overlap {
    A first;
    B second;
    float distance(Point p) const { return std::max(first.distance(p), second.distance(p)); }
    Bounds bounds() const { return first.bounds(); }
};

// The shape grown by `amount` pixels all round (negative shrinks it): outlines and shadows.
template <class Shape>
struct Grown {
    Shape shape;
    float amount;
    float distance(Point p) const { return shape.distance(p) - amount; }
    Bounds bounds() const {
        Bounds b = shape.bounds();
        return {b.x0 - amount, b.y0 - amount, b.x1 + amount, b.y1 + amount};
    }
};

inline Color mix(Color a, Color b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
// Brightness times `factor`, alpha unchanged.
inline Color scaled(Color c, float factor) {
    auto channel = [factor](float v) { return std::clamp(v * factor, 0.0f, 1.0f); };
    return {channel(c.r), channel(c.g), channel(c.b), c.a};
}
inline Color withAlpha(Color c, float alpha) { return {c.r, c.g, c.b, alpha}; }
Color hexColor(std::uint32_t rgb, float alpha = 1.0f);

// A fixed pseudo-random value in 0..1 for each lattice point: fine grain, one value a pixel.
float latticeNoise(int x, int y, std::uint32_t seed);
// Smooth value noise in 0..1 with features about one unit apart; the same seed, the same field.
float valueNoise(float x, float y, std::uint32_t seed);

class Canvas {
public:
    Canvas(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }
    // Source-over of a straight-alpha colour at `coverage` (0..1).
    void blend(int x, int y, Color c, float coverage) {
        float a = std::clamp(c.a * coverage, 0.0f, 1.0f), keep = 1 - a;
        float* px = &rgba_[(size_t(y) * size_t(width_) + size_t(x)) * 4];
        px[0] = c.r * a + px[0] * keep;
        px[1] = c.g * a + px[1] * keep;
        px[2] = c.b * a + px[2] * keep;
        px[3] = a + px[3] * keep;
    }
    void multiplyAlpha(int x, int y, float factor);
    Color pixel(int x, int y) const;  // straight alpha
    Image toImage() const;

private:
    int width_, height_;
    std::vector<float> rgba_;  // premultiplied, 4 floats a pixel
};

// Coverage of a pixel whose centre lies `distance` from an edge, over a transition `feather` px wide.
inline float coverage(float distance, float feather) { return std::clamp(0.5f - distance / feather, 0.0f, 1.0f); }

// Paints `shape` with a colour or with a function of the pixel centre returning one. A feather
// above 1 softens the edge (glows, shadows).
template <class Shape, class Paint>
void draw(Canvas& canvas, const Shape& shape, const Paint& paint, float feather = 1.0f) {
    Bounds b = shape.bounds();
    int x0 = std::max(0, int(std::floor(b.x0 - feather)));
    int y0 = std::max(0, int(std::floor(b.y0 - feather)));
    int x1 = std::min(canvas.width(), int(std::ceil(b.x1 + feather)) + 1);
    int y1 = std::min(canvas.height(), int(std::ceil(b.y1 + feather)) + 1);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1;) {
            Point centre{x + 0.5f, y + 0.5f};
            float d = shape.distance(centre);
            float cover = coverage(d, feather);
            if (cover <= 0) {
                // Distances never shrink faster than one a pixel: jump straight to where the edge may begin.
                x += std::max(1, int(d - 0.5f * feather));
                continue;
            }
            if constexpr (std::is_invocable_r_v<Color, Paint, Point>) {
                canvas.blend(x, y, paint(centre), cover);
            } else {
                canvas.blend(x, y, paint, cover);
            }
            ++x;
        }
    }
}

// Keeps only what lies inside `shape`, with an antialiased edge; everything outside turns clear.
template <class Shape>
void clipTo(Canvas& canvas, const Shape& shape) {
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width();) {
            float d = shape.distance({x + 0.5f, y + 0.5f});
            if (d <= -0.5f) {
                x += std::max(1, int(-d - 0.5f));  // deep inside: nothing to clear for a while
                continue;
            }
            canvas.multiplyAlpha(x, y, coverage(d, 1.0f));
            ++x;
        }
    }
}

// Lights the disc at `centre` like a shallow dome lit from the top-left: a soft highlight there
// and a darker edge all round. Badges, ball and emblems share it, so they catch the same light.
void shadeSphere(Canvas& canvas, Point centre, float radius, float highlightAlpha, float edgeShadeAlpha);

}  // namespace tarvenia::raster
