#include "scenes/scene_catalog.h"

#include "scenes/demo_scene.h"
#include "scenes/match_scene.h"

namespace tarvenia {

void registerGameScenes(SceneCatalog& catalog) {
    for (int league = 1; league <= kMatchLeagues; ++league)
        catalog.add(matchSceneName(league), [league](Scene& scene) { buildMatchScene(scene, league); });
    catalog.add(kDemoSceneName, buildDemoScene);
}

}  // namespace tarvenia
