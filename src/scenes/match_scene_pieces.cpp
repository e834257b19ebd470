#include "scenes/match_scene_parts.h"

namespace tarvenia::match_layout {

LeagueLook leagueLook(int league) {
    static const LeagueLook kLooks[] = {
        {Color::rgb(92, 58, 33), Color::rgb(255, 196, 40)},   // walnut and gold
        {Color::rgb(40, 52, 78), Color::rgb(80, 200, 255)},   // slate and sky
        {Color::rgb(70, 30, 40), Color::rgb(255, 110, 90)},   // claret and coral
        {Color::rgb(28, 60, 44), Color::rgb(150, 240, 120)},  // forest and lime
        {Color::rgb(45, 45, 50), Color::rgb(230, 230, 240)},  // graphite and silver
    };
    int index = league >= 1 && league <= 5 ? league - 1 : 0;
    return kLooks[index];
}

GameObject& addQuad(Scene& scene, const std::string& name, Vec3 at, Vec2 size, const std::string& picture,
                    Color color, GameObject* parent) {
    GameObject& o = scene.create(name, parent);
    o.setLocalPosition(at);
    o.setLocalScale({size.x, size.y, 1});
    o.addRenderer({Renderer::Shape::Quad, picture, color});
    return o;
}

GameObject& addLabel(Scene& scene, const std::string& name, Vec3 at, const std::string& text, float size,
                     GameObject* parent, Color color) {
    GameObject& o = scene.create(name, parent);
    o.setLocalPosition(at);
    o.addText({Text::Align::Center, text, size, color});
    return o;
}

// A button: its own quad and collider, and its caption as a child so the pulse scales only it.
GameObject& addButton(Scene& scene, const std::string& name, Vec3 at, Vec2 size, const std::string& picture,
                      const UiCaption& caption) {
    GameObject& button = addQuad(scene, name, at, size, picture);
    button.addCollider({Collider::Shape::Box, {1, 1, 0.2f}});
    GameObject& label = scene.create(name + "Label", &button);
    label.setLocalPosition({0, 0, -0.05f});
    label.addText({Text::Align::Center, caption.literal, size.y * 0.45f, Color::rgb(255, 255, 255)});
    if (!caption.key.empty()) translateText(label, caption.key, size);
    return button;
}

}  // namespace tarvenia::match_layout
