#pragma once
// Shading shared by the round pictures, so badges, ball and emblems catch the same light.
#include "art/raster.h"

namespace tarvenia {

// Lights the disc at `centre` like a shallow dome lit from the top-left: a soft highlight there
// and a darker edge all round.
void shadeSphere(raster::Canvas& canvas, raster::Point centre, float radius, float highlightAlpha,
                 float edgeShadeAlpha);

}  // namespace tarvenia
