#include "play/player_controller.h"

#include <optional>
#include <string>
#include <utility>

#include "match/match_events.h"
#include "match/match_shot.h"
#include "match/match_state.h"
#include "match/pref_keys.h"
#include "names/game_names.h"
#include "names/game_tags.h"
#include "platform/game.h"
#include "platform/scene.h"
#include "play/shot_preview.h"
#include "play/shot_strength.h"
#include "teams/teams_manager.h"

namespace tarvenia {

namespace {

// The match camera sees the piece plane this far in front of it.
constexpr float kPointerDepth = 10;
constexpr float kPieceDepth = -0.5f;
// The fan and the power circle sit just under the unit being pulled.
constexpr float kFanLift = 0.03f;
constexpr float kCircleLift = 0.05f;

// Puts the pointer marker on the field under the pointer.
void followPointer(mouseFollow& follow) {
    Vec2 pointer = follow.game().input().pointer;
    Vec3 onField = follow.scene().camera().screenToWorld(pointer.x, pointer.y, kPointerDepth);
    follow.tmpPosition = {onField.x, onField.y, follow.zOffset};
    follow.object().setPosition(follow.tmpPosition);
}

// Shows or hides an object's drawing and that of the art hung under it.
void setDrawn(GameObject* object, bool drawn) {
    if (!object) return;
    if (Renderer* r = object->renderer()) r->visible = drawn;
    for (GameObject* child : object->children()) setDrawn(child, drawn);
}

void moveTo(GameObject* object, Vec3 position) {
    if (object) object->setPosition(position);
}

void turnAndScale(GameObject* object, float turnDegrees, Vec3 scale) {
    if (!object) return;
    object->setLocalEuler({0, 0, turnDegrees});
    object->setLocalScale(scale);
}

Vec4 teamRatings(Game& game, const char* flagKey) {
    return TeamsManager::getTeamSettings(game.prefs().getInt(flagKey));
}

// Against the computer every human shot is the first side's; two players shoot as their tags.
std::string shooterSide(const MatchState& state, const std::string& tag) {
    if (state.gameMode == kAgainstComputer) return side::kPlayer;
    if (state.gameMode == kTwoPlayers) return tag;
    return "";
}

}  // namespace

void mouseFollow::onLoad() {
    Vec3 p = object().position();
    object().setPosition({p.x, p.y, zOffset});
}

void mouseFollow::update() { followPointer(*this); }

void playerController::onLoad() {
    Scene& s = scene();
    helperBegin = s.findWithTag(tag::kMouseHelperBegin);
    helperEnd = s.findWithTag(tag::kMouseHelperEnd);
    arrowPlane = s.findWithTag(tag::kHelperArrow);
    shootCircle = s.findWithTag(tag::kShootCircle);
    aimPivot = s.findWithTag(tag::kAimPivot);
    aimArrow = s.findWithTag(tag::kAimArrow);
    aimArrowBody = s.findWithTag(tag::kAimArrowBody);
    gameController = s.findWithTag(tag::kGameController);
    GameObject* preview = s.find(kShotPreviewName);
    preview_ = preview ? preview->getBehaviour<ShotPreview>() : nullptr;
    currentDistance = 0;
    pwr = 0.1f;
    shootDirectionVector = {};
    game().state<MatchState>().canShoot = true;
    hideAimVisuals();
}

void playerController::update() {
    const MatchState& state = game().state<MatchState>();
    if (Renderer* ring = selectionCircle ? selectionCircle->renderer() : nullptr)
        ring->visible = sideOnTurn() && !state.goalHappened;
}

bool playerController::sideOnTurn() const {
    const MatchState& state = game().state<MatchState>();
    const std::string& tag = object().tag();
    return (state.playersTurn && tag == side::kPlayer) || (state.opponentsTurn && tag == side::kPlayer2);
}

void playerController::onPointerDown() { pressedOnTurn_ = sideOnTurn(); }

void playerController::onPointerDrag() {
    MatchState& state = game().state<MatchState>();
    if (!helperBegin) return;
    // A pull still held when the turn has gone shoots nothing, so it shows nothing either.
    if (!state.canShoot || !sideOnTurn() || !pressedOnTurn_) {
        hideAimVisuals();
        return;
    }
    // Pointer hooks run before the frame's updates: bring the marker to this frame's pointer
    // so the pull measured here is the one the player sees.
    if (auto* follow = helperBegin->getBehaviour<mouseFollow>()) followPointer(*follow);

    Vec3 unit = object().position();
    Vec3 pull = helperBegin->position() - unit;
    currentDistance = pull.length();
    safeDistance = tarvenia::safeDistance(currentDistance, state.maxDistance);
    pwr = pullPower(currentDistance, state.maxDistance);
    updateAimVisuals();

    // The mirror marker sits on the line of the shot, as far ahead as the pointer is behind.
    Vec3 direction = normalized(pull);
    if (helperEnd && direction.sqrLength() > 0) {
        Vec3 ahead = unit - direction * currentDistance;
        helperEnd->setPosition({ahead.x, ahead.y, kPieceDepth});
    }
    shootDirectionVector = direction;
    previewShot();
}

void playerController::previewShot() {
    if (!preview_ || !isPullLongEnough(currentDistance)) return;
    Vec3 impulse = aimedImpulse().impulse;
    preview_->show(object(), {impulse.x, impulse.y});
}

void playerController::updateAimVisuals() {
    if (!isPullLongEnough(currentDistance)) {
        hideAimVisuals();
        return;
    }
    setDrawn(arrowPlane, true);
    setDrawn(shootCircle, true);
    setDrawn(aimArrowBody, true);

    Vec3 unit = object().position();
    moveTo(arrowPlane, unit + Vec3{0, 0, kFanLift});
    moveTo(shootCircle, unit + Vec3{0, 0, kCircleLift});

    // A flat unit's forward on the field is its up axis (+y); the angle is measured in the plane.
    float turn = aimRotationDegrees(helperBegin->position() - unit, object().up(), object().right());
    Vec3 fanScale = powerFanScale(safeDistance);
    turnAndScale(arrowPlane, turn, fanScale);

    if (aimArrow) {
        if (aimPivot) aimArrow->setPosition(aimPivot->position());
        aimArrow->setLocalEuler({0, 0, turn});
        if (sideOnTurn()) {
            const char* flagKey = object().tag() == side::kPlayer ? keys::playerFlag : keys::player2Flag;
            aimArrow->setLocalScale(aimArrowScale(teamRatings(game(), flagKey).z));
        }
    }
    if (shootCircle) shootCircle->setLocalScale(fanScale);
}

void playerController::hideAimVisuals() {
    setDrawn(arrowPlane, false);
    setDrawn(shootCircle, false);
    setDrawn(aimArrowBody, false);
    if (preview_) preview_->hide();
}

std::optional<float> playerController::teamPower() const {
    if (!sideOnTurn()) return std::nullopt;
    return teamRatings(game(), object().tag() == side::kPlayer ? keys::playerFlag : keys::player2Flag).x;
}

ShotImpulse playerController::aimedImpulse() const { return humanShotImpulse(shootDirectionVector, pwr, teamPower()); }

void playerController::onPointerUp() {
    MatchState& state = game().state<MatchState>();
    const std::string& tag = object().tag();
    bool firstSide = tag == side::kPlayer;
    bool wrongSide = (state.playersTurn && tag == side::kPlayer2) || (state.opponentsTurn && firstSide);
    // A release spends the pull: a later click that never drags must not fire the old one again.
    float pulled = std::exchange(currentDistance, 0.0f);
    // No shot, but the aim still goes: a pull held through the final whistle must not leave its
    // fan and arrow on the screen.
    if (wrongSide || !pressedOnTurn_ || !isPullLongEnough(pulled) || !state.canShoot) {
        hideAimVisuals();
        return;
    }

    state.canShoot = false;
    shootTime = scene().time();
    hideAimVisuals();

    ShotImpulse impulse = aimedImpulse();
    game().log().debug("Shot by {} ({}): impulse ({:.4f}, {:.4f}), strength {:.4f}", object().name(), tag,
                       impulse.impulse.x, impulse.impulse.y, impulse.strength);
    Shot shot{&object(), impulse.impulse, shooterSide(state, tag), &object()};
    takeShot(game(), shot, matchEventsOf(gameController));
}

}  // namespace tarvenia
