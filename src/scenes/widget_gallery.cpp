/*
 * Lays out sample widgets in three columns, filled with fixed sample values and with team names
 * from the roster. buildWidgetGallery reads the names once and hands the same list to the middle
 * and right columns, so the selector and the drop-down show the same teams in the same order. The
 * dialog and the tap controller come last. Buttons, tap rows and the dialog are joined only by the
 * names in gallery_button: a row finds its button by name, and the dialog is looked up by name
 * when its button is tapped.
 */
#include "scenes/widget_gallery.h"

#include <algorithm>
#include <vector>

#include "art/art_names.h"
#include "match/team_pictures.h"
#include "platform/ui/tap_screen.h"
#include "platform/game.h"
#include "platform/ui/ui_modal.h"
#include "platform/ui/ui_selector.h"
#include "scenes/screen_prefabs.h"

namespace tarvenia {

namespace {
// The roster is cut to this many names; the drop-down offers them all, while the selector takes
// only the first kSelectorTeams of them.
constexpr int kListedTeams = 12;
constexpr int kSelectorTeams = 6;
constexpr int kGalleryCoins = 12500;
constexpr int kGalleryCups = 3;
constexpr float kColumnTop = 100;
constexpr float kColumnHeight = 600;
constexpr float kRowGap = 18;
constexpr float kLabelPixels = 26;
// Each rectangle is a centre and a size. The columns span x 32 to 432, 448 to 832 and 848 to 1248,
// which leaves gaps of 16 and margins of 32 on a screen 1280 wide; all three run from y 100 to
// 700.
const UiRect kLeftColumn{{232, kColumnTop + kColumnHeight / 2}, {400, kColumnHeight}};
const UiRect kMiddleColumn{{640, kColumnTop + kColumnHeight / 2}, {384, kColumnHeight}};
const UiRect kRightColumn{{1048, kColumnTop + kColumnHeight / 2}, {400, kColumnHeight}};
const UiTextStyle kLabelStyle{kLabelPixels, Color::rgb(236, 241, 247), Text::Align::Left, false};

// These names join a tap row to its handler, so a row's then and the matching taps.handle call
// must use the same one.
constexpr const char* kLogTap = "logTap";
constexpr const char* kOpenDialog = "openDialog";

ButtonRow logged(const char* button) { return {.button = button, .then = then::Handler{kLogTap}}; }

// The gallery's buttons log their taps; one opens the dialog, like every screen's tap table.
void addGalleryTaps(Scene& scene) {
    // The handlers below keep this reference after the function returns, so they rely on the
    // controller living as long as they can be called.
    auto& taps = scene.create("GalleryController")
                     .addBehaviour<TapScreen>(tap_family::shop,
                                              std::vector<ButtonRow>{logged(gallery_button::kPlay),
                                                                     logged(gallery_button::kOptions),
                                                                     logged(gallery_button::kLongCaption),
                                                                     logged(gallery_button::kBack),
                                                                     {.button = gallery_button::kOpenDialog,
                                                                      .then = then::Handler{kOpenDialog}}});
    // Both handlers capture this lambda by value, because the local variable is gone by the time a
    // button is tapped.
    auto log = [&taps](GameObject& button) { taps.game().log().info("Gallery: {} tapped", button.name()); };
    taps.handle(kLogTap, [log](int, GameObject& button) { log(button); });
    taps.handle(kOpenDialog, [log, &taps](int, GameObject& button) {
        log(button);
        // The result is used without a test, so the dialog must already be in the scene under this
        // name; buildWidgetGallery adds it before the taps.
        taps.scene().findAny(gallery_button::kDialog)->getBehaviour<UiModal>()->open();
    });
}

// Keeps roster order. A roster shorter than count gives a shorter list, possibly an empty one, so
// callers must check the size before they index it.
std::vector<std::string> teamNames(Game& game, int count) {
    std::vector<std::string> names;
    for (const TeamInfo& team : game.state<TeamRoster>().teams)
        if (int(names.size()) < count) names.push_back(team.name);
    return names;
}

// Here top counts down from the column's upper edge, not from the top of the screen.
UiRect rowIn(const UiRect& column, float top, Vec2 size) { return anchoredIn(column, Anchor::Top, size, {0, top}); }

void addButtonsColumn(const UiCanvas& canvas) {
    addSectionPanel(canvas, "GalleryButtonsPanel", kLeftColumn, "gallery_buttons");
    // The other buttons are placed from this rectangle by index, so moving it moves the whole
    // stack.
    UiRect first = rowIn(kLeftColumn, 80, kStandardButtonSize);
    addStandardButton(canvas, StandardButton::Primary, gallery_button::kPlay, first, "button_play");
    addStandardButton(canvas, StandardButton::Secondary, gallery_button::kOptions, inColumn(first, 1, kRowGap),
                      "button_options");
    addStandardButton(canvas, StandardButton::Primary, gallery_button::kLongCaption, inColumn(first, 2, kRowGap),
                      "button_continue_tournament");
    addStandardButton(canvas, StandardButton::Danger, gallery_button::kOpenDialog, inColumn(first, 3, kRowGap),
                      "button_reset_progress");
    // The button and its lock badge share this rectangle, which keeps the lock on the button. The
    // button's name has no row in the gallery's tap table.
    UiRect locked = inColumn(first, 4, kRowGap);
    addStandardButton(canvas, StandardButton::Secondary, "GalleryLockedLeague", locked, "button_league_5");
    addLockBadge(canvas, "GalleryLockedLeagueLock", locked, screen_layers::kBadge, art::kLockBadge);
}

void addTeamsColumn(const UiCanvas& canvas, const std::vector<std::string>& teams) {
    addSectionPanel(canvas, "GalleryTeamsPanel", kMiddleColumn, "gallery_teams");
    UiSelectorDef selector{gallery_button::kTeamSelector, rowIn(kMiddleColumn, 60, {340, 230}), screen_layers::kWidget,
                            art::kArrowLeft, art::kArrowRight};
    selector.text = {30, Color::rgb(255, 255, 255), Text::Align::Center, true};
    // The min keeps the index inside a short roster: with four teams there are four options, with
    // none the selector is empty. The team's name serves as both the option's identifier and its
    // caption.
    for (int i = 0; i < std::min(kSelectorTeams, int(teams.size())); ++i)
        selector.options.push_back({teams[size_t(i)], UiCaption::ofText(teams[size_t(i)])});
    addSelector(canvas, selector);

    const char* ratings[][2] = {{"rating_attack", "GalleryAttack"}, {"rating_defence", "GalleryDefence"}};
    const float values[] = {0.8f, 0.55f};
    for (int i = 0; i < 2; ++i) {
        // Rows repeat every 64 pixels. The first label covers 300 to 330 and its bar 334 to 356,
        // so 8 pixels remain before the second label at 364.
        UiRect label = rowIn(kMiddleColumn, 300 + 64 * float(i), {320, 30});
        addLabel(canvas, std::string(ratings[i][1]) + "Caption", label, screen_layers::kWidget, UiCaption::ofKey(ratings[i][0]),
                 kLabelStyle);
        UiRect bar = rowIn(kMiddleColumn, 334 + 64 * float(i), {320, 22});
        addRatingBar(canvas, ratings[i][1], bar, screen_layers::kWidget, art::kTimeBarTrack, art::kTimeBarFill, values[i]);
    }
    // The badges below read teams[0] and teams[1], so with fewer than two names the column ends
    // after the rating bars.
    if (teams.size() < 2) return;
    // These centres are screen coordinates, unlike the rows above: 560 and 720 lie 80 pixels to
    // either side of the column's centre at 640.
    UiRect chosen = {{560, 590}, {96, 96}}, locked = {{720, 590}, {96, 96}};
    addTeamBadge(canvas, "GalleryChosenTeam", chosen.centre, chosen.size.x, teams[0]);
    addTick(canvas, "GalleryChosenTeamTick", chosen, screen_layers::kBadge, art::kTickBadge);
    addTeamBadge(canvas, "GalleryLockedTeam", locked.centre, locked.size.x, teams[1]);
    addLockBadge(canvas, "GalleryLockedTeamLock", locked, screen_layers::kBadge, art::kLockBadge);
}

void addSettingsColumn(const UiCanvas& canvas, const std::vector<std::string>& teams) {
    addSectionPanel(canvas, "GallerySettingsPanel", kRightColumn, "gallery_settings");
    const char* toggles[][2] = {{"setting_sound", "GallerySound"}, {"setting_music", "GalleryMusic"}};
    for (int i = 0; i < 2; ++i) {
        // The label starts at top + 8 and is 40 high, the toggle at top + 2 and 52 high, so both
        // centre on top + 28: 112 for the first row and 188 for the second.
        float top = 84 + 76 * float(i);
        addLabel(canvas, std::string(toggles[i][1]) + "Caption", rowIn(kRightColumn, top + 8, {320, 40}),
                 screen_layers::kWidget, UiCaption::ofKey(toggles[i][0]), kLabelStyle);
        UiRect toggle = anchoredIn(kRightColumn, Anchor::TopRight, {104, 52}, {-40, top + 2});
        // The last argument is true for the sound row and false for the music row, so the two
        // samples differ.
        addToggle(canvas, toggles[i][1], toggle, screen_layers::kWidget, standardTogglePictures(), i == 0);
    }
    addLabel(canvas, "GalleryTeamListCaption", rowIn(kRightColumn, 250, {320, 36}), screen_layers::kWidget,
             UiCaption::ofKey("label_favourite_team"), kLabelStyle);
    UiDropDownDef list{gallery_button::kTeamList, rowIn(kRightColumn, 296, {320, 60}), screen_layers::kWidget};
    list.pictures = standardDropDownPictures();
    list.text = {26, Color::rgb(255, 255, 255), Text::Align::Center, true};
    for (const std::string& team : teams) list.options.push_back(UiCaption::ofText(team));
    addDropDown(canvas, list);
    addLabel(canvas, "GalleryHint", rowIn(kRightColumn, 420, {320, 120}), screen_layers::kWidget,
             UiCaption::ofKey("gallery_hint"), {22, Color::rgb(180, 196, 214), Text::Align::Center, false});
}

void addDialog(const UiCanvas& canvas) {
    UiModalDef dialog{gallery_button::kDialog};
    dialog.panelPicture = art::kPanel;
    dialog.title = UiCaption::ofKey("dialog_reset_title");
    dialog.message = UiCaption::ofKey("dialog_reset_message");
    // Neither of these names has a row in the gallery's tap table, so confirming resets nothing
    // through that table.
    dialog.buttons = {{gallery_button::kDialogCancel, art::kButtonSecondary, UiCaption::ofKey("button_cancel")},
                      {gallery_button::kDialogConfirm, art::kButtonDanger, UiCaption::ofKey("button_reset")}};
    addModal(canvas, dialog);
}
}  // namespace

void buildWidgetGallery(Scene& scene) {
    UiCanvas canvas = setUpMenuScreen(scene);
    std::vector<std::string> teams = teamNames(scene.game(), kListedTeams);
    addTitleBar(canvas, "gallery_title", kGalleryCoins, kGalleryCups);
    addBackButton(canvas, gallery_button::kBack);
    addButtonsColumn(canvas);
    addTeamsColumn(canvas, teams);
    addSettingsColumn(canvas, teams);
    addDialog(canvas);
    addGalleryTaps(scene);
}

}  // namespace tarvenia
