// The cups table's load: each league's count and cup, the total stored for the menus, the balance.
#include "competitions/cups_manager.h"

#include <algorithm>
#include <limits>

#include "match/pref_keys.h"
#include "names/game_names.h"
#include "platform/game.h"
#include "platform/ui/ui_text.h"

namespace tarvenia {

namespace {
constexpr double kBackWait = 0.5;
constexpr double kStartGate = 1.0;
constexpr std::int32_t kCupsForAShiningCup = 1;

// Hand-edited counts could overflow a plain sum; the total stops at the ends of its range.
std::int32_t boundedTotal(std::int64_t sum) {
    constexpr std::int64_t kLow = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t kHigh = std::numeric_limits<std::int32_t>::max();
    return std::int32_t(std::clamp(sum, kLow, kHigh));
}

void showPicture(GameObject* object, const std::string& picture) {
    if (object && object->renderer()) object->renderer()->picture = picture;
}
}  // namespace

std::vector<ButtonRow> cupsTableRows() {
    return {{.button = cups_button::kGoBack, .wait = kBackWait, .then = then::LoadScene{scene_name::kMenu}}};
}

void CupsManager::onLoad() {
    takeTapScreen();
    Prefs& prefs = game().prefs();
    std::int64_t sum = 0;
    for (int league = 1; league <= kShownCupLeagues; ++league) {
        const std::int32_t cups = prefs.getInt(keys::leagueCupText(league), 0);
        showLabelText(LeagueCupText[std::size_t(league - 1)], std::to_string(cups));
        if (league == 1) game().log().info("Cups won in league 1: {}", cups);
        showLeague(league, cups);
        sum += cups;
    }
    nombreTotalCup = boundedTotal(sum);
    game().log().info("Cups won in all: {}", nombreTotalCup);
    showLabelText(TotalCapStatus, std::to_string(nombreTotalCup));
    prefs.setInt(keys::nombreTotalups, nombreTotalCup);
    showLabelText(playerMoney, std::to_string(prefs.getInt(keys::playerMoney, 0)));
}

// A league not won yet keeps the pictures the scene was built with.
void CupsManager::showLeague(int league, std::int32_t cups) {
    if (cups < kCupsForAShiningCup) return;
    const std::size_t i = std::size_t(league - 1);
    showPicture(LeagueCupImage[i], LeagueCupSprite[i]);
    showPicture(BackgroundCups[i], BackgroundTaniyia);
}

void CupsManager::onStart() { game().ads().hideBanner(); }

void CupsManager::takeTapScreen() {
    auto* taps = object().getBehaviour<TapScreen>();
    if (!taps) return;
    taps->startGateSeconds = kStartGate;
    taps->setMainPath({cups_button::kGoBack});
}

}  // namespace tarvenia
