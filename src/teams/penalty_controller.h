#pragma once
// The penalty shoot-out: ten kicks, five a side, counted round by round. Records each kick,
// paints the sides' result lights, lets only the kicking side's goal trigger count, and ends the
// match 0.2 s after the tenth kick.
#include <array>
#include <string>
#include <vector>

#include "match/penalty_events.h"
#include "platform/behaviour.h"
#include "platform/game_object.h"

namespace tarvenia {

// Kept for the whole process, as the match-wide state is.
struct PenaltyState {
    int penaltyRound = 1;  // the coming kick: odd, the first side kicks
    std::vector<int> p1ResultArray;  // the first side's kicks in order: 1 scored, 0 missed
    std::vector<int> p2ResultArray;  // the second side's
};

// Ten kicks make a shoot-out; the round counter passes this once the tenth is recorded.
inline constexpr int kPenaltyKicks = 10;

// Odd rounds are the first side's kicks.
inline bool firstSideKicks(int penaltyRound) { return penaltyRound % 2 != 0; }

class PenaltyController : public Behaviour, public PenaltyShootout {
public:
    // The three looks of a light, as pictures.
    enum Look { notYetKicked = 0, scored = 1, missed = 2 };
    std::vector<GameObject*> player1Lights;
    std::vector<GameObject*> player2Lights;  // at least as many as player1Lights
    std::array<std::string, 3> resultMat;
    GameObject* playerGoalTrigger = nullptr;    // a ball in it scores for "Opponent"
    GameObject* opponentGoalTrigger = nullptr;  // a ball in it scores for "Player"
    GameObject* gameController = nullptr;

    void onLoad() override;
    void update() override;
    void updateResultArray(const std::string& player, int result) override;

    PenaltyState& state() const;

private:
    Task recordKick(std::string player, int result);
    void repaintLights();
};

}  // namespace tarvenia
