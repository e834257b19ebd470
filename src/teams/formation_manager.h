#pragma once
// The fixed formation table: where each unit of the first side stands in each formation,
// the formation's information row and its display name. The second side mirrors x itself.
#include <string>

#include "platform/math.h"

namespace tarvenia {

struct FormationManager {
    static constexpr int formations = 5;
    static constexpr int unitsPerFormation = 5;
    static constexpr float fixedZ = -0.5f;
    static constexpr float yFixer = -0.75f;

    // (x, y offset + yFixer, fixedZ); the zero vector when either index is outside 0..4.
    static Vec3 getPositionInFormation(int formationIndex, int unitIndex);
    // Information row (x unused, y the free flag, 0, 0); indices outside 0..4 read as
    // (300, 1, 0, 0).
    static Vec4 getFormationInfo(int formationID);
    // "1-2-2" for index 0 and for every index without a name of its own.
    static std::string getFormationString(int formationID);
    // How many units of a formation take the field for the stored team size code
    // ("GamePlayersNumber"): 1 four, 2 three, any other five. The units left out are the last.
    static int unitsOnField(int teamSizeCode);
};

}  // namespace tarvenia
