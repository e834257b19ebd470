#include "scenes/game_assets.h"

#include <algorithm>
#include <atomic>

#include "art/art_library.h"

namespace tarvenia {
namespace {
constexpr unsigned kMostClipWorkers = 8;  // about as many clips as there are; more gain nothing
}  // namespace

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

void makeEveryClip(const SoundBank& sounds) {
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i = next++; i < art::kClips.size(); i = next++) sounds.find(art::kClips[i]);
    };
    unsigned helpers = std::clamp(std::thread::hardware_concurrency(), 1u, kMostClipWorkers) - 1;
    std::vector<std::jthread> threads;
    for (unsigned i = 0; i < helpers; ++i) threads.emplace_back(work);
    work();
}

std::jthread drawEveryPictureMeanwhile(const PictureLibrary& pictures) {
    return std::jthread([pictures](std::stop_token stop) {
        for (const std::string& name : pictures.names()) {
            if (stop.stop_requested()) return;
            pictures.find(name);
        }
    });
}

}  // namespace tarvenia
