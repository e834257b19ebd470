#include "menus/free_coin_controller.h"

#include <string>

#include "match/match_rules.h"
#include "match/pref_keys.h"
#include "menus/main_menu.h"
#include "platform/game.h"
#include "platform/ui/tap_routing.h"
#include "platform/ui/ui_text.h"

namespace tarvenia {

namespace {
constexpr double kStartUpSeconds = 1.0;  // the button takes no tap before this
constexpr double kReloadWait = 1.0;      // after the prize, the menu comes back with the new balance
constexpr std::int64_t kSecondsPerHour = 3600;
// "{amount} free coin every {hours} hours!" in English.
constexpr const char* kOfferKey = "menu_free_coins";
}  // namespace

void FreeCoinController::onLoad() {
    object().setColliderEnabled(false);
    tapFlag = false;
    showOffer();
    enableFreeCoins();
}

void FreeCoinController::onStart() { startTask(openAfterStartUp()); }

void FreeCoinController::update() {
    if (tapFlag) return;
    GameObject* tapped = tappedObject(scene(), TapForm::Release);
    if (tapped && tapped->name() == menu_button::kFreeCoins) startTask(takePrize());
}

// The interval restarts when the prize is offered, not when it is taken. A clock set back
// gives a negative difference: no prize until it passes the stored time plus the interval.
void FreeCoinController::enableFreeCoins() {
    timestamp = game().clock().utcSeconds() - baseTime;
    game().log().info("Global System Time is: {}", timestamp);
    Prefs& prefs = game().prefs();
    if (!prefs.has(keys::lastPlayTime)) {
        prefs.setInt64(keys::lastPlayTime, timestamp);
        game().log().info("Initial Timestamp saved...");
        return;
    }
    if (timestamp - prefs.getInt64(keys::lastPlayTime) >= prizeTimeInterval * kSecondsPerHour) {
        game().log().info("Wow, welcome back. You won something!");
        prefs.setInt64(keys::lastPlayTime, timestamp);
        return;
    }
    game().log().info("No prize available. come back later!");
    object().setActive(false);
}

// The caption is the button's label, named after it as every button's is.
void FreeCoinController::showOffer() {
    GameObject* label = scene().find(object().name() + "Label");
    auto* caption = label ? label->getBehaviour<TextTranslator>() : nullptr;
    if (!caption) return;
    const std::string offer = filledIn(lookUpText(game(), kOfferKey), "{amount}", std::to_string(prizeAmount));
    caption->setText(filledIn(offer, "{hours}", std::to_string(prizeTimeInterval)));
}

Task FreeCoinController::openAfterStartUp() {
    co_await waitSeconds(kStartUpSeconds);
    object().setColliderEnabled(true);
}

Task FreeCoinController::takePrize() {
    tapFlag = true;
    Prefs& prefs = game().prefs();
    prefs.setInt(keys::playerMoney, addCoins(prefs.getInt(keys::playerMoney, 0), prizeAmount));
    co_await waitSeconds(kReloadWait);
    game().loadScene(scene().name());
}

}  // namespace tarvenia
