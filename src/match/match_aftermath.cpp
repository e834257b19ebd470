// What follows a shot and a goal: the post-shot delay that hands the turn over, the goal
// sequence (count, sounds, banner, teams and ball back, kick-off or the end of the match),
// the crowd chants and the controller's one sound channel.
#include <string>
#include <vector>

#include "match/global_game_manager.h"
#include "match/match_state.h"
#include "match/pref_keys.h"
#include "names/game_names.h"
#include "platform/game.h"
#include "platform/glide.h"
#include "platform/physics.h"
#include "platform/scene.h"

namespace tarvenia {

namespace {

constexpr int kPlayersRound = 1;
constexpr int kOpponentsRound = 2;

// The pause between the pieces settling after a shot and the turn passing.
constexpr double kHandOverWait = 0.5;

// The goal banner enters from the right, rests in the middle and leaves to the left.
constexpr Vec3 kBannerEntry{30, 0, -2};
constexpr Vec3 kBannerTurn{0, 180, 0};
constexpr float kBannerSlideSpeed = 2;
constexpr double kBannerRest = 0.75;
constexpr double kBannerLingers = 1.5;

constexpr int kKickScored = 1;
constexpr int kKickMissed = 0;

constexpr float kFormationGlideSpeed = 0.6f;
constexpr float kPenaltyGlideSpeed = 1;
constexpr double kTrailHiddenAfterReset = 1;
constexpr double kKickOffDelay = 2;

constexpr int kShortestChantGap = 15;
constexpr int kLongestChantGapExclusive = 35;
constexpr float kOneShotVolume = 1;

const SoundClip* pickSound(Game& game, const std::vector<const SoundClip*>& sounds) {
    if (sounds.empty()) return nullptr;
    return sounds[game.random().rangeInt(0, int(sounds.size()))];
}

void playOneShot(Game& game, const SoundClip* sound) {
    if (sound) game.audio().playOneShot(*sound, kOneShotVolume);
}

void setTrailShown(GameObject* trail, bool shown) {
    if (trail && trail->renderer()) trail->renderer()->visible = shown;
}

// The side that conceded kicks off next; an unknown scorer counts nothing.
void countGoal(MatchState& match, const std::string& scorer) {
    if (scorer == side::kPlayer) {
        ++match.playerGoals;
        match.round = kOpponentsRound;
    } else if (scorer == side::kOpponent) {
        ++match.opponentGoals;
        match.round = kPlayersRound;
    }
}

// The banner slides from `fromX` to `toX`; the slide takes its frames even with no banner.
Task slideBanner(Game& game, GameObject* banner, float fromX, float toX) {
    auto place = [banner](float x) {
        if (banner) banner->setPosition({x, kBannerEntry.y, kBannerEntry.z});
    };
    return glide(game, fromX, toX, kBannerSlideSpeed, place, GlideEnd::AtOne);
}

// Before every penalty kick, kicker and keeper take their spots. Against the computer its
// controller moves its unit; in a two-player shoot-out the second player's unit takes its spot
// too, as the human sides' placement moves it: left where it stood it would be beyond the ball,
// with no kick to take.
void sendPenaltySidesToSpots(GlobalGameManager& manager, const MatchState& match) {
    if (SidePlacement* players = manager.playerPlacement()) {
        players->glideOntoSpot(side::kPlayer, match.playerDestination, kPenaltyGlideSpeed);
        if (match.gameMode == kTwoPlayers) players->glideOntoSpot(side::kPlayer2, match.AIDestination, kPenaltyGlideSpeed);
    }
    if (SidePlacement* computer = manager.computerPlacement(); computer && match.gameMode != kTwoPlayers)
        computer->glideOntoSpot(side::kOpponent, match.AIDestination, kPenaltyGlideSpeed);
}

// After a goal both sides glide back into formation, or onto the penalty spots. The computer
// picks a new formation at random every time.
void sendTeamsBack(GlobalGameManager& manager, const MatchState& match) {
    if (match.isPenaltyKick) {
        sendPenaltySidesToSpots(manager, match);
        return;
    }
    Game& game = manager.game();
    SidePlacement* players = manager.playerPlacement();
    SidePlacement* computer = manager.computerPlacement();
    if (players) players->glideIntoFormation(side::kPlayer, game.prefs().getInt(keys::playerFormation), kFormationGlideSpeed);
    if (match.gameMode == kTwoPlayers) {
        int formation = game.prefs().getInt(keys::player2Formation);
        if (players) players->glideIntoFormation(side::kPlayer2, formation, kFormationGlideSpeed);
    } else if (computer) {
        int formation = game.random().rangeInt(0, computer->formationCount());
        computer->glideIntoFormation(side::kOpponent, formation, kFormationGlideSpeed);
    }
}

}  // namespace

void GlobalGameManager::recordPenaltyKick(const std::string& side, int result) {
    if (PenaltyShootout* shootout = penaltyShootoutOf(penaltyController)) shootout->updateResultArray(side, result);
}

void GlobalGameManager::finishMatch() {
    state().gameIsFinished = true;
    manageGameFinishState();
}

void GlobalGameManager::playSfx(const SoundClip* sound) {
    if (sound && object().audio()) object().audio()->playIfIdle(sound);
}

void GlobalGameManager::managePostShoot(const std::string& shooter, GameObject& owner) {
    owner.startTask(postShoot(shooter));
}

void GlobalGameManager::managePostGoal(const std::string& scorer, GameObject& owner) {
    owner.startTask(postGoal(scorer));
}

void GlobalGameManager::playCrowdChants() {
    if (canPlayCrowdChants) startTask(crowdChantLoop());
}

Task GlobalGameManager::postShoot(std::string shooter) {
    MatchState& match = state();
    match.shootHappened = true;
    // The stored flag decides, so a penalty league entered without it keeps the short delay.
    bool penaltyKey = game().prefs().getInt(keys::isPenalty) == 1;
    match.timeStepToAdvanceRound = penaltyKey ? kPenaltyShotSettleSeconds : kShotSettleSeconds;

    float elapsed = 0;
    while (elapsed < match.timeStepToAdvanceRound) {
        elapsed += float(game().deltaTime());
        if (match.goalHappened) co_return;  // the goal sequence hands the turn over
        co_await nextFrame();
    }
    // A ball that went in on the frame the wait ran out is a goal too; recording a miss as well
    // would count one penalty kick twice.
    if (match.goalHappened) co_return;

    if (shooter == side::kPlayer) match.round = kOpponentsRound;
    if (shooter == side::kPlayer2 || shooter == side::kOpponent) match.round = kPlayersRound;

    if (match.isPenaltyKick) {
        recordPenaltyKick(shooter, kKickMissed);
        setDestinationForPenaltyMode();
        sendPenaltySidesToSpots(*this, match);
        resetBall(match.penaltyKickBallPosition);
    }

    co_await waitSeconds(kHandOverWait);
    roundTurnManager();
}

Task GlobalGameManager::postGoal(std::string scorer) {
    MatchState& match = state();
    if (match.goalHappened) co_return;  // the ball touched a goal volume again
    // The result is decided at the whistle; a ball still rolling in afterwards changes nothing.
    if (match.gameIsFinished) co_return;
    match.goalHappened = true;
    match.shootHappened = false;

    countGoal(match, scorer);
    playSfx(pickSound(game(), goalSfx));
    playOneShot(game(), pickSound(game(), goalHappenedSfx));

    GameObject* banner = goalPlane ? &scene().instantiate(*goalPlane, kBannerEntry, kBannerTurn) : nullptr;
    co_await slideBanner(game(), banner, kBannerEntry.x, 0);
    co_await waitSeconds(kBannerRest);
    co_await slideBanner(game(), banner, 0, -kBannerEntry.x);
    if (banner) scene().destroy(*banner, kBannerLingers);

    if (match.isPenaltyKick) {
        setDestinationForPenaltyMode();
        recordPenaltyKick(scorer, kKickScored);
    }
    sendTeamsBack(*this, match);
    resetBall(match.isPenaltyKick ? match.penaltyKickBallPosition : ballStartingPosition);
    co_await waitSeconds(kTrailHiddenAfterReset);
    setTrailShown(ballTrail, true);
    co_await waitSeconds(kKickOffDelay);

    if (match.playerGoals > match.goalLimit || match.opponentGoals > match.goalLimit) {
        match.gameIsFinished = true;
        manageGameFinishState();
        co_return;
    }
    match.goalHappened = false;
    // The shoot-out's last goal ends the match while its sequence still runs: no kick-off then.
    if (match.gameIsFinished) co_return;
    roundTurnManager();
    playSfx(startWistle);
}

Task GlobalGameManager::crowdChantLoop() {
    canPlayCrowdChants = false;
    playOneShot(game(), pickSound(game(), crowdChants));
    co_await waitSeconds(game().random().rangeInt(kShortestChantGap, kLongestChantGapExclusive));
    canPlayCrowdChants = true;
}

void GlobalGameManager::resetBall(Vec3 spot) {
    setTrailShown(ballTrail, false);
    if (!ball) return;
    if (PhysicsBody* body = ball->body()) {
        body->setVelocity({});
        body->setAngularVelocity(0);
    }
    ball->setPosition(spot);
}

}  // namespace tarvenia
