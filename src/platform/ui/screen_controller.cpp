#include "platform/ui/screen_controller.h"

#include "platform/behaviour.h"
#include "platform/game_object.h"

namespace tarvenia {

std::vector<const ScreenController*> screenControllers(const Scene& scene) {
    std::vector<const ScreenController*> found;
    scene.forEachBehaviourOf<ScreenController>([&](const ScreenController& controller, const Behaviour& behaviour) {
        if (behaviour.object().activeInHierarchy()) found.push_back(&controller);
    });
    return found;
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
