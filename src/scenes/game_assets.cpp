#include "scenes/game_assets.h"

#include <algorithm>
#include <atomic>

#include "art/art_library.h"
#include "teams/formation_manager.h"

namespace tarvenia {
namespace {
constexpr unsigned kMostClipWorkers = 8;  // about as many clips as there are; more gain nothing
}  // namespace

FormationSpots formationSpots() {
    FormationSpots formations;
    for (int formation = 0; formation < int(art::kFormationCards.size()); ++formation) {
        std::vector<Vec2>& spots = formations.emplace_back();
        for (int unit = 0; unit < FormationManager::unitsPerFormation; ++unit) {
            Vec3 spot = FormationManager::getPositionInFormation(formation, unit);
            spots.push_back({spot.x, spot.y});
        }
    }
    return formations;
}

std::unique_ptr<GameAssets> makeGameAssets(std::string& error, const std::filesystem::path& folder) {
    TeamListResult list = loadTeamList(folder / "teams.txt");
    if (!list.error.empty()) {
        error = "team list: " + list.error;
        return nullptr;
    }
    auto assets = std::make_unique<GameAssets>();
    assets->teams = std::move(list.teams);
    loadArt(assets->pictures, assets->sounds, assets->teams, formationSpots());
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
