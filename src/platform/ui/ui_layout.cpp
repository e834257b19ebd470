#include "platform/ui/ui_layout.h"

#include <cmath>

#include "platform/scene.h"

namespace tarvenia {

namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;
// World units between two layers: enough for the draw order and the ray to tell them apart,
// little enough that a few hundred layers stay well in front of the camera.
constexpr float kLayerStep = 0.002f;

// -1, 0 or +1: where the anchor lies along each axis, from the left/top to the right/bottom.
Vec2 anchorSides(Anchor anchor) {
    int i = int(anchor);
    return {float(i % 3 - 1), float(i / 3 - 1)};
}
}  // namespace

float viewHeightAt(const Camera& camera, float depth) {
    if (camera.orthographic) return 2 * camera.orthographicSize;
    return 2 * depth * std::tan(camera.fieldOfViewDegrees * 0.5f * kDegToRad);
}

Vec2 anchorPoint(Anchor anchor) {
    Vec2 side = anchorSides(anchor);
    return {(side.x + 1) * Camera::kLogicalWidth / 2, (side.y + 1) * Camera::kLogicalHeight / 2};
}

UiRect anchored(Anchor anchor, Vec2 size, Vec2 offset) { return anchoredIn(fullScreen(), anchor, size, offset); }

UiRect anchoredIn(const UiRect& area, Anchor anchor, Vec2 size, Vec2 offset) {
    Vec2 side = anchorSides(anchor);
    Vec2 point{area.centre.x + side.x * area.size.x / 2 + offset.x, area.centre.y + side.y * area.size.y / 2 + offset.y};
    return {{point.x - side.x * size.x / 2, point.y - side.y * size.y / 2}, size};
}

UiRect inRow(const UiRect& first, int index, float gap) {
    return {{first.centre.x + float(index) * (first.size.x + gap), first.centre.y}, first.size};
}

UiRect inColumn(const UiRect& first, int index, float gap) {
    return {{first.centre.x, first.centre.y + float(index) * (first.size.y + gap)}, first.size};
}

UiRect fullScreen() {
    return {{Camera::kLogicalWidth / 2, Camera::kLogicalHeight / 2}, {Camera::kLogicalWidth, Camera::kLogicalHeight}};
}

UiCanvas::UiCanvas(Scene& scene, float depth, const std::string& name) : root_(&scene.create(name)) {
    const Camera& camera = scene.camera();
    worldPerPixel_ = viewHeightAt(camera, depth) / Camera::kLogicalHeight;
    root_->setLocalPosition(camera.position + camera.forward() * depth);
    root_->setLocalEuler(camera.eulerDegrees);
    root_->setLocalScale({worldPerPixel_, worldPerPixel_, kLayerStep});
}

// Canvas-local x and y count pixels from the screen's centre with y up; z counts layers away
// from the viewer, so a higher layer has a smaller z.
Vec3 UiCanvas::localPoint(Vec2 screen, float layer) {
    return {screen.x - Camera::kLogicalWidth / 2, Camera::kLogicalHeight / 2 - screen.y, -layer};
}

GameObject& UiCanvas::group(const std::string& name, GameObject* parent) const {
    return scene().create(name, parent ? parent : root_);
}

GameObject& UiCanvas::quad(const std::string& name, const UiRect& rect, float layer, const std::string& picture,
                           Color color, GameObject* parent) const {
    GameObject& part = scene().create(name, parent ? parent : root_);
    part.setLocalPosition(localPoint(rect.centre, layer));
    part.setLocalScale({rect.size.x, rect.size.y, 1});
    Renderer renderer{Renderer::Shape::Quad, picture, color};
    renderer.order = int(std::lround(layer));
    part.addRenderer(renderer);
    return part;
}

}  // namespace tarvenia
