#include "scenes/menu_scene.h"

#include <string>
#include <string_view>

#include "art/art_names.h"
#include "menus/free_coin_controller.h"
#include "menus/main_menu.h"
#include "menus/menu_rows.h"
#include "names/game_names.h"
#include "platform/game.h"
#include "platform/ui/ui_modal.h"
#include "platform/ui/ui_toast.h"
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
constexpr float kTaglineBelowLogo = 62;
constexpr float kLogoBallSize = 84;
constexpr float kLogoBallOffset = 470;  // from the centre to each ball beside the logo

constexpr float kTabY = 258;
constexpr Vec2 kTabSize{236, 60};
constexpr float kTabGap = 18;
constexpr float kTabPixels = 28;

constexpr float kCardY = 416;
constexpr Vec2 kCardSize{340, 200};
constexpr float kCardGap = 36;
// Offsets from the card's centre, in pixels (+y down); the lower edge of the card art is its
// shadow, so the texts keep clear of it.
constexpr float kCardIconSize = 76;
constexpr float kCardIconY = -44;
constexpr float kCardCaptionY = 18;
constexpr float kCardNoteY = 54;
// The penalty card's goal: a net between two posts under a bar, and the ball on the spot.
constexpr Vec2 kGoalMouthSize{96, 42};
constexpr float kGoalY = -47;
constexpr float kGoalPostWidth = 6;
constexpr float kSpotBallSize = 20;
constexpr float kSpotBallY = -11;
constexpr float kCardCaptionPixels = 36;
constexpr float kCardNotePixels = 20;

constexpr float kRowY = 586;
constexpr Vec2 kRowButtonSize{160, 56};
constexpr float kRowGap = 14;
constexpr float kRowPixels = 24;

constexpr float kModeLayer = 300;
constexpr float kConnectionLayer = 320;
constexpr float kToastLayer = 400;
constexpr Vec2 kModePanelSize{800, 340};
constexpr Vec2 kModeButtonSize{230, 70};
constexpr Vec2 kConnectionPanelSize{680, 360};
constexpr Vec2 kConnectionMessageSize{600, 120};
constexpr float kConnectionMessageY = 350;
constexpr float kConnectionMessagePixels = 28;
const UiRect kToastRect{{kCentreX, 526}, {640, 52}};  // between the cards and the bottom row
constexpr float kToastPixels = 24;

const Color kGold = Color::rgb(255, 214, 90);
const Color kSoftWhite = Color::rgb(236, 241, 247);
const Color kMutedText = Color::rgb(200, 214, 228);
const Color kPostWhite = Color::rgb(248, 250, 252);

enum class CardIcon { Picture, Goal };

struct ModeCard {
    const LeagueNames& names;
    const char* picture;
    CardIcon iconKind;
    const char* icon;
    const char* captionKey;
    const char* noteKey;
};

const ModeCard kCards[] = {
    {kFriendly, art::kButtonPrimary, CardIcon::Picture, art::kBall, "menu_friendly", "menu_friendly_note"},
    {kTournament, art::kButtonSecondary, CardIcon::Picture, art::kCupIcon, "menu_tournament", "menu_tournament_note"},
    {kPenalty, art::kButtonDanger, CardIcon::Goal, nullptr, "menu_penalty", "menu_penalty_note"},
};

// A piece of a card's picture, placed in pixels from the card's centre; the card's pulse
// carries it along. `rotation` turns it about the view axis, in degrees.
GameObject& addCardPiece(Scene& scene, GameObject& card, const std::string& name, Vec2 offset, Vec2 size,
                         Renderer look, int above, float rotation = 0) {
    GameObject& piece = scene.create(name, &card);
    piece.setLocalPosition({offset.x / kCardSize.x, -offset.y / kCardSize.y, -0.5f});
    // A quarter turn swaps which of the card's sides scales which of the piece's.
    const bool quarterTurn = rotation != 0;
    piece.setLocalScale({size.x / (quarterTurn ? kCardSize.y : kCardSize.x),
                         size.y / (quarterTurn ? kCardSize.x : kCardSize.y), 1});
    piece.setLocalEuler({0, 0, rotation});
    look.order = card.renderer()->order + above;
    piece.addRenderer(look);
    return piece;
}

// A goal seen from the front: the net picture turned so its mouth faces down, white posts and
// bar, and a ball waiting on the spot.
void addGoalIcon(Scene& scene, GameObject& card, const std::string& name) {
    const Vec2 mouth = kGoalMouthSize;
    addCardPiece(scene, card, name + "Net", {0, kGoalY}, {mouth.y, mouth.x}, {Renderer::Shape::Quad, art::kGoalNet}, 1,
                 90);
    const Renderer white{Renderer::Shape::Quad, "", kPostWhite};
    const float postX = (mouth.x + kGoalPostWidth) / 2;
    const float barY = kGoalY - (mouth.y + kGoalPostWidth) / 2;
    const Vec2 post{kGoalPostWidth, mouth.y + kGoalPostWidth};
    addCardPiece(scene, card, name + "PostLeft", {-postX, kGoalY - kGoalPostWidth / 2}, post, white, 2);
    addCardPiece(scene, card, name + "PostRight", {postX, kGoalY - kGoalPostWidth / 2}, post, white, 2);
    addCardPiece(scene, card, name + "Bar", {0, barY}, {mouth.x + 2 * kGoalPostWidth, kGoalPostWidth}, white, 2);
    addCardPiece(scene, card, name + "Ball", {0, kSpotBallY}, {kSpotBallSize, kSpotBallSize},
                 {Renderer::Shape::Disc, art::kBall}, 2);
}

// A text of the card, `y` pixels from its centre.
void addCardText(const UiCanvas& canvas, GameObject& card, const std::string& name, const char* key, float y,
                 float pixels, Color colour) {
    GameObject& text = addTextPart(canvas, name, {{}, {kCardSize.x - 24, pixels * 1.3f}}, screen_layers::kWidget,
                                   UiCaption::ofKey(key), {pixels, colour, Text::Align::Center, true}, &card);
    text.setLocalPosition({0, -y / kCardSize.y, -0.5f});
}

// A big mode button: its picture and collider, an icon above, caption and note below.
GameObject& addModeCard(const UiCanvas& canvas, const ModeCard& card, int league, const UiRect& rect) {
    const std::string name = card.names[std::size_t(league - 1)];
    GameObject& button = addButton(canvas, {name, rect, screen_layers::kWidget, card.picture, {}, {}});
    if (card.iconKind == CardIcon::Goal)
        addGoalIcon(canvas.scene(), button, name + "Icon");
    else
        addCardPiece(canvas.scene(), button, name + "Icon", {0, kCardIconY}, {kCardIconSize, kCardIconSize},
                     {Renderer::Shape::Quad, card.icon}, 1);
    addCardText(canvas, button, name + "Caption", card.captionKey, kCardCaptionY, kCardCaptionPixels, kSoftWhite);
    addCardText(canvas, button, name + "Note", card.noteKey, kCardNoteY, kCardNotePixels, kMutedText);
    return button;
}

void addLogo(const UiCanvas& canvas) {
    addLabel(canvas, "MenuLogo", {{kCentreX, kLogoY}, kLogoSize}, screen_layers::kPanel, UiCaption::ofKey("menu_logo"),
             {kLogoPixels, kGold, Text::Align::Center, true});
    addLabel(canvas, "MenuTagline", {{kCentreX, kLogoY + kTaglineBelowLogo}, kTaglineSize}, screen_layers::kPanel,
             UiCaption::ofKey("menu_tagline"), {kTaglinePixels, kMutedText, Text::Align::Center, false});
    for (float side : {-1.0f, 1.0f}) {
        UiRect ball{{kCentreX + side * kLogoBallOffset, kLogoY}, {kLogoBallSize, kLogoBallSize}};
        GameObject& logoBall = canvas.quad(side < 0 ? "MenuLogoBallLeft" : "MenuLogoBallRight", ball,
                                           screen_layers::kPanel, art::kBall);
        logoBall.renderer()->shape = Renderer::Shape::Disc;
    }
}

// The cup counter answers taps too: a collider over its pill, under the counter's own name.
void addStatusButton(Scene& scene) {
    GameObject* pill = scene.findAny("CupCounterPill");
    if (!pill) return;
    scene.create(kStatus, pill).addCollider({Collider::Shape::Box, {1, 1, 1}});
}

void addLeagueTabs(const UiCanvas& canvas, MenuController& menu) {
    const float rowWidth = kLeagues * kTabSize.x + (kLeagues - 1) * kTabGap;
    UiRect first{{kCentreX - rowWidth / 2 + kTabSize.x / 2, kTabY}, kTabSize};
    for (int league = 1; league <= kLeagues; ++league) {
        UiButtonDef def{kTab[std::size_t(league - 1)], inRow(first, league - 1, kTabGap), screen_layers::kWidget,
                          art::kButtonSecondary, UiCaption::ofKey("menu_league_" + std::to_string(league)),
                          {kTabPixels, kSoftWhite, Text::Align::Center, true}};
        GameObject& tab = addButton(canvas, def);
        auto& look = tab.addBehaviour<TabAnimator>();
        look.normalPicture = art::kButtonSecondary;
        look.selectedPicture = art::kButtonPrimary;
        menu.leagues[std::size_t(league - 1)].tab = &tab;
    }
    menu.btnGame1 = menu.leagues[0].tab;
}

void addModeCards(const UiCanvas& canvas, MenuController& menu) {
    UiRect first{{kCentreX - kCardSize.x - kCardGap, kCardY}, kCardSize};
    for (int league = 1; league <= kLeagues; ++league) {
        MenuController::LeagueButtons& buttons = menu.leagues[std::size_t(league - 1)];
        buttons.friendly = &addModeCard(canvas, kCards[0], league, inRow(first, 0, kCardGap));
        buttons.tournament = &addModeCard(canvas, kCards[1], league, inRow(first, 1, kCardGap));
        buttons.penalty = &addModeCard(canvas, kCards[2], league, inRow(first, 2, kCardGap));
    }
    menu.leagueTeams1 = menu.leagues[0].friendly;
}

// The prize writes the button's caption (no key of its own) and shows or hides the button.
void addFreeCoinPrize(GameObject& button) { button.addBehaviour<FreeCoinController>(); }

void addBottomRow(const UiCanvas& canvas) {
    struct RowButton {
        const char* name;
        StandardButton kind;
        const char* captionKey;
    };
    const RowButton buttons[] = {
        {kShop, StandardButton::Primary, "menu_shop"},         {kCups, StandardButton::Primary, "menu_cups"},
        {kFreeCoins, StandardButton::Primary, ""}, {kRateUs, StandardButton::Secondary, "menu_rate_us"},
        {kMoreApps, StandardButton::Secondary, "menu_more_games"}, {kPrivacyPolicy, StandardButton::Secondary, "menu_privacy"},
        {kQuit, StandardButton::Danger, "menu_quit"},
    };
    const float count = float(std::size(buttons));
    const float rowWidth = count * kRowButtonSize.x + (count - 1) * kRowGap;
    UiRect first{{kCentreX - rowWidth / 2 + kRowButtonSize.x / 2, kRowY}, kRowButtonSize};
    for (int i = 0; i < int(std::size(buttons)); ++i) {
        GameObject& button =
            addStandardButton(canvas, buttons[i].kind, buttons[i].name, inRow(first, i, kRowGap), buttons[i].captionKey);
        if (std::string_view(buttons[i].name) == kFreeCoins) addFreeCoinPrize(button);
    }
}

void addModePanels(const UiCanvas& canvas, MenuController& menu) {
    for (int league = 1; league <= kLeagues; ++league) {
        const std::size_t i = std::size_t(league - 1);
        UiModalDef panel{kModePanel[i], kModePanelSize, kModeLayer, art::kPanel};
        panel.title = UiCaption::ofKey("menu_mode_title_" + std::to_string(league));
        panel.message = UiCaption::ofKey("menu_mode_message");
        panel.buttonSize = kModeButtonSize;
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
    panel.title = UiCaption::ofKey("menu_connection_title");
    panel.buttons = {{kTryAgain, art::kButtonPrimary, UiCaption::ofKey("menu_try_again"), false},
                     {kUpdate, art::kButtonPrimary, UiCaption::ofKey("menu_update"), false},
                     {kGoBack, art::kButtonDanger, UiCaption::ofKey("menu_quit"), false}};
    GameObject& dialog = addModal(canvas, panel);
    UiRect message{{kCentreX, kConnectionMessageY}, kConnectionMessageSize};
    UiTextStyle style{kConnectionMessagePixels, kSoftWhite, Text::Align::Center, false};
    addTextPart(canvas, "ConnexionText", message, kConnectionLayer + 2, UiCaption::ofKey("menu_connection_needed"),
                style, &dialog);
    GameObject& update = addTextPart(canvas, "UpdateText", message, kConnectionLayer + 2,
                                     UiCaption::ofKey("menu_update_available"), style, &dialog);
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
        def.parent = &group;
        addButton(canvas, def);
    }
    group.setActive(false);
}

void configure(TapScreen& taps, MenuController& menu, Game& game, const TitleBar& bar) {
    taps.backKey = then::Quit{};
    taps.loadSettings = {.timeScale = 1, .fixedStep = kGameFixedStep, .frameRate = kGameFrameRate};
    taps.pages = menu_rows::pages(game.settings());
    menu.playerMoney = bar.coins->getBehaviour<UiCounter>()->valueLabel;
    menu.playerWins = bar.cups->getBehaviour<UiCounter>()->valueLabel;
}
}  // namespace

void buildMenuScene(Scene& scene) {
    UiCanvas canvas = setUpMenuScreen(scene);
    GameObject& holder = scene.create("MenuController");
    TapScreen& taps = addTapScreen(holder, tap_family::mainMenu, mainMenuRows());
    MenuController& menu = holder.addBehaviour<MenuController>();

    TitleBar bar = addTitleBar(canvas, "menu_title", 0, 0);
    // The logo names the screen; the bar keeps only the counters.
    scene.findAny("TitleText")->setActive(false);
    addStatusButton(scene);
    configure(taps, menu, scene.game(), bar);
    addLogo(canvas);
    addLeagueTabs(canvas, menu);
    addModeCards(canvas, menu);
    addBottomRow(canvas);
    addLeagueButtons(canvas);
    addModePanels(canvas, menu);
    addConnectionPanel(canvas);
    taps.toast = &addToast(canvas, "Toast", kToastRect, kToastLayer, art::kPanel,
                           {kToastPixels, kSoftWhite, Text::Align::Center, true});
}

}  // namespace tarvenia
