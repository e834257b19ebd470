#pragma once
// The built-in player's goalkeeping in a penalty shoot-out: when the first side keeps goal it
// presses its keeper, holds it where it guesses the kick will go, follows the ball once it is
// struck and lets go when the kick is decided. Through the pointer, as a person would.
#include "platform/input.h"
#include "platform/math.h"
#include "platform/random.h"

namespace tarvenia {

class GameObject;

class AutoKeeper {
public:
    // Plays this frame when the first side's keeper may be dragged, or while it holds it;
    // false when it leaves the pointer alone.
    bool poll(InputState& state, const Scene& scene, Random& random);

private:
    enum class Phase { Idle, Thinking, Holding };
    void press(InputState& state, const Scene& scene, const GameObject& keeper, Random& random);
    void follow(InputState& state, const Scene& scene);
    void letGo(InputState& state);
    float targetY(Vec3 ball);

    Phase phase_ = Phase::Idle;
    int countdown_ = 0;
    float guessY_ = 0;   // where it waits before the kick
    float errorY_ = 0;   // how far its reading of the ball's path is off
    int reactionFrames_ = 0;
    float pointerY_ = 0;
    Vec3 lastBall_{};
    Vec2 at_{};
};

}  // namespace tarvenia
