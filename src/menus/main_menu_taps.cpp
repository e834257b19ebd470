// The main menu's tap table, top to bottom as the menu's design lists it, the steps its rows
// name and the way the built-in player takes through it.
#include "menus/main_menu.h"

#include "match/match_state.h"
#include "menus/menu_rows.h"
#include "names/game_names.h"
#include "platform/game.h"

namespace tarvenia {

namespace {
constexpr double kShopWait = 0.6;
constexpr double kCupsWait = 0.5;
constexpr double kFreeCoinsWait = 0.6;
constexpr double kPageWait = 0.6;
constexpr double kPanelPageWait = 0.1;  // the connection panel's buttons
constexpr double kQuitWait = 0.6;
constexpr double kModePanelWait = 0.3;
constexpr double kHubWait = 0.6;

constexpr const char* kShowModePanel = "showModePanel";
constexpr const char* kHideModePanel = "hideModePanel";
constexpr const char* kShowLeague = "showMenuGame";
constexpr const char* kShowBanner = "showBanner";
constexpr double kStartGate = 1.0;  // taps are shut for the first second, then the banner shows

using namespace menu_button;

// Rows of every league, kind after kind, leagues 1 to 4 each.
template <class MakeRow>
void addLeagueRows(std::vector<ButtonRow>& rows, MakeRow makeRow) {
    for (int league = 1; league <= kLeagues; ++league) rows.push_back(makeRow(league, std::size_t(league - 1)));
}
}  // namespace

std::vector<ButtonRow> mainMenuRows() {
    std::vector<ButtonRow> rows = {
        menu_rows::load(kShop, kShopWait, scene_name::kShop),
        menu_rows::load(kCups, kCupsWait, scene_name::kCupsTable),
        menu_rows::load(kStatus, kCupsWait, scene_name::kCupsTable),
        // The prize itself answers the same tap on its own.
        {.button = kFreeCoins, .wait = kFreeCoinsWait},
        menu_rows::openPage(kRateUs, setting::kStoreAppPage, kPageWait),
        menu_rows::openPage(kUpdate, setting::kStoreAppPage, kPanelPageWait),
        menu_rows::openPage(kMoreApps, setting::kDeveloperPage, kPageWait),
        menu_rows::openPage(kPrivacyPolicy, setting::kPrivacyPage, kPageWait),
        // Loading the menu again runs the remote check again.
        {.button = kTryAgain, .wait = kPanelPageWait, .then = then::ReloadScene{}},
        menu_rows::quit(kGoBack, kQuitWait),
        menu_rows::quit(kQuit, kQuitWait),
    };
    addLeagueRows(rows, [](int league, std::size_t i) {
        return ButtonRow{.button = kFriendly[i],
                         .writes = menu_rows::friendlyKeys(),
                         .wait = kModePanelWait,
                         .then = then::Handler{kShowModePanel, league}};
    });
    addLeagueRows(rows, [](int league, std::size_t i) {
        return ButtonRow{.button = kCloseMode[i], .wait = kModePanelWait, .then = then::Handler{kHideModePanel, league}};
    });
    addLeagueRows(rows, [](int league, std::size_t i) {
        return menu_rows::friendlyMatch(menu_button::kAgainstComputer[i], tarvenia::kAgainstComputer, league);
    });
    addLeagueRows(rows, [](int league, std::size_t i) {
        return menu_rows::friendlyMatch(menu_button::kTwoPlayers[i], tarvenia::kTwoPlayers, league);
    });
    addLeagueRows(rows, [](int league, std::size_t i) { return menu_rows::tournament(kTournament[i], league); });
    addLeagueRows(rows, [](int league, std::size_t i) { return menu_rows::penaltyLeague(kPenalty[i], league); });
    addLeagueRows(rows, [](int league, std::size_t i) { return menu_rows::leagueMatch(kLeague[i], league); });
    addLeagueRows(rows, [](int league, std::size_t i) { return menu_rows::load(kHub[i], kHubWait, scene_name::hub(league)); });
    // The league tabs answer outside the tap gate, with the tap sound of their own handler.
    addLeagueRows(rows, [](int league, std::size_t i) {
        return ButtonRow{.button = kTab[i], .then = then::Handler{kShowLeague, league}, .ungated = true};
    });
    return rows;
}

// The built-in player plays a friendly against the computer in league 1: the mode panel's button
// once the panel is open, else the league's friendly button, else its tab.
void MenuController::takeTapScreen() {
    taps_ = object().getBehaviour<TapScreen>();
    if (!taps_) return;
    taps_->handle(kShowModePanel, [this](int league, GameObject&) { showModePanel(league, true); });
    taps_->handle(kHideModePanel, [this](int league, GameObject&) { showModePanel(league, false); });
    taps_->handle(kShowLeague, [this](int league, GameObject&) { showMenuGame(league); });
    taps_->handle(kShowBanner, [this](int, GameObject&) { game().ads().showBanner(BannerPosition::Bottom); });
    taps_->startGateSeconds = kStartGate;
    taps_->afterStartGate = then::Handler{kShowBanner};
    taps_->setMainPath({menu_button::kAgainstComputer[0], kFriendly[0], kTab[0]});
}

}  // namespace tarvenia
