/*
 * Builds the hub screen of one league from shared menu prefabs, the league number choosing its
 * names, tap rows and controller. One holder object carries both the tap screen and the
 * controller. The title bar follows, because the controller keeps pointers to the bar's coin and
 * cup labels, and then the mode cards and the bottom button row fill the canvas.
 */
#include "scenes/league_hub_scene.h"

#include <string>

#include "art/art_names.h"
#include "competitions/league_hub.h"
#include "menus/main_menu.h"
#include "menus/menu_rows.h"
#include "names/game_names.h"
#include "platform/game.h"
#include "scenes/mode_cards.h"
#include "scenes/screen_prefabs.h"

namespace tarvenia {

namespace {
constexpr float kCentreX = Camera::kLogicalWidth / 2;
// The four cards in two rows of two.
constexpr float kCardRowY[] = {236, 456};
// Half a card plus 20, so the two cards of a row stand 40 units apart with the centre line in the
// gap.
constexpr float kCardColumnOffset = kModeCardSize.x / 2 + 20;  // from the centre to each column
constexpr float kRowY = 650;
constexpr Vec2 kRowButtonSize{160, 56};
// Seven buttons of 160 and six gaps of 14 make a row 1204 units wide; one more button would add
// 174.
constexpr float kRowGap = 14;
constexpr float kToastY = 566;  // between the cards and the bottom row

LeagueHub& addController(GameObject& holder, int league) {
    switch (league) {
        case 1: return holder.addBehaviour<MenuController_1>();
        case 2: return holder.addBehaviour<MenuController_2>();
        case 3: return holder.addBehaviour<MenuController_3>();
        default: return holder.addBehaviour<MenuController_4>();
    }
}

void addCards(const UiCanvas& canvas, int league) {
    // Leagues count from 1, the name arrays from 0.
    const std::size_t i = std::size_t(league - 1);
    const ModeCard cards[] = {
        {menu_button::kAgainstComputer[i], art::kButtonPrimary, CardIcon::Picture, art::kBall, "hub_vs_computer",
         "hub_vs_computer_note"},
        {menu_button::kTwoPlayers[i], art::kButtonPrimary, CardIcon::Picture, art::kBall, "hub_two_players",
         "hub_two_players_note"},
        {menu_button::kTournament[i], art::kButtonSecondary, CardIcon::Picture, art::kCupIcon, "menu_tournament",
         "menu_tournament_note"},
        {menu_button::kPenalty[i], art::kButtonDanger, CardIcon::Goal, nullptr, "menu_penalty", "menu_penalty_note"},
    };
    // The order of the array decides the places: even cards go left, odd ones right, two to a row.
    // Card 2 gets side -1 and row 2 / 2 = 1, so it stands bottom left at y 456.
    for (std::size_t card = 0; card < std::size(cards); ++card) {
        const float side = card % 2 == 0 ? -1.0f : 1.0f;
        addModeCard(canvas, cards[card], {kCentreX + side * kCardColumnOffset, kCardRowY[card / 2]});
    }
}

void addBottomRow(const UiCanvas& canvas, int league) {
    addButtonRow(canvas, {kCentreX, kRowY}, kRowButtonSize, kRowGap,
                 {{menu_button::kCups, StandardButton::Primary, "menu_cups"},
                  {menu_button::kShop, StandardButton::Primary, "menu_shop"},
                  {hub_button::goBack2Menu(league), StandardButton::Primary, "hub_main_menu"},
                  {menu_button::kRateUs, StandardButton::Secondary, "menu_rate_us"},
                  {menu_button::kMoreApps, StandardButton::Secondary, "menu_more_games"},
                  {menu_button::kPrivacyPolicy, StandardButton::Secondary, "menu_privacy"},
                  {menu_button::kQuit, StandardButton::Danger, "menu_quit"}});
}
}  // namespace

// The league must be 1 to 4, since league - 1 directly indexes the tap families here and the
// button names in addCards.
void buildLeagueHubScene(Scene& scene, int league) {
    UiCanvas canvas = setUpMenuScreen(scene);
    GameObject& holder = scene.create("MenuController_" + std::to_string(league));
    TapScreen& taps = addTapScreen(holder, tap_family::leagueHubs[league - 1], leagueHubRows(league));
    taps.backKey = then::LoadScene{scene_name::kMenu};
    taps.loadSettings = {.timeScale = 1, .fixedStep = kGameFixedStep, .frameRate = kGameFrameRate};
    taps.pages = menu_rows::pages(scene.game().settings());
    LeagueHub& hub = addController(holder, league);

    TitleBar bar = addTitleBar(canvas, "menu_league_" + std::to_string(league), 0, 0);
    // The controller gets the very labels the bar shows, so the bar has to be built before these
    // two lines.
    hub.playerMoney = bar.coins->getBehaviour<UiCounter>()->valueLabel;
    hub.playerWins = bar.cups->getBehaviour<UiCounter>()->valueLabel;
    addCupCounterButton(scene, menu_button::kStatus);
    addBackButton(canvas, hub_button::goBackMenu(league));
    addCards(canvas, league);
    addBottomRow(canvas, league);
    taps.toast = &addScreenToast(canvas, kToastY);
}

}  // namespace tarvenia
