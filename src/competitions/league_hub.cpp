// A league hub's tap table, its load and its start-up banner.
#include "competitions/league_hub.h"

#include "match/match_state.h"
#include "match/pref_keys.h"
#include "menus/main_menu.h"
#include "menus/menu_rows.h"
#include "names/game_names.h"
#include "platform/game.h"
#include "platform/ui/ui_text.h"

namespace tarvenia {

namespace {
constexpr double kCupsWait = 0.5;
constexpr double kMenuWait = 0.5;
constexpr double kWait = 0.6;  // the shop, the pages, quitting, the free coins and the hub itself
constexpr double kStartGate = 1.0;
constexpr const char* kLogChoice = "logChoice";

// A mode choice: it says so in the log when it is taken.
ButtonRow logged(ButtonRow row, int league) {
    row.atTap = then::Handler{kLogChoice, league};
    return row;
}

ButtonRow notLaidOut(ButtonRow row) {
    row.laidOut = false;
    return row;
}
}  // namespace

// The hub knows its own button, the second quit button and the free-coin button, but lays them
// out nowhere: the hub reloading itself and a second quit offer a player nothing, and the
// free-coin prize lives on the main menu.
std::vector<ButtonRow> leagueHubRows(int league) {
    const std::size_t i = std::size_t(league - 1);
    return {
        logged(menu_rows::friendlyMatch(menu_button::kAgainstComputer[i], kAgainstComputer, league), league),
        logged(menu_rows::friendlyMatch(menu_button::kTwoPlayers[i], kTwoPlayers, league), league),
        logged(menu_rows::tournament(menu_button::kTournament[i], league), league),
        logged(menu_rows::penaltyLeague(menu_button::kPenalty[i], league), league),
        notLaidOut({.button = scene_name::hub(league),
                    .writes = menu_rows::friendlyKeys(),
                    .wait = kWait,
                    .then = then::LoadScene{scene_name::hub(league)}}),
        menu_rows::load(menu_button::kStatus, kCupsWait, scene_name::kCupsTable),
        menu_rows::load(menu_button::kCups, kCupsWait, scene_name::kCupsTable),
        menu_rows::load(menu_button::kShop, kWait, scene_name::kShop),
        menu_rows::load(hub_button::goBackMenu(league), kMenuWait, scene_name::kMenu),
        menu_rows::load(hub_button::goBack2Menu(league), kMenuWait, scene_name::kMenu),
        notLaidOut(menu_rows::quit(hub_button::kQuitToo, kWait)),
        menu_rows::quit(menu_button::kQuit, kWait),
        menu_rows::openPage(menu_button::kPrivacyPolicy, setting::kPrivacyPage, kWait),
        menu_rows::openPage(menu_button::kRateUs, setting::kStoreAppPage, kWait),
        menu_rows::openPage(menu_button::kMoreApps, setting::kDeveloperPage, kWait),
        notLaidOut({.button = menu_button::kFreeCoins, .wait = kWait}),
    };
}

// A stored count that is not a number reads as 0, so the counters always show one.
void LeagueHub::onLoad() {
    takeTapScreen();
    Prefs& prefs = game().prefs();
    showLabelText(playerWins, std::to_string(prefs.getInt(keys::nombreTotalups, 0)));
    showLabelText(playerMoney, std::to_string(prefs.getInt(keys::playerMoney, 0)));
}

// The banner shows at once; the tap screen's start gate holds taps back for the first second.
void LeagueHub::onStart() { game().ads().showBanner(BannerPosition::Top); }

// The built-in player plays the league's friendly against the computer.
void LeagueHub::takeTapScreen() {
    auto* taps = object().getBehaviour<TapScreen>();
    if (!taps) return;
    taps->handle(kLogChoice, [this](int, GameObject& button) {
        game().log().info("League {} hub: {} chosen", league_, button.name());
    });
    taps->startGateSeconds = kStartGate;
    taps->setMainPath({menu_button::kAgainstComputer[std::size_t(league_ - 1)]});
}

}  // namespace tarvenia
