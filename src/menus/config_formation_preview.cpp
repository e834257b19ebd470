/*
 * Lays a formation's units over a pitch picture, taking each spot from field position to picture
 * fraction, screen point and layer position.
 */
#include "menus/config_formation_preview.h"

#include "art/field_art.h"
#include "match/match_state.h"
#include "platform/game.h"
#include "teams/ingame_formation.h"

namespace tarvenia {

namespace {
constexpr int kSecondSide = 2;
}  // namespace

void FormationPreview::show(int formation, int unitsOnField) {
    for (std::size_t unit = 0; unit < units.size(); ++unit) {
        Vec3 spot = FormationManager::getPositionInFormation(formation, int(unit));
        Vec2 onPicture = pitchPictureFraction(mirrored ? -spot.x : spot.x, spot.y);
        // A fraction of 0.25 on a pitch 400 wide with its left at 100 gives x 200.
        Vec2 screen{pitch.left() + onPicture.x * pitch.size.x, pitch.top() + onPicture.y * pitch.size.y};
        Vec3 at = UiCanvas::localPoint(screen, layer);
        units[unit]->setLocalPosition(at);
        // Units past the count are placed but hidden.
        units[unit]->setActive(int(unit) < unitsOnField);
    }
}

void MatchFormationPicture::onEnable() {
    // Must precede show, which reads it to negate x.
    mirrored = game().state<FormationChangeRequest>().formationChangeRequestID == kSecondSide;
    show(formation, FormationManager::unitsOnField(game().state<MatchState>().PlayersNumber));
}

}  // namespace tarvenia
