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
    SoundBank sounds;
    loadArt(assets->pictures, sounds, assets->teams);
    for (const char* name : art::kClips)
        if (const SoundClip* clip = sounds.find(name)) assets->clips.push_back(*clip);
    return assets;
}

void installGameAssets(Game& game, const GameAssets& assets) {
    game.pictures() = assets.pictures;
    for (const SoundClip& clip : assets.clips) game.sounds().add(clip);
    game.state<TeamRoster>().teams = assets.teams;
}

}  // namespace tarvenia
