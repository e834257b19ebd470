#include "play/autoplay.h"

#include <cmath>
#include <limits>

#include "match/match_state.h"
#include "platform/ui/screen_controller.h"
#include "names/game_names.h"
#include "names/game_tags.h"
#include "platform/game.h"

namespace tarvenia {

namespace {
constexpr int kThinkFramesMin = 20;   // a person looks at the table before aiming
constexpr int kThinkFramesMax = 70;
constexpr int kPullFramesMin = 10;    // and pulls back over a fraction of a second
constexpr int kPullFramesMax = 24;
constexpr float kPullMin = 1.6f;      // field units; a full pull is 3
constexpr float kPullMax = 3.0f;
constexpr float kSpreadDegrees = 7;   // how far a shot may stray from the intended line
constexpr float kBehindBallBias = 6;  // units in front of the ball must be this much nearer to be picked
constexpr float kContactOffset = 0.55f;  // aim at the ball's far side from the goal, so it rolls goalwards
constexpr int kTapThinkFramesMin = 20;  // a person reads a screen before tapping on
constexpr int kTapThinkFramesMax = 60;
constexpr int kTapHoldFrames = 4;       // and lifts the finger a moment after pressing
const Vec3 kGoalCentres[2] = {{16.8f, -1, -0.5f}, {-16.8f, -1, -0.5f}};  // attacked by the first side, the second human
// A penalty is aimed at one side of the goal, away from the keeper waiting in its middle.
constexpr float kPenaltyAimNearest = 1.4f;
constexpr float kPenaltyAimFarthest = 2.4f;
// A finished match's buttons show within a second or two; this long with none, the run is over.
constexpr int kFramesOfNothingAtTheEnd = 300;

std::string sideToPlay(const MatchState& s) {
    if (s.gameIsFinished || s.goalHappened || s.shootHappened || !s.canShoot) return "";
    if (s.playersTurn) return side::kPlayer;
    if (s.opponentsTurn && s.gameMode == kTwoPlayers) return side::kPlayer2;
    return "";
}

Vec3 rotateZ(Vec3 v, float degrees) {
    float r = degrees * 3.14159265f / 180;
    return {v.x * std::cos(r) - v.y * std::sin(r), v.x * std::sin(r) + v.y * std::cos(r), 0};
}
}  // namespace

AutoPlayer::AutoPlayer(std::uint64_t seed) : random_(seed ^ 0x5eedf00dULL) {}

void AutoPlayer::startThinking() {
    phase_ = Phase::Thinking;
    countdown_ = random_.rangeInt(kThinkFramesMin, kThinkFramesMax);
}

Vec2 AutoPlayer::screenPoint(const Scene& scene, Vec3 world) const {
    auto s = scene.camera().worldToScreen(world);
    return s ? Vec2{s->x, s->y} : Vec2{};
}

// Picks the unit best placed behind the ball and a line through the ball towards the goal.
bool AutoPlayer::planShot(const Scene& scene, const std::string& side) {
    const GameObject* ball = scene.findWithTag(tag::kBall);
    if (!ball) return false;
    Vec3 b = ball->position();
    Vec3 goal = kGoalCentres[side == tarvenia::side::kPlayer ? 0 : 1];
    if (scene.game().state<MatchState>().isPenaltyKick) {
        float sign = random_.value() < 0.5f ? -1.0f : 1.0f;
        goal.y += sign * random_.rangeFloat(kPenaltyAimNearest, kPenaltyAimFarthest);
    }
    float attack = goal.x > 0 ? 1.0f : -1.0f;
    const GameObject* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (const GameObject* unit : scene.findAllWithTag(side)) {
        Vec3 u = unit->position();
        float score = distance(u, b) + ((b.x - u.x) * attack < 0 ? kBehindBallBias : 0) + random_.rangeFloat(0, 2);
        if (score < bestScore) {
            bestScore = score;
            best = unit;
        }
    }
    if (!best) return false;
    Vec3 u = best->position();
    Vec3 contact = b + normalized(b - goal) * kContactOffset;
    Vec3 direction = normalized(Vec3{contact.x - u.x, contact.y - u.y, 0});
    if (direction.sqrLength() == 0) direction = {attack, 0, 0};
    direction = rotateZ(direction, random_.rangeFloat(-kSpreadDegrees, kSpreadDegrees));
    float pull = random_.rangeFloat(kPullMin, kPullMax);
    plan_ = {u, u - direction * pull, random_.rangeInt(kPullFramesMin, kPullFramesMax)};
    return true;
}

bool AutoPlayer::driveScreen(InputState& state, const Scene& scene) {
    if (tap_.phase == TapPhase::Holding) {
        // Lifted even when the press already changed the screen, so no button stays held.
        if (--tap_.countdown <= 0) {
            state.releasePrimary(tap_.point);
            tap_.phase = TapPhase::Idle;
        }
        return true;
    }
    std::optional<std::string> path = mainPathOf(scene);
    if (!path) {
        tap_.phase = TapPhase::Idle;
        return false;
    }
    if (tap_.phase == TapPhase::Idle || tap_.target != *path) {
        tap_ = {TapPhase::Thinking, *path, {}, random_.rangeInt(kTapThinkFramesMin, kTapThinkFramesMax)};
        return true;
    }
    if (--tap_.countdown > 0) return true;
    const GameObject* button = scene.find(tap_.target);
    if (!button) {
        tap_.phase = TapPhase::Idle;
        return true;
    }
    tap_.point = screenPoint(scene, button->position());
    state.pressPrimary(tap_.point);
    tap_.phase = TapPhase::Holding;
    tap_.countdown = kTapHoldFrames;
    return true;
}

void AutoPlayer::settle() {
    if (phase_ == Phase::Settling && --countdown_ <= 0) phase_ = Phase::Waiting;
}

void AutoPlayer::followRun(const Scene& scene, bool screenHasPath) {
    const std::string& name = scene.name();
    if (name.starts_with(scene_name::kTournamentFamily)) sawBracket_ = true;
    if (sawBracket_ && name == scene_name::kMenu) finished_ = "the tournament run ended at the menu";
    const bool nothingAfterTheEnd = !screenHasPath && scene.game().state<MatchState>().gameIsFinished;
    framesWithNothingAfterTheEnd_ = nothingAfterTheEnd ? framesWithNothingAfterTheEnd_ + 1 : 0;
    if (framesWithNothingAfterTheEnd_ >= kFramesOfNothingAtTheEnd)
        finished_ = "the match is over and its screen offers nothing more";
}

void AutoPlayer::poll(InputState& state, double, const Scene& scene) {
    const bool onScreen = driveScreen(state, scene);
    if (finished_.empty()) followRun(scene, onScreen);
    if (onScreen) return;
    const MatchState& match = scene.game().state<MatchState>();
    std::string side = sideToPlay(match);
    if (!ownSide_.empty() && side != ownSide_) side.clear();
    // A kick being aimed comes first; the keeper is taken up once it is released, or while the
    // other side kicks.
    bool aiming = phase_ == Phase::Thinking || phase_ == Phase::Pulling || (phase_ == Phase::Waiting && !side.empty());
    if (!aiming && keeper_.poll(state, scene, random_)) {
        settle();
        return;
    }
    switch (phase_) {
        case Phase::Waiting:
            if (!side.empty()) startThinking();
            break;
        case Phase::Thinking:
            if (side.empty()) {
                phase_ = Phase::Waiting;
            } else if (--countdown_ <= 0 && planShot(scene, side)) {
                state.pressPrimary(screenPoint(scene, plan_.unit));
                phase_ = Phase::Pulling;
                step_ = 0;
            }
            break;
        case Phase::Pulling: {
            ++step_;
            float t = std::min(1.0f, float(step_) / float(plan_.frames));
            Vec2 at = screenPoint(scene, lerp(plan_.unit, plan_.pull, t));
            if (t < 1) {
                state.movePointer(at);
            } else {
                state.releasePrimary(at);
                phase_ = Phase::Settling;
                countdown_ = kThinkFramesMin;
            }
            break;
        }
        case Phase::Settling:
            // A missed press leaves the turn open: think again rather than stall.
            settle();
            break;
    }
}

}  // namespace tarvenia
