#pragma once
// The bracket screens "TournamentLeague_1" to "TournamentLeague_5": one builder, the league as
// a parameter.
#include "platform/scene.h"

namespace tarvenia {

void buildTournamentScene(Scene& scene, int league);

}  // namespace tarvenia
