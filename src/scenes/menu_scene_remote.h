#pragma once
// The main menu's remote configuration check and its tournament-year label.
#include "platform/ui/ui_layout.h"

namespace tarvenia {

// Lays out the tournament-year label and attaches the check to the menu's connection panel,
// which must be laid out first.
void addRemoteCheck(const UiCanvas& canvas);

}  // namespace tarvenia
