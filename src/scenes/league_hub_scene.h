#pragma once
// League N's hub, "LeagueTeams_" + N, for leagues 1 to 4.
#include "platform/scene.h"

namespace tarvenia {

void buildLeagueHubScene(Scene& scene, int league);

}  // namespace tarvenia
