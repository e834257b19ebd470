/*
 * Builds the frame's list of paintable pieces and sorts it for painting. collectDrawables gives
 * each piece its depth, order and a running number; sortBackToFront then compares only those
 * stored values.
 */
#include "platform/sdl/sdl_draw_order.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "platform/game_object.h"
#include "platform/scene.h"

namespace tarvenia {

namespace {
// Depths closer than this count as equal, so rounding in the transforms cannot beat `order`.
constexpr double kSameDepth = 1e-4;

// The search begins at the object itself and takes the first renderer found, even an invisible
// one.
int labelOrder(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parent())
        if (const Renderer* r = o->renderer()) return r->order;
    return 0;
}

// Rounding to whole steps keeps the comparison transitive, which std::sort needs: depths 2.0 and
// 2.00004 both give -20000, so order decides. Shape sorts before Label by enum value.
auto sortKey(const Drawable& d) {
    // Negated so that an ascending sort puts the farthest first.
    return std::make_tuple(-std::llround(d.depth / kSameDepth), d.order, int(d.part), d.sequence);
}
}  // namespace

void collectDrawables(const Scene& scene, std::vector<Drawable>& out) {
    out.clear();
    const Camera& camera = scene.camera();
    std::size_t sequence = 0;
    for (const GameObject* object : scene.objects()) {
        const Renderer* renderer = object->renderer();
        const Text* text = object->text();
        bool shape = renderer && renderer->visible;
        bool label = text && text->visible && !text->text.empty();
        if ((!shape && !label) || !object->activeInHierarchy()) continue;
        float depth = camera.viewDepth(object->position());
        if (shape) out.push_back({object, Drawable::Part::Shape, depth, renderer->order, sequence++});
        if (label) out.push_back({object, Drawable::Part::Label, depth, labelOrder(*object), sequence++});
    }
}

// std::sort is not stable, but the unique sequence leaves no two keys equal.
void sortBackToFront(std::vector<Drawable>& drawables) {
    std::sort(drawables.begin(), drawables.end(),
              [](const Drawable& a, const Drawable& b) { return sortKey(a) < sortKey(b); });
}

}  // namespace tarvenia
