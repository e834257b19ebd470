#include "scenes/game_assets.h"

#include "art/art_library.h"

namespace tarvenia {

std::unique_ptr<GameAssets> makeGameAssets(std::string& error) {
    TeamListResult list = loadTeamList(assetDir() / "teams.txt");
    if (!list.error.empty()) {
        error = "team list: " + list.error;
        return nullptr;
    }
    auto assets = std::make_unique<GameAssets>();
    assets->teams = std::move(list.teams);
    loadArt(assets->pictures, assets->sounds, assets->teams);
    return assets;
}

void installGameAssets(Game& game, const GameAssets& assets) {
    game.pictures() = assets.pictures;
    game.sounds() = assets.sounds;
    game.state<TeamRoster>().teams = assets.teams;
}

}  // namespace tarvenia
