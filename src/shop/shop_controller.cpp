/*
 * Runs an item page: what is owned is marked on loading, and a tap buys what the balance covers.
 * Each item's row first asks the canAfford condition, then runs the purchase handler and loads the
 * scene again, so the page never updates a bought item in place. The purchase records in the prefs
 * carry the result over to that next load, where markBoughtItems reads them.
 */
#include "shop/shop_controller.h"

#include "match/pref_keys.h"
#include "names/game_names.h"
#include "platform/game.h"
#include "shop/shop_buttons.h"

namespace tarvenia {

namespace {
constexpr double kReloadWait = 1.5;
constexpr double kBackWait = 1.0;
constexpr int kBought = 1;
constexpr const char* kCanAfford = "canAfford";
constexpr const char* kPurchase = "purchase";
}  // namespace

// The items, then the way back to the hub; the page plays no tap sound of its own.
std::vector<ButtonRow> shopPageRows() {
    std::vector<ButtonRow> rows;
    for (const char* item : shop_button::kItems)
        rows.push_back({.button = item,
                        .onlyIf = then::Handler{kCanAfford},
                        .atTap = then::Handler{kPurchase},
                        .wait = kReloadWait,
                        .then = then::ReloadScene{}});
    rows.push_back({.button = shop_button::kBack, .wait = kBackWait, .then = then::LoadScene{scene_name::kShop}});
    return rows;
}

void ShopController::onLoad() {
    WalletScreen::onLoad();
    // Runs on each load, including the one after a purchase, which is how a new purchase becomes
    // visible.
    markBoughtItems();
}

void ShopController::takeTapScreen(TapScreen& taps) {
    taps_ = &taps;
    taps.tapSfx = nullptr;
    taps.backKey = then::LoadScene{scene_name::kShop};
    taps.condition(kCanAfford, [this](int, GameObject& item) { return canAfford(item); });
    taps.handle(kPurchase, [this](int, GameObject& item) { purchase(item); });
    taps.setMainPath({shop_button::kBack});
}

// A bought item lets taps through to whatever lies behind it.
void ShopController::markBoughtItems() {
    for (GameObject* item : totalItemsForSale) {
        const ShopItemProperties* properties = propertiesOf(*item);
        // Only a stored value equal to kBought counts; an item without data is passed over and
        // stays as laid out.
        if (!properties || game().prefs().getInt(keys::shopItem(properties->itemIndex)) != kBought) continue;
        if (Renderer* look = item->renderer()) look->color = kBoughtTint;
        if (Collider* collider = item->collider()) collider->enabled = false;
        setShown(properties->boughtMark, true);
    }
}

bool ShopController::canAfford(const GameObject& item) const {
    const ShopItemProperties* properties = propertiesOf(item);
    // A price equal to the balance is affordable: 500 coins buy an item at 500 but not one at 501.
    // An item without data never is.
    return properties && availableMoney >= properties->itemPrice;
}

void ShopController::purchase(GameObject& item) {
    const ShopItemProperties* properties = propertiesOf(item);
    if (!properties) return;
    // The balance is not compared with the price here; that is left to the row's canAfford
    // condition, so a direct caller must ask it first. With 700 coins and a price of 500, 200 are
    // stored.
    availableMoney = balanceAfterPaying(availableMoney, properties->itemPrice);
    storeBalance(game().prefs(), availableMoney);
    saveName = keys::shopItem(properties->itemIndex);
    game().prefs().setInt(saveName, kBought);
    if (taps_) taps_->playSfx(coinsCheckout);
}

// An item without its data is a fault of the scene.
const ShopItemProperties* ShopController::propertiesOf(const GameObject& item) const {
    const auto* properties = item.getBehaviour<ShopItemProperties>();
    if (!properties) game().log().error("Shop item \"{}\" has no item data", item.name());
    return properties;
}

}  // namespace tarvenia
