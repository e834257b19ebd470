/*
 * Checks the three lookups by formation index: where a unit stands, the information row and the
 * name. Each answers an unknown index in its own way: the zero vector, the last row and the first
 * name. The lookups are static and the tests share no state, so they can run in any order.
 */
#include "teams/formation_manager.h"

#include <gtest/gtest.h>

namespace tarvenia {
namespace {

struct Spot {
    int formation;
    int unit;
    Vec3 expected;
};

// Every spot of the table, written with its resulting y (offset already moved by -0.75).
TEST(FormationManager, EverySpotStandsAtItsTablePositionAtUnitDepth) {
    // All five units of all five formations are listed. A y of 4.25 stands for a table offset of
    // 5. The coordinates are multiples of a quarter, which a float holds exactly.
    const Spot spots[] = {
        {0, 0, {-15, -0.75f, -0.5f}}, {0, 1, {-10, 4.25f, -0.5f}},  {0, 2, {-10, -5.75f, -0.5f}},
        {0, 3, {-4.5f, 1.25f, -0.5f}}, {0, 4, {-4.5f, -2.75f, -0.5f}},
        {1, 0, {-14, -0.75f, -0.5f}}, {1, 1, {-9.5f, -0.75f, -0.5f}}, {1, 2, {-7, 2.75f, -0.5f}},
        {1, 3, {-7, -4.25f, -0.5f}},  {1, 4, {-3, -0.75f, -0.5f}},
        {2, 0, {-15, -0.75f, -0.5f}}, {2, 1, {-11, 2.75f, -0.5f}},  {2, 2, {-11, -4.25f, -0.5f}},
        {2, 3, {-6, -0.75f, -0.5f}},  {2, 4, {-3, -0.75f, -0.5f}},
        {3, 0, {-14, -0.75f, -0.5f}}, {3, 1, {-11, 4.75f, -0.5f}},  {3, 2, {-11, 1.25f, -0.5f}},
        {3, 3, {-11, -2.75f, -0.5f}}, {3, 4, {-11, -6.25f, -0.5f}},
        {4, 0, {-15, -0.75f, -0.5f}}, {4, 1, {-12.5f, 1.75f, -0.5f}}, {4, 2, {-9, 3.75f, -0.5f}},
        {4, 3, {-5, 4.75f, -0.5f}},   {4, 4, {-1.5f, 4.75f, -0.5f}},
    };
    for (const Spot& s : spots) {
        SCOPED_TRACE(testing::Message() << "formation " << s.formation << " unit " << s.unit);
        EXPECT_EQ(FormationManager::getPositionInFormation(s.formation, s.unit), s.expected);
    }
}

TEST(FormationManager, IndicesOutsideTheTableGiveTheZeroVectorNotTheUnitDepth) {
    // {2, 5} and {5, 0} lie just one past the last unit and the last formation. The z of 0 tells
    // this fallback from a real spot, whose z is -0.5.
    const std::pair<int, int> outside[] = {{2, 5}, {-1, 0}, {5, 0}, {0, -1}, {99, 99}};
    for (auto [formation, unit] : outside) {
        SCOPED_TRACE(testing::Message() << "formation " << formation << " unit " << unit);
        EXPECT_EQ(FormationManager::getPositionInFormation(formation, unit), Vec3{});
    }
}

TEST(FormationManager, InformationRowsAreFreeAndUnknownIndicesReadAsTheLastRow) {
    // Index -1 expects 300 as 7 does, so a negative index must not be clamped to row 0.
    const std::pair<int, Vec4> rows[] = {
        {0, {100, 1, 0, 0}}, {1, {100, 1, 0, 0}}, {2, {100, 1, 0, 0}}, {3, {200, 1, 0, 0}},
        {4, {300, 1, 0, 0}}, {7, {300, 1, 0, 0}}, {-1, {300, 1, 0, 0}},
    };
    for (auto [index, expected] : rows) {
        SCOPED_TRACE(index);
        EXPECT_EQ(FormationManager::getFormationInfo(index), expected);
    }
}

TEST(FormationManager, NamesFallBackToTheFirstFormation) {
    // 5 is the first index past the table. The digits of each name add up to five units.
    const std::pair<int, const char*> names[] = {
        {0, "1-2-2"},  {1, "1-3-1"}, {2, "1-2-1-1"}, {3, "1-4-0"},
        {4, "1-1-1-1-1"}, {5, "1-2-2"}, {-3, "1-2-2"},
    };
    for (auto [index, expected] : names)
        EXPECT_EQ(FormationManager::getFormationString(index), expected);
}

}  // namespace
}  // namespace tarvenia
