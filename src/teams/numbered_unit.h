#pragma once
// The number a playing piece carries within its side, given by the team placement.
namespace tarvenia {

class GameObject;

struct NumberedUnit {
    int unitIndex = 0;  // 1-based
};

// Numbers every unit controller of the object.
void setUnitNumber(GameObject& unit, int number);

}  // namespace tarvenia
