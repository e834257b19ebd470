#pragma once
// What is drawn this frame and in which order. There is no depth buffer, so pieces are
// painted back to front: larger view depth first; at the same depth the smaller
// Renderer::order first. A label sorts with the order of the nearest renderer on its object
// or a parent (0 without one) and is painted just after the shapes of that order, so a
// button's caption sits on the button while a panel of a higher order still covers both.
#include <cstddef>
#include <vector>

#include "platform/camera.h"

namespace tarvenia {

class GameObject;
class Scene;

struct Drawable {
    enum class Part { Shape, Label };
    const GameObject* object = nullptr;
    Part part = Part::Shape;
    float depth = 0;
    int order = 0;
    std::size_t sequence = 0;  // creation order, the last tie-breaker
};

// Every visible renderer and label of an active object, in creation order.
void collectDrawables(const Scene& scene, std::vector<Drawable>& out);
void sortBackToFront(std::vector<Drawable>& drawables);

}  // namespace tarvenia
