#include "platform/desktop/screen_overlay.h"

#include <cmath>

#include "platform/behaviour.h"
#include "platform/camera.h"
#include "platform/game.h"
#include "platform/scene.h"
#include "platform/ui/ui_layout.h"

namespace tarvenia {

namespace {
// One step of lift brings a part this fraction of the layer's distance nearer the camera:
// enough for drawing and picking to tell the parts apart, little enough to keep them all
// well in front of the camera's near plane.
constexpr float kLiftFraction = 1e-3f;
// Thin enough to stay in front of the part below, thick enough for a ray to hit it squarely.
constexpr float kColliderThicknessLifts = 0.5f;

// Lives on the layer's root; its end tells the layer that its scene is gone.
class OverlayAnchor : public Behaviour {
public:
    explicit OverlayAnchor(std::shared_ptr<bool> alive) : alive_(std::move(alive)) {}
    ~OverlayAnchor() override { *alive_ = false; }

private:
    std::shared_ptr<bool> alive_;
};

// A part's place on the screen, in pixels, applied again whenever the camera's view changes.
class OverlayPlacement : public Behaviour {
public:
    Vec2 centre;
    Vec2 size{1, 1};
    float lift = 0;
    float textPixels = 0;
};

// The button takes its tap, so that what stood under it, once the button has gone, never
// sees the same tap.
class OverlayButton : public Behaviour {
public:
    explicit OverlayButton(std::function<void()> onTap) : onTap_(std::move(onTap)) {}
    void onPointerUp() override {
        game().input().takeTap();
        if (onTap_) onTap_();
    }

private:
    std::function<void()> onTap_;
};

// Under perspective a lifted part is nearer and would look larger: it is shrunk to match.
void place(GameObject& part, const OverlayPlacement& at, float worldPerPixel, bool perspective) {
    float k = perspective ? 1 - at.lift * kLiftFraction : 1;
    // Camera space looks along +z, so a nearer part has a smaller z.
    part.setLocalPosition({at.centre.x * k, at.centre.y * k, -at.lift});
    part.setLocalScale({at.size.x * k, at.size.y * k, 1});
    if (Text* text = part.text()) text->size = at.textPixels * worldPerPixel * k;
}

void placeAll(GameObject& object, float worldPerPixel, bool perspective) {
    if (auto* at = object.getBehaviour<OverlayPlacement>()) place(object, *at, worldPerPixel, perspective);
    for (GameObject* child : object.children()) placeAll(*child, worldPerPixel, perspective);
}

// Draw order follows the lift as well, so that nearly tied depths cannot reorder the parts.
int drawOrder(float lift) { return int(std::lround(lift)); }
}  // namespace

ScreenOverlay::ScreenOverlay(std::string name, float depthFactor) : name_(std::move(name)), depthFactor_(depthFactor) {}

ScreenOverlay::~ScreenOverlay() { clear(); }

GameObject& ScreenOverlay::build(Scene& scene) {
    clear();
    root_ = &scene.create(name_);
    alive_ = std::make_shared<bool>(true);
    root_->addBehaviour<OverlayAnchor>(alive_);
    follow();
    return *root_;
}

void ScreenOverlay::clear() {
    if (isBuilt()) remove(*root_);
    root_ = nullptr;
    alive_.reset();
}

void ScreenOverlay::follow() {
    if (!isBuilt()) return;
    const Camera& camera = root_->scene()->camera();
    float depth = depthFactor_ * camera.nearPlane;
    worldPerPixel_ = viewHeightAt(camera, depth) / Camera::kLogicalHeight;
    perspective_ = !camera.orthographic;
    root_->setLocalPosition(camera.position + camera.forward() * depth);
    root_->setLocalEuler(camera.eulerDegrees);
    // x and y count pixels, z counts lifts.
    root_->setLocalScale({worldPerPixel_, worldPerPixel_, depth * kLiftFraction});
    placeAll(*root_, worldPerPixel_, perspective_);
}

GameObject& ScreenOverlay::addGroup(const std::string& name) { return root_->scene()->create(name, root_); }

GameObject& ScreenOverlay::addPart(GameObject& parent, const std::string& name, Vec2 centre, Vec2 size, float lift,
                                   const OverlayText* text) {
    GameObject& part = parent.scene()->create(name, &parent);
    auto& at = part.addBehaviour<OverlayPlacement>();
    at.centre = centre;
    at.size = size;
    at.lift = lift;
    if (text) {
        part.addText({Text::Align::Center, text->text, 0, text->color});
        at.textPixels = text->pixelHeight;
    }
    place(part, at, worldPerPixel_, perspective_);
    return part;
}

GameObject& ScreenOverlay::addQuad(GameObject& parent, const std::string& name, const OverlayRect& rect, Color color,
                                   const OverlayText* caption, bool takesTaps) {
    GameObject& quad = addPart(parent, name, rect.centre, rect.size, rect.lift, caption);
    Renderer renderer;
    renderer.color = color;
    renderer.order = drawOrder(rect.lift);
    quad.addRenderer(renderer);
    if (takesTaps) quad.addCollider({Collider::Shape::Box, {1, 1, kColliderThicknessLifts}});
    return quad;
}

GameObject& ScreenOverlay::addPanel(GameObject& parent, const std::string& name, const OverlayRect& rect,
                                    Color color) {
    return addQuad(parent, name, rect, color, nullptr, false);
}

GameObject& ScreenOverlay::addBlocker(GameObject& parent, const std::string& name, const OverlayRect& rect,
                                      Color color) {
    return addQuad(parent, name, rect, color, nullptr, true);
}

GameObject& ScreenOverlay::addLabel(GameObject& parent, const std::string& name, Vec2 centre, float lift,
                                    const OverlayText& text) {
    GameObject& label = addPart(parent, name, centre, {1, 1}, lift, &text);
    // Never drawn: it only gives the caption its place in the draw order.
    Renderer placeholder;
    placeholder.visible = false;
    placeholder.order = drawOrder(lift);
    label.addRenderer(placeholder);
    return label;
}

GameObject& ScreenOverlay::addButton(GameObject& parent, const std::string& name, const OverlayRect& rect,
                                     Color color, const OverlayText& caption, std::function<void()> onTap) {
    GameObject& button = addQuad(parent, name, rect, color, &caption, true);
    button.addBehaviour<OverlayButton>(std::move(onTap));
    return button;
}

void ScreenOverlay::remove(GameObject& part) {
    part.setActive(false);
    part.scene()->destroy(part);
}

}  // namespace tarvenia
