#pragma once
// The playing pieces every field scene is built from: a unit, the ball, a goal (net, trigger
// volume, posts) and the walls of one end. Each makes its objects in a fixed order, so every
// scene that uses them steps its physics the same way.
#include <string>

#include "platform/game.h"

namespace tarvenia::pieces {

inline constexpr float kPieceZ = -0.5f;
inline constexpr float kUnitSize = 1.6f;  // diameter: five units fit a formation row with room to pass
inline constexpr float kBallSize = 0.8f;  // diameter: half a unit, easy to hit yet small enough to slip between units
inline constexpr float kFieldZ = 0.2f;     // the pitch, behind every piece

// The field's measures: the walls stand just outside the free area the ball plays in; the
// goal mouths lie between the same heights at both ends.
inline constexpr float kWallX = 15.8f;
inline constexpr float kWallTop = 8.3f;
inline constexpr float kWallBottom = -10.3f;
inline constexpr float kGoalBack = 17.8f;
inline constexpr float kMouthTop = 2.7f;
inline constexpr float kMouthBottom = -4.7f;

// A unit of the side `tag` ("Player", "Player_2" or "Opponent"), with its hidden selection
// ring and its side's controllers, standing at `at` on the piece plane.
GameObject& addUnit(Scene& scene, const std::string& name, const std::string& tag, Vec2 at);

struct BallPiece {
    GameObject* ball;
    GameObject* trail;  // the faint disc under the ball, hidden while it is put back on a spot
};
BallPiece addBall(Scene& scene, Vec3 at);

// A goal at one end of the field: `end` +1 is the +x end, -1 the -x end.
struct GoalDef {
    float end = 1;
    std::string triggerName;
    std::string triggerTag;  // what the ball reads to tell whose goal it entered
};
// Net, trigger volume and both posts; returns the trigger.
GameObject& addGoal(Scene& scene, const GoalDef& goal);
// The trigger volume alone, for a goal that counts under a second tag too.
GameObject& addGoalTrigger(Scene& scene, const GoalDef& goal);

// The walls of one end: from the middle of the top rail round the goal box to the middle of
// the bottom rail.
GameObject& addEndWalls(Scene& scene, const std::string& name, float end);

}  // namespace tarvenia::pieces
