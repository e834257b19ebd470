// The placement controllers' answers to the match: which units glide for a side's request.
#include "names/game_names.h"
#include "teams/formation_manager.h"
#include "teams/opponent_ai.h"
#include "teams/player_ai.h"

namespace tarvenia {

namespace {
constexpr int kFirstSideDir = 1;
constexpr int kSecondSideDir = -1;  // the second side's spots are the formation mirrored in x
}  // namespace

void PlayerAI::glideIntoFormation(const std::string& tag, int formationIndex, float speed) {
    if (tag == side::kPlayer2)
        changeFormation(player2Team, formationIndex, speed, kSecondSideDir);
    else
        changeFormation(playerTeam, formationIndex, speed, kFirstSideDir);
}

void PlayerAI::glideOntoSpot(const std::string& tag, Vec3 spot, float speed) {
    goToPosition(tag == side::kPlayer2 ? player2Team : playerTeam, spot, speed);
}

int PlayerAI::formationCount() const { return FormationManager::formations; }

void OpponentAI::glideIntoFormation(const std::string&, int formationIndex, float speed) {
    changeFormation(formationIndex, speed);
}

void OpponentAI::glideOntoSpot(const std::string&, Vec3 spot, float speed) { goToPosition(myTeam, spot, speed); }

int OpponentAI::formationCount() const { return FormationManager::formations; }

}  // namespace tarvenia
