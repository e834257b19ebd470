#pragma once
// An item page of the shop, "ShopFormation" or "ShopTeam": up to three items at a price. An
// affordable item is paid for at its tap and recorded as bought; the page then loads again and
// shows it bought: tinted green, with its mark, and no longer tappable.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/game_object.h"
#include "platform/sound.h"
#include "platform/ui/tap_screen.h"
#include "shop/wallet.h"

namespace tarvenia {

// The data of one item, on the item's object.
class ShopItemProperties : public Behaviour {
public:
    int itemIndex = 0;  // its number in the purchase records
    std::int32_t itemPrice = 0;
    GameObject* boughtMark = nullptr;  // shown once the item is bought
};

std::vector<ButtonRow> shopPageRows();

class ShopController : public WalletScreen {
public:
    // The colour of a bought item.
    static constexpr Color kBoughtTint{0, 1, 0, 1};

    // Laid out by the scene builder.
    const SoundClip* coinsCheckout = nullptr;
    std::vector<GameObject*> totalItemsForSale;

    std::string saveName;  // the record key of the last purchase

    void onLoad() override;

    bool canAfford(const GameObject& item) const;
    // Pays for the item and records it, in the same frame, with the checkout sound.
    void purchase(GameObject& item);

protected:
    void takeTapScreen(TapScreen& taps) override;

private:
    void markBoughtItems();
    const ShopItemProperties* propertiesOf(const GameObject& item) const;

    TapScreen* taps_ = nullptr;
};

}  // namespace tarvenia
