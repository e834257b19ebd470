#pragma once
// The window's own keys, which the game never sees: F12 saves a bug report of a recorded run
// and shows a toast saying where; a replay's viewer takes Space, Right, 1 to 4 and Escape.
#include "bug_report.h"
#include "platform/sdl/sdl_hud.h"
#include "platform/sdl/sdl_input.h"
#include "replay_window.h"

namespace tarvenia {

class Game;

// `viewer` is null unless a replay plays in the window.
void attachWindowKeys(SdlInput& input, Game& game, BugReportSources sources, SdlHud& hud, ReplayControls* viewer);

}  // namespace tarvenia
