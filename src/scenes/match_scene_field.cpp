/*
 * Lays out the still parts of a match: the table, the pitch, the end walls, both goals and the
 * basket point. Nothing is handed back to the caller; the goals and the basket carry tags by which
 * other code can find them. Sides are given as -1 for left and 1 for right.
 */
#include "art/art_names.h"
#include "match/soccer_field_bg_controller.h"
#include "names/game_tags.h"
#include "scenes/match_scene_parts.h"
#include "scenes/piece_prefabs.h"

namespace tarvenia::match_layout {

namespace {
using namespace pieces;

constexpr float kFrameMargin = 1.2f;
// The pitch picture covers x -16..16 and y -11..9, so its painted rail meets the walls.
constexpr Vec2 kPitchSize{32, 20};
constexpr float kPitchCentreY = -1;
constexpr float kBasketCentreX = -16.8f;
}  // namespace

void addField(Scene& scene, const LeagueLook& look) {
    float height = kWallTop - kWallBottom, centreY = (kWallTop + kWallBottom) / 2;
    // Lies 0.1 behind the pitch and reaches 1.2 past the walls and goal backs on every side, which
    // leaves a visible frame.
    addQuad(scene, "Table", {0, centreY, kFieldZ + 0.1f},
            {2 * kGoalBack + 2 * kFrameMargin, height + 2 * kFrameMargin}, "", look.table);
    GameObject& pitch = addQuad(scene, "Pitch", {0, kPitchCentreY, kFieldZ}, kPitchSize, art::kPitch);
    auto& fieldLook = pitch.addBehaviour<SoccerFieldBgController>();
    fieldLook.availableFields.assign(art::kFieldLooks.begin(), art::kFieldLooks.end());
    fieldLook.pitch = &pitch;

    addEndWalls(scene, "WallsLeft", -1);
    addEndWalls(scene, "WallsRight", 1);

    addGoal(scene, {-1, "PlayerGoalTrigger", tag::kPlayerGoalTrigger});
    addGoal(scene, {1, "OpponentGoalTrigger", tag::kOpponentGoalTrigger});
    // A bare point with no picture, 0.8 beyond the pitch's left edge at -16 and level with the
    // middle of the goal mouth.
    GameObject& basket = scene.create("PlayerBasketCenter");
    basket.setTag(tag::kPlayerBasketCenter);
    basket.setLocalPosition({kBasketCentreX, (kMouthTop + kMouthBottom) / 2, kPieceZ});
}

}  // namespace tarvenia::match_layout
