// The bracket picture: for every level a column of badge places in each half of the screen, an
// empty ring where a place is still open, the team's name under its badge, a gold ring on the
// player's team, and lines from every place to the place its match's winner takes.
#include <cmath>
#include <string>

#include "competitions/bracket_slot.h"
#include "competitions/tournament_manager.h"
#include "platform/ui/ui_text.h"
#include "scenes/tournament_scene_parts.h"

namespace tarvenia::tournament_layout {

namespace {
// The bracket's band of the screen, and each level's column, counted in from the screen's edge.
constexpr float kBracketTop = 116;
constexpr float kBracketBottom = 604;
constexpr float kColumnX[bracket_level::kCount] = {62, 196, 330, 468, Camera::kLogicalWidth / 2};
constexpr float kBadgeSize[bracket_level::kCount] = {38, 46, 54, 66, 104};
constexpr float kCentreY = (kBracketTop + kBracketBottom) / 2;

constexpr float kNameGap = 3;  // pixels between a badge and its name
constexpr float kNameHeight[bracket_level::kCount] = {13, 14, 15, 17, 24};
constexpr float kNameWidth[bracket_level::kCount] = {118, 124, 128, 150, 240};
constexpr float kRingWidth = 4;   // the road ring shows this far around the badge
constexpr float kLineWidth = 3;
constexpr float kLineGap = 4;     // lines stop short of the badges

constexpr float kLayerLines = 2;
constexpr float kLayerOpenPlace = 3;
constexpr float kLayerRoadRing = 4;
constexpr float kLayerBadge = 5;

const Color kOpenPlace = Color::rgb(255, 255, 255, 0.07f);
const Color kOpenPlaceRim = Color::rgb(150, 165, 185, 0.45f);
const Color kRoadRing = Color::rgb(255, 196, 40);
const Color kNameColour = Color::rgb(226, 232, 240);
const Color kUndecidedLine = Color::rgb(120, 134, 150, 0.55f);

const char* const kLevelLetters[bracket_level::kCount] = {"A", "B", "C", "D", "E"};

bool onLeftHalf(int level, int slot) { return slot < slotsAtLevel(level) / 2; }

GameObject& addDisc(const UiCanvas& canvas, const std::string& name, Vec2 centre, float size, float layer,
                    Color colour, const std::string& picture = "") {
    GameObject& disc = canvas.quad(name, {centre, {size, size}}, layer, picture, colour);
    disc.renderer()->shape = Renderer::Shape::Disc;
    return disc;
}

GameObject& addLine(const UiCanvas& canvas, const std::string& name, Vec2 from, Vec2 to) {
    Vec2 centre{(from.x + to.x) / 2, (from.y + to.y) / 2};
    Vec2 size{std::abs(to.x - from.x) + kLineWidth, std::abs(to.y - from.y) + kLineWidth};
    return canvas.quad(name, {centre, size}, kLayerLines, "", kUndecidedLine);
}

std::vector<GameObject*>& slotsOf(TournamentManager& manager, int level) {
    std::vector<GameObject*>* columns[] = {&manager.LevelATeams, &manager.LevelBTeams, &manager.LevelCTeams,
                                           &manager.LevelDTeams, &manager.LevelETeams};
    return *columns[level];
}

BracketSlot& addSlot(const UiCanvas& canvas, int level, int slot) {
    const std::string name = std::string("Level") + kLevelLetters[level] + "Team" + std::to_string(slot);
    const Vec2 centre = slotCentre(level, slot);
    const float size = badgeSize(level);
    addDisc(canvas, name + "Open", centre, size + 2, kLayerOpenPlace - 0.5f, kOpenPlaceRim);
    addDisc(canvas, name + "OpenInside", centre, size - 2, kLayerOpenPlace, kOpenPlace);
    GameObject& ring = addDisc(canvas, name + "Road", centre, size + 2 * kRingWidth, kLayerRoadRing, kRoadRing);
    ring.setActive(false);

    GameObject& badge = addDisc(canvas, name, centre, size, kLayerBadge, {});
    auto& place = badge.addBehaviour<BracketSlot>();
    place.roadMarker = &ring;
    UiRect nameRect{{centre.x, centre.y + size / 2 + kNameGap + kNameHeight[level] / 2},
                    {kNameWidth[level], kNameHeight[level] + 2}};
    UiTextStyle style{kNameHeight[level], kNameColour, Text::Align::Center, level == bracket_level::kE};
    place.nameLabel = &addTextPart(canvas, name + "Name", nameRect, kLayerBadge, {}, style);
    if (level != bracket_level::kA) {
        badge.setActive(false);
        place.nameLabel->setActive(false);
    }
    return place;
}

// The elbow out of a place to the middle between the columns and along to its match's height,
// and the last stretch from there into the next place, which belongs to that place.
void addLinesToNext(const UiCanvas& canvas, TournamentManager& manager, int level, int slot) {
    BracketSlot& from = *slotsOf(manager, level)[std::size_t(slot)]->getBehaviour<BracketSlot>();
    BracketSlot& to = *slotsOf(manager, level + 1)[std::size_t(slot / 2)]->getBehaviour<BracketSlot>();
    const Vec2 a = slotCentre(level, slot);
    const Vec2 b = slotCentre(level + 1, slot / 2);
    const float dir = b.x > a.x ? 1.0f : -1.0f;
    const Vec2 start{a.x + dir * (badgeSize(level) / 2 + kLineGap), a.y};
    const Vec2 end{b.x - dir * (badgeSize(level + 1) / 2 + kLineGap), b.y};
    const std::string name = from.object().name() + "Line";
    if (level + 1 == bracket_level::kE) {
        // The finalists face each other across the champion's place.
        from.winnerLine.push_back(&addLine(canvas, name, start, end));
        return;
    }
    const float middleX = (a.x + b.x) / 2;
    from.winnerLine.push_back(&addLine(canvas, name, start, {middleX, a.y}));
    from.winnerLine.push_back(&addLine(canvas, name + "Join", {middleX, a.y}, {middleX, b.y}));
    if (slot % 2 == 0) to.arrivalLine = &addLine(canvas, to.object().name() + "Arrival", {middleX, b.y}, end);
}
}  // namespace

Vec2 slotCentre(int level, int slot) {
    if (level == bracket_level::kE) return {kColumnX[level], kCentreY};
    const int perHalf = slotsAtLevel(level) / 2;
    const bool left = onLeftHalf(level, slot);
    const float pitch = (kBracketBottom - kBracketTop) / float(perHalf);
    const float x = left ? kColumnX[level] : Camera::kLogicalWidth - kColumnX[level];
    return {x, kBracketTop + (float(slot % perHalf) + 0.5f) * pitch};
}

float badgeSize(int level) { return kBadgeSize[level]; }

void addBracket(const UiCanvas& canvas, TournamentManager& manager) {
    for (int level = bracket_level::kA; level <= bracket_level::kE; ++level)
        for (int slot = 0; slot < slotsAtLevel(level); ++slot)
            slotsOf(manager, level).push_back(&addSlot(canvas, level, slot).object());
    for (int level = bracket_level::kA; level < bracket_level::kE; ++level)
        for (int slot = 0; slot < slotsAtLevel(level); ++slot) addLinesToNext(canvas, manager, level, slot);
}

}  // namespace tarvenia::tournament_layout
