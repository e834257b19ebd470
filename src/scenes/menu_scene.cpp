/*
 * Builds the main menu: one holder object carries the tap screen and the menu controller, and the
 * helpers then lay the widgets on a shared canvas. What a helper creates reaches the controller
 * through its per-league slots, or is found again in the scene by name. Tabs, cards, hub buttons,
 * mode panels and league buttons come in one set per league; leagues count from 1 and the arrays
 * from 0, hence the league - 1 throughout.
 */
#include "scenes/menu_scene.h"

#include <string>

#include "art/art_names.h"
#include "menus/free_coin_controller.h"
#include "menus/main_menu.h"
#include "menus/menu_rows.h"
#include "names/game_names.h"
#include "platform/game.h"
#include "platform/ui/ui_modal.h"
#include "scenes/menu_consent_popup.h"
#include "scenes/menu_scene_remote.h"
#include "scenes/language_chooser.h"
#include "scenes/mode_cards.h"
#include "scenes/options_panel.h"
#include "scenes/online_choice_scene.h"
#include "scenes/screen_prefabs.h"

namespace tarvenia {

namespace {
using namespace menu_button;

constexpr float kCentreX = Camera::kLogicalWidth / 2;
constexpr float kLogoY = 146;
constexpr Vec2 kLogoSize{900, 92};
constexpr float kLogoPixels = 82;
constexpr Vec2 kTaglineSize{700, 32};
constexpr float kTaglinePixels = 26;
// The logo's box ends at 146 + 46 = 192, and the tagline's, centred at 146 + 62 = 208 and 32 high,
// starts right there. A taller logo or tagline needs a larger offset.
constexpr float kTaglineBelowLogo = 62;
constexpr float kLogoBallSize = 84;
constexpr float kLogoBallOffset = 470;  // from the centre to each ball beside the logo

// The tabs start at 258 - 30 = 228, just 4 below the end of the tagline's box at 224.
constexpr float kTabY = 258;
constexpr Vec2 kTabSize{236, 60};
constexpr float kTabGap = 18;
constexpr float kTabPixels = 28;

constexpr float kCardY = 416;
constexpr float kCardGap = 36;
// The way to the league's hub, in the gap under its cards.
constexpr float kHubButtonY = 524;
// At 36 high the button covers 506 to 542, which leaves 16 before the bottom row's top edge at 586
// - 28 = 558.
constexpr Vec2 kHubButtonSize{280, 36};

constexpr float kRowY = 586;
constexpr Vec2 kRowButtonSize{150, 56};
constexpr float kFreeCoinsButtonWidth = 260;  // its caption says what the prize is
constexpr float kRowGap = 14;
constexpr float kRowPixels = 24;

// Higher layers lie on top. The consent pop-up uses 310, so a change here has to keep the mode
// panels below that number and the connection panel above it.
constexpr float kModeLayer = 300;
constexpr float kConnectionLayer = 320;
constexpr Vec2 kModePanelSize{800, 340};
constexpr Vec2 kModeButtonSize{230, 70};
constexpr Vec2 kConnectionPanelSize{680, 360};
constexpr Vec2 kConnectionMessageSize{600, 120};
constexpr float kConnectionMessageY = 350;
constexpr float kConnectionMessagePixels = 28;
constexpr float kToastY = 526;  // between the cards and the bottom row

const Color kGold = Color::rgb(255, 214, 90);
const Color kSoftWhite = Color::rgb(236, 241, 247);
const Color kMutedText = Color::rgb(200, 214, 228);

// Each league's cards of one kind share everything but the name.
struct CardKind {
    // Held by reference, so the list of names has to outlive the table; league n's name stands at
    // index n - 1.
    const LeagueNames& names;
    const char* picture;
    CardIcon iconKind;
    // Null for the goal card, whose iconKind asks for no picture.
    const char* icon;
    const char* captionKey;
    const char* noteKey;
};

// The order is fixed: addModeCards picks friendly, tournament and penalty by the indices 0, 1 and
// 2.
const CardKind kCards[] = {
    {kFriendly, art::kButtonPrimary, CardIcon::Picture, art::kBall, "menu_friendly", "menu_friendly_note"},
    {kTournament, art::kButtonSecondary, CardIcon::Picture, art::kCupIcon, "menu_tournament", "menu_tournament_note"},
    {kPenalty, art::kButtonDanger, CardIcon::Goal, nullptr, "menu_penalty", "menu_penalty_note"},
};

GameObject& addLeagueCard(const UiCanvas& canvas, const CardKind& kind, int league, const UiRect& rect) {
    const ModeCard card{kind.names[std::size_t(league - 1)], kind.picture, kind.iconKind, kind.icon, kind.captionKey,
                        kind.noteKey};
    // Only the centre is handed on; the size in rect serves the spacing of the row.
    return addModeCard(canvas, card, rect.centre);
}

void addLogo(const UiCanvas& canvas) {
    addLabel(canvas, "MenuLogo", {{kCentreX, kLogoY}, kLogoSize}, screen_layers::kPanel, UiCaption::ofKey("menu_logo"),
             {kLogoPixels, kGold, Text::Align::Center, true});
    addLabel(canvas, "MenuTagline", {{kCentreX, kLogoY + kTaglineBelowLogo}, kTaglineSize}, screen_layers::kPanel,
             UiCaption::ofKey("menu_tagline"), {kTaglinePixels, kMutedText, Text::Align::Center, false});
    // The sign picks the side: -1 puts a ball 470 left of the centre under the left name, 1
    // mirrors it to the right.
    for (float side : {-1.0f, 1.0f}) {
        UiRect ball{{kCentreX + side * kLogoBallOffset, kLogoY}, {kLogoBallSize, kLogoBallSize}};
        GameObject& logoBall = canvas.quad(side < 0 ? "MenuLogoBallLeft" : "MenuLogoBallRight", ball,
                                           screen_layers::kPanel, art::kBall);
        logoBall.renderer()->shape = Renderer::Shape::Disc;
    }
}

void addLeagueTabs(const UiCanvas& canvas, MenuController& menu) {
    // n tabs have n - 1 gaps. Three tabs, for example, would take 3 * 236 + 2 * 18 = 744, and the
    // first centre would lie 372 - 118 = 254 left of the middle.
    const float rowWidth = kLeagues * kTabSize.x + (kLeagues - 1) * kTabGap;
    UiRect first{{kCentreX - rowWidth / 2 + kTabSize.x / 2, kTabY}, kTabSize};
    for (int league = 1; league <= kLeagues; ++league) {
        UiButtonDef def{kTab[std::size_t(league - 1)], inRow(first, league - 1, kTabGap), screen_layers::kWidget,
                          art::kButtonSecondary, UiCaption::ofKey("menu_league_" + std::to_string(league)),
                          {kTabPixels, kSoftWhite, Text::Align::Center, true}};
        GameObject& tab = addButton(canvas, def);
        auto& look = tab.addBehaviour<TabAnimator>();
        // The same picture the button was built with, so a tab that goes back to normal looks as
        // it did at first; change the two together.
        look.normalPicture = art::kButtonSecondary;
        look.selectedPicture = art::kButtonPrimary;
        menu.leagues[std::size_t(league - 1)].tab = &tab;
    }
    // A second pointer to the first league's tab, not another button; it can be set only after the
    // loop has filled slot 0.
    menu.btnGame1 = menu.leagues[0].tab;
}

void addModeCards(const UiCanvas& canvas, MenuController& menu) {
    // With three cards the middle one sits on the centre line, so the first lies one card width
    // and one gap to its left.
    UiRect first{{kCentreX - kModeCardSize.x - kCardGap, kCardY}, kModeCardSize};
    for (int league = 1; league <= kLeagues; ++league) {
        // Every league's cards and hub button are built on the same spots, so the screen is
        // readable only while a single league's set is active.
        MenuController::LeagueButtons& buttons = menu.leagues[std::size_t(league - 1)];
        buttons.friendly = &addLeagueCard(canvas, kCards[0], league, inRow(first, 0, kCardGap));
        buttons.tournament = &addLeagueCard(canvas, kCards[1], league, inRow(first, 1, kCardGap));
        buttons.penalty = &addLeagueCard(canvas, kCards[2], league, inRow(first, 2, kCardGap));
        buttons.hub = &addStandardButton(canvas, StandardButton::Secondary, kHub[std::size_t(league - 1)],
                                         {{kCentreX, kHubButtonY}, kHubButtonSize}, "menu_open_hub");
    }
    menu.leagueTeams1 = menu.leagues[0].friendly;
}

// The prize writes the button's caption (no key of its own) and shows or hides the button.
void addFreeCoinPrize(GameObject& button) { button.addBehaviour<FreeCoinController>(); }

void addBottomRow(const UiCanvas& canvas) {
    // An entry may bring its own width, as the free coins button does; its empty key leaves the
    // caption to the prize behaviour. Six buttons of 150, one of 260 and six gaps of 14 add up to
    // 1244 units.
    addButtonRow(canvas, {kCentreX, kRowY}, kRowButtonSize, kRowGap,
                 {{kShop, StandardButton::Primary, "menu_shop"},
                  {kCups, StandardButton::Primary, "menu_cups"},
                  {kFreeCoins, StandardButton::Primary, "", kFreeCoinsButtonWidth},
                  {kRateUs, StandardButton::Secondary, "menu_rate_us"},
                  {kMoreApps, StandardButton::Secondary, "menu_more_games"},
                  {kPrivacyPolicy, StandardButton::Secondary, "menu_privacy"},
                  {kQuit, StandardButton::Danger, "menu_quit"}});
    // Fetched by name, so the row has to be built first and must keep its kFreeCoins entry.
    addFreeCoinPrize(*canvas.scene().findAny(kFreeCoins));
}

void addModePanels(const UiCanvas& canvas, MenuController& menu) {
    for (int league = 1; league <= kLeagues; ++league) {
        const std::size_t i = std::size_t(league - 1);
        UiModalDef panel{kModePanel[i], kModePanelSize, kModeLayer, art::kPanel};
        panel.title = UiCaption::ofKey("menu_mode_title_" + std::to_string(league));
        panel.message = UiCaption::ofKey("menu_mode_message");
        panel.buttonSize = kModeButtonSize;
        // The names come from per-league lists while the captions are shared, so the three buttons
        // read alike in every league's panel.
        panel.buttons = {{kAgainstComputer[i], art::kButtonPrimary, UiCaption::ofKey("menu_vs_computer"), false},
                         {kTwoPlayers[i], art::kButtonPrimary, UiCaption::ofKey("menu_two_players"), false},
                         {kCloseMode[i], art::kButtonSecondary, UiCaption::ofKey("menu_mode_back"), false}};
        menu.leagues[i].modePanel = &addModal(canvas, panel);
    }
}

// The panel the remote check shows: a connection is needed, or an update is out. It starts
// hidden, with the connection message and its try-again button chosen.
void addConnectionPanel(const UiCanvas& canvas) {
    UiModalDef panel{"ConnxionVerification", kConnectionPanelSize, kConnectionLayer, art::kPanel};
    // The panel stops the game; the menu's back key, which quits, stays as it is.
    panel.backKey = UiBackKey::PassesOn;
    panel.title = UiCaption::ofKey("menu_connection_title");
    panel.buttons = {{kTryAgain, art::kButtonPrimary, UiCaption::ofKey("menu_try_again"), false},
                     {kUpdate, art::kButtonPrimary, UiCaption::ofKey("menu_update"), false},
                     {kGoBack, art::kButtonDanger, UiCaption::ofKey("menu_quit"), false}};
    GameObject& dialog = addModal(canvas, panel);
    // The modal's own message stays unset, because two texts share this box. Switching to the
    // update notice means hiding the connection text as well, and exchanging the try-again and
    // update buttons in the same way.
    UiRect message{{kCentreX, kConnectionMessageY}, kConnectionMessageSize};
    UiTextStyle style{kConnectionMessagePixels, kSoftWhite, Text::Align::Center, false};
    addTextPart(canvas, "ConnexionText", message, kConnectionLayer + 2, UiCaption::ofKey("menu_connection_needed"),
                style, &dialog);
    GameObject& update = addTextPart(canvas, "UpdateText", message, kConnectionLayer + 2,
                                     UiCaption::ofKey("menu_update_available"), style, &dialog);
    // Switched off by its own flag, so it stays hidden when the dialog around it is shown.
    update.setActive(false);
    canvas.scene().findAny(kUpdate)->setActive(false);
}

// Choosing a league for a normal match and coming back: kept for the league hubs' road into the
// menu, off the screen a player sees.
void addLeagueButtons(const UiCanvas& canvas) {
    GameObject& group = canvas.group("LeagueButtons");
    UiRect first = anchored(Anchor::BottomLeft, kRowButtonSize);
    for (int league = 1; league <= kLeagues; ++league) {
        UiButtonDef def{kLeague[std::size_t(league - 1)], inRow(first, league - 1, kRowGap), screen_layers::kWidget,
                          art::kButtonSecondary, UiCaption::ofKey("menu_league_" + std::to_string(league)),
                          {kRowPixels, kSoftWhite, Text::Align::Center, true}};
        // Being children of the group lets the single setActive(false) below hide all the league
        // buttons at once.
        def.parent = &group;
        addButton(canvas, def);
    }
    group.setActive(false);
}

void configure(TapScreen& taps, MenuController& menu, Game& game, const TitleBar& bar) {
    taps.backKey = then::Quit{};
    taps.loadSettings = {.timeScale = 1, .fixedStep = kGameFixedStep, .frameRate = kGameFrameRate};
    taps.pages = menu_rows::pages(game.settings());
    // Both counters have to carry a UiCounter, since its value label is read straight away; the
    // controller gets the labels, not the counters.
    menu.playerMoney = bar.coins->getBehaviour<UiCounter>()->valueLabel;
    menu.playerWins = bar.cups->getBehaviour<UiCounter>()->valueLabel;
}
}  // namespace

// The holder and its behaviours come first because the helpers fill them in as they go, and the
// title bar has to precede configure, which reads its counters.
void buildMenuScene(Scene& scene) {
    UiCanvas canvas = setUpMenuScreen(scene);
    GameObject& holder = scene.create("MenuController");
    std::vector<ButtonRow> rows = mainMenuRows();
    // The online row must join before the list is moved into the tap screen; rows added to this
    // variable later would not reach it.
    rows.push_back(playOnlineRow());
    TapScreen& taps = addTapScreen(holder, tap_family::mainMenu, std::move(rows));
    MenuController& menu = holder.addBehaviour<MenuController>();

    TitleBar bar = addTitleBar(canvas, "menu_title", 0, 0);
    // The logo names the screen; the bar keeps only the counters.
    scene.findAny("TitleText")->setActive(false);
    addCupCounterButton(scene, kStatus);
    configure(taps, menu, scene.game(), bar);
    addLogo(canvas);
    addLeagueTabs(canvas, menu);
    addModeCards(canvas, menu);
    addBottomRow(canvas);
    addLeagueButtons(canvas);
    addModePanels(canvas, menu);
    addConnectionPanel(canvas);
    addRemoteCheck(canvas);
    addLanguageChooser(canvas);
    addPlayOnlineButton(canvas);
    // One toast serves both the tap screen and the consent pop-up, so it has to exist before the
    // pop-up is built with it.
    taps.toast = &addScreenToast(canvas, kToastY);
    addMenuConsentAndPush(canvas, taps.toast);
    // The options: the gear in the title bar and the layer it opens.
    addOptionsGear(canvas, addOptionsPanel(scene));
}

}  // namespace tarvenia
