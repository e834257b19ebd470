#include "teams/goal_keeper_controller.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "match/match_state.h"
#include "names/game_names.h"
#include "names/game_tags.h"
#include "platform/game.h"
#include "platform/glide.h"
#include "platform/scene.h"
#include "teams/penalty_controller.h"

namespace tarvenia {

namespace {
constexpr float kGoalLineX = 13;  // the keeper's spot's x
constexpr Vec3 kKeeperSpot{kGoalLineX, -1, -0.5f};
constexpr float kSweepReach = 4;  // the automatic keeper crosses y = 0 by up to this much
constexpr float kLowestDrag = -7;
constexpr float kHighestDrag = 6;
constexpr float kPieceZ = -0.5f;
// The distance from the camera at which a pointer meets the field, from the pointer's height.
constexpr float kDepthPerPixel = 1.0f / 37;
constexpr float kDepthAtTop = 19;

// Where a press that may start a drag happened this frame: a moving first finger, else a click.
std::optional<Vec2> pressedPoint(const InputState& input) {
    if (!input.touches.empty() && input.touches.front().phase == TouchPhase::Moved) return input.touches.front().position;
    if (input.primaryDown) return input.pointer;
    return std::nullopt;
}

bool pointerHeld(const InputState& input) { return !input.touches.empty() || input.primaryHeld; }

Vec2 pointerNow(const InputState& input) {
    return input.touches.empty() ? input.pointer : input.touches.front().position;
}
}  // namespace

void GoalKeeperController::onLoad() {
    penaltyHelperArrow = scene().findWithTag(tag::kPenaltyHelperArrow);
    if (scene().findWithTag(tag::kMainCamera)) cam = &scene().camera();
    if (!game().state<MatchState>().isPenaltyKick) {
        switchedOff_ = true;
        return;
    }
    setShown(penaltyHelperArrow, false);
    startTask(startAfterDelay());
}

Task GoalKeeperController::startAfterDelay() {
    co_await waitSeconds(startDelay);
    canMove = true;
}

bool GoalKeeperController::manualKeeper() const { return object().tag() == side::kPlayer; }

// Odd rounds are the first side's kicks, so the second side keeps goal; even rounds the other way.
bool GoalKeeperController::keepsGoalThisRound() const {
    const std::string& tag = object().tag();
    if (firstSideKicks(game().state<PenaltyState>().penaltyRound)) return tag == side::kOpponent || tag == side::kPlayer2;
    return tag == side::kPlayer;
}

void GoalKeeperController::update() {
    if (switchedOff_) return;
    isGoalkeeper = keepsGoalThisRound();
    const MatchState& match = game().state<MatchState>();
    if (!isGoalkeeper || !canMove || match.goalHappened || match.gameIsFinished) return;
    // A unit still gliding onto the keeper's spot (its collider off meanwhile) is not there yet.
    if (!object().colliderEnabled()) return;
    if (manualKeeper())
        manualStep();
    else
        startTask(automaticGlide());
}

// One sweep to the other side of the goal's middle, then the next one may start. A sweep ends
// early when the round changes, so it never pulls a unit off its way to the kicker's spot.
Task GoalKeeperController::automaticGlide() {
    canMove = false;
    Vec3 from = object().position();
    float reach = std::fabs(game().random().rangeFloat(-kSweepReach, kSweepReach));
    float toY = from.y < 0 ? reach : -reach;
    GlideProgress progress(moveSpeed, GlideEnd::AtOne);
    do {
        if (!keepsGoalThisRound()) break;
        float s = progress.advance(game().deltaTime(), smoothstep01);
        object().setPosition({kGoalLineX, from.y * (1 - s) + toY * s, from.z});
        co_await nextFrame();
    } while (!progress.arrived());
    canMove = true;
}

void GoalKeeperController::manualStep() {
    setShown(penaltyHelperArrow, !showOnceFlag);
    std::optional<Vec2> pressed = pressedPoint(game().input());
    if (!pressed || !cam) return;
    std::optional<RayHit> hit = scene().raycast(cam->screenPointToRay(pressed->x, pressed->y));
    if (!hit) return;
    game().log().debug("objectHit: {}", hit->object->name());
    bool onThisUnit = hit->object->tag() == side::kPlayer && hit->object->name() == object().name();
    if (onThisUnit && !dragging_) startTask(drag());
}

// Follows the pointer along the goal line while this unit keeps goal; back on the spot whenever
// the pointer is let go.
Task GoalKeeperController::drag() {
    dragging_ = true;
    while (keepsGoalThisRound()) {
        const InputState& input = game().input();
        Vec2 at = pointerNow(input);
        Vec3 point = cam->screenToWorld(at.x, at.y, at.y * kDepthPerPixel + kDepthAtTop);
        game().log().debug("Drag Player pos: ({}, {}, {})", point.x, point.y, point.z);
        _Pos = {kGoalLineX, std::clamp(point.y, kLowestDrag, kHighestDrag), kPieceZ};
        object().setPosition(_Pos);
        showOnceFlag = true;
        if (!pointerHeld(input)) object().setPosition(kKeeperSpot);
        co_await nextFrame();
    }
    dragging_ = false;
}

}  // namespace tarvenia
