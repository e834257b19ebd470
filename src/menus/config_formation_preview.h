#pragma once
// A small picture of a formation on the configuration screen: the pitch with a side's five
// units on their spots, the second side's mirrored onto its own half.
#include <vector>

#include "platform/behaviour.h"
#include "platform/game_object.h"
#include "platform/ui/ui_layout.h"

namespace tarvenia {

class FormationPreview : public Behaviour {
public:
    UiRect pitch{};  // where the pitch picture lies, in screen pixels
    float layer = 0;
    bool mirrored = false;  // the second side plays towards -x
    std::vector<GameObject*> units;

    // Puts the units on the spots of formation `formation`.
    void show(int formation);
};

}  // namespace tarvenia
