#pragma once
// A small scene that exercises the engine: bouncing discs inside walls, a button and a task.
#include "names/game_names.h"
#include "platform/scene.h"

namespace tarvenia {

inline constexpr const char* kDemoSceneName = scene_name::kEngineDemo;

void buildDemoScene(Scene& scene);

}  // namespace tarvenia
