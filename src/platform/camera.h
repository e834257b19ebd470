#pragma once
// The scene camera. Camera space: x right, y up, z forward (the view direction).
// Screen points are logical pixels with the origin at the top-left.
#include <optional>

#include "platform/math.h"

namespace tarvenia {

struct Ray {
    Vec3 origin;
    Vec3 direction;  // unit length
};

class Camera {
public:
    static constexpr float kLogicalWidth = 1280;
    static constexpr float kLogicalHeight = 720;

    Vec3 position{0, 0, -10};
    Vec3 eulerDegrees{};
    bool orthographic = false;
    float fieldOfViewDegrees = 60;  // vertical, perspective cameras
    float orthographicSize = 5;     // half the view height in world units
    float nearPlane = 0.1f;
    float farPlane = 1000;

    Vec3 forward() const;
    Vec3 right() const;
    Vec3 up() const;
    float aspect() const { return kLogicalWidth / kLogicalHeight; }

    Ray screenPointToRay(float x, float y) const;
    // The point `depth` units in front of the camera along the ray through (x, y).
    Vec3 screenToWorld(float x, float y, float depth) const;
    // Screen point and view depth of a world point; empty when it lies behind the camera.
    std::optional<Vec3> worldToScreen(Vec3 world) const;
    float viewDepth(Vec3 world) const { return dot(world - position, forward()); }

private:
    // The rotation of the last angles asked about: a frame asks for the axes many times over.
    const Mat4& rotation() const;
    mutable Vec3 rotatedBy_{};
    mutable Mat4 rotation_ = Mat4::rotationEuler({});
};

}  // namespace tarvenia
