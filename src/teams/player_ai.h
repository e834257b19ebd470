#pragma once
// Places the human sides: names, unit numbers and badges at load, and the glides into a
// formation or onto a penalty spot (at load, after goals and after penalty kicks).
#include <string>
#include <vector>

#include "match/match_events.h"
#include "platform/behaviour.h"
#include "platform/game_object.h"

namespace tarvenia {

class PlayerAI : public Behaviour, public SidePlacement {
public:
    std::vector<std::string> availableFlags;  // picture names by team id
    std::vector<GameObject*> playerTeam;
    int playerFormation = 0;
    int playerFlag = 0;
    std::vector<GameObject*> player2Team;
    int player2Formation = 0;
    int player2Flag = 1;

    void onStart() override;

    // Glides every unit of `team` to its spot of the formation, mirrored in x when dir is -1.
    void changeFormation(const std::vector<GameObject*>& team, int formationIndex, float speed, int dir);
    // Glides the first unit of `units` to `pos` (x and y).
    void goToPosition(const std::vector<GameObject*>& units, Vec3 pos, float speed);

    // The match's requests: "Player" glides the first side, "Player_2" the second, mirrored.
    void glideIntoFormation(const std::string& side, int formationIndex, float speed) override;
    void glideOntoSpot(const std::string& side, Vec3 spot, float speed) override;
    int formationCount() const override;
};

// The glide of a whole side, shared by both placement controllers.
Task glideFormation(Game& game, std::vector<GameObject*> team, int formationIndex, float speed, float xSign);
// The glide of one unit to a spot; `logName` adds the " position is fixed." line.
Task glideUnit(Game& game, GameObject* unit, Vec3 pos, float speed, bool logName);

}  // namespace tarvenia
