#include "platform/ui/screen_controller.h"

#include "platform/behaviour.h"
#include "platform/game_object.h"

namespace tarvenia {

std::vector<const ScreenController*> screenControllers(const Scene& scene) {
    std::vector<const ScreenController*> found;
    for (const GameObject* object : scene.objects()) {
        if (!object->activeInHierarchy()) continue;
        for (const auto& behaviour : object->behaviours())
            if (auto* controller = dynamic_cast<const ScreenController*>(behaviour.get())) found.push_back(controller);
    }
    return found;
}

bool passBackKeyToTopLayer(const Scene& scene, InputState& input) {
    const KeyCode back{Key::Escape, 0};
    if (!input.keyDown(back)) return false;
    BackKeyLayer* top = nullptr;
    for (const GameObject* object : scene.objects()) {
        if (!object->activeInHierarchy()) continue;
        for (const auto& behaviour : object->behaviours()) {
            auto* layer = dynamic_cast<BackKeyLayer*>(behaviour.get());
            if (layer && layer->takesBackKey() && (!top || layer->backKeyLayer() > top->backKeyLayer())) top = layer;
        }
    }
    if (!top || !top->onBackKey()) return false;
    input.takeKey(back);
    return true;
}

std::optional<std::string> mainPathOf(const Scene& scene) {
    const std::vector<const ScreenController*> controllers = screenControllers(scene);
    for (const ScreenController* controller : controllers)
        if (controller->coversScreen()) return controller->mainPath();
    for (const ScreenController* controller : controllers)
        if (auto path = controller->mainPath()) return path;
    return std::nullopt;
}

}  // namespace tarvenia
