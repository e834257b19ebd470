#pragma once
// The pause menus of a match or penalty scene: the HUD's pause button, the pause panel and the
// formation panel, run by the pause controller of the scene's variant.
#include "platform/scene.h"

namespace tarvenia {

class GlobalGameManager;
class PauseController;
class RewardManager;

// The variant a match scene of `league` carries: the league's own for leagues 1 to 4, the one
// that knows every league (kAllLeagues) for league 5. Penalty scenes carry kAllLeagues too.
int matchPauseVariant(int league);

// `league` is the scene's league, whose configuration and menu buttons the panel shows;
// `variant` the controller's league 1..4, or kAllLeagues.
PauseController& addPauseMenus(Scene& scene, GlobalGameManager& manager, int league, int variant);

// The restart gate of a match scene of `league`, with its video dialog over the pause panel;
// it takes the pause panel's restart over from `pause`.
RewardManager& addRestartGate(Scene& scene, PauseController& pause, int league);

}  // namespace tarvenia
