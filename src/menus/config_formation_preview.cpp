#include "menus/config_formation_preview.h"

#include "art/field_art.h"
#include "teams/formation_manager.h"

namespace tarvenia {

void FormationPreview::show(int formation) {
    for (std::size_t unit = 0; unit < units.size(); ++unit) {
        Vec3 spot = FormationManager::getPositionInFormation(formation, int(unit));
        Vec2 onPicture = pitchPictureFraction(mirrored ? -spot.x : spot.x, spot.y);
        Vec2 screen{pitch.left() + onPicture.x * pitch.size.x, pitch.top() + onPicture.y * pitch.size.y};
        Vec3 at = UiCanvas::localPoint(screen, layer);
        units[unit]->setLocalPosition(at);
    }
}

}  // namespace tarvenia
