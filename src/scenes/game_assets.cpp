#include "scenes/game_assets.h"

#include <algorithm>
#include <atomic>

#include "art/art_library.h"
#include "teams/formation_manager.h"

namespace tarvenia {
namespace {
// The art takes about half a second on one core; four workers make it before a player's first tap.
constexpr unsigned kMostArtWorkers = 4;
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

std::unique_ptr<GameAssets> makeGameAssets(std::string& error) {
    TeamListResult list = loadTeamList(assetDir() / "teams.txt");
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

namespace {
// What the workers share: copies of the library and the bank, which make into the game's own.
struct ArtQueue {
    ArtQueue(const PictureLibrary& pictures, const SoundBank& sounds)
        : pictures(pictures), sounds(sounds), clips(sounds.names()), pictureNames(pictures.names()) {}

    PictureLibrary pictures;
    SoundBank sounds;
    std::vector<std::string> clips;
    std::vector<std::string> pictureNames;
    std::atomic<std::size_t> next{0};

    // False once every item has been taken.
    bool makeNext() {
        std::size_t item = next++;
        if (item < clips.size()) {
            sounds.find(clips[item])->samples();
            return true;
        }
        if (item - clips.size() >= pictureNames.size()) return false;
        pictures.find(pictureNames[item - clips.size()]);
        return true;
    }
};
}  // namespace

ArtWorkers::ArtWorkers(const PictureLibrary& pictures, const SoundBank& sounds) {
    auto queue = std::make_shared<ArtQueue>(pictures, sounds);
    unsigned workers = std::clamp(std::thread::hardware_concurrency(), 2u, kMostArtWorkers + 1) - 1;
    for (unsigned i = 0; i < workers; ++i)
        threads_.emplace_back([queue](std::stop_token stop) {
            while (!stop.stop_requested() && queue->makeNext()) {
            }
        });
}

void ArtWorkers::finish() {
    for (std::jthread& thread : threads_) thread.join();
}

// Every worker is told first, so none starts another item while the others are joined.
ArtWorkers::~ArtWorkers() {
    for (std::jthread& thread : threads_) thread.request_stop();
}

}  // namespace tarvenia
