#include "play/shot_preview.h"

#include <cmath>
#include <memory>

#include "names/game_tags.h"
#include "platform/game.h"
#include "platform/physics.h"
#include "platform/scene.h"
#include "play/ball_manager.h"

namespace tarvenia {

namespace {
// Long enough for a full-power flick to come to rest; a path still moving then ends there.
constexpr double kLookAheadSeconds = 10;
// Matches the game loop's catch-up rule, so the scratch world steps on the same frames.
constexpr double kStepTolerance = 1e-9;
// Field units a second: slow enough that what is left of the run is under a thousandth of a unit.
constexpr float kRestSpeed = 0.002f;
constexpr float kDotSpacing = 0.6f;  // field units between dots along the path
constexpr float kDotDepthOffset = 0.1f;  // behind the pieces, over the pitch

bool entered(const std::vector<PhysicsEvent>& events, const GameObject& ball) {
    for (const PhysicsEvent& e : events)
        if (e.kind == PhysicsEvent::Kind::TriggerEnter && e.a == &ball) return true;
    return false;
}

// The ball's own rules after a frame's steps, as its manager applies them in the match.
void applyBallRules(PhysicsBody& ball) {
    ball.setLinearDamping(ballDamping(ball.velocity()));
    Vec2 at = ball.position();
    Vec2 push = borderPush({at.x, at.y, 0});
    if (push.x != 0 || push.y != 0) ball.applyForce(push);
}

float distance2d(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

float speed(const PhysicsBody& body) { return distance2d(body.velocity(), {}); }

// A resting ball may still spin: it has no spin damping, so it often never sleeps.
bool resting(const PhysicsBody& body) { return !body.awake() || speed(body) < kRestSpeed; }
}  // namespace

std::vector<Vec2> predictBallPath(const PhysicsWorld& world, const GameObject& shooter, Vec2 impulse,
                                  const GameObject& ball, PreviewTiming timing) {
    std::unique_ptr<PhysicsWorld> scratch = world.copy();
    PhysicsBody* kicked = scratch ? scratch->bodyOf(shooter) : nullptr;
    PhysicsBody* rolling = scratch ? scratch->bodyOf(ball) : nullptr;
    if (!kicked || !rolling || timing.frameSeconds <= 0 || timing.fixedStep <= 0) return {};
    kicked->applyImpulse(impulse);
    std::vector<Vec2> path{rolling->position()};
    bool ballMoved = false;
    double owed = 0;
    for (double t = 0; t < kLookAheadSeconds; t += timing.frameSeconds) {
        owed += timing.frameSeconds;
        for (int steps = 0; owed + kStepTolerance >= timing.fixedStep && steps < Game::kMaxPhysicsStepsPerFrame;
             ++steps) {
            scratch->step(float(timing.fixedStep));
            owed -= timing.fixedStep;
            path.push_back(rolling->position());
            if (entered(scratch->takeEvents(), ball)) return path;
        }
        ballMoved = ballMoved || speed(*rolling) > kRestSpeed;
        // Done once the shooter has settled and the ball has run and settled, or never ran.
        if (resting(*kicked) && (resting(*rolling) || !ballMoved)) break;
        applyBallRules(*rolling);
    }
    return path;
}

void ShotPreview::onLoad() { ball = scene().findWithTag(tag::kBall); }

void ShotPreview::show(const GameObject& shooter, Vec2 impulse) {
    const bool same = &shooter == lastShooter_ && impulse.x == lastImpulse_.x && impulse.y == lastImpulse_.y;
    if (!same && ball && scene().physics()) {
        // A frozen match shows the path the shot will take once it runs again.
        const double scale = game().timeScale() > 0 ? game().timeScale() : 1;
        PreviewTiming timing{Game::kNominalFrame * scale, game().fixedStep()};
        path_ = predictBallPath(*scene().physics(), shooter, impulse, *ball, timing);
        lastShooter_ = &shooter;
        lastImpulse_ = impulse;
    }
    placeDots();
}

void ShotPreview::hide() {
    lastShooter_ = nullptr;
    path_.clear();
    for (GameObject* dot : dots) dot->renderer()->visible = false;
}

// Every kDotSpacing of path gets a dot until they run out; the last dot sits at the end.
void ShotPreview::placeDots() {
    if (dots.empty()) return;
    const float depth = ball ? ball->position().z + kDotDepthOffset : 0;
    std::size_t used = 0;
    float sinceLast = 0;
    for (std::size_t i = 1; i < path_.size() && used + 1 < dots.size(); ++i) {
        sinceLast += distance2d(path_[i - 1], path_[i]);
        if (sinceLast < kDotSpacing) continue;
        sinceLast = 0;
        dots[used]->setPosition({path_[i].x, path_[i].y, depth});
        dots[used++]->renderer()->visible = true;
    }
    for (std::size_t i = used; i + 1 < dots.size(); ++i) dots[i]->renderer()->visible = false;
    GameObject* end = dots.back();
    end->renderer()->visible = path_.size() > 1;
    if (!path_.empty()) end->setPosition({path_.back().x, path_.back().y, depth});
}

}  // namespace tarvenia
