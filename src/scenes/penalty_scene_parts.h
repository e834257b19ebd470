#pragma once
// The pieces of a penalty scene that a match scene does not have.
#include <vector>

#include "platform/game.h"
#include "scenes/match_scene_parts.h"

namespace tarvenia::match_layout {

struct PenaltyField {
    GameObject* playerGoalTrigger;    // both at the goal at +x, the only goal kicked at
    GameObject* opponentGoalTrigger;
};
// The pitch with a goal at +x only; the -x end is a closed rail.
PenaltyField addPenaltyField(Scene& scene, const LeagueLook& look);

// The board on the pitch's empty half: the sides' names and result lights, whose kick it is and
// what to do.
struct PenaltyBoard {
    GameObject* root;
    GameObject* title;
    GameObject* kickCount;
    GameObject* firstSideName;
    GameObject* firstSideTally;
    GameObject* secondSideTally;
    GameObject* secondSideName;
    std::vector<GameObject*> player1Lights;
    std::vector<GameObject*> player2Lights;
    GameObject* turnText;
    GameObject* hintText;
};
PenaltyBoard addPenaltyBoard(Scene& scene);

}  // namespace tarvenia::match_layout
