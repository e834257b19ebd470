#pragma once
// The player's coins: one balance in the store, read by each shop screen when it loads and
// written back whole after every change. The balance never wraps: it stays within 0 and the
// top of the 32-bit range however it is spent or topped up.
#include <cstdint>

#include "platform/behaviour.h"
#include "platform/game_object.h"
#include "platform/prefs.h"

namespace tarvenia {

std::int32_t storedBalance(const Prefs& prefs);
void storeBalance(Prefs& prefs, std::int32_t balance);
// What is left of `balance` once `price` is paid, held within 0 and the top of the range: a price
// below 0 adds its size.
std::int32_t balanceAfterPaying(std::int32_t balance, std::int32_t price);

class TapScreen;

// What every shop screen's controller shares: the balance it read when its scene loaded, its
// balance text, and the tap screen on its object.
class WalletScreen : public Behaviour {
public:
    // Laid out by the scene builder.
    GameObject* playerMoney = nullptr;  // the balance text

    std::int32_t availableMoney = 0;

    void onLoad() override;

protected:
    // Registers the controller's steps on the tap screen beside it.
    virtual void takeTapScreen(TapScreen& taps) = 0;
};

}  // namespace tarvenia
