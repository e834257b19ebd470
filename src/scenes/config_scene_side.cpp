// One side's panel of the configuration screen: the team selector (badge, name and the three
// rating bars) beside the formation selector (a small picture of the layout and its name).
#include <string>

#include "art/art_names.h"
#include "menus/config_controller.h"
#include "menus/config_formation_preview.h"
#include "platform/ui/ui_widgets.h"
#include "scenes/config_scene_parts.h"
#include "scenes/screen_prefabs.h"
#include "teams/formation_manager.h"

namespace tarvenia::config_layout {

namespace {
// Two panels and the gap take 2 * 600 + 40 = 1240 pixels, as wide as the settings strip, which
// leaves 20 at each edge of the screen.
constexpr float kPanelWidth = 600;
constexpr float kPanelGap = 40;  // between the two panels, about the screen's middle
// Offsets inside a panel, from its top-left corner.
constexpr float kTeamX = 156;
// With arrow reach and half an arrow added, the team picker spans 156 ± 134, or 22 to 290, and the
// formation picker 448 ± 138, or 310 to 586. Only 20 pixels separate them, so check both spans
// when changing an x or a reach.
constexpr float kFormationX = 448;
constexpr float kPickerY = 160;     // the badge's and the pitch picture's centres
constexpr float kArrowReach = 108;  // from a picker's centre to its arrows
constexpr float kFormationArrowReach = 112;
constexpr float kBadgeSize = 132;
// Added to the diameter, not the radius, so the ring shows 4 pixels wide.
constexpr float kBadgeRim = 8;
constexpr float kNameY = 256;
constexpr Vec2 kNameSize{270, 34};
constexpr Vec2 kMiniPitchSize{164, 104};
constexpr float kMiniUnitSize = 14;
// The bars are centred at 296, 326 and 356, which keeps all three inside the panel's height of
// 392.
constexpr float kBarTop = 296;
constexpr float kBarStep = 30;
constexpr float kBarCaptionX = 28;
constexpr Vec2 kBarCaptionSize{96, 24};
// Left edge of the bars: they run from 130 to 550, while the captions run from 28 to 124.
constexpr float kBarX = 130;
constexpr Vec2 kBarSize{420, 14};  // across the panel, under both pickers
constexpr float kLayerBar = kLayerPart;
const Color kBadgeRimColour = Color::rgb(236, 241, 247, 0.85f);
// Indexed by side - 1, so side must be 1 or 2 here.
const Color kSideUnitColour[] = {Color::rgb(255, 214, 64), Color::rgb(110, 200, 255)};
// Power, time, aim: barNames, TeamParts::bars and the assignments in wireSide rely on this same
// order.
const char* const kBarCaptionKeys[] = {"config_power", "config_shot_time", "config_aim"};

// The prefix keeps the two sides' objects apart by name. The arrows instead carry the
// config_button names, and the team's name label has a fixed name of its own.
struct SideNames {
    std::string prefix;  // "p1" or "p2"
    std::string teamLeft, teamRight, formationLeft, formationRight, nameLabel;
};

// A side other than 1 gets side 2's names.
SideNames namesOf(int side) {
    if (side == 1)
        return {"p1", config_button::kP1TeamLeft, config_button::kP1TeamRight, config_button::kP1FormationLeft,
                config_button::kP1FormationRight, "Player1NameConfig"};
    return {"p2", config_button::kP2TeamLeft, config_button::kP2TeamRight, config_button::kP2FormationLeft,
            config_button::kP2FormationRight, "Player2NameConfig"};
}

// Turns an offset from the panel's top-left corner into screen pixels. Side 1's panel starts at
// (20, 92), so the badge offset (156, 160) becomes (176, 252).
Vec2 inPanel(const UiRect& panel, float x, float y) { return {panel.left() + x, panel.top() + y}; }

// Collects what addTeamSelector builds until wireSide hands it to the controller; bars holds
// power, time and aim.
struct TeamParts {
    GameObject *selector, *flag, *name, *lock, *bars[3];
};

TeamParts addTeamSelector(const UiCanvas& canvas, const UiRect& panel, const SideNames& names, float teamX) {
    TeamParts parts{};
    parts.selector = &canvas.group(names.prefix + "TeamSel");
    Vec2 centre = inPanel(panel, teamX, kPickerY);
    addArrow(canvas, names.teamLeft, {centre.x - kArrowReach, centre.y}, true, *parts.selector);
    addArrow(canvas, names.teamRight, {centre.x + kArrowReach, centre.y}, false, *parts.selector);
    float rim = kBadgeSize + kBadgeRim;
    // The rim is a larger disc under the badge. Layers decide what covers what: rim 10, badge 11,
    // lock 12.
    canvas.quad(names.prefix + "TeamRim", {centre, {rim, rim}}, kLayerPart, "", kBadgeRimColour, parts.selector)
        .renderer()->shape = Renderer::Shape::Disc;
    UiRect badge{centre, {kBadgeSize, kBadgeSize}};
    parts.flag = &canvas.quad(names.prefix + "Team", badge, kLayerPart + 1, "", {}, parts.selector);
    parts.flag->renderer()->shape = Renderer::Shape::Disc;
    // The lock sits on the badge's upper right, its centre 16 pixels in from both edges of the
    // square, or 50 right of and 50 above the middle.
    parts.lock = &canvas.quad(names.prefix + "TeamLock", {{badge.right() - 16, badge.top() + 16}, {48, 48}},
                              kLayerPart + 2, art::kLockBadge, {}, parts.selector);
    parts.name = &addTextPart(canvas, names.nameLabel, {inPanel(panel, teamX, kNameY), kNameSize}, kLayerPart, {},
                              valueStyle(), parts.selector);
    const char* const barNames[] = {"PowerBar", "TimeBar", "AimBar"};
    for (int i = 0; i < 3; ++i) {
        float y = kBarTop + kBarStep * float(i);
        // kBarCaptionX is a left edge but a UiRect is given by its centre, so half the width is
        // added: 28 + 48 = 76. The bar below does the same with kBarX.
        UiRect caption = anchoredIn({inPanel(panel, kBarCaptionX + kBarCaptionSize.x / 2, y), kBarCaptionSize},
                                    Anchor::Centre, kBarCaptionSize);
        UiTextStyle style = captionStyle();
        style.align = Text::Align::Left;
        addTextPart(canvas, names.prefix + barNames[i] + "Caption", caption, kLayerPart,
                    UiCaption::ofKey(kBarCaptionKeys[i]), style, parts.selector);
        UiRect bar{inPanel(panel, kBarX + kBarSize.x / 2, y), kBarSize};
        parts.bars[i] = &addRatingBar(canvas, names.prefix + barNames[i], bar, kLayerBar, art::kTimeBarTrack,
                                      art::kTimeBarFill, 0);
        // addRatingBar is given no parent, so the bar is attached afterwards; without this it
        // would not follow the team selector when that is hidden.
        parts.bars[i]->setParent(parts.selector);
    }
    return parts;
}

// The formation counterpart of TeamParts; preview is the behaviour that holds the dots.
struct FormationParts {
    GameObject *selector, *label, *lock;
    FormationPreview* preview;
};

FormationParts addFormationSelector(const UiCanvas& canvas, const UiRect& panel, const SideNames& names, int side) {
    FormationParts parts{};
    parts.selector = &canvas.group(names.prefix + "FormationSel");
    Vec2 centre = inPanel(panel, kFormationX, kPickerY);
    addArrow(canvas, names.formationLeft, {centre.x - kFormationArrowReach, centre.y}, true, *parts.selector);
    addArrow(canvas, names.formationRight, {centre.x + kFormationArrowReach, centre.y}, false, *parts.selector);
    UiRect pitch{centre, kMiniPitchSize};
    canvas.quad(names.prefix + "FormationPitch", pitch, kLayerPart, art::kPitch, {}, parts.selector);
    auto& preview = parts.selector->addBehaviour<FormationPreview>();
    // The preview needs the pitch's rectangle in screen pixels, the same one the picture is drawn
    // in, to put the dots on it.
    preview.pitch = pitch;
    preview.layer = kLayerPart + 1;
    preview.mirrored = side == 2;
    for (int unit = 0; unit < FormationManager::unitsPerFormation; ++unit) {
        // Every dot starts at the pitch's centre and is added to units in unit order, so the
        // preview can tell them apart by position in that list. Object names count from 1.
        GameObject& dot = canvas.quad(names.prefix + "FormationUnit" + std::to_string(unit + 1),
                                      {centre, {kMiniUnitSize, kMiniUnitSize}}, kLayerPart + 1, "",
                                      kSideUnitColour[side - 1], parts.selector);
        dot.renderer()->shape = Renderer::Shape::Disc;
        preview.units.push_back(&dot);
    }
    parts.preview = &preview;
    parts.lock = &canvas.quad(names.prefix + "FormationLock", {{pitch.right() - 12, pitch.top() + 12}, {44, 44}},
                              kLayerPart + 2, art::kLockBadge, {}, parts.selector);
    // Shares kNameY with the team's name, so both stand on one line. The box is 204 wide, 20 more
    // than the pitch on either side.
    parts.label = &addTextPart(canvas, names.prefix + "FormationLabel",
                               {inPanel(panel, kFormationX, kNameY), {kMiniPitchSize.x + 40, kNameSize.y}}, kLayerPart,
                               {}, valueStyle(), parts.selector);
    return parts;
}

// The controller has separate fields for each side, so a part added to one branch must be added to
// the other as well.
void wireSide(ConfigController& c, int side, const TeamParts& team, const FormationParts& formation) {
    if (side == 1) {
        c.p1TeamSel = team.selector, c.p1Team = team.flag, c.Player1NameConfig = team.name, c.p1TeamLock = team.lock;
        c.p1PowerBar = team.bars[0], c.p1TimeBar = team.bars[1], c.p1AimBar = team.bars[2];
        c.p1FormationSel = formation.selector, c.p1FormationLabel = formation.label;
        c.p1FormationLock = formation.lock, c.p1FormationPicture = formation.preview;
        return;
    }
    c.p2TeamSel = team.selector, c.p2Team = team.flag, c.Player2NameConfig = team.name, c.p2TeamLock = team.lock;
    c.p2PowerBar = team.bars[0], c.p2TimeBar = team.bars[1], c.p2AimBar = team.bars[2];
    c.p2FormationSel = formation.selector, c.p2FormationLabel = formation.label;
    c.p2FormationLock = formation.lock, c.p2FormationPicture = formation.preview;
}
}  // namespace

// Side 1 is centred at 640 - 320 = 320 and side 2 at 640 + 320 = 960. The tournament note uses
// side 2's result too.
UiRect sidePanelRect(int side) {
    float centreX = Camera::kLogicalWidth / 2 + (side == 1 ? -1.0f : 1.0f) * (kPanelWidth + kPanelGap) / 2;
    return {{centreX, kSidePanelTop + kSidePanelHeight / 2}, {kPanelWidth, kSidePanelHeight}};
}

void addSidePanel(const UiCanvas& canvas, ConfigController& controller, int side, const std::string& titleKey,
                  bool withFormation) {
    UiRect panel = sidePanelRect(side);
    SideNames names = namesOf(side);
    // The panel and its title go together, so a screen without side 2 hides both at once.
    GameObject& group = canvas.group(names.prefix + "Side");
    std::string panelName = names.prefix + "Panel";
    // Only the panel and its title join this group. The selectors are groups of their own with
    // their own controller fields, so hiding the panel does not hide them.
    addSectionPanel(canvas, panelName, panel, titleKey).setParent(&group);
    // The title is reached by name, "p1PanelTitle" for side 1, and used without a null check, so
    // addSectionPanel must have created an object of exactly that name.
    canvas.scene().find(panelName + "Title")->setParent(&group);
    if (side == 2) controller.p2Panel = &group;
    // Without a formation to choose, the team stands in the middle of its panel.
    const float teamX = withFormation ? kTeamX : kPanelWidth / 2;
    // Both builders are arguments of one call, and C++ does not fix which runs first, so neither
    // may depend on objects the other creates. The formation selector is built even when
    // withFormation is false.
    wireSide(controller, side, addTeamSelector(canvas, panel, names, teamX),
             addFormationSelector(canvas, panel, names, side));
}

}  // namespace tarvenia::config_layout
