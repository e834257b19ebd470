/*
 * Checks the static team lookups against numbers written out here, with no scene or set-up. One
 * test samples ids and goes outside the table, one walks the whole table, and one pins the factor
 * worked out from a power rating.
 */
#include "teams/teams_manager.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <iterator>

namespace tarvenia {
namespace {

// Rows from both ends and every column break of the table, plus ids outside it.
TEST(TeamsManager, SettingsByTeamId) {
    // Ids 52 and -1 both give {8, 7, 8, 1}, which matches no row of the full table below, so a
    // lookup that clamped to id 51 or id 0 would fail here.
    const std::pair<int, Vec4> rows[] = {
        {0, {10, 9, 8, 1}},   {2, {10, 8, 10, 1}}, {12, {9, 8, 6, 1}}, {17, {7, 9, 8, 1}},
        {18, {8, 10, 7, 1}},  {23, {9, 6, 8, 1}},  {35, {9, 7, 7, 1}}, {36, {8, 10, 8, 1}},
        {40, {10, 7, 10, 1}}, {50, {9, 7, 9, 1}},  {51, {7, 9, 7, 1}}, {52, {8, 7, 8, 1}},
        {-1, {8, 7, 8, 1}},
    };
    for (auto [id, expected] : rows) {
        SCOPED_TRACE(id);
        EXPECT_EQ(TeamsManager::getTeamSettings(id), expected);
    }
}

// The whole table, id by id: power, shot-time bonus and aim; every team is free.
TEST(TeamsManager, EveryTeamReadsItsRowOfTheTableAndIsFree) {
    struct Rating {
        float power, shotTimeBonus, aim;
    };
    const Rating table[] = {
        {10, 9, 8}, {8, 8, 7}, {10, 8, 10}, {9, 8, 9}, {8, 9, 9}, {9, 10, 9}, {9, 8, 8}, {8, 8, 9},
        {8, 7, 10}, {10, 7, 8}, {7, 9, 9}, {7, 8, 7}, {9, 8, 6}, {8, 6, 8}, {9, 7, 7}, {8, 10, 8},
        {9, 7, 7}, {7, 9, 8}, {8, 10, 7}, {10, 7, 10}, {8, 9, 7}, {8, 8, 6}, {10, 8, 9}, {9, 6, 8},
        {9, 7, 9}, {8, 10, 7}, {10, 7, 9}, {8, 9, 8}, {8, 9, 7}, {9, 7, 9}, {7, 9, 7}, {9, 8, 10},
        {7, 8, 7}, {9, 8, 6}, {8, 6, 8}, {9, 7, 7}, {8, 10, 8}, {9, 7, 7}, {7, 9, 8}, {8, 10, 7},
        {10, 7, 10}, {8, 9, 7}, {8, 8, 7}, {10, 8, 9}, {9, 6, 8}, {9, 7, 9}, {8, 10, 7}, {10, 7, 9},
        {8, 9, 8}, {8, 9, 7}, {9, 7, 9}, {7, 9, 7},
    };
    // An assert rather than an expect: the loop below indexes the table up to the team count and
    // would read past its end if that were larger.
    ASSERT_EQ(std::size(table), std::size_t(TeamsManager::teams));
    for (int id = 0; id < TeamsManager::teams; ++id) {
        SCOPED_TRACE(id);
        const Rating& r = table[id];
        EXPECT_EQ(TeamsManager::getTeamSettings(id), (Vec4{r.power, r.shotTimeBonus, r.aim, 1}));
    }
}

TEST(TeamsManager, PowerFactorSpansTheTeamRatings) {
    // The factor is power / 35 + 1: 7 gives 1.2, 10 gives about 1.286.
    EXPECT_FLOAT_EQ(TeamsManager::powerFactor(7), 1.2f);
    EXPECT_FLOAT_EQ(TeamsManager::powerFactor(10), 10.0f / 35 + 1);
    EXPECT_FLOAT_EQ(TeamsManager::powerFactor(0), 1);
}

}  // namespace
}  // namespace tarvenia
