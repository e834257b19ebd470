#pragma once
// What every scene draws and plays: the team list, the pictures and the sound clips, registered
// once at start-up and handed to the game; each picture and clip is made on its first find, once for
// every game the same assets went to.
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
// Synthesizes every clip now, on a few threads: the program does so before its first frame, since
// a match finds its crowd at its start and no frame should wait for it.
void makeEveryClip(const SoundBank& sounds);
// Draws every picture of a copy of `pictures` on a worker, for a window: its scenes draw what they
// show first, and a later scene's first frame finds the rest drawn. Stops after the picture at hand
// when the thread is destroyed.
std::jthread drawEveryPictureMeanwhile(const PictureLibrary& pictures);

}  // namespace tarvenia
