#pragma once
// The penalty scenes "PenaltyLeague_1" to "PenaltyLeague_5": one layout, the league as a parameter.
#include "platform/scene.h"

namespace tarvenia {

void buildPenaltyScene(Scene& scene, int league);

}  // namespace tarvenia
