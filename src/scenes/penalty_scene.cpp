/*
 * Builds the penalty shootout scene: a unit for each of three sides, the ball, a pitch with its
 * one goal at the +x end, and the board that shows the kicks. buildPenaltyScene creates the
 * GlobalGameManager first and hands it to the steps that store pointers in it or read them back.
 * The shootout's controller and the manager then refer to each other, while the caption on the
 * same object gets the board's labels. Here the league changes only the look and the pause menus,
 * never the positions.
 */
#include "scenes/penalty_scene.h"

#include <string>
#include <vector>

#include "art/art_names.h"
#include "art/penalty_art.h"
#include "match/global_game_manager.h"
#include "menus/pause_menu.h"
#include "names/game_names.h"
#include "names/game_tags.h"
#include "scenes/match_scene.h"
#include "scenes/match_scene_parts.h"
#include "scenes/match_scene_pause.h"
#include "scenes/penalty_scene_parts.h"
#include "teams/goal_keeper_controller.h"
#include "teams/penalty_caption.h"
#include "teams/penalty_controller.h"

namespace tarvenia {

namespace {
using namespace match_layout;

// The units wait below the pitch and glide onto their spots when the scene starts.
constexpr float kBenchY = -11.6f;
// Level with the middle of the goal mouth, (2.7 + -4.7) / 2 = -1, and 10.8 units short of the goal
// line at x 15.8.
constexpr Vec3 kBallSpot{5, -1, kPieceZ};
constexpr Vec3 kHelperArrowAt{11.4f, -1, kPieceZ - 0.05f};
constexpr Vec2 kHelperArrowSize{1.1f, 3.6f};

// `list` is a pointer to member: it names which of the manager's unit lists the row's unit joins,
// so the loop needs no branch on the side.
struct TakingPart {
    const char* name;
    const char* tag;
    float benchX;
    std::vector<GameObject*> GlobalGameManager::*list;
};
// The tag also decides the behaviours: addUnit gives side::kOpponent an OpponentUnitController,
// and the other two a playerController with a playerColliderManager.
constexpr TakingPart kTakingPart[] = {{"P1-Unit-0", side::kPlayer, -2, &GlobalGameManager::playerUnits},
                                      {"P2-Unit-0", side::kPlayer2, 2, &GlobalGameManager::player2Units},
                                      {"CPU-Unit-0", side::kOpponent, 2, &GlobalGameManager::OpponentUnits}};

// One unit a side takes part; each keeps goal on the other side's kicks.
void addKickersAndKeepers(Scene& scene, GlobalGameManager& manager) {
    for (const TakingPart& part : kTakingPart) {
        GameObject& unit = pieces::addUnit(scene, part.name, part.tag, {part.benchX, kBenchY});
        unit.addBehaviour<GoalKeeperController>();
        (manager.*part.list).push_back(&unit);
    }
}

void addCameraAndHint(Scene& scene) {
    GameObject& camera = scene.create("Main Camera");
    camera.setTag(tag::kMainCamera);
    camera.setLocalPosition(scene.camera().position);
    GameObject& arrow = addQuad(scene, "PenaltyHelperArrow", kHelperArrowAt, kHelperArrowSize, art::kPenaltyHelperArrow);
    arrow.setTag(tag::kPenaltyHelperArrow);
}

void addShootout(Scene& scene, GlobalGameManager& manager, const PenaltyField& field) {
    GameObject& owner = scene.create("PenaltyController");
    owner.setTag(tag::kPenaltyController);
    auto& shootout = owner.addBehaviour<PenaltyController>();
    shootout.resultMat = {art::kPenaltyLightEmpty, art::kPenaltyLightScored, art::kPenaltyLightMissed};
    shootout.playerGoalTrigger = field.playerGoalTrigger;
    shootout.opponentGoalTrigger = field.opponentGoalTrigger;
    shootout.gameController = &manager.object();
    manager.penaltyController = &owner;

    PenaltyBoard board = addPenaltyBoard(scene);
    shootout.player1Lights = board.player1Lights;
    shootout.player2Lights = board.player2Lights;
    auto& caption = owner.addBehaviour<PenaltyCaption>();
    caption.board = board.root;
    caption.titleText = board.title;
    caption.kickCount = board.kickCount;
    caption.firstSideName = board.firstSideName;
    caption.secondSideName = board.secondSideName;
    caption.firstSideTally = board.firstSideTally;
    caption.secondSideTally = board.secondSideTally;
    caption.turnText = board.turnText;
    caption.hintText = board.hintText;
    // These four pointers are read from the manager at this moment, so whatever sets them has to
    // run before addShootout.
    caption.hiddenInShootout = {manager.p1TimeBar, manager.p2TimeBar, manager.p1FormationButton,
                                manager.p2FormationButton};
}
}  // namespace

// The order carries data: the field's two triggers must exist before addShootout passes them on.
// Bodies are added in this order too, and physics steps depend on it, so keep it when adding a
// step.
void buildPenaltyScene(Scene& scene, int league) {
    GlobalGameManager& manager = addMatchController(scene);
    LeagueLook look = leagueLook(league);
    PenaltyField field = addPenaltyField(scene, look);
    addKickersAndKeepers(scene, manager);
    manager.ballTrail = pieces::addBall(scene, kBallSpot).trail;
    addAimMarkers(scene);
    addCameraAndHint(scene);
    addHud(scene, manager, look);
    addShootout(scene, manager, field);
    addResultPanel(scene, manager, ResultSummary::ShootOut);
    addGoalBanner(scene, manager);
    addPauseMenus(scene, manager, league, kAllLeagues);
    addSideControllers(scene);
}

}  // namespace tarvenia
