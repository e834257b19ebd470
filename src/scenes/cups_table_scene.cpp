/*
 * Builds the table of won cups, one plaque per league in a centred row. buildCupsTableScene adds
 * the CupsManager first, because addLeaguePlaque writes its widgets straight into the manager's
 * arrays at league - 1. A plaque starts in its not yet won state, with a silhouette and a count of
 * 0. The manager also receives the won pictures and the title bar's two number labels, which start
 * at 0 as well.
 */
#include "scenes/cups_table_scene.h"

#include <string>

#include "art/art_names.h"
#include "competitions/cups_manager.h"
#include "names/game_names.h"
#include "platform/game.h"
#include "scenes/screen_prefabs.h"

namespace tarvenia {

namespace {
constexpr float kCentreX = Camera::kLogicalWidth / 2;
// One plaque per league, side by side; offsets in pixels from the plaque's centre (+y down).
constexpr Vec2 kPlaqueSize{262, 440};
constexpr float kPlaqueGap = 26;
constexpr float kPlaqueY = 350;
// The same offset as kNameBandY; the two must move together or the name leaves its dark band.
constexpr float kLeagueNameY = -182;
constexpr Vec2 kLeagueNameSize{230, 40};
constexpr float kLeagueNamePixels = 30;
constexpr float kCupY = -40;
constexpr float kCupSize = 210;
constexpr float kCountY = 114;
constexpr Vec2 kCountSize{200, 64};
constexpr float kCountPixels = 58;
constexpr float kCountNoteY = 164;
constexpr Vec2 kCountNoteSize{220, 30};
constexpr float kCountNotePixels = 22;
constexpr float kBackButtonY = 650;
// Dark bands under the name and the count keep them clear on the bright stage of a won cup.
constexpr float kNameBandY = -182;
constexpr Vec2 kNameBandSize{226, 46};
// Placed between the count and the note so that one band backs both: it spans 82 to 190, the count
// 82 to 146 and the note 149 to 179.
constexpr float kCountBandY = 136;
constexpr Vec2 kCountBandSize{200, 108};

const Color kGold = Color::rgb(255, 214, 90);
const Color kSoftWhite = Color::rgb(236, 241, 247);
const Color kMutedText = Color::rgb(200, 214, 228);

UiRect plaqueRect(int league) {
    // One gap fewer than there are plaques. Four plaques, for example, take 4 * 262 + 3 * 26 =
    // 1126 pixels, which puts the first centre at 640 - 563 + 131 = 208.
    const float rowWidth = kShownCupLeagues * kPlaqueSize.x + (kShownCupLeagues - 1) * kPlaqueGap;
    const UiRect first{{kCentreX - rowWidth / 2 + kPlaqueSize.x / 2, kPlaqueY}, kPlaqueSize};
    return inRow(first, league - 1, kPlaqueGap);
}

UiRect onPlaque(const UiRect& plaque, float y, Vec2 size) { return {{plaque.centre.x, plaque.centre.y + y}, size}; }

// League k's plaque: its backdrop, its name, its cup (a silhouette until won) and its count.
void addLeaguePlaque(const UiCanvas& canvas, CupsManager& cups, int league) {
    // Leagues count from 1 and the arrays from 0, so kShownCupLeagues must not exceed the length
    // of any array indexed here.
    const std::size_t i = std::size_t(league - 1);
    const std::string k = std::to_string(league);
    const UiRect plaque = plaqueRect(league);
    cups.BackgroundCups[i] = &canvas.quad("BackgroundCups_" + k, plaque, screen_layers::kPanel, art::kCupBackdrop[i]);
    // The bands lie one layer above the backdrop; kWidget has to stay above them for the name and
    // the count to be readable.
    canvas.quad("LeagueNameBand_" + k, onPlaque(plaque, kNameBandY, kNameBandSize), screen_layers::kPanel + 1,
                art::kPanel);
    canvas.quad("LeagueCountBand_" + k, onPlaque(plaque, kCountBandY, kCountBandSize), screen_layers::kPanel + 1,
                art::kPanel);
    addLabel(canvas, "LeagueName_" + k, onPlaque(plaque, kLeagueNameY, kLeagueNameSize), screen_layers::kWidget,
             UiCaption::ofKey("menu_league_" + k), {kLeagueNamePixels, kSoftWhite, Text::Align::Center, true});
    cups.LeagueCupImage[i] = &canvas.quad("LeagueCupImage_" + k, onPlaque(plaque, kCupY, {kCupSize, kCupSize}),
                                          screen_layers::kWidget, art::kLeagueCupSilhouette[i]);
    // Only handed over, not shown: the quad above still carries the silhouette.
    cups.LeagueCupSprite[i] = art::kLeagueCupWon[i];
    cups.LeagueCupText[i] =
        &addLabel(canvas, "LeagueCupText_" + k, onPlaque(plaque, kCountY, kCountSize), screen_layers::kWidget,
                  UiCaption::ofText("0"), {kCountPixels, kGold, Text::Align::Center, true});
    addLabel(canvas, "LeagueCupNote_" + k, onPlaque(plaque, kCountNoteY, kCountNoteSize), screen_layers::kWidget,
             UiCaption::ofKey("cups_won_note"), {kCountNotePixels, kMutedText, Text::Align::Center, false});
}
}  // namespace

void buildCupsTableScene(Scene& scene) {
    UiCanvas canvas = setUpMenuScreen(scene);
    GameObject& holder = scene.create("CupsManager");
    TapScreen& taps = addTapScreen(holder, tap_family::cupsTable, cupsTableRows());
    taps.loadSettings = {.timeScale = 1, .fixedStep = kGameFixedStep, .frameRate = kGameFrameRate};
    CupsManager& cups = holder.addBehaviour<CupsManager>();

    TitleBar bar = addTitleBar(canvas, "cups_title", 0, 0);
    // The title bar's coins and cups must each carry a UiCounter, since the result is used
    // unchecked. The manager gets the value labels themselves, not the counters.
    cups.playerMoney = bar.coins->getBehaviour<UiCounter>()->valueLabel;
    cups.TotalCapStatus = bar.cups->getBehaviour<UiCounter>()->valueLabel;
    // One won backdrop serves all leagues, whereas the starting backdrops differ by league.
    cups.BackgroundTaniyia = art::kCupBackdropWon;
    for (int league = 1; league <= kShownCupLeagues; ++league) addLeaguePlaque(canvas, cups, league);
    addStandardButton(canvas, StandardButton::Primary, cups_button::kGoBack,
                      {{kCentreX, kBackButtonY}, kStandardButtonSize}, "cups_back");
}

}  // namespace tarvenia
