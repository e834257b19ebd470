#pragma once
// A small scene that exercises the engine: bouncing discs inside walls, a button and a task.
#include "platform/scene.h"

namespace tarvenia {

inline constexpr const char* kDemoSceneName = "EngineDemo";

void buildDemoScene(Scene& scene);

}  // namespace tarvenia
