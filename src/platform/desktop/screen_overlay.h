#pragma once
// A flat layer just in front of the active scene's camera, for what the desktop stand-ins
// draw over the game (ads, the consent form). Parts are laid out in logical screen pixels
// from the centre of the screen, y up. The layer follows the camera and notices when the
// scene that held it has gone, so that its owner can build it again in the next scene.
#include <functional>
#include <memory>
#include <string>

#include "platform/game_object.h"

namespace tarvenia {

// A rectangle of the layer, in logical pixels. `lift` brings a part nearer the viewer than
// parts with a smaller lift, both for drawing and for picking.
struct OverlayRect {
    Vec2 centre;
    Vec2 size;
    float lift = 0;
};

struct OverlayText {
    std::string text;
    float pixelHeight = 24;  // line height in logical pixels
    Color color{};
};

class ScreenOverlay {
public:
    // The layer sits `depthFactor` times the camera's near plane in front of the camera:
    // of two layers, the one with the smaller factor is drawn and picked first.
    ScreenOverlay(std::string name, float depthFactor);
    ~ScreenOverlay();
    ScreenOverlay(const ScreenOverlay&) = delete;
    ScreenOverlay& operator=(const ScreenOverlay&) = delete;

    // An empty layer in `scene`, replacing any earlier one.
    GameObject& build(Scene& scene);
    // True while the layer's objects exist (the scene that holds them has not ended).
    bool isBuilt() const { return alive_ && *alive_; }
    // Takes the layer and all its parts out of sight and out of picking at once.
    void clear();
    // Keeps the layer square in front of the camera and sized to its current view.
    void follow();

    // Parts, on the layer itself or on a group of it. A group is an empty object that lets
    // its parts be removed together.
    GameObject& addGroup(const std::string& name);
    GameObject& addPanel(GameObject& parent, const std::string& name, const OverlayRect& rect, Color color);
    // A panel that also takes every tap that lands on it.
    GameObject& addBlocker(GameObject& parent, const std::string& name, const OverlayRect& rect, Color color);
    GameObject& addLabel(GameObject& parent, const std::string& name, Vec2 centre, float lift,
                         const OverlayText& text);
    // A panel with a caption; `onTap` runs when a press on it is released.
    GameObject& addButton(GameObject& parent, const std::string& name, const OverlayRect& rect, Color color,
                          const OverlayText& caption, std::function<void()> onTap);
    // Hides a part at once and destroys it at the end of the frame.
    static void remove(GameObject& part);

private:
    GameObject& addPart(GameObject& parent, const std::string& name, Vec2 centre, Vec2 size, float lift,
                        const OverlayText* text);
    GameObject& addQuad(GameObject& parent, const std::string& name, const OverlayRect& rect, Color color,
                        const OverlayText* caption, bool takesTaps);

    std::string name_;
    float depthFactor_;
    float worldPerPixel_ = 1;
    bool perspective_ = true;
    GameObject* root_ = nullptr;
    std::shared_ptr<bool> alive_;
};

}  // namespace tarvenia
