#include "scenes/match_scene.h"

#include "art/art_names.h"
#include "i18n/game_multi_lang.h"
#include "match/global_game_manager.h"
#include "names/game_names.h"
#include "names/game_tags.h"
#include "online/online_play.h"
#include "scenes/game_assets.h"
#include "scenes/match_assists.h"
#include "scenes/match_scene_parts.h"
#include "scenes/match_scene_pause.h"
#include "scenes/online_match_panel.h"
#include "scenes/screen_prefabs.h"
#include "teams/opponent_ai.h"
#include "teams/player_ai.h"
#include "teams/teams_manager.h"

namespace tarvenia {

namespace {
constexpr float kCameraDistance = 10.5f;  // so that 10 units in front of the camera is the piece plane
constexpr float kCameraY = -0.3f;
constexpr float kViewHalfHeight = 11.4f;  // the pitch with its frame, and the HUD above it

const SoundClip* clip(Scene& scene, const char* name) { return scene.game().sounds().find(name); }

void addSounds(Scene& scene, GlobalGameManager& m) {
    m.startWistle = clip(scene, art::kStartWhistle);
    m.finishWistle = clip(scene, art::kEndWhistle);
    m.goalSfx = {clip(scene, art::kGoalCheer)};
    m.goalHappenedSfx = {clip(scene, art::kCrowdChant1)};
    for (const char* name : art::kCrowdChants) m.crowdChants.push_back(clip(scene, name));
}
}  // namespace

GlobalGameManager& addMatchController(Scene& scene) {
    using namespace match_layout;
    // A match started straight from the command line has no configured badge list yet.
    availableTeamPictures(scene.game());
    Camera& camera = scene.camera();
    camera.orthographic = true;
    camera.orthographicSize = kViewHalfHeight;
    camera.position = {0, kCameraY, kPieceZ - kCameraDistance};

    // The texts load first, so that every label reads its own; then the controller, whose set-up
    // runs before every other object's load step.
    addLanguageHolder(scene);
    GameObject& controller = scene.create("GameController");
    controller.setTag(tag::kGameController);
    TapScreen& taps = addTapScreen(controller, tap_family::matchFlow, resultPanelRows());
    taps.loadSettings = {.timeScale = 1, .fixedStep = kGameFixedStep};
    auto& manager = controller.addBehaviour<GlobalGameManager>();
    addSounds(scene, manager);
    manager.teamSettings = TeamsManager::getTeamSettings;
    return manager;
}

void addSideControllers(Scene& scene) {
    GameObject& playerAI = scene.create("PlayerAI");
    playerAI.setTag(tag::kPlayerAI);
    playerAI.addBehaviour<PlayerAI>();
    GameObject& opponentAI = scene.create("OpponentAI");
    opponentAI.setTag(tag::kOpponentAI);
    opponentAI.addBehaviour<OpponentAI>();
}

void buildMatchScene(Scene& scene, int league) {
    using namespace match_layout;
    GlobalGameManager& manager = addMatchController(scene);
    LeagueLook look = leagueLook(league);
    addField(scene, look);
    addTeams(scene, manager);
    addBall(scene, manager);
    addAimMarkers(scene);
    addHud(scene, manager, look);
    addResultPanel(scene, manager, ResultSummary::Match);
    addGoalBanner(scene, manager);
    addRestartGate(scene, addPauseMenus(scene, manager, league, matchPauseVariant(league)), league);
    addSideControllers(scene);
    addMatchAssists(scene, manager);
    if (scene.game().state<OnlinePlay>().active) addOnlineEndPanel(scene);
}

}  // namespace tarvenia
