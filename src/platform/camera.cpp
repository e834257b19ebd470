/*
 * Converts between logical screen pixels and world space, both ways, on axes taken from one cached
 * rotation matrix. Screen positions pass through normalized coordinates, -1 to 1 across the view,
 * which the half height and aspect ratio scale into world offsets.
 */
#include "platform/camera.h"

#include <cmath>
#include <cstring>

namespace tarvenia {

namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;
}

// Compared bit for bit, so that even a change of a zero's sign gives the matrix it would have.
const Mat4& Camera::rotation() const {
    // The cache starts with zero angles and the matrix for them, so the first call needs no
    // special case.
    if (std::memcmp(&rotatedBy_, &eulerDegrees, sizeof eulerDegrees) != 0) {
        rotatedBy_ = eulerDegrees;
        rotation_ = Mat4::rotationEuler(eulerDegrees);
    }
    return rotation_;
}

Vec3 Camera::forward() const { return rotation().transformVector({0, 0, 1}); }
Vec3 Camera::right() const { return rotation().transformVector({1, 0, 0}); }
Vec3 Camera::up() const { return rotation().transformVector({0, 1, 0}); }

Ray Camera::screenPointToRay(float x, float y) const {
    // x gives -1 at 0 and 1 at 1280; y is flipped, so 0 gives 1 and 720 gives -1.
    float ndcX = x / kLogicalWidth * 2 - 1;
    float ndcY = 1 - y / kLogicalHeight * 2;
    if (orthographic) {
        Vec3 origin = position + right() * (ndcX * orthographicSize * aspect()) + up() * (ndcY * orthographicSize);
        return {origin, forward()};
    }
    // Half the view height at depth 1: about 0.577 for 60 degrees.
    float tanHalf = std::tan(fieldOfViewDegrees * 0.5f * kDegToRad);
    Vec3 dir = forward() + right() * (ndcX * tanHalf * aspect()) + up() * (ndcY * tanHalf);
    return {position, normalized(dir)};
}

Vec3 Camera::screenToWorld(float x, float y, float depth) const {
    Ray ray = screenPointToRay(x, y);
    // `depth` is measured along the view axis, so the ray is stretched to reach that plane.
    float along = dot(ray.direction, forward());
    // A ray 60 degrees off the axis has along = 0.5, so a depth of 10 takes 20 units.
    return ray.origin + ray.direction * (depth / along);
}

std::optional<Vec3> Camera::worldToScreen(Vec3 world) const {
    Vec3 rel = world - position;
    float depth = dot(rel, forward());
    float vx = dot(rel, right());
    float vy = dot(rel, up());
    float ndcX, ndcY;
    if (orthographic) {
        ndcX = vx / (orthographicSize * aspect());
        ndcY = vy / orthographicSize;
    } else {
        // The divisions below need a depth clear of zero, and a negative one would mirror the
        // point.
        if (depth <= 1e-6f) return std::nullopt;
        float tanHalf = std::tan(fieldOfViewDegrees * 0.5f * kDegToRad);
        ndcX = vx / (depth * tanHalf * aspect());
        ndcY = vy / (depth * tanHalf);
    }
    return Vec3{(ndcX + 1) * 0.5f * kLogicalWidth, (1 - ndcY) * 0.5f * kLogicalHeight, depth};
}

}  // namespace tarvenia
