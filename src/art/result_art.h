#pragma once
// The end-of-match emblems: a medal for each outcome. Words are drawn beside them by the text
// renderer, so the emblems tell the outcomes apart by shape and colour alone.
#include "platform/picture.h"

namespace tarvenia {

enum class ResultEmblem { Win, Loss, Player1Win, Player2Win, Draw };

inline constexpr int kResultEmblemSize = 256;

Image drawResultEmblem(ResultEmblem emblem, int size);

}  // namespace tarvenia
