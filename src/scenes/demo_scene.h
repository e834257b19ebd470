#pragma once
// A plain engine fixture for the command-line tests: bouncing discs inside walls, a button that
// asks for an ad, and a task. The widgets are shown off by the widget gallery instead.
#include "names/game_names.h"
#include "platform/scene.h"

namespace tarvenia {

inline constexpr const char* kDemoSceneName = scene_name::kEngineDemo;

void buildDemoScene(Scene& scene);

}  // namespace tarvenia
