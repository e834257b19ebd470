#pragma once
// The assists a player can switch on in the options: the ball's path while aiming, numbers on
// the units and turn rings in colours safe for colour-blind players. Nothing is built for an
// assist that is off.
#include "platform/scene.h"

namespace tarvenia {

class GlobalGameManager;

// The first side's turn ring is Okabe-Ito blue, the other side's Okabe-Ito orange: apart in
// lightness and hue for deuteranopia, protanopia and tritanopia alike.
inline constexpr const char* kFirstSideTurnRing = "turn_ring_blue";
inline constexpr const char* kSecondSideTurnRing = "turn_ring_orange";

// Adds the assists the stored options ask for; after the teams, the ball and the side controllers.
void addMatchAssists(Scene& scene, GlobalGameManager& manager);

}  // namespace tarvenia
