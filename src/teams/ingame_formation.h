#pragma once
// The formation panel of a match: five buttons, one per formation, a tick on the side's
// stored formation and a label naming the side. A choice is stored at once; the side takes
// it up when the teams are next reset after a goal, or in the next match.
#include <array>
#include <string>

#include "platform/behaviour.h"
#include "platform/game_object.h"

namespace tarvenia {

// Which side asked for the panel: 1 the first side, 2 the second; any other value selects
// none. Written by the pause menus; keeps its value across scenes.
struct FormationChangeRequest {
    int formationChangeRequestID = 0;
};

// "BtnFormation-01" to "BtnFormation-05", the buttons of formations 0 to 4.
std::string formationButtonName(int formationIndex);

class IngameFormation : public Behaviour {
public:
    static constexpr int kButtons = 5;

    // Laid out by the scene builder.
    std::array<GameObject*, kButtons> availableFormationButtons{};
    GameObject* tickGo = nullptr;
    GameObject* requestByLabel = nullptr;

    // Read from the store each time the panel shows.
    int player1Formation = 0;
    int player2Formation = 0;

    void onEnable() override;
    void update() override;

    void fetchFormations();
    void touchManager();
    // Shows the tick one unit nearer the camera than `newPos`.
    void moveTickToPosition(Vec3 newPos);
    void saveNewFormationSetting(int newFormationID);

private:
    int& requestID() const;
    void updateLabel();
};

}  // namespace tarvenia
