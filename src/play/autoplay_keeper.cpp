#include "play/autoplay_keeper.h"

#include <algorithm>

#include "match/match_state.h"
#include "names/game_names.h"
#include "names/game_tags.h"
#include "platform/game.h"
#include "platform/scene.h"
#include "teams/goal_keeper_controller.h"

namespace tarvenia {

namespace {
constexpr float kGoalLineX = 13;
constexpr float kKeeperSpotY = -1;
constexpr float kPieceZ = -0.5f;
constexpr int kThinkFramesMin = 10;  // a person sees the hint and reaches for the keeper
constexpr int kThinkFramesMax = 40;
constexpr int kQuickFramesMin = 3;  // and faster when the ball is already struck
constexpr int kQuickFramesMax = 10;
constexpr float kGuessReach = 2.2f;   // where it waits, either side of the keeper's spot
constexpr float kMisreading = 1.6f;   // its reading of the ball's path is off by up to this
constexpr int kReactionFramesMin = 6;  // frames from the kick until it reads the ball's path
constexpr int kReactionFramesMax = 18;
constexpr float kHandSpeed = 0.22f;   // field units a frame the pointer moves along the goal line
constexpr float kStruckSpeed = 0.05f;  // field units a frame towards the goal: the ball is on its way
constexpr float kHighestAim = 5.5f;
constexpr float kLowestAim = -6.5f;

// The first side's keeper when it may be dragged now: keeping goal, past its start delay, on its
// spot (its collider is off while it glides there) and no goal or end being shown.
const GameObject* draggableKeeper(const Scene& scene) {
    const MatchState& match = scene.game().state<MatchState>();
    if (!match.isPenaltyKick || match.goalHappened || match.gameIsFinished) return nullptr;
    for (const GameObject* unit : scene.findAllWithTag(side::kPlayer)) {
        const auto* keeper = unit->getBehaviour<GoalKeeperController>();
        if (keeper && keeper->isGoalkeeper && keeper->canMove && unit->colliderEnabled()) return unit;
    }
    return nullptr;
}

Vec2 screenPoint(const Scene& scene, Vec3 world) {
    auto s = scene.camera().worldToScreen(world);
    return s ? Vec2{s->x, s->y} : Vec2{};
}

const GameObject* ballOf(const Scene& scene) { return scene.findWithTag(tag::kBall); }
}  // namespace

bool AutoKeeper::poll(InputState& state, const Scene& scene, Random& random) {
    const GameObject* keeper = draggableKeeper(scene);
    switch (phase_) {
        case Phase::Idle:
            if (!keeper) return false;
            phase_ = Phase::Thinking;
            countdown_ = scene.game().state<MatchState>().shootHappened
                             ? random.rangeInt(kQuickFramesMin, kQuickFramesMax)
                             : random.rangeInt(kThinkFramesMin, kThinkFramesMax);
            return true;
        case Phase::Thinking:
            if (!keeper) {
                phase_ = Phase::Idle;
                return false;
            }
            if (--countdown_ <= 0) press(state, scene, *keeper, random);
            return true;
        case Phase::Holding:
            if (!keeper) {
                letGo(state);
                return true;
            }
            follow(state, scene);
            return true;
    }
    return false;
}

void AutoKeeper::press(InputState& state, const Scene& scene, const GameObject& keeper, Random& random) {
    guessY_ = kKeeperSpotY + random.rangeFloat(-kGuessReach, kGuessReach);
    errorY_ = random.rangeFloat(-kMisreading, kMisreading);
    reactionFrames_ = random.rangeInt(kReactionFramesMin, kReactionFramesMax);
    pointerY_ = keeper.position().y;
    const GameObject* ball = ballOf(scene);
    lastBall_ = ball ? ball->position() : Vec3{};
    at_ = screenPoint(scene, keeper.position());
    state.pressPrimary(at_);
    phase_ = Phase::Holding;
}

// Where the keeper should stand: on the struck ball's line at the goal once it has seen it,
// else at the guess.
float AutoKeeper::targetY(Vec3 ball) {
    Vec3 step = ball - lastBall_;
    if (step.x < kStruckSpeed || ball.x >= kGoalLineX) return guessY_;
    if (reactionFrames_ > 0) {
        --reactionFrames_;
        return guessY_;
    }
    float atGoal = ball.y + step.y * (kGoalLineX - ball.x) / step.x + errorY_;
    return std::clamp(atGoal, kLowestAim, kHighestAim);
}

void AutoKeeper::follow(InputState& state, const Scene& scene) {
    const GameObject* ball = ballOf(scene);
    Vec3 b = ball ? ball->position() : lastBall_;
    float target = targetY(b);
    lastBall_ = b;
    pointerY_ += std::clamp(target - pointerY_, -kHandSpeed, kHandSpeed);
    at_ = screenPoint(scene, {kGoalLineX, pointerY_, kPieceZ});
    state.movePointer(at_);
}

void AutoKeeper::letGo(InputState& state) {
    state.releasePrimary(at_);
    phase_ = Phase::Idle;
}

}  // namespace tarvenia
