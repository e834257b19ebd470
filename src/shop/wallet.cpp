/*
 * Loads and stores the coin balance, and sets up what the shop screens have in common when their
 * scene loads.
 */
#include "shop/wallet.h"

#include <algorithm>
#include <limits>
#include <string>

#include "match/pref_keys.h"
#include "platform/game.h"
#include "platform/ui/tap_screen.h"
#include "platform/ui/ui_text.h"

namespace tarvenia {

std::int32_t storedBalance(const Prefs& prefs) { return prefs.getInt(keys::playerMoney, 0); }

void storeBalance(Prefs& prefs, std::int32_t balance) { prefs.setInt(keys::playerMoney, balance); }

std::int32_t balanceAfterPaying(std::int32_t balance, std::int32_t price) {
    // The 64-bit subtraction cannot overflow before the clamp: 100 less 250 becomes 0, and the top
    // of the range less -1 stays at the top.
    const std::int64_t left = std::int64_t{balance} - price;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(left, 0, std::numeric_limits<std::int32_t>::max()));
}

void WalletScreen::onLoad() {
    availableMoney = storedBalance(game().prefs());
    if (playerMoney)
        if (auto* text = playerMoney->getBehaviour<TextTranslator>()) text->setText(std::to_string(availableMoney));
    // Comes after the balance is read, so an override can already use availableMoney.
    if (auto* taps = object().getBehaviour<TapScreen>()) takeTapScreen(*taps);
}

}  // namespace tarvenia
