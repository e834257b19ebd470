/*
 * Numbers a unit by cross-casting each of its behaviours to NumberedUnit, skipping those that do
 * not derive from it.
 */
#include "teams/numbered_unit.h"

#include "platform/behaviour.h"
#include "platform/game_object.h"

namespace tarvenia {

void setUnitNumber(GameObject& unit, int number) {
    for (const auto& behaviour : unit.behaviours())
        if (auto* numbered = dynamic_cast<NumberedUnit*>(behaviour.get())) numbered->unitIndex = number;
}

}  // namespace tarvenia
