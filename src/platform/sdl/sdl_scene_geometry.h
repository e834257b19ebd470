#pragma once
// Turns the scene's flat pieces into screen-space triangles for SDL_RenderGeometry.
// SDL maps textures affinely, so a plane seen at a slant through a perspective camera is
// cut into a grid fine enough that the bending of the picture stays under a pixel.
#include <array>
#include <optional>
#include <vector>

#include <SDL.h>

#include "platform/camera.h"
#include "platform/math.h"
#include "platform/picture.h"

namespace tarvenia {

class GameObject;

struct Mesh {
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    void clear() {
        vertices.clear();
        indices.clear();
    }
};

struct ScreenRect {
    float x = 0, y = 0, width = 0, height = 0;
};

// The four corners of the unit square in `world`'s local x–y plane: top-left, top-right,
// bottom-right, bottom-left (top is local +y, where a picture's first row goes).
std::array<Vec3, 4> planeCorners(const Mat4& world);
// Grid cells along each side for a plane with these corners; 1 when affine mapping is exact.
int planeSubdivisions(const Camera& camera, const std::array<Vec3, 4>& corners);
// Appends the plane's triangles, with the picture in `uv` (texture coordinates) spread over it;
// an empty `uv` (one texel) paints it in one colour. Nothing is appended (and false returned)
// when part of it lies behind the camera's near plane.
bool appendPlane(const Camera& camera, const Mat4& world, SDL_Color color, const SDL_FRect& uv, Mesh& mesh);
void appendScreenRect(const ScreenRect& rect, SDL_Color color, const SDL_FRect& uv, Mesh& mesh);
// Length in logical pixels of `worldLength` seen at `at`, upright to the camera.
float projectedLength(const Camera& camera, Vec3 at, float worldLength);
SDL_Color toSdlColor(Color color);

// Where the object's label is anchored on screen and how high its lines are there, in logical
// pixels; nothing when it is not drawn (fully clear, or behind the camera).
struct LabelOnScreen {
    Vec3 anchor;
    float lineHeight = 0;
};
std::optional<LabelOnScreen> labelOnScreen(const Camera& camera, const GameObject& object);

}  // namespace tarvenia
