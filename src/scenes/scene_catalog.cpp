/*
 * Registers the game's scenes by pairing each name with the function that builds it. Builders that
 * need only a Scene go into the table directly; those that also need a league are wrapped by a
 * small factory that fixes the number. No scene is built here: the table is walked once and its
 * rows are handed to the catalog.
 */
#include "scenes/scene_catalog.h"

#include "names/game_names.h"
#include "scenes/config_scene.h"
#include "scenes/cups_table_scene.h"
#include "scenes/demo_scene.h"
#include "scenes/league_hub_scene.h"
#include "scenes/match_scene.h"
#include "scenes/penalty_scene.h"
#include "scenes/menu_scene.h"
#include "scenes/online_choice_scene.h"
#include "scenes/online_lobby_scene.h"
#include "scenes/shop_scene.h"
#include "scenes/tournament_scene.h"
#include "scenes/widget_gallery.h"

namespace tarvenia {

namespace {
struct SceneRow {
    std::string name;
    SceneBuilder build;
};

// The league is captured by value because the builder runs after this function has returned, when
// a reference to the parameter would dangle. The four factories below depend on the same thing.
SceneBuilder matchOf(int league) {
    return [league](Scene& scene) { buildMatchScene(scene, league); };
}

SceneBuilder penaltyOf(int league) {
    return [league](Scene& scene) { buildPenaltyScene(scene, league); };
}

SceneBuilder tournamentOf(int league) {
    return [league](Scene& scene) { buildTournamentScene(scene, league); };
}

SceneBuilder configOf(int league) {
    return [league](Scene& scene) { buildConfigScene(scene, league); };
}

SceneBuilder hubOf(int league) {
    return [league](Scene& scene) { buildLeagueHubScene(scene, league); };
}
}  // namespace

// The build order: row 0 is the scene the game opens with, and the one a language change
// restarts at.
void registerGameScenes(SceneCatalog& catalog) {
    // Rows are counted from 0, so inserting one shifts all those after it: penalty(1) is row 6,
    // behind the menu and five matches. Matches, penalties and tournaments have leagues 1 to 5,
    // but config and hub stop at 4. A further league needs its own row in each family it uses.
    const SceneRow table[] = {
        {scene_name::kMenu, buildMenuScene},
        {scene_name::match(1), matchOf(1)},
        {scene_name::match(2), matchOf(2)},
        {scene_name::match(3), matchOf(3)},
        {scene_name::match(4), matchOf(4)},
        {scene_name::match(5), matchOf(5)},
        {scene_name::penalty(1), penaltyOf(1)},
        {scene_name::penalty(2), penaltyOf(2)},
        {scene_name::penalty(3), penaltyOf(3)},
        {scene_name::penalty(4), penaltyOf(4)},
        {scene_name::penalty(5), penaltyOf(5)},
        {scene_name::tournament(1), tournamentOf(1)},
        {scene_name::tournament(2), tournamentOf(2)},
        {scene_name::tournament(3), tournamentOf(3)},
        {scene_name::tournament(4), tournamentOf(4)},
        {scene_name::tournament(5), tournamentOf(5)},
        {scene_name::config(1), configOf(1)},
        {scene_name::config(2), configOf(2)},
        {scene_name::config(3), configOf(3)},
        {scene_name::config(4), configOf(4)},
        {scene_name::hub(1), hubOf(1)},
        {scene_name::hub(2), hubOf(2)},
        {scene_name::hub(3), hubOf(3)},
        {scene_name::hub(4), hubOf(4)},
        {scene_name::kCupsTable, buildCupsTableScene},
        {scene_name::kEngineDemo, buildDemoScene},
        {scene_name::kWidgetGallery, buildWidgetGallery},
        {scene_name::kShop, buildShopScene},
        {scene_name::kShopFormation, buildShopFormationScene},
        {scene_name::kShopTeam, buildShopTeamScene},
        {kOnlineLobbyScene, buildOnlineLobbyScene},
        {kOnlineChoiceScene, buildOnlineChoiceScene},
    };
    // Adds the rows from top to bottom, which is what turns the table's layout into the build
    // order.
    for (const SceneRow& row : table) catalog.add(row.name, row.build);
}

}  // namespace tarvenia
