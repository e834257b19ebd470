#pragma once
// The simple flag-like patterns a team badge can show, by the names the team list uses.
#include <optional>
#include <string_view>
#include <vector>

#include "art/raster.h"
#include "platform/picture.h"

namespace tarvenia {

struct ColourCount {
    int least;
    int most;
};

// How many colours a pattern takes; nothing for a pattern the badges cannot draw.
std::optional<ColourCount> flagPatternColours(std::string_view pattern);

// Every pattern name, in a fixed order.
std::vector<std::string_view> flagPatternNames();

// Paints the flag over the whole (square) canvas; the badge shows its round middle. `colours`
// must hold a count the pattern takes; an unknown pattern paints the first colour alone.
void paintFlag(raster::Canvas& canvas, std::string_view pattern, const std::vector<Color>& colours);

}  // namespace tarvenia
