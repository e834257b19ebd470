// What the main menu does with taps and keys: every row of its tap table, the pages it opens in
// the browser, and the back key that quits.
#include "menus/main_menu.h"

#include "match/match_state.h"
#include "menus/main_menu_keys.h"
#include "platform/ui/tap_routing.h"
#include "names/game_names.h"
#include "platform/game.h"
#include "platform/ui/ui_toast.h"

namespace tarvenia {

namespace {
constexpr double kShopWait = 0.6;
constexpr double kCupsWait = 0.5;
constexpr double kPageWait = 0.6;
constexpr double kPanelPageWait = 0.1;  // the connection panel's buttons
constexpr double kQuitWait = 0.6;
constexpr double kModePanelWait = 0.3;
constexpr double kMatchWait = 0.6;

constexpr const char* kNoAddressNote = "menu_no_page";
constexpr const char* kPageFailedNote = "menu_page_failed";

enum class Interstitial { No, Yes };

// The part of a row that runs in the frame of the tap, before its key writes.
void begin(MenuController& menu, GameObject& button, Interstitial interstitial) {
    if (interstitial == Interstitial::Yes) menu.game().ads().showInterstitial();
    menu.playSfx(menu.tapSfx);
    menu.animateButton(button);
}

Task loadAfter(MenuController& menu, double wait, std::string sceneName) {
    co_await waitSeconds(wait);
    menu.leaveFor(sceneName);
}

Task shopPressed(MenuController& menu, GameObject& button) {
    begin(menu, button, Interstitial::No);
    return loadAfter(menu, kShopWait, scene_name::kShop);
}

Task cupsPressed(MenuController& menu, GameObject& button) {
    begin(menu, button, Interstitial::No);
    return loadAfter(menu, kCupsWait, scene_name::kCupsTable);
}

// The prize itself answers the same tap on its own.
Task freeCoinsPressed(MenuController& menu, GameObject& button) {
    begin(menu, button, Interstitial::No);
    return {};
}

Task openAfter(MenuController& menu, double wait, std::string address, const char* setting) {
    co_await waitSeconds(wait);
    menu.openPage(address, setting);
}

Task rateUsPressed(MenuController& menu, GameObject& button) {
    begin(menu, button, Interstitial::No);
    return openAfter(menu, kPageWait, menu.gamePageAddress(), setting::kStoreAppPage);
}

Task updatePressed(MenuController& menu, GameObject& button) {
    begin(menu, button, Interstitial::No);
    return openAfter(menu, kPanelPageWait, menu.gamePageAddress(), setting::kStoreAppPage);
}

Task moreAppsPressed(MenuController& menu, GameObject& button) {
    begin(menu, button, Interstitial::No);
    return openAfter(menu, kPageWait, menu.developerPage, setting::kDeveloperPage);
}

Task privacyPressed(MenuController& menu, GameObject& button) {
    begin(menu, button, Interstitial::No);
    return openAfter(menu, kPageWait, menu.privacyPage, setting::kPrivacyPage);
}

// Loading the menu again runs the remote check again.
Task tryAgainPressed(MenuController& menu, GameObject& button) {
    begin(menu, button, Interstitial::No);
    return loadAfter(menu, kPanelPageWait, menu.scene().name());
}

Task quitPressed(MenuController& menu, GameObject& button) {
    begin(menu, button, Interstitial::No);
    co_await waitSeconds(kQuitWait);
    menu.game().quit();
}

Task friendlyPressed(MenuController& menu, GameObject& button, int league) {
    begin(menu, button, Interstitial::No);
    menu_keys::writeFriendly(menu.game().prefs());
    co_await waitSeconds(kModePanelWait);
    menu.showModePanel(league, true);
}

Task closeModePressed(MenuController& menu, GameObject& button, int league) {
    begin(menu, button, Interstitial::No);
    co_await waitSeconds(kModePanelWait);
    menu.showModePanel(league, false);
}

Task againstComputerPressed(MenuController& menu, GameObject& button, int league) {
    begin(menu, button, Interstitial::Yes);
    menu_keys::writeFriendlyMatch(menu.game().prefs(), kAgainstComputer, league);
    return loadAfter(menu, kMatchWait, scene_name::config(league));
}

Task twoPlayersPressed(MenuController& menu, GameObject& button, int league) {
    begin(menu, button, Interstitial::Yes);
    menu_keys::writeFriendlyMatch(menu.game().prefs(), kTwoPlayers, league);
    return loadAfter(menu, kMatchWait, scene_name::config(league));
}

Task tournamentPressed(MenuController& menu, GameObject& button, int league) {
    begin(menu, button, Interstitial::Yes);
    menu_keys::writeTournament(menu.game().prefs(), league);
    return loadAfter(menu, kMatchWait, scene_name::config(league));
}

Task penaltyPressed(MenuController& menu, GameObject& button, int league) {
    begin(menu, button, Interstitial::No);
    menu_keys::writePenaltyLeague(menu.game().prefs(), league);
    return loadAfter(menu, kMatchWait, scene_name::config(league));
}

Task leaguePressed(MenuController& menu, GameObject& button, int league) {
    begin(menu, button, Interstitial::No);
    menu_keys::writeLeague(menu.game().prefs(), league);
    return loadAfter(menu, kMatchWait, scene_name::kMenu);
}

using LeagueRow = Task (*)(MenuController&, GameObject&, int);

// A league row as a row of the table: the league is the number at the end of the name.
template <LeagueRow Row, int League>
Task ofLeague(MenuController& menu, GameObject& button) {
    return Row(menu, button, League);
}

template <LeagueRow Row>
constexpr TapRow<MenuController> leagueRow(const menu_button::LeagueNames& names, std::size_t index) {
    constexpr Task (*actions[])(MenuController&, GameObject&) = {ofLeague<Row, 1>, ofLeague<Row, 2>, ofLeague<Row, 3>,
                                                                 ofLeague<Row, 4>};
    return {names[index], actions[index]};
}

using namespace menu_button;
constexpr TapRow<MenuController> kMenuRows[] = {
    {kShop, shopPressed},
    {kCups, cupsPressed},
    {kStatus, cupsPressed},
    {kFreeCoins, freeCoinsPressed},
    {kRateUs, rateUsPressed},
    {kUpdate, updatePressed},
    {kMoreApps, moreAppsPressed},
    {kPrivacyPolicy, privacyPressed},
    {kTryAgain, tryAgainPressed},
    {kGoBack, quitPressed},
    {kQuit, quitPressed},
    leagueRow<friendlyPressed>(kFriendly, 0), leagueRow<friendlyPressed>(kFriendly, 1),
    leagueRow<friendlyPressed>(kFriendly, 2), leagueRow<friendlyPressed>(kFriendly, 3),
    leagueRow<closeModePressed>(kCloseMode, 0), leagueRow<closeModePressed>(kCloseMode, 1),
    leagueRow<closeModePressed>(kCloseMode, 2), leagueRow<closeModePressed>(kCloseMode, 3),
    leagueRow<againstComputerPressed>(menu_button::kAgainstComputer, 0), leagueRow<againstComputerPressed>(menu_button::kAgainstComputer, 1),
    leagueRow<againstComputerPressed>(menu_button::kAgainstComputer, 2), leagueRow<againstComputerPressed>(menu_button::kAgainstComputer, 3),
    leagueRow<twoPlayersPressed>(menu_button::kTwoPlayers, 0), leagueRow<twoPlayersPressed>(menu_button::kTwoPlayers, 1),
    leagueRow<twoPlayersPressed>(menu_button::kTwoPlayers, 2), leagueRow<twoPlayersPressed>(menu_button::kTwoPlayers, 3),
    leagueRow<tournamentPressed>(kTournament, 0), leagueRow<tournamentPressed>(kTournament, 1),
    leagueRow<tournamentPressed>(kTournament, 2), leagueRow<tournamentPressed>(kTournament, 3),
    leagueRow<penaltyPressed>(kPenalty, 0), leagueRow<penaltyPressed>(kPenalty, 1),
    leagueRow<penaltyPressed>(kPenalty, 2), leagueRow<penaltyPressed>(kPenalty, 3),
    leagueRow<leaguePressed>(kLeague, 0), leagueRow<leaguePressed>(kLeague, 1),
    leagueRow<leaguePressed>(kLeague, 2), leagueRow<leaguePressed>(kLeague, 3),
};
}  // namespace

// The back key quits at once, also while a tap's row waits.
void MenuController::update() {
    if (canTap()) startTask(tapManager());
    if (game().input().keyDown(Key::Escape)) game().quit();
}

Task MenuController::tapManager() { return routeTap(*this, kMenuRows); }

std::vector<std::string> MenuController::tapButtonNames() const { return rowNames(kMenuRows); }

std::optional<std::string> MenuController::mainPath() const {
    if (!canTap() || leaving_) return std::nullopt;
    const LeagueButtons& first = leagues[0];
    if (first.modePanel && first.modePanel->activeInHierarchy()) return menu_button::kAgainstComputer[0];
    if (first.friendly && first.friendly->activeInHierarchy()) return kFriendly[0];
    return kTab[0];
}

void MenuController::animateButton(GameObject& button) {
    startButtonPulse(*this, button, canTap(), tap_family::menus, buttonAnimationSpeed);
}

void MenuController::playSfx(const SoundClip* clip) {
    if (AudioSource* source = object().audio()) source->playIfIdle(clip);
}

std::string MenuController::gamePageAddress() const {
    return storePage.empty() ? std::string() : storePage + PackageNameOfGame;
}

void MenuController::openPage(const std::string& address, const char* setting) {
    if (address.empty()) {
        game().log().info("No address is set for \"{}\"; nothing to open", setting);
        if (toast) toast->show(UiCaption::ofKey(kNoAddressNote));
        return;
    }
    if (!game().shell().openUrl(address) && toast) toast->show(UiCaption::ofKey(kPageFailedNote));
}

void MenuController::leaveFor(const std::string& sceneName) {
    if (game().loadScene(sceneName)) leaving_ = true;
}

}  // namespace tarvenia
