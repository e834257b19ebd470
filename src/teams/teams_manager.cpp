/*
 * Looks up a team's ratings by id in a fixed table and turns a power rating into the factor a
 * shot's force is multiplied by.
 */
#include "teams/teams_manager.h"

#include <array>

namespace tarvenia {

namespace {

// The field order is the column order of the table below.
struct Ratings {
    float power, shotTimeBonus, aim;
};

// A row's position is its team id, so rows can't be moved or inserted without changing other
// teams. Rows left out at the end would read as zeros.
constexpr std::array<Ratings, TeamsManager::teams> kRatings{{
    {10, 9, 8},  {8, 8, 7},  {10, 8, 10}, {9, 8, 9},  {8, 9, 9},  {9, 10, 9}, {9, 8, 8},
    {8, 8, 9},   {8, 7, 10}, {10, 7, 8},  {7, 9, 9},  {7, 8, 7},  {9, 8, 6},  {8, 6, 8},
    {9, 7, 7},   {8, 10, 8}, {9, 7, 7},   {7, 9, 8},  {8, 10, 7}, {10, 7, 10}, {8, 9, 7},
    {8, 8, 6},   {10, 8, 9}, {9, 6, 8},   {9, 7, 9},  {8, 10, 7}, {10, 7, 9}, {8, 9, 8},
    {8, 9, 7},   {9, 7, 9},  {7, 9, 7},   {9, 8, 10}, {7, 8, 7},  {9, 8, 6},  {8, 6, 8},
    {9, 7, 7},   {8, 10, 8}, {9, 7, 7},   {7, 9, 8},  {8, 10, 7}, {10, 7, 10}, {8, 9, 7},
    {8, 8, 7},   {10, 8, 9}, {9, 6, 8},   {9, 7, 9},  {8, 10, 7}, {10, 7, 9}, {8, 9, 8},
    {8, 9, 7},   {9, 7, 9},  {7, 9, 7},
}};

constexpr Ratings kUnknownTeam{8, 7, 8};
// Every team is available without purchase.
constexpr float kFree = 1;

// A rating of 7 gives a factor of 1.2, and 10 gives about 1.29.
constexpr float kPowerFactorDivisor = 35;

}  // namespace

Vec4 TeamsManager::getTeamSettings(int teamID) {
    bool known = teamID >= 0 && teamID < teams;
    // The range check has to come first, as indexing the array is unchecked.
    Ratings r = known ? kRatings[teamID] : kUnknownTeam;
    return {r.power, r.shotTimeBonus, r.aim, kFree};
}

float TeamsManager::powerFactor(float powerRating) { return powerRating / kPowerFactorDivisor + 1; }

}  // namespace tarvenia
