#pragma once
// The coin packs: each tap adds its pack's coins to the balance at once and shows the new balance
// when the scene is loaded again.
#include <array>
#include <vector>

#include "platform/sound.h"
#include "platform/ui/tap_screen.h"
#include "shop/wallet.h"

namespace tarvenia {

// The coins of each pack, in the order of shop_button::kCoinPacks.
inline constexpr std::array kPackCoins{200, 500, 2500};

// The three packs. The screen's way back is the hub's own button, which leads to the menu after
// the same wait and sound, so that one tap on it runs one row.
std::vector<ButtonRow> coinPackRows();

class MoneyController : public WalletScreen {
public:
    // Laid out by the scene builder.
    const SoundClip* coinsCheckout = nullptr;

    // Adds `coins` to the balance and stores it, with the checkout sound.
    void addPack(int coins);

protected:
    void takeTapScreen(TapScreen& taps) override;

private:
    TapScreen* taps_ = nullptr;
};

}  // namespace tarvenia
