/*
 * Builds the bracket screen of one league: a tap screen and the league's manager on one holder
 * object, then the title bar, round captions, bracket, buttons, cup and abandon dialog. The
 * manager ties them together: addButtons, addCup and addAbandonConfirm store pointers to what they
 * create in its fields, so it has to exist before they run. A yes in the dialog calls the
 * manager's abandonRun.
 */
#include "scenes/tournament_scene.h"

#include <string>

#include "art/art_names.h"
#include "competitions/tournament_manager.h"
#include "match/pref_keys.h"
#include "match/team_pictures.h"
#include "names/game_names.h"
#include "platform/game.h"
#include "platform/ui/ui_modal.h"
#include "scenes/screen_prefabs.h"
#include "scenes/tournament_scene_parts.h"

namespace tarvenia {

namespace {
using namespace tournament_layout;

constexpr float kRoundCaptionY = 98;
constexpr Vec2 kRoundCaptionSize{146, 22};
constexpr float kRoundCaptionPixels = 15;
constexpr float kButtonRowY = 662;
constexpr Vec2 kExitButtonSize{220, 64};
// The centre of a button 220 wide, which therefore covers x 40 to 260.
constexpr float kExitButtonX = 150;
constexpr float kCaptionPixels = 30;
constexpr Vec2 kCupSize{132, 132};
constexpr float kCupAboveChampion = 150;  // from the champion's centre up to the cup's
constexpr float kConfirmLayer = 300;  // over the bracket and its buttons
const Color kRoundCaptionColour = Color::rgb(255, 214, 90);
const Color kCaptionColour = Color::rgb(255, 255, 255);

// Indexed by bracket_level, so the order must follow the levels. An entry left out at the end
// would compile as a null pointer.
const char* const kRoundCaptionKeys[bracket_level::kCount] = {
    "tournament_round_of_16", "tournament_quarter_finals", "tournament_semi_finals", "tournament_final",
    "tournament_champion"};

// Puts the league's own manager class on the holder and returns it as the common base, which is
// all the other builders use. Any number other than 1 to 4 gives the fifth league's class.
TournamentManager& addController(GameObject& holder, int league) {
    switch (league) {
        case 1: return holder.addBehaviour<TournamentManagerLeague_1>();
        case 2: return holder.addBehaviour<TournamentManagerLeague_2>();
        case 3: return holder.addBehaviour<TournamentManagerLeague_3>();
        case 4: return holder.addBehaviour<TournamentManagerLeague_4>();
        default: return holder.addBehaviour<TournamentManagerLeague_5>();
    }
}

// Every level's round named over its columns, in both halves; the champion's over the cup.
void addRoundCaptions(const UiCanvas& canvas) {
    UiTextStyle style{kRoundCaptionPixels, kRoundCaptionColour, Text::Align::Center, true};
    // Stops before kE, whose single caption is added after the loop in a box twice as wide.
    for (int level = bracket_level::kA; level < bracket_level::kE; ++level) {
        const int lastSlot = slotsAtLevel(level) - 1;
        // Slot 0 and the last slot give the columns of the two halves; the side of the screen's
        // middle decides the L or R that keeps the two names apart.
        for (float x : {slotCentre(level, 0).x, slotCentre(level, lastSlot).x}) {
            std::string name = "RoundCaption" + std::to_string(level) + (x < Camera::kLogicalWidth / 2 ? "L" : "R");
            addLabel(canvas, name, {{x, kRoundCaptionY}, kRoundCaptionSize}, screen_layers::kPanel,
                     UiCaption::ofKey(kRoundCaptionKeys[level]), style);
        }
    }
    Vec2 champion = slotCentre(bracket_level::kE, 0);
    addLabel(canvas, "RoundCaption4", {{champion.x, kRoundCaptionY}, {kRoundCaptionSize.x * 2, kRoundCaptionSize.y}},
             screen_layers::kPanel, UiCaption::ofKey(kRoundCaptionKeys[bracket_level::kE]), style);
}

// The text becomes a child of the button, and the returned pointer lets the manager switch it on
// its own.
GameObject* addCaption(const UiCanvas& canvas, GameObject& button, const UiRect& rect, const char* name,
                       const char* key) {
    UiTextStyle style{kCaptionPixels, kCaptionColour, Text::Align::Center, true};
    return &addTextPart(canvas, name, rect, screen_layers::kWidget, UiCaption::ofKey(key), style, &button);
}

// The start button carries one caption per state of the run; the controller shows one of them.
void addButtons(const UiCanvas& canvas, TournamentManager& manager) {
    UiRect startRect{{Camera::kLogicalWidth / 2, kButtonRowY}, kStandardButtonSize};
    GameObject& start = addStandardButton(canvas, StandardButton::Primary, tournament_button::kStart, startRect, "");
    manager.btnStart = &start;
    // The five captions share the button's rect, so two active at once would be drawn over each
    // other.
    manager.btnStartText = addCaption(canvas, start, startRect, "BtnStartText", "tournament_start");
    manager.btnStartContinuText = addCaption(canvas, start, startRect, "BtnStartContinuText", "tournament_next_match");
    manager.btnStartExitText = addCaption(canvas, start, startRect, "BtnStartExitText", "tournament_leave");
    manager.btnStartFinishText = addCaption(canvas, start, startRect, "BtnStartFinishText", "tournament_take_cup");
    manager.btnStarOhNoText = addCaption(canvas, start, startRect, "BtnStarOhNoText", "tournament_oh_no");

    UiRect exitRect{{kExitButtonX, kButtonRowY}, kExitButtonSize};
    manager.btnExit =
        &addStandardButton(canvas, StandardButton::Danger, tournament_button::kExit, exitRect, "tournament_abandon");
}

// Asked once before the exit throws the run away.
void addAbandonConfirm(const UiCanvas& canvas, TournamentManager& manager) {
    UiConfirmDef confirm{tournament_button::kAbandonConfirm, UiCaption::ofKey("confirm_abandon_title"),
                         UiCaption::ofKey("confirm_abandon_message"), art::kPanel, art::kButtonDanger,
                         art::kButtonSecondary};
    confirm.layer = kConfirmLayer;
    // Holds the manager by reference, so the manager must still exist when the dialog is answered.
    confirm.onYes = [&manager] { manager.abandonRun(); };
    manager.abandonConfirm = &addConfirm(canvas, confirm);
}

void addCup(const UiCanvas& canvas, TournamentManager& manager) {
    Vec2 champion = slotCentre(bracket_level::kE, 0);
    // With half the cup's height at 66, its lower edge lies 150 - 66 = 84 pixels above the
    // champion's centre.
    UiRect rect{{champion.x, champion.y - kCupAboveChampion}, kCupSize};
    manager.CupWin = &canvas.quad("CupWin", rect, screen_layers::kBadge, art::kCupIcon);
}
}  // namespace

// Expects a league from 1 to 5: the number goes as it is into the title's language key, such as
// tournament_title_3, and into the key of the cup count.
void buildTournamentScene(Scene& scene, int league) {
    Game& game = scene.game();
    UiCanvas canvas = setUpMenuScreen(scene);

    GameObject& holder = scene.create("TournamentManager");
    TapScreen& taps = addTapScreen(holder, tap_family::matchFlow, bracketRows());
    taps.loadSettings = {.timeScale = 1, .fixedStep = kGameFixedStep};
    TournamentManager& manager = addController(holder, league);
    manager.availableTeamsGame = game.state<TeamRoster>().badgeNames();

    Prefs& prefs = game.prefs();
    // The cup counter shows this league's own count here, not the nombreTotalups value that
    // addStoredTitleBar reads.
    addTitleBar(canvas, "tournament_title_" + std::to_string(league), prefs.getInt(keys::playerMoney),
                prefs.getInt(keys::leagueCupText(league)));
    addRoundCaptions(canvas);
    addBracket(canvas, manager);
    addButtons(canvas, manager);
    addCup(canvas, manager);
    addAbandonConfirm(canvas, manager);
}

}  // namespace tarvenia
