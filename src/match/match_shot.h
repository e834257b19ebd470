#pragma once
// A shot is data: the human's release and the computer's flick both describe one as a Shot
// and hand it to takeShot, which flicks the unit, logs it, counts it and starts the post-shot
// sequence.
#include <string>

#include "platform/math.h"

namespace tarvenia {

class Game;
class GameObject;
class MatchEvents;

struct Shot {
    GameObject* unit = nullptr;   // the unit flicked
    Vec3 impulse{};               // applied to its body in one go
    std::string side;             // the shooter's side tag; empty for a mode that counts nothing
    GameObject* owner = nullptr;  // runs the post-shot sequence (the unit, or the computer's controller)
};

// Statistics: a strength above 24 is a shot, anything else a pass. Both sides count alike.
bool countsAsShot(float strength);

// Applies the impulse, logs the shot and counts it in the match statistics of its side ("Player"
// in the first side's columns, "Player_2" and "Opponent" in the second's), then tells `events`.
void takeShot(Game& game, const Shot& shot, MatchEvents* events);

}  // namespace tarvenia
