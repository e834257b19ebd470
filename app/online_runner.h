#pragma once
// A networked friendly started from the command line (--host, --join): it opens at the online
// lobby, and its frames run as the lockstep allows.
#include <cstdint>

#include "options.h"

namespace tarvenia {

class AutoPlayer;
class Game;

// Listens or connects; false (with the reason logged) when the network refuses.
bool startOnlineFromCommandLine(Game& game, const OnlineOptions& online, std::uint64_t seed, AutoPlayer* autoplayer);
// One frame of a networked match started from the menu, for the frame loops: false (nothing
// done) when no match is being played, so the loop steps its frame as usual.
bool runOnlineFrame(Game& game, bool headless);
// Tells the peer of a match still going that this player leaves (the game is closing).
void leaveOnlineMatch(Game& game);
// Runs the frames until the run ends; the exit code (0 a whole match, 1 one that ended early).
int runOnline(Game& game, const Options& options, const AutoPlayer* autoplayer);

}  // namespace tarvenia
