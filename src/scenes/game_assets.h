#pragma once
// What every scene draws and plays: the team list, the pictures and the sound clips, registered
// once at start-up and handed to the game; each picture is drawn on its first find and each clip
// synthesized when it first plays, once for every game the same assets went to.
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "art/art_library.h"
#include "art/team_list.h"
#include "match/team_pictures.h"
#include "platform/game.h"

namespace tarvenia {

struct GameAssets {
    std::vector<TeamInfo> teams;
    PictureLibrary pictures;
    SoundBank sounds;
};

// Reads the team list of the data folder and registers the art; on a broken team list returns null
// with `error`.
std::unique_ptr<GameAssets> makeGameAssets(std::string& error, const std::filesystem::path& folder = assetDir());
// The spots of every formation the shop shows a card of, by formation index.
FormationSpots formationSpots();
// Copies the assets into the game and remembers the team list in its process state.
void installGameAssets(Game& game, const GameAssets& assets);
// Makes every clip and picture not made yet on a few worker threads, clips first since a match
// plays its crowd as it starts: a window sets them going once its first scene is on screen, so that
// a later scene's first frame finds its art made. Each worker stops after the item at hand when
// this is destroyed.
class ArtWorkers {
public:
    ArtWorkers(const PictureLibrary& pictures, const SoundBank& sounds);
    ~ArtWorkers();
    ArtWorkers(const ArtWorkers&) = delete;
    ArtWorkers& operator=(const ArtWorkers&) = delete;
    // Waits until every item is made.
    void finish();

private:
    std::vector<std::jthread> threads_;
};

}  // namespace tarvenia
