#pragma once
// The field look of a match: the one chosen on the configuration screen, or in a tournament a
// random one, painted on the pitch when the match scene loads.
#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/game_object.h"

namespace tarvenia {

class SoccerFieldBgController : public Behaviour {
public:
    std::vector<std::string> availableFields;  // field pictures by "GameField" index
    GameObject* pitch = nullptr;               // the surface that shows the look
    int selectedFieldId = 0;
    int randomFieldId = 0;

    void onLoad() override;
    // Paints look `fieldId` on the pitch.
    void showField(int fieldId);
};

}  // namespace tarvenia
