#pragma once
// The options panel: a layer over the whole screen that the main menu and the match scenes
// build alike, hidden until the gear or the pause panel's button opens it.
#include "platform/scene.h"
#include "platform/ui/ui_layout.h"

namespace tarvenia {

class OptionsController;

// The hidden layer on a canvas of its own, over every other panel, and its controller.
OptionsController& addOptionsPanel(Scene& scene);
// The main menu's gear, at the right of the language chooser in the title bar.
GameObject& addOptionsGear(const UiCanvas& canvas, OptionsController& options);

}  // namespace tarvenia
