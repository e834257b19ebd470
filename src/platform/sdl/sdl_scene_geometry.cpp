/*
 * Projects planes, rectangles and label anchors to the screen and appends the flat pieces to a
 * Mesh as indexed triangles. For a plane, appendPlane takes the corners from planeCorners, has
 * projectCorners accept or refuse them, lets subdivisionsFor choose the grid, and places its
 * vertices with interpolate before appendGridIndices joins them. planeSubdivisions gives the grid
 * size by the same steps without building anything. New vertices go behind those already in the
 * mesh, so many pieces can share one. The corner order of planeCorners must match the weights in
 * interpolate.
 */
#include "platform/sdl/sdl_scene_geometry.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/game_object.h"

namespace tarvenia {

namespace {
// How far (in logical pixels) an affinely mapped grid cell may bend a picture.
constexpr float kMaxAffineErrorPixels = 1.0f;
// Cells per side, which limits a plane to 17 × 17 = 289 vertices and 512 triangles.
constexpr int kMaxPlaneCells = 16;

struct ProjectedCorner {
    Vec2 screen;
    float depth;
};

// Planes are not clipped: a single corner that cannot be projected or is nearer than the near
// plane rejects the whole plane.
std::optional<std::array<ProjectedCorner, 4>> projectCorners(const Camera& camera,
                                                             const std::array<Vec3, 4>& corners) {
    std::array<ProjectedCorner, 4> out;
    for (int i = 0; i < 4; ++i) {
        auto p = camera.worldToScreen(corners[i]);
        if (!p || p->z < camera.nearPlane) return std::nullopt;
        out[i] = {{p->x, p->y}, p->z};
    }
    return out;
}

// The longer side of the box around the corners on screen, used as the size in the bending
// estimate.
float screenExtent(const std::array<ProjectedCorner, 4>& corners) {
    auto [minX, maxX] = std::minmax({corners[0].screen.x, corners[1].screen.x, corners[2].screen.x, corners[3].screen.x});
    auto [minY, maxY] = std::minmax({corners[0].screen.y, corners[1].screen.y, corners[2].screen.y, corners[3].screen.y});
    return std::max(maxX - minX, maxY - minY);
}

int subdivisionsFor(const Camera& camera, const std::array<ProjectedCorner, 4>& corners) {
    if (camera.orthographic) return 1;
    auto [nearest, farthest] = std::minmax({corners[0].depth, corners[1].depth, corners[2].depth, corners[3].depth});
    // Cutting into n cells divides both the spread and the size of a cell by about n, so the error
    // falls with n squared; hence the square root. Depths from 10 to 12 give a spread of 0.2, and
    // over 400 pixels that is sqrt(0.2 × 400 / 4) ≈ 4.5, so 5 cells.
    float spread = (farthest - nearest) / nearest;
    // A cell whose depth varies by `spread` bends its middle by about spread × size / 4.
    float cells = std::sqrt(spread * screenExtent(corners) / (4 * kMaxAffineErrorPixels));
    return std::clamp(int(std::ceil(cells)), 1, kMaxPlaneCells);
}

// The screen point at (s, t) of the plane (0..1 from the top-left corner). Screen position
// times depth is affine across a plane under perspective, which makes this exact.
Vec2 interpolate(const std::array<ProjectedCorner, 4>& c, bool perspective, float s, float t) {
    const float weights[4] = {(1 - s) * (1 - t), s * (1 - t), s * t, (1 - s) * t};
    float x = 0, y = 0, sum = 0;
    for (int i = 0; i < 4; ++i) {
        // Weighting by depth pulls the middle towards the farther corner. On an edge from x = 0 at
        // depth 1 to x = 100 at depth 3, the halfway point is (0.5 × 3 × 100) / (0.5 + 1.5) = 75,
        // not 50.
        float w = weights[i] * (perspective ? c[i].depth : 1.0f);
        x += w * c[i].screen.x;
        y += w * c[i].screen.y;
        sum += w;
    }
    return {x / sum, y / sum};
}

// Expects (cells + 1)² vertices from firstVertex on, row by row from the top and left to right.
// With firstVertex 0 and 2 cells the stride is 3, and the first cell becomes the triangles 0, 1, 4
// and 0, 4, 3.
void appendGridIndices(int firstVertex, int cells, std::vector<int>& indices) {
    int stride = cells + 1;
    for (int row = 0; row < cells; ++row)
        for (int col = 0; col < cells; ++col) {
            int topLeft = firstVertex + row * stride + col;
            int bottomLeft = topLeft + stride;
            indices.insert(indices.end(), {topLeft, topLeft + 1, bottomLeft + 1, topLeft, bottomLeft + 1, bottomLeft});
        }
}

// Clamping comes first because a value outside 0..1 would wrap around in the byte.
std::uint8_t toByte(float v) { return std::uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
}  // namespace

std::array<Vec3, 4> planeCorners(const Mat4& world) {
    return {world.transformPoint({-0.5f, 0.5f, 0}), world.transformPoint({0.5f, 0.5f, 0}),
            world.transformPoint({0.5f, -0.5f, 0}), world.transformPoint({-0.5f, -0.5f, 0})};
}

int planeSubdivisions(const Camera& camera, const std::array<Vec3, 4>& corners) {
    auto projected = projectCorners(camera, corners);
    // 0 means that the plane cannot be drawn at all, unlike 1, which is a single cell.
    return projected ? subdivisionsFor(camera, *projected) : 0;
}

bool appendPlane(const Camera& camera, const Mat4& world, SDL_Color color, const SDL_FRect& uv, Mesh& mesh) {
    auto corners = projectCorners(camera, planeCorners(world));
    if (!corners) return false;
    // Edges project straight, so a plane of one colour (a single texel) needs no grid.
    bool plain = uv.w == 0 && uv.h == 0;
    int cells = plain ? 1 : subdivisionsFor(camera, *corners);
    // Taken before any vertex is added, since the indices count from here.
    int first = int(mesh.vertices.size());
    for (int row = 0; row <= cells; ++row)
        for (int col = 0; col <= cells; ++col) {
            float s = float(col) / cells, t = float(row) / cells;
            Vec2 p = interpolate(*corners, !camera.orthographic, s, t);
            mesh.vertices.push_back({{p.x, p.y}, color, {uv.x + s * uv.w, uv.y + t * uv.h}});
        }
    appendGridIndices(first, cells, mesh.indices);
    return true;
}

// The vertices go in row order (bottom-left before bottom-right), unlike the order of
// planeCorners, because appendGridIndices reads them as a grid of one cell.
void appendScreenRect(const ScreenRect& r, SDL_Color color, const SDL_FRect& uv, Mesh& mesh) {
    int first = int(mesh.vertices.size());
    float right = uv.x + uv.w, bottom = uv.y + uv.h;
    mesh.vertices.push_back({{r.x, r.y}, color, {uv.x, uv.y}});
    mesh.vertices.push_back({{r.x + r.width, r.y}, color, {right, uv.y}});
    mesh.vertices.push_back({{r.x, r.y + r.height}, color, {uv.x, bottom}});
    mesh.vertices.push_back({{r.x + r.width, r.y + r.height}, color, {right, bottom}});
    appendGridIndices(first, 1, mesh.indices);
}

// Measures along the camera's up direction, so the object's own rotation plays no part. The length
// is 0 when either end cannot be projected.
float projectedLength(const Camera& camera, Vec3 at, float worldLength) {
    auto base = camera.worldToScreen(at);
    auto top = camera.worldToScreen(at + camera.up() * worldLength);
    if (!base || !top) return 0;
    return std::hypot(top->x - base->x, top->y - base->y);
}

SDL_Color toSdlColor(Color c) { return {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)}; }

// The object must have a text, as text() is dereferenced unchecked.
std::optional<LabelOnScreen> labelOnScreen(const Camera& camera, const GameObject& object) {
    const Text& text = *object.text();
    const Vec3 position = object.position();
    const std::optional<Vec3> anchor = camera.worldToScreen(position);
    // Alpha is tested after rounding to a byte, so 0.001 already counts as fully clear.
    if (toSdlColor(text.color).a == 0 || !anchor || anchor->z < camera.nearPlane) return std::nullopt;
    return LabelOnScreen{*anchor, projectedLength(camera, position, text.size)};
}

}  // namespace tarvenia
