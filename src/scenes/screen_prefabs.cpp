/*
 * Builds the common pieces of a menu screen: camera, background, captioned buttons, title bar,
 * badges, toast and section panels. A screen starts with setUpMenuScreen, and the canvas it
 * returns goes to the builders of the visible pieces, which place them by pixel rects on the
 * header's layers. They hand back references or pointers so that a screen's controller can change
 * a piece later. The title bar's counters start from the numbers given at build time, and
 * addCupCounterButton finds its pill by name, so it must run after the title bar is added.
 */
#include "scenes/screen_prefabs.h"

#include "art/art_names.h"
#include "i18n/game_multi_lang.h"
#include "match/pref_keys.h"
#include "platform/game.h"

namespace tarvenia {

namespace {
constexpr float kCameraDistance = 10;
constexpr float kOrthographicHalfHeight = 5;
constexpr float kTitleBarHeight = 80;
constexpr float kTitlePixels = 40;
constexpr float kButtonPixels = 30;
constexpr float kCounterPixels = 28;
constexpr float kCounterPadding = 10;
constexpr float kBadgeNameHeight = 30;
constexpr float kBadgeNamePixels = 22;
constexpr float kSectionTitleHeight = 52;
constexpr float kSectionTitlePixels = 28;
constexpr float kEdgeMargin = 16;
constexpr Vec2 kToastSize{640, 52};
constexpr float kToastPixels = 24;
constexpr float kToastLayer = 400;  // over every panel of a screen
const Color kGoldText = Color::rgb(255, 214, 90);
const Color kSoftWhite = Color::rgb(236, 241, 247);

// Primary leaves the switch and takes the return after it. With no default label, a compiler that
// warns about unhandled enumerators can point here when a kind is added.
const char* pictureOf(StandardButton kind) {
    switch (kind) {
        case StandardButton::Secondary:
            return art::kButtonSecondary;
        case StandardButton::Danger:
            return art::kButtonDanger;
        case StandardButton::Primary:
            break;
    }
    return art::kButtonPrimary;
}

// A counter on a dark pill, growing to the left from `right`.
GameObject& addCounterPill(const UiCanvas& canvas, const std::string& name, float right, float width,
                           const char* icon, int value) {
    // The offset from the top-right corner is negative: the cup pill ends 16 pixels short of the
    // edge, so it gets -16. A height of 48 with 16 above leaves 16 below in the 80-pixel bar.
    UiRect pill = anchored(Anchor::TopRight, {width, 48}, {right - Camera::kLogicalWidth, 16});
    addPanel(canvas, name + "Pill", pill, screen_layers::kTitleBar, art::kPanel);
    UiRect inside{pill.centre, {pill.size.x - 2 * kCounterPadding, pill.size.y - 8}};
    return addCounter(canvas, name, inside, screen_layers::kTitleBar + 1, icon, value,
                      {kCounterPixels, kGoldText, Text::Align::Left, true});
}
}  // namespace

TapScreen& addTapScreen(GameObject& holder, const TapFamily& family, std::vector<ButtonRow> rows) {
    // Keeps a source the holder already has instead of adding a second one.
    if (!holder.audio()) holder.addAudioSource();
    TapScreen& taps = holder.addBehaviour<TapScreen>(family, std::move(rows));
    taps.tapSfx = holder.scene()->game().sounds().find(art::kTap);
    return taps;
}

UiCanvas setUpMenuScreen(Scene& scene) {
    Camera& camera = scene.camera();
    camera.orthographic = true;
    camera.orthographicSize = kOrthographicHalfHeight;
    camera.position = {0, 0, -kCameraDistance};
    addLanguageHolder(scene);
    UiCanvas canvas(scene);
    addPanel(canvas, "Background", fullScreen(), screen_layers::kBackground, art::kMenuBackground);
    return canvas;
}

GameObject& addStandardButton(const UiCanvas& canvas, StandardButton kind, const std::string& name, const UiRect& rect,
                              const std::string& captionKey) {
    return addButton(canvas, {name, rect, screen_layers::kWidget, pictureOf(kind), UiCaption::ofKey(captionKey),
                              {kButtonPixels, Color::rgb(255, 255, 255), Text::Align::Center, true}});
}

UiRect titleBarLeftSlot(Vec2 size) {
    // The 64-pixel back button gets (80 - 64) / 2 = 8 pixels above and below it.
    return anchored(Anchor::TopLeft, size, {kEdgeMargin, (kTitleBarHeight - size.y) / 2});
}

GameObject& addBackButton(const UiCanvas& canvas, const std::string& name) {
    GameObject& button = canvas.quad(name, titleBarLeftSlot(kBackButtonSize), screen_layers::kTitleBar + 1, art::kArrowLeft);
    makeTappable(button);
    return button;
}

void addButtonRow(const UiCanvas& canvas, Vec2 centre, Vec2 buttonSize, float gap,
                  const std::vector<RowButton>& buttons) {
    // size() is unsigned, so for an empty list the size() - 1 below would wrap to a huge number of
    // gaps.
    if (buttons.empty()) return;
    auto widthOf = [&](const RowButton& b) { return b.width > 0 ? b.width : buttonSize.x; };
    // Two buttons of 280 with a gap of 20 make 580: the row starts 290 left of the centre, and the
    // buttons' own centres lie 150 to each side of it.
    float rowWidth = gap * float(buttons.size() - 1);
    for (const RowButton& b : buttons) rowWidth += widthOf(b);
    float left = centre.x - rowWidth / 2;
    for (const RowButton& b : buttons) {
        const float width = widthOf(b);
        addStandardButton(canvas, b.kind, b.name, {{left + width / 2, centre.y}, {width, buttonSize.y}}, b.captionKey);
        left += width + gap;
    }
}

TitleBar addTitleBar(const UiCanvas& canvas, const std::string& titleKey, int coins, int cups) {
    UiRect bar = anchored(Anchor::Top, {Camera::kLogicalWidth, kTitleBarHeight});
    addPanel(canvas, "TitleBar", bar, screen_layers::kTitleBar, art::kTitleBar);
    addLabel(canvas, "TitleText", anchoredIn(bar, Anchor::Centre, {560, kTitleBarHeight - 16}), screen_layers::kTitleBar + 1,
             UiCaption::ofKey(titleKey), {kTitlePixels, kSoftWhite, Text::Align::Center, true});
    // The cup pill is 120 wide, so setting the coin pill's right end 136 further in leaves 16
    // pixels between the two.
    GameObject& cupCounter = addCounterPill(canvas, "CupCounter", Camera::kLogicalWidth - kEdgeMargin, 120, art::kCupIcon, cups);
    GameObject& coinCounter =
        addCounterPill(canvas, "CoinCounter", Camera::kLogicalWidth - kEdgeMargin - 136, 190, art::kCoinIcon, coins);
    // Filled by position, coins first as in the struct. Both members have the same type, so a swap
    // would compile and exchange the counters.
    return {&coinCounter, &cupCounter};
}

TitleBar addStoredTitleBar(const UiCanvas& canvas, const std::string& titleKey) {
    const Prefs& prefs = canvas.scene().game().prefs();
    return addTitleBar(canvas, titleKey, prefs.getInt(keys::playerMoney), prefs.getInt(keys::nombreTotalups));
}

void addCupCounterButton(Scene& scene, const std::string& name) {
    // The name is the one addCounterPill makes from "CupCounter" plus "Pill"; without a title bar
    // the call adds nothing.
    GameObject* pill = scene.findAny("CupCounterPill");
    if (!pill) return;
    scene.create(name, pill).addCollider({Collider::Shape::Box, {1, 1, 1}});
}

GameObject& addTeamBadge(const UiCanvas& canvas, const std::string& name, Vec2 centre, float diameter,
                         const std::string& teamName) {
    GameObject& badge = canvas.quad(name, {centre, {diameter, diameter}}, screen_layers::kWidget, teamName);
    badge.renderer()->shape = Renderer::Shape::Disc;
    // The name starts 4 pixels under the circle: for a diameter of 100 its centre is 50 + 15 + 4 =
    // 69 below the badge's centre, and its box is 160 wide.
    UiRect label{{centre.x, centre.y + diameter / 2 + kBadgeNameHeight / 2 + 4}, {diameter * 1.6f, kBadgeNameHeight}};
    addLabel(canvas, name + "Name", label, screen_layers::kWidget, UiCaption::ofText(teamName),
             {kBadgeNamePixels, kSoftWhite, Text::Align::Center, true});
    return badge;
}

UiToast& addScreenToast(const UiCanvas& canvas, float y) {
    return addToast(canvas, "Toast", {{Camera::kLogicalWidth / 2, y}, kToastSize}, kToastLayer, art::kPanel,
                    {kToastPixels, kSoftWhite, Text::Align::Center, true});
}

GameObject& addSectionPanel(const UiCanvas& canvas, const std::string& name, const UiRect& rect,
                            const std::string& titleKey) {
    GameObject& panel = addPanel(canvas, name, rect, screen_layers::kPanel, art::kPanel);
    // Leaves 20 pixels free at each side and ends 6 + 52 = 58 below the panel's top, so widgets
    // have to start lower than that.
    UiRect title = anchoredIn(rect, Anchor::Top, {rect.size.x - 40, kSectionTitleHeight}, {0, 6});
    addLabel(canvas, name + "Title", title, screen_layers::kPanel + 1, UiCaption::ofKey(titleKey),
             {kSectionTitlePixels, kGoldText, Text::Align::Center, true});
    return panel;
}

UiDropDownPictures standardDropDownPictures() {
    return {art::kDropDownBox, art::kListRow, art::kListRowPicked, art::kScrollUp, art::kScrollDown};
}

UiTogglePictures standardTogglePictures() { return {art::kToggleOn, art::kToggleOff, art::kToggleKnob}; }

}  // namespace tarvenia
