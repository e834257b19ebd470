#include "menus/config_formation_preview.h"

#include "teams/formation_manager.h"

namespace tarvenia {

namespace {
// The field the pitch picture covers: x from -16 to 16, y from 9 down to -11.
constexpr float kPictureHalfLength = 16;
constexpr float kPictureTop = 9;
constexpr float kPictureHeight = 20;
}  // namespace

void FormationPreview::show(int formation) {
    for (std::size_t unit = 0; unit < units.size(); ++unit) {
        Vec3 spot = FormationManager::getPositionInFormation(formation, int(unit));
        float x = mirrored ? -spot.x : spot.x;
        Vec2 screen{pitch.left() + (x + kPictureHalfLength) / (2 * kPictureHalfLength) * pitch.size.x,
                    pitch.top() + (kPictureTop - spot.y) / kPictureHeight * pitch.size.y};
        Vec3 at = UiCanvas::localPoint(screen, layer);
        units[unit]->setLocalPosition(at);
    }
}

}  // namespace tarvenia
