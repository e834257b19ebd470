/*
 * Builds, multiplies, applies and inverts affine transforms. Each builder starts from the identity
 * that a new Mat4 holds and overwrites just the cells it needs, with the translation in column 3.
 * Points are column vectors, so in a product the right-hand matrix acts first.
 */
#include "platform/math.h"

namespace tarvenia {

namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;
}

Mat4 Mat4::translation(Vec3 t) {
    Mat4 r;
    r.m[3][0] = t.x;
    r.m[3][1] = t.y;
    r.m[3][2] = t.z;
    return r;
}

Mat4 Mat4::scaling(Vec3 s) {
    Mat4 r;
    r.m[0][0] = s.x;
    r.m[1][1] = s.y;
    r.m[2][2] = s.z;
    return r;
}

// With z = 90 alone, cz is 0 and sz is 1, so column 0 becomes (0, 1, 0): +x lands on +y. The
// product order is part of the angles' meaning; changing it turns any mixed rotation differently.
Mat4 Mat4::rotationEuler(Vec3 d) {
    float cx = std::cos(d.x * kDegToRad), sx = std::sin(d.x * kDegToRad);
    float cy = std::cos(d.y * kDegToRad), sy = std::sin(d.y * kDegToRad);
    float cz = std::cos(d.z * kDegToRad), sz = std::sin(d.z * kDegToRad);
    Mat4 rx, ry, rz;
    rx.m[1][1] = cx; rx.m[1][2] = sx; rx.m[2][1] = -sx; rx.m[2][2] = cx;
    ry.m[0][0] = cy; ry.m[0][2] = -sy; ry.m[2][0] = sy; ry.m[2][2] = cy;
    rz.m[0][0] = cz; rz.m[0][1] = sz; rz.m[1][0] = -sz; rz.m[1][1] = cz;
    return ry * rx * rz;
}

// Scales first, then rotates, then moves, so the translation is neither scaled nor rotated.
Mat4 Mat4::trs(Vec3 t, Vec3 e, Vec3 s) { return translation(t) * rotationEuler(e) * scaling(s); }

Mat4 operator*(const Mat4& a, const Mat4& b) {
    Mat4 r;
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row) {
            float v = 0;
            for (int k = 0; k < 4; ++k) v += a.m[k][row] * b.m[c][k];
            r.m[c][row] = v;
        }
    return r;
}

Vec3 Mat4::transformPoint(Vec3 p) const {
    return {m[0][0] * p.x + m[1][0] * p.y + m[2][0] * p.z + m[3][0],
            m[0][1] * p.x + m[1][1] * p.y + m[2][1] * p.z + m[3][1],
            m[0][2] * p.x + m[1][2] * p.y + m[2][2] * p.z + m[3][2]};
}

// Leaves out column 3, so directions and offsets turn and scale but do not move.
Vec3 Mat4::transformVector(Vec3 v) const {
    return {m[0][0] * v.x + m[1][0] * v.y + m[2][0] * v.z,
            m[0][1] * v.x + m[1][1] * v.y + m[2][1] * v.z,
            m[0][2] * v.x + m[1][2] * v.y + m[2][2] * v.z};
}

// Inverse of an affine matrix (upper 3×3 by cofactors, then the translation).
Mat4 Mat4::inverse() const {
    const auto& a = m;
    float c00 = a[1][1] * a[2][2] - a[2][1] * a[1][2];
    float c01 = a[2][1] * a[0][2] - a[0][1] * a[2][2];
    float c02 = a[0][1] * a[1][2] - a[1][1] * a[0][2];
    float det = a[0][0] * c00 + a[1][0] * c01 + a[2][0] * c02;
    Mat4 r;
    // A matrix that is nearly singular gives the identity instead of a division by almost zero; a
    // uniform scale of 1e-7 already falls here, with a determinant near 1e-21.
    if (std::fabs(det) < 1e-20f) return r;
    float inv = 1.0f / det;
    r.m[0][0] = c00 * inv;
    r.m[0][1] = c01 * inv;
    r.m[0][2] = c02 * inv;
    r.m[1][0] = (a[2][0] * a[1][2] - a[1][0] * a[2][2]) * inv;
    r.m[1][1] = (a[0][0] * a[2][2] - a[2][0] * a[0][2]) * inv;
    r.m[1][2] = (a[1][0] * a[0][2] - a[0][0] * a[1][2]) * inv;
    r.m[2][0] = (a[1][0] * a[2][1] - a[2][0] * a[1][1]) * inv;
    r.m[2][1] = (a[2][0] * a[0][1] - a[0][0] * a[2][1]) * inv;
    r.m[2][2] = (a[0][0] * a[1][1] - a[1][0] * a[0][1]) * inv;
    Vec3 t{a[3][0], a[3][1], a[3][2]};
    // The inverse must undo the move after the linear part is inverted, hence minus the inverted
    // 3×3 times t: scale 2 with translation 4 on x gives scale 0.5 and translation -2.
    Vec3 it = r.transformVector(t);
    r.m[3][0] = -it.x;
    r.m[3][1] = -it.y;
    r.m[3][2] = -it.z;
    return r;
}

}  // namespace tarvenia
