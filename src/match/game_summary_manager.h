#pragma once
// The summary on the result panel: both sides' flags and their goals, passes, shots and
// shots towards goal, filled once when the panel first shows.
#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/game_object.h"

namespace tarvenia {

class GameSummaryManager : public Behaviour {
public:
    std::vector<std::string> availableFlags;
    GameObject* uiP1Flag = nullptr;
    GameObject* uiP2Flag = nullptr;
    GameObject* uiP1Goals = nullptr;
    GameObject* uiP2Goals = nullptr;
    GameObject* uiP1Shoots = nullptr;
    GameObject* uiP2Shoots = nullptr;
    GameObject* uiP1Pass = nullptr;
    GameObject* uiP2Pass = nullptr;
    GameObject* uiP1ShootsToGate = nullptr;
    GameObject* uiP2ShootsToGate = nullptr;
    GameObject* uiCoinsWon = nullptr;  // a shoot-out's: the coins its result paid

    void onStart() override;
    void showSummary();
};

}  // namespace tarvenia
