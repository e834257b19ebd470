#pragma once
// Every scene of the game, in build order: the first one added is scene number 0.
#include "platform/game.h"

namespace tarvenia {

void registerGameScenes(SceneCatalog& catalog);

}  // namespace tarvenia
