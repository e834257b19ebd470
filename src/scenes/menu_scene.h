#pragma once
// The main menu, "Menu": the scene the game opens with.
#include "platform/scene.h"

namespace tarvenia {

void buildMenuScene(Scene& scene);

}  // namespace tarvenia
