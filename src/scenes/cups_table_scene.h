#pragma once
// The cups table, "Cups_Table".
#include "platform/scene.h"

namespace tarvenia {

void buildCupsTableScene(Scene& scene);

}  // namespace tarvenia
