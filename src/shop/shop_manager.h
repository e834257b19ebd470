#pragma once
// The shop's hub, "Shop": the balance, the way to the formation and team pages, and back to the
// menu. The coin packs on the same screen have a controller of their own (money_controller.h).
#include <vector>

#include "platform/ui/tap_screen.h"
#include "shop/wallet.h"

namespace tarvenia {

std::vector<ButtonRow> shopManagerRows();

class ShopManager : public WalletScreen {
protected:
    void takeTapScreen(TapScreen& taps) override;
};

}  // namespace tarvenia
