#pragma once
// The one entry point of the art: registers every picture and clip, each made on its first find.
#include <vector>

#include "art/art_names.h"
#include "art/team_list.h"
#include "platform/math.h"
#include "platform/picture.h"
#include "platform/sound.h"

namespace tarvenia {

// Registers the pictures and clips of art/art_names.h, one badge per team under the team's
// name, so the badge list in team-id order is `teams[i].name` for i = 0, 1, ..., and one kit per
// team under art::kitOf(its name). The makers keep
// copies of what they draw from, so `teams` need not outlive the libraries.
// `formations` holds the spots of each formation, by formation index, as the first side takes
// them, for the shop's formation cards.
using FormationSpots = std::vector<std::vector<Vec2>>;
void loadArt(PictureLibrary& pictures, SoundBank& sounds, const std::vector<TeamInfo>& teams,
             const FormationSpots& formations);

}  // namespace tarvenia
