#pragma once
// A constant spin about the view axis that follows the game clock, so it stops while the
// game is paused.
#include "platform/behaviour.h"

namespace tarvenia {

class Rotator : public Behaviour {
public:
    int dir = 1;     // 1 or -1
    int speed = 40;  // degrees per second

    void update() override;
};

}  // namespace tarvenia
