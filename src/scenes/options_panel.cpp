/*
 * Builds the options panel, hidden, and the title-bar gear that opens it. PanelBuilder lays out
 * captioned rows in two columns and hands their widgets to an OptionsController, which taps then
 * call to step a volume, switch the skill, open or close. The controller lives on its own object
 * outside the panel, so hiding the panel leaves it in place. The panel has to be built before the
 * gear, which needs the controller that addOptionsPanel() returns.
 */
#include "scenes/options_panel.h"

#include <string>

#include "art/art_names.h"
#include "art/options_art.h"
#include "menus/options_controller.h"
#include "platform/game.h"
#include "scenes/language_chooser.h"
#include "scenes/screen_prefabs.h"

namespace tarvenia {

namespace {
using namespace options_button;

// Over the pause panel (400) and the restart gate's dialog (500); the open language list on top.
constexpr float kLayer = 600;
// The list drops over neighbouring rows, whose widgets sit at kLayer + 2, so it needs a layer well
// above theirs.
constexpr float kListLayer = 700;

constexpr Vec2 kPanelSize{1040, 600};
constexpr float kPadding = 28;
constexpr float kBackingShare = 0.9f;  // clear of the panel picture's rounded corners
constexpr float kTitleHeight = 60;
constexpr float kTitlePixels = 42;
constexpr float kColumnWidth = 470;
constexpr float kColumnGap = 40;
constexpr float kFirstRowY = 190;
constexpr float kRowHeight = 56;
constexpr float kRowGap = 16;
constexpr float kLabelPixels = 26;
// What is left of kColumnWidth, 470 - 250 = 220, goes to the caption. The volume row's parts are
// fitted to this width, so check them before narrowing it.
constexpr float kControlWidth = 250;  // at the right end of each row
constexpr Vec2 kToggleSize{96, 46};
constexpr Vec2 kArrowSize{40, 40};
constexpr float kArrowGap = 8;  // between each volume arrow and the bar
constexpr Vec2 kVolumeBarSize{80, 20};
constexpr float kVolumeValueWidth = 64;
constexpr Vec2 kSkillButtonSize{200, 52};
constexpr Vec2 kCloseButtonSize{280, 64};
constexpr Vec2 kGearSize{52, 52};
constexpr float kGearGap = 16;
constexpr float kGearIconShare = 0.8f;
constexpr const char* kGearPicture = "options_gear";

const Color kShade = Color::rgb(8, 12, 20, 0.78f);
const Color kBacking = Color::rgb(14, 19, 26);
const Color kLabelColour = Color::rgb(236, 241, 247);

struct Row {
    UiRect label;
    UiRect control;
};

// Row `index` of column 0 (left) or 1 (right).
Row rowAt(int column, int index) {
    // The column centres lie (470 + 40) / 2 = 255 either side of the screen's middle, leaving
    // kColumnGap between the columns. Rows step by 56 + 16 = 72, so row 4 is centred at 190 + 288
    // = 478.
    const float centreX = Camera::kLogicalWidth / 2 + (column == 0 ? -1.0f : 1.0f) * (kColumnWidth + kColumnGap) / 2;
    UiRect row{{centreX, kFirstRowY + float(index) * (kRowHeight + kRowGap)}, {kColumnWidth, kRowHeight}};
    return {anchoredIn(row, Anchor::Left, {kColumnWidth - kControlWidth, kRowHeight}),
            anchoredIn(row, Anchor::Right, {kControlWidth, kRowHeight})};
}

// Holds references only and lives no longer than addOptionsPanel(). Tap actions therefore bind the
// controller itself through an init-capture; capturing `this` would leave them pointing at a
// builder that is gone when the tap comes.
struct PanelBuilder {
    const UiCanvas& canvas;
    GameObject& panel;
    OptionsController& options;

    void label(const Row& row, const std::string& name, const char* key) const {
        addTextPart(canvas, name + "Caption", row.label, kLayer + 2, UiCaption::ofKey(key),
                    {kLabelPixels, kLabelColour, Text::Align::Left, false}, &panel);
    }

    UiToggle* toggle(const Row& row, const char* name, const char* key) const {
        label(row, name, key);
        GameObject& track = addToggle(canvas, name, anchoredIn(row.control, Anchor::Right, kToggleSize), kLayer + 2,
                                      standardTogglePictures(), false);
        // addToggle() is given no parent, so the track is attached here; otherwise it would not be
        // hidden along with the panel. The rating bar and the language chooser are attached in the
        // same way.
        track.setParent(&panel);
        return track.getBehaviour<UiToggle>();
    }

    // Fills the 250-pixel control from the left: the down arrow covers 0 to 40, the bar 48 to 128
    // and the up arrow 136 to 176, while the value takes the last 64, from 186. Only 10 pixels are
    // spare, so widening one part means narrowing another. The bar and value are returned for the
    // controller to keep up to date.
    OptionsController::VolumeRow volume(const Row& row, const std::string& name, const char* key, SoundKind kind,
                                        const char* down, const char* up) const {
        label(row, name, key);
        const UiRect& c = row.control;
        GameObject& less = canvas.quad(down, anchoredIn(c, Anchor::Left, kArrowSize), kLayer + 2, art::kArrowLeft, {}, &panel);
        // `kind` is captured by value, so one function serves both music and effects, each arrow
        // keeping its own sound kind.
        makeTappable(less, [&controller = options, kind] { controller.stepVolume(kind, -1); });
        UiRect bar = anchoredIn(c, Anchor::Left, kVolumeBarSize, {kArrowSize.x + kArrowGap, 0});
        GameObject& track = addRatingBar(canvas, name + "Bar", bar, kLayer + 2, art::kTimeBarTrack, art::kTimeBarFill, 1);
        track.setParent(&panel);
        UiRect moreRect = anchoredIn(c, Anchor::Left, kArrowSize, {bar.right() - c.left() + kArrowGap, 0});
        GameObject& more = canvas.quad(up, moreRect, kLayer + 2, art::kArrowRight, {}, &panel);
        makeTappable(more, [&controller = options, kind] { controller.stepVolume(kind, 1); });
        GameObject& value = addTextPart(canvas, name + "Value", anchoredIn(c, Anchor::Right, {kVolumeValueWidth, kRowHeight}),
                                        kLayer + 2, UiCaption{}, {kLabelPixels, kLabelColour, Text::Align::Right, true},
                                        &panel);
        return {track.getBehaviour<UiRatingBar>(), &value};
    }

    void skill(const Row& row) const {
        label(row, kSkill, "options_skill");
        UiButtonDef def{kSkill, anchoredIn(row.control, Anchor::Right, kSkillButtonSize), kLayer + 2,
                        art::kButtonSecondary, UiCaption{}, {kLabelPixels, kLabelColour, Text::Align::Center, true}};
        def.parent = &panel;
        GameObject& button = addButton(canvas, def, [&controller = options] { controller.switchSkill(); });
        // The button starts with an empty caption that the controller fills in. Its text object is
        // found by the button's name plus "Label", so this suffix must match the one addButton()
        // uses.
        options.skillCaption = canvas.scene().findAny(button.name() + "Label");
    }

    void language(const Row& row) const {
        label(row, kLanguage, "options_language");
        GameObject& box = addLanguageChooser(canvas, kLanguage, anchoredIn(row.control, Anchor::Right, kLanguageChooserSize),
                                             kLayer + 2, kListLayer);
        box.setParent(&panel);
    }
};

void addFrame(const UiCanvas& canvas, GameObject& panel) {
    // Covers the whole screen and takes taps without acting on them, so nothing behind the open
    // panel responds. Only the close button shuts the panel here, not a tap outside it.
    makeTappable(canvas.quad("OptionsShade", fullScreen(), kLayer, "", kShade, &panel));
    UiRect box = anchored(Anchor::Centre, kPanelSize);
    // A plain fill of 936 by 540 behind the 1040 by 600 picture. At full size its square corners
    // would stick out past the picture's rounded ones.
    canvas.quad("OptionsBacking", {box.centre, {box.size.x * kBackingShare, box.size.y * kBackingShare}}, kLayer + 0.5f, "", kBacking, &panel);
    canvas.quad("OptionsBackground", box, kLayer + 1, art::kPanel, {}, &panel);
    UiRect title = anchoredIn(box, Anchor::Top, {box.size.x - 2 * kPadding, kTitleHeight}, {0, kPadding});
    addTextPart(canvas, "OptionsTitle", title, kLayer + 2, UiCaption::ofKey("options_title"),
                {kTitlePixels, Color::rgb(255, 255, 255), Text::Align::Center, true}, &panel);
}

void addCloseButton(const UiCanvas& canvas, GameObject& panel, OptionsController& options) {
    // The same box as in addFrame(), worked out again from kPanelSize, so the button follows the
    // frame when the panel is resized.
    UiRect box = anchored(Anchor::Centre, kPanelSize);
    UiButtonDef def{kClose, anchoredIn(box, Anchor::Bottom, kCloseButtonSize, {0, -kPadding}), kLayer + 2,
                    art::kButtonPrimary, UiCaption::ofKey("options_back")};
    def.parent = &panel;
    addButton(canvas, def, [&options] { options.close(); });
}
}  // namespace

OptionsController& addOptionsPanel(Scene& scene) {
    UiCanvas canvas(scene, UiCanvas::kDefaultDepth, "OptionsCanvas");
    auto& options = scene.create("OptionsController").addBehaviour<OptionsController>();
    GameObject& panel = canvas.group("OptionsPanel");
    // The controller gets its panel and widgets after it has been created, so it can't rely on
    // them while it is being added.
    options.panel = &panel;
    addFrame(canvas, panel);
    const PanelBuilder build{canvas, panel, options};
    options.music = build.volume(rowAt(0, 0), "OptionsMusic", "options_music", SoundKind::Music, kMusicDown, kMusicUp);
    options.effects =
        build.volume(rowAt(0, 1), "OptionsEffects", "options_effects", SoundKind::Effect, kEffectsDown, kEffectsUp);
    options.mute = build.toggle(rowAt(0, 2), kMute, "options_mute");
    options.fullScreen = build.toggle(rowAt(0, 3), kFullScreen, "options_full_screen");
    build.language(rowAt(0, 4));
    options.pathPreview = build.toggle(rowAt(1, 0), kPathPreview, "options_path_preview");
    options.unitNumbers = build.toggle(rowAt(1, 1), kUnitNumbers, "options_unit_numbers");
    options.clearTurnRings = build.toggle(rowAt(1, 2), kClearTurnRings, "options_clear_rings");
    options.rememberMatch = build.toggle(rowAt(1, 3), kRememberMatch, "options_remember_match");
    build.skill(rowAt(1, 4));
    addCloseButton(canvas, panel, options);
    // Hidden last, once the rows are in place and attached, so the widgets parented to the panel
    // disappear with it.
    panel.setActive(false);
    return options;
}

GameObject& addOptionsGear(const UiCanvas& canvas, OptionsController& options) {
    PictureLibrary& pictures = canvas.scene().game().pictures();
    // The picture library belongs to the game rather than the scene, so a second visit finds the
    // gear already registered and must not add its maker again.
    if (!pictures.contains(kGearPicture)) pictures.addMaker(kGearPicture, [] { return drawGearIcon(kGearIconSize); });
    UiRect chooser = titleBarLeftSlot(kLanguageChooserSize);
    // The rect is placed by its centre, hence the half width: the centre is 16 + 26 = 42 pixels
    // right of the language chooser's edge, level with the chooser.
    UiRect rect{{chooser.right() + kGearGap + kGearSize.x / 2, chooser.centre.y}, kGearSize};
    GameObject& gear = canvas.quad(kGear, rect, screen_layers::kTitleBar + 1, art::kButtonSecondary);
    makeTappable(gear, [&options] { options.open(); });
    // Beside the button rather than under it, so the button's own scale leaves the icon alone.
    canvas.quad(std::string(kGear) + "Icon", {rect.centre, {rect.size.x * kGearIconShare, rect.size.y * kGearIconShare}},
                screen_layers::kTitleBar + 2, kGearPicture);
    return gear;
}

}  // namespace tarvenia
