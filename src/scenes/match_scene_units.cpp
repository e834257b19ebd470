#include "art/art_names.h"
#include "match/global_game_manager.h"
#include "names/game_names.h"
#include "names/game_tags.h"
#include "play/player_controller.h"
#include "scenes/match_scene_parts.h"
#include "scenes/piece_prefabs.h"

namespace tarvenia::match_layout {

namespace {
constexpr float kBenchY = -11.6f;    // units wait below the pitch until they glide in
constexpr Vec3 kBallStart{0, -0.81f, kPieceZ};

struct SideLayout {
    const char* tag;
    const char* prefix;
    float benchX;  // first bench spot; the others follow towards the halfway line
    float step;
};
constexpr SideLayout kSides[] = {{side::kPlayer, "P1-Unit-", -14, 1.8f},
                                 {side::kPlayer2, "P2-Unit-", 14, -1.8f},
                                 {side::kOpponent, "CPU-Unit-", 14, -1.8f}};
}  // namespace

void addTeams(Scene& scene, GlobalGameManager& manager) {
    std::vector<GameObject*>* lists[] = {&manager.playerUnits, &manager.player2Units, &manager.OpponentUnits};
    for (int s = 0; s < 3; ++s) {
        const SideLayout& side = kSides[s];
        for (int i = 0; i < kUnitsPerSide; ++i) {
            Vec2 bench{side.benchX + side.step * float(i), kBenchY};
            lists[s]->push_back(&pieces::addUnit(scene, side.prefix + std::to_string(i), side.tag, bench));
        }
    }
}

void addBall(Scene& scene, GlobalGameManager& manager) {
    manager.ballTrail = pieces::addBall(scene, kBallStart).trail;
}

void addAimMarkers(Scene& scene) {
    GameObject& begin = scene.create("MouseHelperBegin");
    begin.setTag(tag::kMouseHelperBegin);
    begin.addBehaviour<mouseFollow>();
    GameObject& end = scene.create("MouseHelperEnd");
    end.setTag(tag::kMouseHelperEnd);

    // The aim pieces live in a frame mirrored in y: there the orientation the controller gives
    // them turns their art towards the pull (fan) and, with the arrow's negative scale, the shot.
    GameObject& space = scene.create("AimSpace");
    space.setLocalScale({1, -1, 1});
    GameObject& fan = addQuad(scene, "HelperArrow", {0, 0, 0}, {1, 1}, art::kAimFanCentred, Color{}, &space);
    fan.setTag(tag::kHelperArrow);
    fan.renderer()->visible = false;
    GameObject& pivot = scene.create("AimPivot", &fan);
    pivot.setTag(tag::kAimPivot);
    GameObject& circle = addQuad(scene, "ShootCircle", {0, 0, 0}, {0.35f, 0.35f}, art::kPowerCircle, Color{}, &space);
    circle.setTag(tag::kShootCircle);
    circle.renderer()->visible = false;
    GameObject& arrow = scene.create("AimArrow", &space);
    arrow.setTag(tag::kAimArrow);
    GameObject& body = addQuad(scene, "AimArrowBody", {0.5f, 0, -0.02f}, {1, 0.45f}, art::kAimArrow, Color{}, &arrow);
    body.setTag(tag::kAimArrowBody);
    body.renderer()->visible = false;
}

}  // namespace tarvenia::match_layout
