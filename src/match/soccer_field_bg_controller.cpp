#include "match/soccer_field_bg_controller.h"

#include <algorithm>

#include "match/pref_keys.h"
#include "platform/game.h"

namespace tarvenia {

// A stored index outside the list (a damaged or hand-edited store) shows the nearest look, so a
// match always has a field; the stored value itself is left alone.
void SoccerFieldBgController::onLoad() {
    if (availableFields.empty()) {
        game().log().error("The match scene has no field looks");
        return;
    }
    const int count = int(availableFields.size());
    const int stored = game().prefs().getInt(keys::gameField);
    selectedFieldId = std::clamp(stored, 0, count - 1);
    if (selectedFieldId != stored)
        game().log().warn("Stored field {} is not among the {} field looks; showing field {}", stored, count,
                          selectedFieldId);
    randomFieldId = game().random().rangeInt(0, count);
    showField(selectedFieldId);
    if (game().prefs().getInt(keys::isTournament) == keys::leagueTournament) showField(randomFieldId);
}

void SoccerFieldBgController::showField(int fieldId) {
    if (!pitch || !pitch->renderer()) return;
    if (fieldId < 0 || fieldId >= int(availableFields.size())) return;
    pitch->renderer()->picture = availableFields[std::size_t(fieldId)];
}

}  // namespace tarvenia
