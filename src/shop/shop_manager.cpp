#include "shop/shop_manager.h"

#include "names/game_names.h"
#include "shop/shop_buttons.h"

namespace tarvenia {

namespace {
constexpr double kPageWait = 0.5;
constexpr double kBackWait = 1.0;
}  // namespace

std::vector<ButtonRow> shopManagerRows() {
    return {
        {.button = shop_button::kFormations, .wait = kPageWait, .then = then::LoadScene{scene_name::kShopFormation}},
        {.button = shop_button::kTeams, .wait = kPageWait, .then = then::LoadScene{scene_name::kShopTeam}},
        {.button = shop_button::kBack, .wait = kBackWait, .then = then::LoadScene{scene_name::kMenu}},
    };
}

// The built-in player has nothing to buy and goes back to the menu.
void ShopManager::takeTapScreen(TapScreen& taps) {
    taps.backKey = then::LoadScene{scene_name::kMenu};
    taps.setMainPath({shop_button::kBack});
}

}  // namespace tarvenia
