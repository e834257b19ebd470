#include "platform/desktop/screen_overlay.h"

#include <cmath>

#include "platform/behaviour.h"
#include "platform/camera.h"
#include "platform/scene.h"

namespace tarvenia {

namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;
// Thin enough to stay in front of the part below, thick enough for a ray to hit it squarely.
constexpr float kColliderThicknessPixels = 0.5f;

// Lives on the layer's root; its end tells the layer that its scene is gone.
class OverlayAnchor : public Behaviour {
public:
    explicit OverlayAnchor(std::shared_ptr<bool> alive) : alive_(std::move(alive)) {}
    ~OverlayAnchor() override { *alive_ = false; }

private:
    std::shared_ptr<bool> alive_;
};

// Remembers a label's height in pixels, so it keeps its size when the camera's view changes.
class PixelText : public Behaviour {
public:
    explicit PixelText(float pixels) : pixels(pixels) {}
    float pixels;
};

class OverlayButton : public Behaviour {
public:
    explicit OverlayButton(std::function<void()> onTap) : onTap_(std::move(onTap)) {}
    void onPointerUp() override {
        if (onTap_) onTap_();
    }

private:
    std::function<void()> onTap_;
};

// World height of the screen at `depth` in front of the camera.
float viewHeight(const Camera& camera, float depth) {
    if (camera.orthographic) return 2 * camera.orthographicSize;
    return 2 * depth * std::tan(camera.fieldOfViewDegrees * 0.5f * kDegToRad);
}

void resizeTexts(GameObject& object, float worldPerPixel) {
    if (auto* pixelText = object.getBehaviour<PixelText>()) object.text()->size = pixelText->pixels * worldPerPixel;
    for (GameObject* child : object.children()) resizeTexts(*child, worldPerPixel);
}

// Draw order follows the lift as well, for cameras so close that depths nearly tie.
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
    worldPerPixel_ = viewHeight(camera, depth) / Camera::kLogicalHeight;
    root_->setLocalPosition(camera.position + camera.forward() * depth);
    root_->setLocalEuler(camera.eulerDegrees);
    root_->setLocalScale({worldPerPixel_, worldPerPixel_, worldPerPixel_});
    resizeTexts(*root_, worldPerPixel_);
}

GameObject& ScreenOverlay::addGroup(const std::string& name) { return root_->scene()->create(name, root_); }

GameObject& ScreenOverlay::addPart(GameObject& parent, const std::string& name, Vec2 centre, float lift) {
    GameObject& part = parent.scene()->create(name, &parent);
    // Camera space looks along +z, so a nearer part has a smaller z.
    part.setLocalPosition({centre.x, centre.y, -lift});
    return part;
}

GameObject& ScreenOverlay::addPanel(GameObject& parent, const std::string& name, const OverlayRect& rect,
                                    Color color) {
    GameObject& panel = addPart(parent, name, rect.centre, rect.lift);
    panel.setLocalScale({rect.size.x, rect.size.y, 1});
    Renderer renderer;
    renderer.color = color;
    renderer.order = drawOrder(rect.lift);
    panel.addRenderer(renderer);
    return panel;
}

GameObject& ScreenOverlay::addBlocker(GameObject& parent, const std::string& name, const OverlayRect& rect,
                                      Color color) {
    GameObject& panel = addPanel(parent, name, rect, color);
    panel.addCollider({Collider::Shape::Box, {1, 1, kColliderThicknessPixels}});
    return panel;
}

GameObject& ScreenOverlay::addLabel(GameObject& parent, const std::string& name, Vec2 centre, float lift,
                                    const OverlayText& text) {
    GameObject& label = addPart(parent, name, centre, lift);
    // Never drawn: it only gives the caption its place in the draw order.
    Renderer placeholder;
    placeholder.visible = false;
    placeholder.order = drawOrder(lift);
    label.addRenderer(placeholder);
    setText(label, text);
    return label;
}

GameObject& ScreenOverlay::addButton(GameObject& parent, const std::string& name, const OverlayRect& rect,
                                     Color color, const OverlayText& caption, std::function<void()> onTap) {
    GameObject& button = addBlocker(parent, name, rect, color);
    setText(button, caption);
    button.addBehaviour<OverlayButton>(std::move(onTap));
    return button;
}

void ScreenOverlay::setText(GameObject& object, const OverlayText& text) {
    object.addText({Text::Align::Center, text.text, text.pixelHeight * worldPerPixel_, text.color});
    object.addBehaviour<PixelText>(text.pixelHeight);
}

void ScreenOverlay::remove(GameObject& part) {
    part.setActive(false);
    part.scene()->destroy(part);
}

}  // namespace tarvenia
