/*
 * Answers lookups in constant tables that are indexed by formation and, for the spots, by unit.
 * Nothing here keeps state, and every index is checked before it reaches a table, so a bad stored
 * value gets a fallback instead of reading outside the array.
 */
#include "teams/formation_manager.h"

#include <array>

namespace tarvenia {

namespace {

// The y is kept without yFixer, which getPositionInFormation adds.
struct Spot {
    float x, yOffset;
};

using FormationRow = std::array<Spot, FormationManager::unitsPerFormation>;

// Unit 0 is always the deepest spot, in front of the own goal at x = -15.
constexpr std::array<FormationRow, FormationManager::formations> kSpots{{
    {{{-15, 0}, {-10, 5}, {-10, -5}, {-4.5f, 2}, {-4.5f, -2}}},        // 1-2-2
    {{{-14, 0}, {-9.5f, 0}, {-7, 3.5f}, {-7, -3.5f}, {-3, 0}}},        // 1-3-1
    {{{-15, 0}, {-11, 3.5f}, {-11, -3.5f}, {-6, 0}, {-3, 0}}},         // 1-2-1-1
    {{{-14, 0}, {-11, 5.5f}, {-11, 2}, {-11, -2}, {-11, -5.5f}}},      // 1-4-0
    {{{-15, 0}, {-12.5f, 2.5f}, {-9, 4.5f}, {-5, 5.5f}, {-1.5f, 5.5f}}},  // 1-1-1-1-1
}};

// Rows follow the order of kSpots and kNames; a new formation needs an entry in all three and a
// higher `formations`.
constexpr std::array<Vec4, FormationManager::formations> kInfo{{
    {100, 1, 0, 0},
    {100, 1, 0, 0},
    {100, 1, 0, 0},
    {200, 1, 0, 0},
    {300, 1, 0, 0},
}};
constexpr Vec4 kInfoOutOfRange{300, 1, 0, 0};

constexpr std::array<const char*, FormationManager::formations> kNames{
    "1-2-2", "1-3-1", "1-2-1-1", "1-4-0", "1-1-1-1-1"};

bool isFormation(int index) { return index >= 0 && index < FormationManager::formations; }

}  // namespace

Vec3 FormationManager::getPositionInFormation(int formationIndex, int unitIndex) {
    if (!isFormation(formationIndex) || unitIndex < 0 || unitIndex >= unitsPerFormation) return {};
    Spot spot = kSpots[formationIndex][unitIndex];
    // Formation 0, unit 1 is {-10, 5} in the table and comes out as (-10, 4.25, -0.5).
    return {spot.x, spot.yOffset + yFixer, fixedZ};
}

Vec4 FormationManager::getFormationInfo(int formationID) {
    return isFormation(formationID) ? kInfo[formationID] : kInfoOutOfRange;
}

std::string FormationManager::getFormationString(int formationID) {
    // Index 3 gives "1-4-0", while -1 or 5 falls back to entry 0.
    return kNames[isFormation(formationID) ? formationID : 0];
}

int FormationManager::unitsOnField(int teamSizeCode) {
    constexpr int kFourUnits = 1;
    constexpr int kThreeUnits = 2;
    // The code is not a head count: 1 means four units and 2 means three.
    if (teamSizeCode == kFourUnits) return 4;
    if (teamSizeCode == kThreeUnits) return 3;
    return unitsPerFormation;
}

}  // namespace tarvenia
