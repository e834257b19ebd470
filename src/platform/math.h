#pragma once
// Small vector and matrix types of the engine. Rotations are Euler angles in degrees,
// applied about z, then x, then y; a positive angle about z turns +x towards +y.
#include <array>
#include <cmath>

namespace tarvenia {

struct Vec2 {
    float x = 0, y = 0;
};

struct Vec3 {
    float x = 0, y = 0, z = 0;

    friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vec3 operator-(Vec3 a) { return {-a.x, -a.y, -a.z}; }
    friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend Vec3 operator*(float s, Vec3 a) { return a * s; }
    friend Vec3 operator/(Vec3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }
    Vec3& operator+=(Vec3 b) { return *this = *this + b; }
    Vec3& operator-=(Vec3 b) { return *this = *this - b; }
    Vec3& operator*=(float s) { return *this = *this * s; }
    friend bool operator==(Vec3 a, Vec3 b) = default;

    float length() const { return std::sqrt(x * x + y * y + z * z); }
    float sqrLength() const { return x * x + y * y + z * z; }
};

struct Vec4 {
    float x = 0, y = 0, z = 0, w = 0;
    friend bool operator==(Vec4 a, Vec4 b) = default;
};

inline float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3 cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline float distance(Vec3 a, Vec3 b) { return (a - b).length(); }
// Unit vector, or zero when the input is shorter than 1e-5.
inline Vec3 normalized(Vec3 v) {
    float len = v.length();
    return len > 1e-5f ? v / len : Vec3{};
}
// Angle in degrees between two vectors; 0 when either is (nearly) zero.
inline float angleDegrees(Vec3 a, Vec3 b) {
    float denom = std::sqrt(a.sqrLength() * b.sqrLength());
    if (denom < 1e-15f) return 0.0f;
    float c = std::fmax(-1.0f, std::fmin(1.0f, dot(a, b) / denom));
    return std::acos(c) * 57.29578f;
}

inline float clamp01(float t) { return t < 0 ? 0 : (t > 1 ? 1 : t); }
// 3t² − 2t³ with t clamped to 0..1.
inline float smoothstep01(float t) {
    t = clamp01(t);
    return t * t * (3.0f - 2.0f * t);
}
inline float smoothStep(float a, float b, float t) {
    float s = smoothstep01(t);
    return a * (1 - s) + b * s;
}
inline Vec3 lerp(Vec3 a, Vec3 b, float s) { return a * (1 - s) + b * s; }

// Column-major 4×4 affine matrix: m[col][row].
struct Mat4 {
    std::array<std::array<float, 4>, 4> m{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};

    static Mat4 translation(Vec3 t);
    static Mat4 scaling(Vec3 s);
    static Mat4 rotationEuler(Vec3 degrees);
    static Mat4 trs(Vec3 t, Vec3 eulerDegrees, Vec3 s);

    Vec3 transformPoint(Vec3 p) const;
    Vec3 transformVector(Vec3 v) const;
    Vec3 column(int c) const { return {m[c][0], m[c][1], m[c][2]}; }
    Mat4 inverse() const;
    friend Mat4 operator*(const Mat4& a, const Mat4& b);
};

}  // namespace tarvenia
