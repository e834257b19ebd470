/*
 * Answers questions about a scene's screens by walking its behaviours and leaving out those on
 * objects inactive in the hierarchy. Controllers are found by type for the tap tables and the main
 * path, while the back key goes to the highest layer that wants it and is used up only if that
 * layer acts.
 */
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

bool passBackKeyToTopLayer(const Scene& scene, InputState& input) {
    const KeyCode back{Key::Escape, 0};
    if (!input.keyDown(back)) return false;
    BackKeyLayer* top = nullptr;
    for (const GameObject* object : scene.objects()) {
        if (!object->activeInHierarchy()) continue;
        for (const auto& behaviour : object->behaviours()) {
            auto* layer = dynamic_cast<BackKeyLayer*>(behaviour.get());
            // The strict comparison keeps the first layer found when two share the same height.
            if (layer && layer->takesBackKey() && (!top || layer->backKeyLayer() > top->backKeyLayer())) top = layer;
        }
    }
    // Only the top layer is asked; if it declines, lower layers are not tried and the key stays in
    // the input.
    if (!top || !top->onBackKey()) return false;
    input.takeKey(back);
    return true;
}

// Asked every frame by the built-in player, so it walks the scene's controllers in place.
std::optional<std::string> mainPathOf(const Scene& scene) {
    const ScreenController* covering = nullptr;
    scene.forEachBehaviourOf<ScreenController>([&](const ScreenController& controller, const Behaviour& behaviour) {
        if (!covering && behaviour.object().activeInHierarchy() && controller.coversScreen()) covering = &controller;
    });
    // Returned even when empty, so controllers under the covering layer are never consulted.
    if (covering) return covering->mainPath();
    std::optional<std::string> path;
    scene.forEachBehaviourOf<ScreenController>([&](const ScreenController& controller, const Behaviour& behaviour) {
        if (!path && behaviour.object().activeInHierarchy()) path = controller.mainPath();
    });
    return path;
}

}  // namespace tarvenia
