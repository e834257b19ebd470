/*
 * Runs the shoot-out on the process-wide PenaltyState. onLoad resets it, and each
 * updateResultArray call starts a recordKick task that moves the round on, files the result and
 * repaints the lights. update reads the same round each frame to decide which goal trigger is
 * live.
 */
#include "teams/penalty_controller.h"

#include <cstddef>

#include "match/match_state.h"
#include "names/game_names.h"
#include "names/game_tags.h"
#include "platform/game.h"
#include "platform/scene.h"

namespace tarvenia {

namespace {
constexpr double kEndAfterLastKick = 0.2;

void paint(GameObject* light, const std::string& picture) {
    if (light && light->renderer()) light->renderer()->picture = picture;
}

// Each recorded kick of a side lights its indicator in order; lights past the list stay as they are.
void paintKicks(const std::vector<int>& kicks, const std::vector<GameObject*>& lights,
                const std::array<std::string, 3>& looks) {
    // Stops at the shorter list, so two kicks on five lights paint the first two only.
    for (std::size_t i = 0; i < kicks.size() && i < lights.size(); ++i)
        paint(lights[i], looks[kicks[i] == 1 ? PenaltyController::scored : PenaltyController::missed]);
}
}  // namespace

PenaltyState& PenaltyController::state() const { return game().state<PenaltyState>(); }

void PenaltyController::onLoad() {
    if (!gameController) gameController = scene().findWithTag(tag::kGameController);
    PenaltyState& s = state();
    // The state outlives the scene, so without this reset a second shoot-out would carry on from
    // the last one's round and results.
    s.penaltyRound = 1;
    game().log().info("Penalty Round: {}", s.penaltyRound);
    s.p1ResultArray.clear();
    s.p2ResultArray.clear();
    for (std::size_t i = 0; i < player1Lights.size(); ++i) {
        paint(player1Lights[i], resultMat[notYetKicked]);
        if (i < player2Lights.size()) paint(player2Lights[i], resultMat[notYetKicked]);
    }
}

// A kick can only score for the side taking it.
void PenaltyController::update() {
    bool firstSide = firstSideKicks(state().penaltyRound);
    // Comparing first means setActive is called only when the kicking side changes.
    if (opponentGoalTrigger && opponentGoalTrigger->activeSelf() != firstSide) opponentGoalTrigger->setActive(firstSide);
    if (playerGoalTrigger && playerGoalTrigger->activeSelf() == firstSide) playerGoalTrigger->setActive(!firstSide);
}

void PenaltyController::updateResultArray(const std::string& player, int result) {
    startTask(recordKick(player, result));
}

// The name is taken by value because a task may outlive the caller's string.
Task PenaltyController::recordKick(std::string player, int result) {
    PenaltyState& s = state();
    ++s.penaltyRound;
    game().log().info("Penalty Round: {}", s.penaltyRound);
    if (player == side::kPlayer) s.p1ResultArray.push_back(result);
    if (player == side::kPlayer2 || player == side::kOpponent) s.p2ResultArray.push_back(result);
    repaintLights();
    // The round was raised above, so the tenth kick makes it 11 and only that one goes on to the
    // finish.
    if (s.penaltyRound <= kPenaltyKicks) co_return;

    co_await waitSeconds(kEndAfterLastKick);
    if (MatchFinish* match = matchFinishOf(gameController)) match->finishMatch();
}

void PenaltyController::repaintLights() {
    const PenaltyState& s = state();
    paintKicks(s.p1ResultArray, player1Lights, resultMat);
    paintKicks(s.p2ResultArray, player2Lights, resultMat);
}

}  // namespace tarvenia
