#include "scenes/game_assets.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <functional>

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

namespace {
// Jobs taken in order by whichever thread asks next.
class JobQueue {
public:
    explicit JobQueue(std::vector<std::function<void()>> jobs) : jobs_(std::move(jobs)) {}
    // False once every job has been taken.
    bool runNext() {
        std::size_t job = next_++;
        if (job >= jobs_.size()) return false;
        jobs_[job]();
        return true;
    }

private:
    std::vector<std::function<void()>> jobs_;
    std::atomic<std::size_t> next_{0};
};

// The cores this process may run on (fewer than the machine's when it is pinned to some), less the
// one the calling thread keeps busy; at least one.
unsigned helperThreads() {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    const unsigned cores = sched_getaffinity(0, sizeof allowed, &allowed) == 0 ? unsigned(CPU_COUNT(&allowed))
                                                                               : std::thread::hardware_concurrency();
    return std::clamp(cores, 2u, kMostArtWorkers + 1) - 1;
}

// Copies of the library and the bank, which make into the game's own, shared by the jobs.
std::vector<std::function<void()>> everyClipThenEveryPicture(const PictureLibrary& pictures, const SoundBank& sounds) {
    auto library = std::make_shared<const PictureLibrary>(pictures);
    auto bank = std::make_shared<const SoundBank>(sounds);
    std::vector<std::function<void()>> jobs;
    for (const std::string& clip : bank->names()) jobs.push_back([bank, clip] { bank->find(clip)->samples(); });
    for (const std::string& picture : library->names()) jobs.push_back([library, picture] { library->find(picture); });
    return jobs;
}
}  // namespace

ArtWorkers::ArtWorkers(const PictureLibrary& pictures, const SoundBank& sounds) {
    auto queue = std::make_shared<JobQueue>(everyClipThenEveryPicture(pictures, sounds));
    for (unsigned i = 0; i < helperThreads(); ++i)
        threads_.emplace_back([queue](std::stop_token stop) {
            while (!stop.stop_requested() && queue->runNext()) {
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
