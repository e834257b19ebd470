/*
 * Adds the optional match helpers to a scene whose teams already stand. The stored options are
 * read once, while the scene is built, and each one switched on runs its own builder. The path
 * preview makes a pool of hidden dots for ShotPreview, the unit numbers hang a disc and a label on
 * every unit, and the turn rings only swap the picture of rings the units already have. The
 * numbers are filled in later, at the start step, because the units are not numbered yet when the
 * labels are made.
 */
#include "scenes/match_assists.h"

#include <string>
#include <vector>

#include "art/aim_art.h"
#include "art/options_art.h"
#include "match/game_options.h"
#include "match/global_game_manager.h"
#include "platform/game.h"
#include "play/shot_preview.h"
#include "scenes/match_scene_parts.h"
#include "teams/numbered_unit.h"

namespace tarvenia {

namespace {
constexpr std::uint32_t kOkabeItoBlue = 0x0072B2;
constexpr std::uint32_t kOkabeItoOrange = 0xE69F00;

constexpr int kPathDots = 40;
constexpr float kDotSize = 0.22f;
constexpr float kEndMarkSize = 0.5f;
const Color kDotColour = Color::rgb(255, 255, 255, 0.85f);
const Color kEndMarkColour = Color::rgb(255, 255, 255, 0.95f);

// In the unit's own scale: a dark disc under the number, both just in front of the badge.
constexpr Vec2 kNumberBacking{0.46f, 0.46f};
// Smaller z is nearer the camera, so the number at -0.08 is drawn before its disc at -0.04, and
// both before the badge.
constexpr float kBackingLift = -0.04f;
constexpr float kNumberLift = -0.08f;
constexpr float kNumberHeight = 0.62f;  // field units
const Color kBackingColour = Color::rgb(16, 20, 28, 0.7f);
const Color kNumberColour = Color::rgb(255, 255, 255);

constexpr const char* kRingChild = "SelectionCircle";

// Writes each unit's number once the side controllers have numbered them.
class UnitNumberLabels : public Behaviour {
public:
    std::vector<std::pair<GameObject*, GameObject*>> labels;  // unit, its label

    // Reads the numbers a single time; a unitIndex changed after this step would not reach the
    // label.
    void onStart() override {
        for (auto [unit, label] : labels) label->text()->text = "<b>" + std::to_string(numberOf(*unit)) + "</b>";
    }

private:
    // The number sits on whichever behaviour derives from NumberedUnit, so the first one that
    // casts gives it; a unit with none shows 0.
    static int numberOf(const GameObject& unit) {
        for (const auto& behaviour : unit.behaviours())
            if (auto* numbered = dynamic_cast<const NumberedUnit*>(behaviour.get())) return numbered->unitIndex;
        return 0;
    }
};

void addPathPreview(Scene& scene) {
    GameObject& holder = scene.create(kShotPreviewName);
    auto& preview = holder.addBehaviour<ShotPreview>();
    for (int i = 0; i < kPathDots; ++i) {
        // The last of the 40 dots, i = 39, is the larger end mark, so the order of preview.dots
        // matters: the end mark has to stay at the back.
        const bool end = i + 1 == kPathDots;
        float size = end ? kEndMarkSize : kDotSize;
        GameObject& dot = match_layout::addQuad(scene, "ShotPreviewDot-" + std::to_string(i + 1), {}, {size, size}, "",
                                                end ? kEndMarkColour : kDotColour, &holder);
        dot.renderer()->shape = Renderer::Shape::Disc;
        dot.renderer()->visible = false;
        preview.dots.push_back(&dot);
    }
}

void addUnitNumbers(Scene& scene, const GlobalGameManager& manager) {
    auto& numbers = scene.create("UnitNumbers").addBehaviour<UnitNumberLabels>();
    // The second side's units may be in either of the last two lists, so both are walked; an empty
    // list adds nothing.
    for (const auto* side : {&manager.playerUnits, &manager.player2Units, &manager.OpponentUnits})
        for (GameObject* unit : *side) {
            const std::string name = unit->name() + "Number";
            match_layout::addQuad(scene, name + "Backing", {0, 0, kBackingLift}, kNumberBacking, "", kBackingColour, unit)
                .renderer()->shape = Renderer::Shape::Disc;
            GameObject& label = match_layout::addLabel(scene, name, {0, 0, kNumberLift}, "", kNumberHeight, unit,
                                                       kNumberColour);
            numbers.labels.emplace_back(unit, &label);
        }
}

// Looks at the direct children only and skips a ring that has no renderer. The units must have
// their rings by now, as one added later would keep its own picture.
void paintRings(const std::vector<GameObject*>& units, const char* picture) {
    for (GameObject* unit : units)
        for (GameObject* child : unit->children())
            if (child->name() == kRingChild && child->renderer()) child->renderer()->picture = picture;
}

void addClearTurnRings(Scene& scene, const GlobalGameManager& manager) {
    PictureLibrary& pictures = scene.game().pictures();
    // The library belongs to the game and outlasts this scene, so a later match finds the names
    // already there and does not register them again.
    if (!pictures.contains(kFirstSideTurnRing))
        pictures.addMaker(kFirstSideTurnRing, [] { return drawTurnRing(kSelectionRingSize, kOkabeItoBlue); });
    if (!pictures.contains(kSecondSideTurnRing))
        pictures.addMaker(kSecondSideTurnRing, [] { return drawTurnRing(kSelectionRingSize, kOkabeItoOrange); });
    paintRings(manager.playerUnits, kFirstSideTurnRing);
    paintRings(manager.player2Units, kSecondSideTurnRing);
    paintRings(manager.OpponentUnits, kSecondSideTurnRing);
}
}  // namespace

void addMatchAssists(Scene& scene, GlobalGameManager& manager) {
    const GameOptions options = readGameOptions(scene.game().prefs());
    if (options.pathPreview) addPathPreview(scene);
    if (options.unitNumbers) addUnitNumbers(scene, manager);
    if (options.clearTurnRings) addClearTurnRings(scene, manager);
}

}  // namespace tarvenia
