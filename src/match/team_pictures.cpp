/*
 * Turns team ids into badge pictures, an id being a position in the list, which is held in the
 * game's shared state.
 */
#include "match/team_pictures.h"

#include "match/match_state.h"

namespace tarvenia {

std::vector<std::string> TeamRoster::badgeNames() const {
    std::vector<std::string> names;
    for (const auto& t : teams) names.push_back(t.name);
    return names;
}

namespace {
bool hasBadge(const std::vector<std::string>& flags, int teamId) {
    return teamId >= 0 && std::size_t(teamId) < flags.size();
}
}  // namespace

std::string teamBadge(Game& game, const std::vector<std::string>& flags, int teamId, int fallbackTeamId) {
    if (hasBadge(flags, teamId)) return flags[std::size_t(teamId)];
    // With 5 pictures, id 7 and fallback 1 give picture 1, fallback 9 gives picture 0; an empty
    // list gives an empty string.
    std::string fallback = hasBadge(flags, fallbackTeamId) ? flags[std::size_t(fallbackTeamId)]
                           : flags.empty()                ? std::string()
                                                          : flags.front();
    game.log().warn("No badge for team id {} among {} pictures; showing \"{}\" instead", teamId, flags.size(),
                    fallback);
    return fallback;
}

std::vector<std::string>& availableTeamPictures(Game& game) {
    auto& config = game.state<GlobalConfigData>();
    // Only an empty list is filled, so one stored by the configuration screen stays; callers get
    // the shared list itself.
    if (config.availableTeams.empty()) config.availableTeams = game.state<TeamRoster>().badgeNames();
    return config.availableTeams;
}

}  // namespace tarvenia
