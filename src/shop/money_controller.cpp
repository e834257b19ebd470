/*
 * Builds one tap row per coin pack and pays out the tapped one. The row passes the pack's coins to
 * the handler registered under kAddPack, which stores the raised balance at once; the balance text
 * catches up when the row loads the scene again.
 */
#include "shop/money_controller.h"

#include <cstddef>

#include "match/match_rules.h"
#include "platform/game.h"
#include "shop/shop_buttons.h"

namespace tarvenia {

namespace {
constexpr double kReloadWait = 1.5;
constexpr const char* kAddPack = "addPack";
}  // namespace

std::vector<ButtonRow> coinPackRows() {
    std::vector<ButtonRow> rows;
    // Packs and coins are paired by index, so coinPack_2 (i = 1) gives 500; both arrays must keep
    // the same order and length.
    for (std::size_t i = 0; i < shop_button::kCoinPacks.size(); ++i)
        rows.push_back({.button = shop_button::kCoinPacks[i],
                        .atTap = then::Handler{kAddPack, kPackCoins[i]},
                        .wait = kReloadWait,
                        .then = then::ReloadScene{}});
    return rows;
}

// A pack sounds its checkout in place of the tap.
void MoneyController::takeTapScreen(TapScreen& taps) {
    taps_ = &taps;
    taps.tapSfx = nullptr;
    taps.handle(kAddPack, [this](int coins, GameObject&) { addPack(coins); });
}

void MoneyController::addPack(int coins) {
    availableMoney = addCoins(availableMoney, coins);
    storeBalance(game().prefs(), availableMoney);
    if (taps_) taps_->playSfx(coinsCheckout);
}

}  // namespace tarvenia
