/*
 * Builds the screen on which a match is set up before it starts. buildConfigScene creates the
 * ConfigController first, fills its lists of choices, then lays out the widgets and stores
 * pointers to them in the controller's fields. The stored prefs choose the title, side 2's caption
 * and whether formations are offered, while the league number only picks the league label. The
 * same widgets are built in every mode, so the controller's pointers are set even for parts a mode
 * has no use for. The arrow and text style helpers also serve the side panels.
 */
#include "scenes/config_scene.h"

#include <string>

#include "art/art_names.h"
#include "match/match_state.h"
#include "match/pref_keys.h"
#include "match/team_pictures.h"
#include "menus/config_controller.h"
#include "names/game_names.h"
#include "platform/game.h"
#include "platform/ui/ui_widgets.h"
#include "scenes/config_scene_parts.h"
#include "scenes/screen_prefabs.h"
#include "teams/formation_manager.h"
#include "teams/teams_manager.h"

namespace tarvenia {

namespace config_layout {

namespace {
// The match settings strip under the side panels, and the start button under it.
constexpr UiRect kSettingsStrip{{Camera::kLogicalWidth / 2, 568}, {1240, 140}};
// The strip spans y 498 to 638. Inside it the caption takes 505 to 531, the field picture 534 to
// 598 and the field name 600 to 624, so there is hardly room to move one without the others.
constexpr float kSettingCaptionY = 518;
constexpr float kSettingValueY = 566;
constexpr Vec2 kSettingCaptionSize{260, 26};
constexpr Vec2 kSettingValueSize{190, 40};
// An arrow is 52 wide, so its inner edge lies 104 from the centre, 9 pixels clear of the 190 wide
// value.
constexpr float kSettingArrowReach = 130;
constexpr float kSettingX[] = {230, 640, 1050};  // length, units, field
constexpr Vec2 kFieldIconSize{104, 64};
constexpr float kFieldNameY = 612;
constexpr Vec2 kFieldNameSize{220, 24};
constexpr UiRect kStartRect{{Camera::kLogicalWidth / 2, 680}, {300, 64}};
constexpr float kCaptionPixels = 20;
constexpr float kValuePixels = 26;
constexpr Vec2 kLeagueLabelSize{180, 40};
constexpr float kLeagueLabelLeft = 96;  // right of the back button
constexpr Vec2 kNoteCupSize{140, 140};
const Color kCaptionColour = Color::rgb(255, 214, 90);
const Color kValueColour = Color::rgb(255, 255, 255);

// A caption over a value between two arrows; the value is a label, or for the field a picture
// with the look's name under it.
GameObject& addSetting(const UiCanvas& canvas, const std::string& name, float x, const char* captionKey,
                   const char* leftArrow, const char* rightArrow) {
    // Caption, arrows and value are children of this group, so a whole setting can be shown or
    // hidden through one object.
    GameObject& selector = canvas.group(name);
    addTextPart(canvas, name + "Caption", {{x, kSettingCaptionY}, kSettingCaptionSize}, kLayerPart,
                UiCaption::ofKey(captionKey), captionStyle(), &selector);
    addArrow(canvas, leftArrow, {x - kSettingArrowReach, kSettingValueY}, true, selector);
    addArrow(canvas, rightArrow, {x + kSettingArrowReach, kSettingValueY}, false, selector);
    return selector;
}

// A penalty league offers only the field: it stands in the middle of the strip.
void addMatchSettings(const UiCanvas& canvas, ConfigController& c, bool fieldOnly) {
    // In a penalty league this is 640, which is also the x of the units selector, so those two
    // must not be visible together.
    const float fieldX = fieldOnly ? Camera::kLogicalWidth / 2 : kSettingX[2];
    GameObject& strip = addPanel(canvas, "SettingsPanel", kSettingsStrip, screen_layers::kPanel, art::kPanel);
    c.settingsPanel = &strip;
    c.timeSel = &addSetting(canvas, "timeSel", kSettingX[0], "config_match_length", config_button::kDurationLeft,
                            config_button::kDurationRight);
    c.gameTimeLabel = &addTextPart(canvas, "gameTimeLabel", {{kSettingX[0], kSettingValueY}, kSettingValueSize},
                                   kLayerPart, {}, valueStyle(), c.timeSel);
    c.PlayersSel = &addSetting(canvas, "PlayersSel", kSettingX[1], "config_units", config_button::kPlayersLeft,
                               config_button::kPlayersRight);
    c.gamePlayersLabel = &addTextPart(canvas, "gamePlayersLabel", {{kSettingX[1], kSettingValueY}, kSettingValueSize},
                                      kLayerPart, {}, valueStyle(), c.PlayersSel);
    c.Field = &addSetting(canvas, "Field", fieldX, "config_field", config_button::kFieldLeft,
                          config_button::kFieldRight);
    c.fieldIcon = &canvas.quad("fieldIcon", {{fieldX, kSettingValueY}, kFieldIconSize}, kLayerPart, art::kPitch,
                               {}, c.Field);
    // The field's name is a value and takes the value colour, but its box is 24 pixels high, too
    // low for the value style's 26 pixel text.
    UiTextStyle small = captionStyle();
    small.color = kValueColour;
    c.fieldLabel = &addTextPart(canvas, "fieldLabel", {{fieldX, kFieldNameY}, kFieldNameSize}, kLayerPart, {},
                                small, c.Field);
}

// What a new tournament shows where side 2's panel stands: what the run holds in store.
void addTournamentNote(const UiCanvas& canvas, ConfigController& c) {
    GameObject& note = canvas.group("TournamentNote");
    // Exactly the rectangle of side 2's panel. The note is built in every mode, so only one of the
    // two may be visible at a time.
    UiRect box = sidePanelRect(2);
    canvas.quad("TournamentNotePanel", box, screen_layers::kPanel, art::kPanel, {}, &note);
    canvas.quad("TournamentNoteCup", anchoredIn(box, Anchor::Top, kNoteCupSize, {0, 48}), kLayerPart, art::kCupIcon,
                {}, &note);
    // 60 less than the panel's width: 540 pixels of text with 30 free on either side.
    UiRect text = anchoredIn(box, Anchor::Bottom, {box.size.x - 60, 150}, {0, -40});
    addTextPart(canvas, "TournamentNoteText", text, kLayerPart, UiCaption::ofKey("config_tournament_note"),
                valueStyle(), &note);
    c.tournamentNote = &note;
}

// Penalty mode is read from the prefs and not from the league number; a stored value other than 1
// counts as off.
bool isPenaltyLeague(const Prefs& prefs) { return prefs.getInt(keys::isPenalty) == 1; }

const char* titleKey(const Prefs& prefs) {
    // Tested first, so a tournament keeps its own title even while the penalty pref is 1.
    if (prefs.getInt(keys::isTournament) == keys::leagueTournament) return "config_title_tournament";
    if (isPenaltyLeague(prefs)) return "config_title_penalty";
    return "config_title_friendly";
}

// A stored mode other than kTwoPlayers gives side 2 the computer's caption.
const char* secondSideKey(const Prefs& prefs) {
    return prefs.getInt(keys::gameMode) == kTwoPlayers ? "config_side_player2" : "config_side_cpu";
}

// Run this once per controller: push_back adds to the end, so a second run would double the
// formations, times, units and field names.
void fillLists(Game& game, ConfigController& c) {
    c.availableTeams = game.state<TeamRoster>().badgeNames();
    // Added in index order, so an entry's position in the list is the index FormationManager knows
    // the formation by.
    for (int i = 0; i < FormationManager::formations; ++i)
        c.availableFormations.push_back(UiCaption::ofText(FormationManager::getFormationString(i)));
    // In the order of the codes the match reads: 180, 300, 480 s; five, four, three units.
    for (const char* key : {"config_time_3", "config_time_5", "config_time_8"})
        c.availableTimes.push_back(UiCaption::ofKey(key));
    for (const char* key : {"config_units_5", "config_units_4", "config_units_3"})
        c.availablePlayers.push_back(UiCaption::ofKey(key));
    // Looks and names go into two separate lists, so the caption keys below must keep the order of
    // kFieldLooks for a name to stand under its own picture.
    c.availableFields.assign(art::kFieldLooks.begin(), art::kFieldLooks.end());
    for (const char* key : {"config_field_classic", "config_field_chequered", "config_field_indoor"})
        c.availableFieldNames.push_back(UiCaption::ofKey(key));
    // The functions themselves are stored, not their results, so the controller can ask again
    // whenever another team or formation is picked.
    c.teamSettings = TeamsManager::getTeamSettings;
    c.formationInfo = FormationManager::getFormationInfo;
}
}  // namespace

GameObject& addArrow(const UiCanvas& canvas, const std::string& name, Vec2 centre, bool pointsLeft,
                     GameObject& selector) {
    // One layer above the selector's other pieces, so that a wide value or picture cannot cover
    // the arrow.
    GameObject& arrow = canvas.quad(name, {centre, kArrowSize}, kLayerPart + 1,
                                    pointsLeft ? art::kArrowLeft : art::kArrowRight, {}, &selector);
    makeTappable(arrow);
    return arrow;
}

// Styles are returned by value, so a caller may adjust its copy, as the league label does with the
// alignment and the field name with the colour.
UiTextStyle captionStyle() { return {kCaptionPixels, kCaptionColour, Text::Align::Center, true}; }
UiTextStyle valueStyle() { return {kValuePixels, kValueColour, Text::Align::Center, true}; }

}  // namespace config_layout

void buildConfigScene(Scene& scene, int league) {
    using namespace config_layout;
    Game& game = scene.game();
    Prefs& prefs = game.prefs();
    UiCanvas canvas = setUpMenuScreen(scene);

    GameObject& holder = scene.create("ConfigController");
    TapScreen& taps = addTapScreen(holder, tap_family::matchFlow, configRows());
    // The back key loads the menu scene by itself, whichever back button is on show.
    taps.backKey = then::LoadScene{scene_name::kMenu};
    auto& controller = holder.addBehaviour<ConfigController>();
    fillLists(game, controller);

    addTitleBar(canvas, titleKey(prefs), prefs.getInt(keys::playerMoney), prefs.getInt(keys::nombreTotalups));
    // The two buttons differ only in their name, and no position is passed for either, so they are
    // alternatives for one place.
    controller.BackButtonMenu = &addBackButton(canvas, config_button::kBackToMenu);
    controller.BackButtonPlayer = &addBackButton(canvas, config_button::kBackFromFriendly);
    UiTextStyle leagueStyle = captionStyle();
    leagueStyle.align = Text::Align::Left;
    // The text key is put together from the number, league 3 giving "config_league_3", so a new
    // league needs a text under such a key.
    addLabel(canvas, "LeagueLabel", anchored(Anchor::TopLeft, kLeagueLabelSize, {kLeagueLabelLeft, 20}),
             screen_layers::kTitleBar + 1, UiCaption::ofKey("config_league_" + std::to_string(league)), leagueStyle);
    const bool penalty = isPenaltyLeague(prefs);
    // The last argument is whether a formation can be chosen. In a penalty league it is false, and
    // the team picker moves to the middle of its panel.
    addSidePanel(canvas, controller, 1, "config_side_player1", !penalty);
    addSidePanel(canvas, controller, 2, secondSideKey(prefs), !penalty);
    addTournamentNote(canvas, controller);
    addMatchSettings(canvas, controller, penalty);
    controller.startButton = &addStandardButton(canvas, StandardButton::Primary, config_button::kStart, kStartRect,
                                                "config_start");
}

}  // namespace tarvenia
