#pragma once
// What the match and a penalty shoot-out tell each other. The shoot-out's controller lives with
// the teams; the match knows it only through this interface, as it knows the pieces through
// match_events.h.
#include <string>

#include "platform/game_object.h"

namespace tarvenia {

// Told by the shot and goal aftermath once a penalty kick is decided.
class PenaltyShootout {
public:
    // Records one kick of `player` ("Player", "Player_2" or "Opponent"): 1 scored, 0 missed.
    virtual void updateResultArray(const std::string& player, int result) = 0;

protected:
    ~PenaltyShootout() = default;
};

inline PenaltyShootout* penaltyShootoutOf(const GameObject* controller) {
    return controller ? controller->getBehaviour<PenaltyShootout>() : nullptr;
}

// Told by the shoot-out once its last kick is recorded.
class MatchFinish {
public:
    // Ends the match: no turn after this, the result is decided from the goals and shown.
    virtual void finishMatch() = 0;

protected:
    ~MatchFinish() = default;
};

inline MatchFinish* matchFinishOf(const GameObject* controller) {
    return controller ? controller->getBehaviour<MatchFinish>() : nullptr;
}

}  // namespace tarvenia
