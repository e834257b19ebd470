/*
 * Passes the turn between the two sides and runs their shot timers. The round number in the match
 * state is the source of truth: setNewRound writes it, and roundTurnManager derives the turn flags
 * and shooting gates from it. updateTimeBars drains one bar per call and starts a new round when
 * it is empty.
 */
#include "match/global_game_manager.h"
#include "platform/game.h"

namespace tarvenia {

// Hands the turn to the side `round` names, with both bars full.
void GlobalGameManager::roundTurnManager() {
    MatchState& s = state();
    // After a goal or the end, the gates and flags stay as they are, even though setNewRound has
    // already stored the new round.
    if (s.gameIsFinished || s.goalHappened) return;
    s.shootHappened = false;
    if (!s.isPenaltyKick) {
        fillTimeBar(1);
        fillTimeBar(2);
    }
    // Rounds 1 and 3 give the player the turn, 0 and 2 the opponent.
    bool playersTurn = s.round % 2 == 1;
    s.playersTurn = playersTurn;
    s.opponentsTurn = !playersTurn;
    s.canShoot = playersTurn;
    s.opponentCanShoot = !playersTurn;
    s.whosTurn = playersTurn ? "player" : "opponent";
    // With two humans this gate stays open on both turns.
    if (s.gameMode == kTwoPlayers) s.canShoot = true;
}

void GlobalGameManager::setNewRound(int side) {
    // The argument is the side giving up the turn: 2 hands it to the player, 1 to the opponent.
    if (side == 2) state().round = 1;
    if (side == 1) state().round = 2;
    roundTurnManager();
}

void GlobalGameManager::fillTimeBar(int side) {
    if (side == 1) {
        p1TimeBarCurrentScale = p1TimeBarInitScale;
        if (p1TimeBar) p1TimeBar->setLocalScale({1, 1, 1});
    } else {
        p2TimeBarCurrentScale = p2TimeBarInitScale;
        if (p2TimeBar) p2TimeBar->setLocalScale({1, 1, 1});
    }
}

// Runs down the bar of the side on turn; the other side's bar stays full.
void GlobalGameManager::updateTimeBars() {
    const MatchState& s = state();
    if (s.gameIsFinished || s.goalHappened || s.shootHappened) return;
    if (p1TimeBarCurrentScale <= 0) {
        p1TimeBarCurrentScale = 0;
        setNewRound(1);
        return;
    }
    if (p2TimeBarCurrentScale <= 0) {
        p2TimeBarCurrentScale = 0;
        setNewRound(2);
        return;
    }
    float dt = float(game().deltaTime());
    auto runDown = [dt](GameObject* bar, float& current, float shootTime) {
        // With a shoot time of 15, a frame of 0.03 s takes 0.002 off the scale.
        current -= dt / shootTime;
        if (bar) {
            Vec3 scale = bar->localScale();
            bar->setLocalScale({current, scale.y, scale.z});
        }
    };
    if (s.playersTurn) {
        runDown(p1TimeBar, p1TimeBarCurrentScale, p1ShootTime);
        fillTimeBar(2);
    } else {
        runDown(p2TimeBar, p2TimeBarCurrentScale, p2ShootTime);
        fillTimeBar(1);
    }
}

}  // namespace tarvenia
