#pragma once
// What the pieces tell the match and what the match asks of the sides, as two small
// interfaces. The ball, the shooters and the placement controllers include this header and
// never the match controller's, and the match never includes theirs: the folders of the
// teams and the pieces depend on the match, not the other way round.
#include <string>

#include "platform/behaviour.h"
#include "platform/game_object.h"
#include "platform/math.h"

namespace tarvenia {

// Told by the ball and the shooters; the match controller answers with its sequences.
class MatchEvents {
public:
    // A side shot: the post-shot sequence runs as a task of `owner`.
    virtual void managePostShoot(const std::string& shooter, GameObject& owner) = 0;
    // The ball entered a goal: the goal sequence runs as a task of `owner`.
    virtual void managePostGoal(const std::string& scorer, GameObject& owner) = 0;

protected:
    ~MatchEvents() = default;
};

// The match's events, as the controller object of the scene carries them; null without one.
inline MatchEvents* matchEventsOf(const GameObject* controller) {
    return controller ? controller->getBehaviour<MatchEvents>() : nullptr;
}

// What the match asks of a side's placement controller after a goal or a penalty kick.
class SidePlacement {
public:
    // Glides the whole side named by its tag into the formation.
    virtual void glideIntoFormation(const std::string& side, int formationIndex, float speed) = 0;
    // Glides the side's first unit onto a spot (x and y).
    virtual void glideOntoSpot(const std::string& side, Vec3 spot, float speed) = 0;
    // How many formations there are to choose from.
    virtual int formationCount() const = 0;

protected:
    ~SidePlacement() = default;
};

inline SidePlacement* sidePlacementOf(const GameObject* controller) {
    return controller ? controller->getBehaviour<SidePlacement>() : nullptr;
}

}  // namespace tarvenia
