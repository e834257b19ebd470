#pragma once
// Builds the game from the command line's options and runs its frame loop.
#include "options.h"

namespace tarvenia {

// Returns the process exit code.
int runGame(const Options& options);

}  // namespace tarvenia
