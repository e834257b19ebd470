// The computer's shot: a moment to think, the choice of shooter and aim, the flick, the
// statistics and the hand-over to the post-shot sequence.
#include <cstddef>
#include <vector>

#include "match/match_events.h"
#include "match/match_shot.h"
#include "match/match_state.h"
#include "match/pref_keys.h"
#include "names/game_names.h"
#include "platform/game.h"
#include "teams/opponent_ai.h"
#include "teams/opponent_aim.h"
#include "teams/teams_manager.h"

namespace tarvenia {

namespace {

constexpr const char* kShooterSide = side::kOpponent;
constexpr double kThinkingTime = 1.0;
constexpr float kPenaltyExtraWaitMin = 2.5f;
constexpr float kPenaltyExtraWaitMax = 5.0f;
constexpr double kEasyExtraThinking = 1.5;

// The nearest unit behind the ball, or any unit when none stands behind it.
GameObject* chooseShooter(Game& game, const std::vector<GameObject*>& team, Vec3 ball) {
    std::vector<Vec3> positions;
    positions.reserve(team.size());
    for (const GameObject* unit : team) positions.push_back(unit->position());
    if (auto index = computerShooter(positions, ball)) return team[*index];
    return team[std::size_t(game.random().rangeInt(0, int(team.size())))];
}

// A penalty kick aims at a random point beside the ball's centre.
Vec3 penaltyAimPoint(Game& game, Vec3 ball, float unitSize) {
    int side = penaltyKickSide(game.random().value());
    float divisor = game.random().rangeFloat(penaltyAimDivisorMin, penaltyAimDivisorMax);
    return penaltyKickAimPoint(ball, unitSize, side, divisor);
}

// The computer's shots are scaled by the power rating of the second side's stored team.
float computerPowerRating(Game& game) {
    int teamId = game.prefs().getInt(keys::player2Flag, keys::defaultPlayer2Flag);
    return TeamsManager::getTeamSettings(teamId).x;
}

}  // namespace

Task OpponentAI::thinkLongerWhenEasy() {
    if (skill == ComputerSkill::Easy) co_await waitSeconds(kEasyExtraThinking);
}

Vec3 OpponentAI::easyAimNoise(Vec3 direction) {
    if (skill != ComputerSkill::Easy) return direction;
    return turnedInPlane(direction, game().random().rangeFloat(-easyAimSpreadDegrees, easyAimSpreadDegrees));
}

Task OpponentAI::shoot() {
    co_await waitSeconds(kThinkingTime);
    co_await thinkLongerWhenEasy();
    Game& g = game();
    MatchState& match = g.state<MatchState>();
    if (match.isPenaltyKick) co_await waitSeconds(g.random().rangeFloat(kPenaltyExtraWaitMin, kPenaltyExtraWaitMax));
    // A wait that began before the final whistle ends with no shot: the result panel has
    // counted the match's shots already.
    if (match.gameIsFinished) co_return;
    if (myTeam.empty() || !target || !PlayerBasketCenter || !gameController) {
        g.log().warn("The computer cannot shoot: a unit, the ball, the goal centre or the match controller is missing");
        co_return;
    }

    bestShooter = nullptr;
    Vec3 ball = target->position();
    bestShooter = chooseShooter(g, myTeam, ball);
    Vec3 shooter = bestShooter->position();
    float unitSize = bestShooter->localScale().z;

    ComputerAim aim = computerAim(shooter, ball, PlayerBasketCenter->position(), unitSize);
    g.log().debug("straightAngleDifferential: {}", aim.straightAngle);
    g.log().debug("Y differential for shooter is: {}", aim.yDiff);

    Vec3 aimPoint = match.isPenaltyKick ? penaltyAimPoint(g, ball, unitSize) : aim.aimPoint;
    directionToTarget = easyAimNoise(aimPoint - shooter);
    Vec3 impulse = match.isPenaltyKick ? penaltyKickImpulse(directionToTarget, shootPower)
                                       : computerShotImpulse(directionToTarget, computerPowerRating(g), shootPower);
    takeShot(g, Shot{bestShooter, impulse, kShooterSide, &object()}, matchEventsOf(gameController));
}

}  // namespace tarvenia
