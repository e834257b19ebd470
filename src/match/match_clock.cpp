// The match clock and score display, and the end of the match: the verdict, the result
// panel, the win bonus, the tournament record and the extra-time or penalty offer.
#include <string>

#include "match/global_game_manager.h"
#include "match/match_outcome_text.h"
#include "match/match_rules.h"
#include "match/match_state.h"
#include "match/pref_keys.h"
#include "platform/game.h"
#include "platform/scene.h"
#include "platform/ui/ui_text.h"

namespace tarvenia {

namespace {

constexpr int kMatchWon = 1;
constexpr int kMatchLost = 0;
constexpr int kIsExtraTime = 1;
constexpr float kCentreX = 0;  // of the result panel's button row

bool shownSelf(const GameObject* object) { return object && object->activeSelf(); }

bool isTournamentMatch(Prefs& prefs) { return prefs.getInt(keys::isTournament) == keys::leagueTournament; }

void showResultPicture(GlobalGameManager& manager, int picture) {
    GameObject* status = manager.statusTextureObject;
    if (!status || !status->renderer() || picture >= int(manager.statusModes.size())) return;
    status->renderer()->picture = manager.statusModes[picture];
}

void announce(GlobalGameManager& manager, const MatchVerdict& verdict) {
    showResultPicture(manager, verdict.picture);
    showLabelText(manager.outcomeText, outcomeHeadline(manager.game(), manager.state(), verdict.outcome));
    manager.game().log().info("{}", verdict.logLine);
}

void payWinBonus(Prefs& prefs) {
    prefs.setInt(keys::playerMoney, balanceAfterWin(prefs.getInt(keys::playerMoney)));
}

// An extra-time match starts from the score its drawn match carried over.
void showScore(GlobalGameManager& manager, MatchState& match) {
    if (match.exrtatime) {
        match.playerGoals = match.playerGoalsExtra;
        match.opponentGoals = match.opponentGoalsExtra;
        match.exrtatime = false;
    }
    showText(manager.playerGoalsText, std::to_string(match.playerGoals));
    showText(manager.opponentGoalsText, std::to_string(match.opponentGoals));
}

void showNames(GlobalGameManager& manager, const MatchState& match) {
    showLabelText(manager.playerOneName, match.player1Name);
    if (match.gameMode == kAgainstComputer) showLabelText(manager.playerTwoName, match.cpuName);
    if (match.gameMode == kTwoPlayers) showLabelText(manager.playerTwoName, match.player2Name);
}
}  // namespace

void GlobalGameManager::manageGameStatus() {
    MatchState& match = state();
    ClockReading clock = clockReading(match.gameTimer, float(scene().time()), match.isPenaltyKick);
    minutes = clock.minutes;
    seconds = clock.seconds;
    if (!match.isPenaltyKick && clockHasRunOut(clock)) {
        match.gameIsFinished = true;
        manageGameFinishState();
    }
    remainingTime = formatClock(clock);
    showText(timeText, remainingTime);
    showScore(*this, match);
    showNames(*this, match);
}

void GlobalGameManager::manageGameFinishState() {
    // The clock may run out while the deciding goal's sequence is still going: record once.
    if (finishRecorded_) return;
    finishRecorded_ = true;
    // No turn after the end: neither side may start another shot.
    state().canShoot = false;
    state().opponentCanShoot = false;

    playSfx(finishWistle);
    setShown(gameStatusPlane, true);
    const MatchState& match = state();
    if (match.gameMode == kAgainstComputer) {
        MatchVerdict verdict = verdictAgainstComputer(match.playerGoals, match.opponentGoals, match.goalLimit);
        announce(*this, verdict);
        if (verdict.outcome == MatchOutcome::win) {
            payWinBonus(game().prefs());
            recordTournamentResult(kMatchWon);
        } else if (verdict.outcome == MatchOutcome::loss) {
            recordTournamentResult(kMatchLost);
        } else {
            handleTournamentDraw();
        }
    } else if (match.gameMode == kTwoPlayers) {
        announce(*this, verdictTwoPlayers(match.playerGoals, match.opponentGoals));
        setShown(bntRestart, true);
    }

    // A penalty match offers neither extra time nor penalties.
    if (game().prefs().getInt(keys::isPenalty) == 1) {
        setShown(BntExtraTime, false);
        setShown(BtnPenalty, false);
    }
    arrangeResultButtons();
}

// The way to the menu stands beside the restart button whenever the panel offers a restart; a
// continue button that is the only button left moves to the middle of the row.
void GlobalGameManager::arrangeResultButtons() {
    setShown(resultMainMenu, shownSelf(bntRestart));
    if (shownSelf(BntExtraTime) || shownSelf(BtnPenalty)) return;
    for (GameObject* button : continueTournamentBtnLeague)
        if (shownSelf(button)) button->setPosition({kCentreX, button->position().y, button->position().z});
}

void GlobalGameManager::recordTournamentResult(int result) {
    Prefs& prefs = game().prefs();
    if (!isTournamentMatch(prefs)) return;
    int league = prefs.getInt(keys::tournamentType);
    if (isLeague(league)) {
        prefs.setInt(keys::torunamentMatchResult(league), result);
        prefs.setInt(keys::torunamentLevel(league), levelAfterMatch(prefs.getInt(keys::torunamentLevel(league))));
        showContinueButton(league);
    }
    setShown(runOverText, result == kMatchLost);
    setShown(bntRestart, false);
    setShown(BntExtraTime, false);
    setShown(BtnPenalty, false);
}

// The continue button records the draw on leaving; here the next step is offered: extra time
// after a first draw, penalties once the extra time is drawn as well.
void GlobalGameManager::handleTournamentDraw() {
    Prefs& prefs = game().prefs();
    if (!isTournamentMatch(prefs)) return;
    int league = prefs.getInt(keys::tournamentType);
    if (isLeague(league)) showContinueButton(league);
    setShown(bntRestart, false);

    bool wasExtraTime = prefs.getInt(keys::extratimeNumber) == kIsExtraTime;
    setShown(BntExtraTime, !wasExtraTime);
    setShown(BtnPenalty, wasExtraTime);
    if (wasExtraTime)
        prefs.remove(keys::extratimeNumber);
    else
        prefs.setInt(keys::extratimeNumber, kIsExtraTime);
}

void GlobalGameManager::showContinueButton(int league) {
    for (int n = kFirstLeague; n <= kLastLeague; ++n)
        setShown(continueTournamentBtnLeague[n - kFirstLeague], n == league);
}

}  // namespace tarvenia
