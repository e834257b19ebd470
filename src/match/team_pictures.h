#pragma once
// The teams of the running game and their badge pictures, shared by every screen.
#include <string>
#include <vector>

#include "art/team_list.h"
#include "platform/game.h"

namespace tarvenia {

// The team list of the running game, kept in its process state.
struct TeamRoster {
    std::vector<TeamInfo> teams;
    std::vector<std::string> badgeNames() const;
};

// The badge pictures by team id: the configured list, or every team's badge when none was set.
std::vector<std::string>& availableTeamPictures(Game& game);

// The badge of a team id. An id with no badge takes the badge of `fallbackTeamId` (the id the
// side wears when nothing is stored, so the two sides still look apart) and logs a warning.
std::string teamBadge(Game& game, const std::vector<std::string>& flags, int teamId, int fallbackTeamId);

}  // namespace tarvenia
