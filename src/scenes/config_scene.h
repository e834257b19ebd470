#pragma once
// The match configuration screens "ConfigLeague_1" to "ConfigLeague_4": one builder, the league
// as a parameter.
#include "platform/scene.h"

namespace tarvenia {

void buildConfigScene(Scene& scene, int league);

}  // namespace tarvenia
