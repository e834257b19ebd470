#include "match/team_pictures.h"

#include "match/match_state.h"

namespace tarvenia {

std::vector<std::string> TeamRoster::badgeNames() const {
    std::vector<std::string> names;
    for (const auto& t : teams) names.push_back(t.name);
    return names;
}

std::vector<std::string>& availableTeamPictures(Game& game) {
    auto& config = game.state<GlobalConfigData>();
    if (config.availableTeams.empty()) config.availableTeams = game.state<TeamRoster>().badgeNames();
    return config.availableTeams;
}

}  // namespace tarvenia
