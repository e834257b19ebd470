#pragma once
// The fixed team table: every team's ratings, looked up by team id.
#include "platform/math.h"

namespace tarvenia {

struct TeamsManager {
    static constexpr int teams = 52;

    // (power, shot-time bonus in seconds, aim, free flag); ids outside 0..51 read as (8, 7, 8, 1).
    static Vec4 getTeamSettings(int teamID);
    // What a shot's force is multiplied by for a team of this power rating (x of the settings).
    static float powerFactor(float powerRating);
};

}  // namespace tarvenia
