/*
 * Runs the ball during a match and gives units their hit sounds. Each frame, update sets damping
 * from the ball's speed and measures the distance to both goals, which decides the shot counts
 * kept in MatchState; lateUpdate then corrects depth and pushes a stray ball back. Contacts start
 * a sound or the spin, and entering a goal trigger hands the scoring side to the match events. The
 * re-arm wait and the spin are tasks spread over frames, guarded by canCheck and frFlag.
 * ballDamping and borderPush depend only on their arguments, because the shot preview applies them
 * to a copied physics world too.
 */
#include "play/ball_manager.h"

#include <cmath>
#include <limits>
#include <string>

#include "match/match_events.h"
#include "match/match_state.h"
#include "names/game_names.h"
#include "names/game_tags.h"
#include "platform/game.h"
#include "platform/physics.h"
#include "platform/scene.h"

namespace tarvenia {

namespace {

// A slow ball stops quickly; a fast one runs freely.
constexpr float kSlowBallSpeed = 0.5f;
constexpr float kSlowBallDamping = 2.0f;
constexpr float kRollingBallDamping = 0.9f;

// A shot towards goal is counted at most once in this many seconds.
constexpr double kShotTowardsGoalRearmSeconds = 5;

constexpr float kBallDepth = -0.5f;

// The free area and the goal mouths; outside the area the ball is nudged back in.
constexpr float kFieldBottom = -9.8f;
constexpr float kFieldTop = 7.8f;
constexpr float kFieldEnd = 15.3f;
constexpr float kGoalMouthLow = -4.7f;
constexpr float kGoalMouthHigh = 2.7f;
constexpr float kBorderPush = 1;

// The spin after a hit slows linearly to nothing in 1 / 0.4 = 2.5 s.
constexpr float kSpinDecayPerSecond = 0.4f;
constexpr float kSpinSideShare = 1.0f / 3;

bool isUnitTag(const std::string& tag) { return tag == side::kPlayer || tag == side::kPlayer2 || tag == side::kOpponent; }

void playOn(GameObject& object, const SoundClip* sound) {
    if (AudioSource* source = object.audio()) source->playIfIdle(sound);
}

// A missing gate counts as infinitely far, so the threshold test in update fails for it without a
// null check there.
float distanceTo(Vec3 from, const GameObject* gate) {
    return gate ? distance(from, gate->position()) : std::numeric_limits<float>::infinity();
}

}  // namespace

Vec2 borderPush(Vec3 p) {
    Vec2 push{};
    if (p.y < kFieldBottom) push.y += kBorderPush;
    if (p.y > kFieldTop) push.y -= kBorderPush;
    // Between -4.7 and 2.7 the ends stay open so the ball can roll into the goal. At (16, 5) the
    // push is (-1, 0), at (16, 8) it is (-1, -1), and at (16, 0) there is none.
    bool beyondGoalMouth = p.y > kGoalMouthHigh || p.y < kGoalMouthLow;
    if (p.x > kFieldEnd && beyondGoalMouth) push.x -= kBorderPush;
    if (p.x < -kFieldEnd && beyondGoalMouth) push.x += kBorderPush;
    return push;
}

float ballDamping(Vec2 velocity) {
    // The comparison is strict: a speed of exactly 0.5 still gets the rolling value 0.9, while 0.4
    // gets 2.0.
    return std::hypot(velocity.x, velocity.y) < kSlowBallSpeed ? kSlowBallDamping : kRollingBallDamping;
}

void BallManager::onLoad() {
    Scene& s = scene();
    gameController = s.findWithTag(tag::kGameController);
    playerGate = s.findWithTag(tag::kPlayerGoalTrigger);
    opponentGate = s.findWithTag(tag::kOpponentGoalTrigger);
}

void BallManager::update() {
    if (PhysicsBody* body = object().body()) {
        Vec2 v = body->velocity();
        ballSpeed = std::hypot(v.x, v.y);
        body->setLinearDamping(ballDamping(v));
    }
    Vec3 at = object().position();
    distanceToPlayerGate = distanceTo(at, playerGate);
    distanceToOpponentGate = distanceTo(at, opponentGate);

    // Counted by where the ball is and whose turn it is, not by who touched it last.
    MatchState& state = game().state<MatchState>();
    if (!canCheck || state.goalHappened) return;
    if (distanceToOpponentGate <= threshold && state.playersTurn)
        ++state.playerShootToGate;
    else if (distanceToPlayerGate <= threshold && state.opponentsTurn)
        ++state.opponentShootToGate;
    else
        return;
    // Cleared before the wait starts, or a ball staying within the threshold would be counted
    // again every frame.
    canCheck = false;
    startTask(rearmCheck());
}

Task BallManager::rearmCheck() {
    co_await waitSeconds(kShotTowardsGoalRearmSeconds);
    canCheck = true;
}

void BallManager::lateUpdate() {
    Vec3 at = object().position();
    if (at.z != kBallDepth) object().setPosition({at.x, at.y, kBallDepth});
    Vec2 push = borderPush(at);
    PhysicsBody* body = object().body();
    if (body && (push.x != 0 || push.y != 0)) body->applyForce(push);
}

void BallManager::onContact(GameObject& other) {
    if (other.tag() == tag::kGatePost)
        playOn(object(), ballHitPost);
    else if (isUnitTag(other.tag()))
        startTask(spin());
}

// Purely visual; one spin at a time, and a goal stops it.
Task BallManager::spin() {
    if (frFlag) co_return;
    frFlag = true;
    const MatchState& state = game().state<MatchState>();
    for (float t = 0; t < 1;) {
        if (state.goalHappened) break;
        t += float(game().deltaTime()) * kSpinDecayPerSecond;
        // The turn per frame shrinks as t grows: with rotationSpeed 15, t = 0.5 gives 7.5 degrees
        // on y and 2.5 on x and z.
        float q = float(rotationSpeed) - t * float(rotationSpeed);
        object().rotate({q * kSpinSideShare, q, q * kSpinSideShare});
        co_await nextFrame();
    }
    // Reached after a goal's break as well; if the flag stayed set, no later hit could spin the
    // ball.
    frFlag = false;
}

void BallManager::onTriggerEnter(GameObject& other) {
    const char* scorer = nullptr;
    // The trigger names the side that concedes, so the other side scores, whoever touched the ball
    // last.
    if (other.tag() == tag::kOpponentGoalTrigger) scorer = side::kPlayer;
    if (other.tag() == tag::kPlayerGoalTrigger) scorer = side::kOpponent;
    if (!scorer) return;
    game().log().debug("Ball entered {}: goal for {}", other.name(), scorer);
    if (MatchEvents* events = matchEventsOf(gameController)) events->managePostGoal(scorer, object());
}

void playerColliderManager::onContact(GameObject& other) {
    if (other.tag() == tag::kBall) playOn(object(), unitsBallHit);
}

void OpponentUnitController::onLoad() { canShowSelectionCircle = true; }

void OpponentUnitController::update() {
    const MatchState& state = game().state<MatchState>();
    if (Renderer* ring = selectionCircle ? selectionCircle->renderer() : nullptr)
        ring->visible = state.opponentsTurn && canShowSelectionCircle && !state.goalHappened;
}

void OpponentUnitController::onContact(GameObject& other) {
    if (other.tag() == tag::kBall) playOn(object(), unitsBallHit);
}

}  // namespace tarvenia
