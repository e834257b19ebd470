#include "art/art_names.h"
#include "names/game_tags.h"
#include "platform/physics.h"
#include "scenes/penalty_scene_parts.h"
#include "scenes/piece_prefabs.h"

namespace tarvenia::match_layout {

namespace {
using namespace pieces;

constexpr float kFrameMargin = 1.2f;
constexpr Vec2 kPitchSize{32, 20};  // as in a match, so the rails meet the painted lines
constexpr float kPitchCentreY = -1;
constexpr float kBasketCentreX = -16.8f;  // where the computer would aim in open play
constexpr float kRailBounce = 0.75f;
constexpr float kRailFriction = 0.1f;

// The -x end, rail to rail with no goal in it.
void addClosedEnd(Scene& scene) {
    WallDef rail{.points = {{0, kWallTop}, {-kWallX, kWallTop}, {-kWallX, kWallBottom}, {0, kWallBottom}},
                 .restitution = kRailBounce,
                 .friction = kRailFriction};
    scene.addBody(scene.create("WallsLeft"), rail.body());
}
}  // namespace

PenaltyField addPenaltyField(Scene& scene, const LeagueLook& look) {
    float height = kWallTop - kWallBottom, centreY = (kWallTop + kWallBottom) / 2;
    addQuad(scene, "Table", {0, centreY, kFieldZ + 0.1f}, {2 * kGoalBack + 2 * kFrameMargin, height + 2 * kFrameMargin},
            "", look.table);
    addQuad(scene, "Pitch", {0, kPitchCentreY, kFieldZ}, kPitchSize, art::kPitch);
    addClosedEnd(scene);
    addEndWalls(scene, "WallsRight", 1);

    PenaltyField field{};
    field.opponentGoalTrigger = &addGoal(scene, {1, "OpponentGoalTrigger", tag::kOpponentGoalTrigger});
    field.playerGoalTrigger = &addGoalTrigger(scene, {1, "PlayerGoalTrigger", tag::kPlayerGoalTrigger});
    GameObject& basket = scene.create("PlayerBasketCenter");
    basket.setTag(tag::kPlayerBasketCenter);
    basket.setLocalPosition({kBasketCentreX, (kMouthTop + kMouthBottom) / 2, kPieceZ});
    return field;
}

}  // namespace tarvenia::match_layout
