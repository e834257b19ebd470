#pragma once
// The shop: its hub "Shop" with the coin packs, and its item pages "ShopFormation" and "ShopTeam".
#include "platform/scene.h"

namespace tarvenia {

void buildShopScene(Scene& scene);
void buildShopFormationScene(Scene& scene);
void buildShopTeamScene(Scene& scene);

}  // namespace tarvenia
