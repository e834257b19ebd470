#pragma once
// Anchored layout on the logical 1280x720 screen, and the canvas that maps it into a scene.
// Screen coordinates are those of taps and screen points: logical pixels, origin at the
// top-left, x to the right, y downwards.
#include "platform/camera.h"
#include "platform/game_object.h"

namespace tarvenia {

struct UiRect {
    Vec2 centre;
    Vec2 size;
    float left() const { return centre.x - size.x / 2; }
    float right() const { return centre.x + size.x / 2; }
    float top() const { return centre.y - size.y / 2; }
    float bottom() const { return centre.y + size.y / 2; }
};

enum class Anchor { TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight };

// The anchor's point on the screen (a corner, the middle of an edge, or the centre).
Vec2 anchorPoint(Anchor anchor);
// A rect of `size` whose own anchor point (its top-left corner for TopLeft, and so on) sits at
// the screen's anchor point moved by `offset`.
UiRect anchored(Anchor anchor, Vec2 size, Vec2 offset = {});
// A rect of `size` with the same anchor inside `area` instead of the screen.
UiRect anchoredIn(const UiRect& area, Anchor anchor, Vec2 size, Vec2 offset = {});
// The `index`-th rect of a row or column that starts with `first`, `gap` pixels apart.
UiRect inRow(const UiRect& first, int index, float gap);
UiRect inColumn(const UiRect& first, int index, float gap);
UiRect fullScreen();
// World height of the camera's view at `depth` in front of it.
float viewHeightAt(const Camera& camera, float depth);

// A layer of the scene that stands `depth` world units in front of the camera, facing it, with
// its children laid out in screen pixels. A part's `layer` lifts it towards the viewer: of two
// overlapping parts, the higher layer is drawn over the other and is hit first by a tap ray.
// Under a perspective camera sizes are exact for layer 0; screens use orthographic cameras.
class UiCanvas {
public:
    static constexpr float kDefaultDepth = 5;

    explicit UiCanvas(Scene& scene, float depth = kDefaultDepth, const std::string& name = "UiCanvas");

    Scene& scene() const { return *root_->scene(); }
    GameObject& root() const { return *root_; }
    float worldPerPixel() const { return worldPerPixel_; }
    // The canvas-local position of a screen point at a layer.
    static Vec3 localPoint(Vec2 screen, float layer);
    // An empty object that groups parts so they show, hide and go together; it adds no offset, so
    // its parts are laid out in screen pixels like the canvas's own.
    GameObject& group(const std::string& name, GameObject* parent = nullptr) const;
    // A flat picture (or plain colour) filling `rect`.
    GameObject& quad(const std::string& name, const UiRect& rect, float layer, const std::string& picture,
                     Color color = {}, GameObject* parent = nullptr) const;

private:
    GameObject* root_;
    float worldPerPixel_;
};

}  // namespace tarvenia
