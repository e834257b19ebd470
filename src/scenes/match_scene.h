#pragma once
// The match scenes "GameLeague_1" to "GameLeague_5": one layout, the league as a parameter.
#include "platform/scene.h"

namespace tarvenia {

void buildMatchScene(Scene& scene, int league);

}  // namespace tarvenia
