#pragma once
// The match scenes "GameLeague_1" to "GameLeague_5": one layout, the league as a parameter.
#include "platform/scene.h"

namespace tarvenia {

class GlobalGameManager;

void buildMatchScene(Scene& scene, int league);

// What every scene a match is played in starts with: the camera, the language holder and the
// match controller with its sounds. The controller's set-up runs before any other object loads.
GlobalGameManager& addMatchController(Scene& scene);
// The two sides' placement controllers, made after the pieces they place.
void addSideControllers(Scene& scene);

}  // namespace tarvenia
