#pragma once
// One place of the bracket picture: the badge its object draws, the name under it, the ring that
// marks the player's road and the line that carries the place's winner on to the next column.
#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/game_object.h"

namespace tarvenia {

class BracketSlot : public Behaviour {
public:
    GameObject* nameLabel = nullptr;     // may be left out where a column has no room for names
    GameObject* roadMarker = nullptr;    // shown while the player's team stands here
    std::vector<GameObject*> winnerLine;  // towards the next column; none for the champion
    GameObject* arrivalLine = nullptr;   // the last stretch into this place from its match

    void showTeam(const std::string& badge, const std::string& name);
    // A filled place: its arrival lit, in the road's colour where the player's team stands.
    void markPlayersRoad(bool onRoad);
    // Lights the line once this place's team has won its match, in the road's colour for the player.
    void markWinner(bool won, bool playersTeam);
};

}  // namespace tarvenia
