#pragma once
// Small pictures of a formation: the pitch with a side's units on their spots, the second
// side's mirrored onto its own half, as many units as the match will field. The configuration
// screen shows one per side; the match's formation panel shows one on each formation button.
#include <vector>

#include "platform/behaviour.h"
#include "platform/game_object.h"
#include "platform/ui/ui_layout.h"
#include "teams/formation_manager.h"

namespace tarvenia {

class FormationPreview : public Behaviour {
public:
    UiRect pitch{};  // where the pitch picture lies, in screen pixels
    float layer = 0;
    bool mirrored = false;  // the second side plays towards -x
    std::vector<GameObject*> units;

    // Puts the first `unitsOnField` units on the spots of formation `formation` and hides the rest.
    void show(int formation, int unitsOnField = FormationManager::unitsPerFormation);
};

// A formation button's picture on the match's formation panel: each time the panel opens it
// shows the side that asked for it, with the units this match fields.
class MatchFormationPicture : public FormationPreview {
public:
    int formation = 0;
    void onEnable() override;
};

}  // namespace tarvenia
