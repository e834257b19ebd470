#include "scenes/match_scene_pause.h"

#include <algorithm>
#include <string>

#include "art/art_names.h"
#include "match/global_game_manager.h"
#include "match/match_state.h"
#include "match/pref_keys.h"
#include "menus/config_formation_preview.h"
#include "menus/pause_menu.h"
#include "menus/options_controller.h"
#include "menus/reward_manager.h"
#include "names/game_names.h"
#include "online/online_play.h"
#include "platform/game.h"
#include "platform/ui/ui_modal.h"
#include "platform/ui/ui_widgets.h"
#include "scenes/match_scene_parts.h"
#include "scenes/options_panel.h"
#include "teams/formation_manager.h"
#include "teams/ingame_formation.h"

namespace tarvenia {

namespace {
// The HUD's pause button stands in the strip above the pitch, right of the second side's
// formation button; the result panel's shade covers it like the rest of the HUD.
constexpr Vec3 kHudPauseButtonAt{19.25f, 10.1f, -3};
constexpr Vec2 kHudPauseButtonSize{1.5f, 1.5f};

// Canvas layers: the formation panel lies under the pause panel, so a pause called while it
// is open shows on top.
constexpr float kFormationLayer = 300;
constexpr float kPauseLayer = 400;
constexpr float kRewardLayer = 500;  // the video dialog takes the pause panel's place
constexpr float kConfirmLayer = 600;  // a question over the pause panel

constexpr Vec2 kPausePanelSize{480, 690};  // room for six rows of buttons
constexpr float kPanelPadding = 32;
constexpr float kBackingShare = 0.8f;  // the panel picture's corners are rounded over a tenth of each side
constexpr float kTitleHeight = 64;
constexpr float kTitlePixels = 44;
constexpr Vec2 kPanelButtonSize{360, 66};
constexpr float kPanelButtonGap = 16;
constexpr float kSideBySideGap = 12;

constexpr Vec2 kFormationPanelSize{1100, 520};
constexpr Vec2 kFormationButtonSize{184, 276};
constexpr float kFormationButtonGap = 22;
constexpr Vec2 kMiniPitchSize{160, 190};
constexpr float kMiniPitchInset = 12;
constexpr float kMiniUnitPixels = 18;
constexpr float kNamePixels = 30;
constexpr float kTickPixels = 56;
constexpr Vec2 kDoneButtonSize{280, 66};
constexpr Vec2 kRewardDialogSize{640, 340};
constexpr Vec2 kRewardButtonSize{240, 66};

// League 5 has no configuration screen of its own: its panel leads to league 4's.
constexpr int kLastLeagueWithScreens = 4;
constexpr int kFirstSide = 1;
constexpr int kSecondSide = 2;

const Color kShade = Color::rgb(8, 12, 20, 0.72f);
const Color kPanelBacking = Color::rgb(14, 19, 26);
const Color kMiniUnit = Color::rgb(255, 214, 64);

UiTextStyle titleStyle() { return {kTitlePixels, Color::rgb(255, 255, 255), Text::Align::Center, true}; }

// A full-screen shade with a collider: while its panel shows, no tap reaches what lies under it.
void addShade(const UiCanvas& canvas, const std::string& name, float layer, GameObject& panel) {
    makeTappable(canvas.quad(name, fullScreen(), layer, "", kShade, &panel));
}

// A solid backing under a panel picture that stays clear of its rounded corners: nothing of
// the match shows through the panel.
void addPanelBacking(const UiCanvas& canvas, const std::string& name, const UiRect& box, float layer, GameObject& panel) {
    UiRect backing{box.centre, {box.size.x * kBackingShare, box.size.y * kBackingShare}};
    canvas.quad(name + "Backing", backing, layer, "", kPanelBacking, &panel);
}

void addOpaquePanel(const UiCanvas& canvas, const std::string& name, const UiRect& box, float layer, GameObject& panel) {
    addPanelBacking(canvas, name, box, layer, panel);
    canvas.quad(name + "Background", box, layer + 0.5f, art::kPanel, {}, &panel);
}

GameObject& addPanelButton(const UiCanvas& canvas, GameObject& panel, const std::string& name, const UiRect& rect,
                           float layer, const char* picture, UiCaption caption) {
    UiButtonDef def{name, rect, layer, picture, std::move(caption)};
    def.parent = &panel;
    return addButton(canvas, def);
}

struct PausePanelRows {
    UiRect first;
    int next = 0;
    UiRect take() { return inColumn(first, next++, kPanelButtonGap); }
};

// Both sides' buttons are always there; the panel shows a side's only while the HUD offers it.
void addPauseFormationButtons(const UiCanvas& canvas, GameObject& panel, PauseController& pause, UiRect row,
                              bool twoPlayers) {
    Vec2 half{(row.size.x - kSideBySideGap) / 2, row.size.y};
    const Anchor ends[] = {Anchor::Left, Anchor::Right};
    const char* keys[] = {"pause_formation_player1", "pause_formation_player2"};
    for (int side = kFirstSide; side <= kSecondSide; ++side) {
        UiRect rect = twoPlayers ? anchoredIn(row, ends[side - 1], half) : row;
        UiCaption caption = UiCaption::ofKey(twoPlayers ? keys[side - 1] : "pause_formation");
        pause.panelFormationButtons[side - 1] =
            &addPanelButton(canvas, panel, pause_button::formationButton(side), rect, kPauseLayer + 2,
                            art::kButtonSecondary, caption);
    }
}

// A networked friendly's panel offers what cannot part the two copies: back to the match, or out.
void addOnlinePauseRows(const UiCanvas& canvas, GameObject& panel, PausePanelRows& rows) {
    addPanelButton(canvas, panel, pause_button::kResume, rows.take(), kPauseLayer + 2, art::kButtonPrimary,
                   UiCaption::ofKey("pause_resume"));
    addPanelButton(canvas, panel, pause_button::kLeaveMatch, rows.take(), kPauseLayer + 2, art::kButtonDanger,
                   UiCaption::ofKey("pause_leave_match"));
}

GameObject& addPausePanel(const UiCanvas& canvas, PauseController& pause, bool twoPlayers) {
    Scene& scene = canvas.scene();
    GameObject& panel = canvas.group("PausePlane");
    addShade(canvas, "PausePlaneShade", kPauseLayer, panel);
    UiRect box = anchored(Anchor::Centre, kPausePanelSize);
    addOpaquePanel(canvas, "PausePlane", box, kPauseLayer + 1, panel);
    UiRect title = anchoredIn(box, Anchor::Top, {box.size.x - 2 * kPanelPadding, kTitleHeight}, {0, kPanelPadding});
    addTextPart(canvas, "PausePlaneTitle", title, kPauseLayer + 2, UiCaption::ofKey("pause_title"), titleStyle(),
                &panel);

    // The rows close up when the formation row is hidden (teams of three or four units).
    auto& column = panel.addBehaviour<UiColumnStack>();
    column.rowStep = kPanelButtonSize.y + kPanelButtonGap;
    column.header = {scene.findAny("PausePlaneTitle")};
    column.frame = {scene.findAny("PausePlaneBacking"), scene.findAny("PausePlaneBackground")};
    PausePanelRows rows{anchoredIn(box, Anchor::Top, kPanelButtonSize, {0, title.bottom() - box.top() + kPanelButtonGap})};
    if (canvas.scene().game().state<OnlinePlay>().active) {
        addOnlinePauseRows(canvas, panel, rows);
        return panel;
    }
    auto button = [&](const std::string& name, const char* picture, const char* key) {
        column.rows.push_back(
            {&addPanelButton(canvas, panel, name, rows.take(), kPauseLayer + 2, picture, UiCaption::ofKey(key))});
    };
    button(pause_button::kResume, art::kButtonPrimary, "pause_resume");
    button(pause_button::kRestart, art::kButtonSecondary, "pause_restart");
    addPauseFormationButtons(canvas, panel, pause, rows.take(), twoPlayers);
    column.rows.push_back({pause.panelFormationButtons.begin(), pause.panelFormationButtons.end()});
    button(pause_button::configButton(pause.panelLeague, pause.isLeagueVariant()), art::kButtonSecondary,
           "pause_configuration");
    button(pause_button::menuButton(pause.panelLeague), art::kButtonDanger, "pause_menu");
    button(pause_button::kOptions, art::kButtonSecondary, "pause_options");
    return panel;
}

// Asked once over the pause panel before the configuration button throws the match away.
GameObject& addMatchSettingsConfirm(const UiCanvas& canvas, PauseController& pause) {
    UiConfirmDef confirm{pause_button::kMatchSettingsConfirm, UiCaption::ofKey("confirm_match_settings_title"),
                         UiCaption::ofKey("confirm_match_settings_message"), art::kPanel, art::kButtonDanger,
                         art::kButtonSecondary};
    confirm.backing = kPanelBacking;
    confirm.layer = kConfirmLayer;
    confirm.onYes = [&pause] { pause.leaveForMatchSettings(); };
    return addConfirm(canvas, confirm);
}

// A small picture of the formation: the pitch with the units on their spots, laid out for the
// side that opens the panel each time it opens.
void addFormationPicture(const UiCanvas& canvas, GameObject& panel, int formation, const UiRect& pitch, float layer) {
    std::string prefix = formationButtonName(formation);
    GameObject& picture = canvas.quad(prefix + "Pitch", pitch, layer, art::kPitch, {}, &panel);
    auto& units = picture.addBehaviour<MatchFormationPicture>();
    units.formation = formation;
    units.pitch = pitch;
    units.layer = layer + 1;
    for (int unit = 0; unit < FormationManager::unitsPerFormation; ++unit) {
        UiRect dot{pitch.centre, {kMiniUnitPixels, kMiniUnitPixels}};
        GameObject& mark = canvas.quad(prefix + "Unit" + std::to_string(unit + 1), dot, layer + 1, "", kMiniUnit, &panel);
        mark.renderer()->shape = Renderer::Shape::Disc;
        units.units.push_back(&mark);
    }
    units.show(formation);
}

GameObject& addFormationButton(const UiCanvas& canvas, GameObject& panel, int formation, const UiRect& rect) {
    float layer = kFormationLayer + 2;
    GameObject& button = canvas.quad(formationButtonName(formation), rect, layer, art::kButtonSecondary, {}, &panel);
    makeTappable(button);
    UiRect pitch = anchoredIn(rect, Anchor::Top, kMiniPitchSize, {0, kMiniPitchInset});
    addFormationPicture(canvas, panel, formation, pitch, layer + 1);
    UiRect name{{rect.centre.x, (pitch.bottom() + rect.bottom()) / 2}, {rect.size.x, rect.bottom() - pitch.bottom()}};
    addTextPart(canvas, formationButtonName(formation) + "Label", name, layer + 1,
                UiCaption::ofText(FormationManager::getFormationString(formation)), {kNamePixels}, &panel);
    return button;
}

// The tick is an empty marker put on the chosen button's centre; its picture sits on the
// button's top-right corner.
GameObject& addFormationTick(const UiCanvas& canvas, GameObject& panel) {
    GameObject& tick = canvas.group("FormationTick", &panel);
    Vec2 corner{kFormationButtonSize.x / 2 - kTickPixels / 3, -(kFormationButtonSize.y / 2 - kTickPixels / 3)};
    UiRect mark{{Camera::kLogicalWidth / 2 + corner.x, Camera::kLogicalHeight / 2 + corner.y}, {kTickPixels, kTickPixels}};
    canvas.quad("FormationTickMark", mark, 0, art::kTickBadge, {}, &tick);
    tick.setActive(false);
    return tick;
}

GameObject& addFormationPanel(const UiCanvas& canvas) {
    GameObject& panel = canvas.group("FormationPlane");
    auto& formation = panel.addBehaviour<IngameFormation>();
    addShade(canvas, "FormationPlaneShade", kFormationLayer, panel);
    UiRect box = anchored(Anchor::Centre, kFormationPanelSize);
    addOpaquePanel(canvas, "FormationPlane", box, kFormationLayer + 1, panel);
    Vec2 titleSize{box.size.x / 2 - kPanelPadding, kTitleHeight};
    addTextPart(canvas, "FormationPlaneTitle", anchoredIn(box, Anchor::TopLeft, titleSize, {kPanelPadding, kPanelPadding}),
                kFormationLayer + 2, UiCaption::ofKey("formation_title"), titleStyle(), &panel);
    formation.requestByLabel =
        &addTextPart(canvas, "FormationRequestLabel", anchoredIn(box, Anchor::TopRight, titleSize, {-kPanelPadding, kPanelPadding}),
                     kFormationLayer + 2, UiCaption{}, {kNamePixels}, &panel);

    float rowWidth = IngameFormation::kButtons * (kFormationButtonSize.x + kFormationButtonGap) - kFormationButtonGap;
    UiRect first{{box.centre.x - rowWidth / 2 + kFormationButtonSize.x / 2, box.top() + kPanelPadding + kTitleHeight +
                                                                             kPanelPadding + kFormationButtonSize.y / 2},
                 kFormationButtonSize};
    for (int index = 0; index < IngameFormation::kButtons; ++index)
        formation.availableFormationButtons[index] =
            &addFormationButton(canvas, panel, index, inRow(first, index, kFormationButtonGap));
    formation.tickGo = &addFormationTick(canvas, panel);
    addPanelButton(canvas, panel, pause_button::kFormationDone, anchoredIn(box, Anchor::Bottom, kDoneButtonSize, {0, -kPanelPadding}),
                   kFormationLayer + 2, art::kButtonPrimary, UiCaption::ofKey("formation_done"));
    return panel;
}

PauseController& addController(GameObject& owner, int variant) {
    switch (variant) {
        case 1: return owner.addBehaviour<PauseManager_1>();
        case 2: return owner.addBehaviour<PauseManager_2>();
        case 3: return owner.addBehaviour<PauseManager_3>();
        case 4: return owner.addBehaviour<PauseManager_4>();
        default: return owner.addBehaviour<PauseManager>();
    }
}
}  // namespace

int matchPauseVariant(int league) { return league >= 1 && league <= kLastLeagueWithScreens ? league : kAllLeagues; }

PauseController& addPauseMenus(Scene& scene, GlobalGameManager& manager, int league, int variant) {
    match_layout::addButton(scene, pause_button::kPause, kHudPauseButtonAt, kHudPauseButtonSize, art::kButtonSecondary,
                            UiCaption::ofKey("hud_pause"));
    GameObject& owner = scene.create("PauseController");
    const int panelLeague = std::min(league, kLastLeagueWithScreens);
    std::vector<ButtonRow> rows = pauseRows(variant, panelLeague);
    if (scene.game().state<OnlinePlay>().active) rows.push_back(leaveMatchRow());
    TapScreen& taps = owner.addBehaviour<TapScreen>(tap_family::pressRouted, std::move(rows));
    taps.loadSettings = {.timeScale = 1, .fixedStep = kGameFixedStep};
    PauseController& pause = addController(owner, variant);
    bool twoPlayers = scene.game().prefs().getInt(keys::gameMode) == kTwoPlayers;

    UiCanvas canvas(scene, UiCanvas::kDefaultDepth, "PauseCanvas");
    pause.formationPlane = &addFormationPanel(canvas);
    auto& formationBack = pause.formationPlane->addBehaviour<FormationPanelBackKey>();
    formationBack.pause = &pause;
    formationBack.layer = kFormationLayer;
    pause.panelLeague = panelLeague;
    pause.pausePlane = &addPausePanel(canvas, pause, twoPlayers);
    pause.matchSettingsConfirm = &addMatchSettingsConfirm(canvas, pause);
    pause.formationPlane->setActive(false);
    pause.pausePlane->setActive(false);
    pause.hudFormationButtons = {manager.p1FormationButton, manager.p2FormationButton};
    if (pause.isLeagueVariant()) {
        pause.playerOneName = manager.playerOneName;
        pause.playerTwoName = manager.playerTwoName;
    }
    pause.options = &addOptionsPanel(scene);
    return pause;
}

// Made after the pause controller, so that in a frame the gate's step follows the pause
// controller's answer to the keys.
RewardManager& addRestartGate(Scene& scene, PauseController& pause, int league) {
    auto& gate = scene.create("RewardManager").addBehaviour<RewardManager>();
    UiCanvas canvas(scene, UiCanvas::kDefaultDepth, "RewardCanvas");
    UiModalDef dialog{"ConfirmWatchDailog", kRewardDialogSize, kRewardLayer, art::kPanel};
    dialog.title = UiCaption::ofKey("reward_title");
    dialog.message = UiCaption::ofKey("reward_message");
    dialog.buttonSize = kRewardButtonSize;
    dialog.buttons = {{reward_button::kWatch, art::kButtonPrimary, UiCaption::ofKey("reward_watch"), false},
                      {reward_button::kCancel, art::kButtonSecondary, UiCaption::ofKey("reward_cancel"), false}};
    dialog.backing = kPanelBacking;
    // The back key is the dialog's cancel: back to the pause panel.
    dialog.onBack = [&gate] { gate.OnclickCancelWatch(); };
    gate.ConfirmWatchDailog = &addModal(canvas, dialog);
    gate.pausePlane = pause.pausePlane;
    gate.pauseMenu = &pause;
    gate.ActiveLeagueNumber = league;
    pause.restartGated = true;
    if (pause.isLeagueVariant()) pause.RewardAdPlane = gate.ConfirmWatchDailog;
    return gate;
}

}  // namespace tarvenia
