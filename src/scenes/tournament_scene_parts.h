#pragma once
// The pieces of the bracket screen, laid out in screen pixels on the logical 1280x720 screen.
#include "platform/ui/ui_layout.h"

namespace tarvenia {

class TournamentManager;

namespace tournament_layout {

// The five columns of badge slots, mirrored about the screen's middle as a cup draw is printed:
// each half holds half of every level, and the two finalists meet at the champion's place.
void addBracket(const UiCanvas& canvas, TournamentManager& manager);
// Where a slot of a level stands and how large its badge is.
Vec2 slotCentre(int level, int slot);
float badgeSize(int level);

}  // namespace tournament_layout
}  // namespace tarvenia
