#pragma once
// The match scenes "GameLeague_1" to "GameLeague_5": one layout, the league as a parameter.
#include <string>

#include "platform/scene.h"

namespace tarvenia {

inline constexpr int kMatchLeagues = 5;
std::string matchSceneName(int league);
void buildMatchScene(Scene& scene, int league);

}  // namespace tarvenia
